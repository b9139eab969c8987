/*
 * Runs three registrations once per process, since a static local's initialiser runs only once.
 */
#include "App/Floors.h"

#include "Ext/Points.h"
#include "Interface/Points.h"
#include "Online/Points.h"

void registerFloors() {
    static const bool registered = [] {
        online::registerPoints();
        ext::registerPoints();
        ui::registerPoints();
        return true;
    }();
    (void)registered;
}
