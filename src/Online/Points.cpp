/*
 * Registers the world's points first, then the scenes', through two separate functions.
 */
#include "Online/Points.h"

void online::registerPoints() {
    registerWorldPoints();
    registerScenePoints();
}
