/*
 * Registers the extension points, the world's before the scenes'.
 */
#include "Ext/Points.h"

void ext::registerPoints() {
    registerWorldPoints();
    registerScenePoints();
}
