/*
 * Registers nothing: the function is empty, so calling it changes nothing.
 */
#include "Online/Points.h"

void online::registerWorldPoints() {}
