/*
 * Registers no scene points, so calling it changes nothing.
 */
#include "Ext/Points.h"

void ext::registerScenePoints() {}
