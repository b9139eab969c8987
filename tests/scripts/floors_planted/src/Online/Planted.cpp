// The community that reaches a touch layer.
#include "Interface/AlertLayer.h"
