/*
 * Registers the world's points first and then the scenes'.
 */
#include "Interface/Points.h"

void ui::registerPoints() {
    registerWorldPoints();
    registerScenePoints();
}
