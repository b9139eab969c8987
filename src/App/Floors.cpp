#include "App/Floors.h"

#include "App/GameApp.h"
#include "Core/Shell/ShellPoints.h"
#include "Ext/Points.h"
#include "Interface/Points.h"
#include "Online/Points.h"

void registerFloors() {
    static const bool registered = [] {
        online::registerPoints();
        ext::registerPoints();
        ui::registerPoints();
        shell::checkForUpdate.fill(GameApp::doCheckBanbenNeedSj);
        return true;
    }();
    (void)registered;
}
