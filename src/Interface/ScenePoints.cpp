/*
 * Adds no points; `registerPoints` calls it after the world's.
 */
#include "Interface/Points.h"

void ui::registerScenePoints() {}
