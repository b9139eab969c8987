/*
 * Supplies an empty `registerWorldPoints`, so calling it registers no points.
 */
#include "Interface/Points.h"

void ui::registerWorldPoints() {}
