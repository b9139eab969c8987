#include "Online/Points.h"

// Registers nothing; the empty body serves the call in registerPoints().
void online::registerScenePoints() {}
