// An include that runs up from the world into a region.
#include "Core/Map/MapIds.h"
#include "Ext/Town/Qixiazhen.h"
