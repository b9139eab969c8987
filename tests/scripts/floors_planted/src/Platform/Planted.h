// The platform that knows of the game.
#include "Core/Res/Ids.h"
