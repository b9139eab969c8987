#include "Core/Player/HeroPoints.h"
#include "Interface/Points.h"
#include "Interface/UIDefine.h"

void ui::registerWorldPoints() {
    points::hero::landscapeLayout.fill([] { return Dz::si()->isLandscape; });
}
