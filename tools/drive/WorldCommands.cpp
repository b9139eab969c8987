#include <algorithm>
#include <functional>
#include <string>

#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Res/Ids.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using KTLR::Map;
using CodeTest = std::function<bool(int)>;

/// Stands the hero before the first element of the current map whose code passes the test, if there is one.
bool face(const CodeTest& wanted) {
    constexpr int kMidScreen = Map::kMaxPlayerX / 2;
    Map& map = *Map::si();
    const int position = static_cast<int>(std::ranges::find_if(map.events, wanted) - map.events.begin());
    if (position == map.slotCount()) return false;
    const Map::Zone zone = Map::hitZone(map.elements[position]);
    const int x = std::max(map.leftEdgeOf(position) + zone.x + (zone.width - Map::playerWidth) / 2, 0);
    const int scroll = std::clamp(x - kMidScreen, 0, map.maxScroll());
    map.SetPlayerLocation(x - scroll, Posture::kFacingIn);
    map.DrawMap(scroll);
    return true;
}

/// The same, on the current map or else on the first whose table has such a code.
void seek(const CodeTest& wanted) {
    if (face(wanted)) return;
    for (int id = 0; id < EventCode::kMapCount; ++id) {
        std::vector<int> codes = MapInfo::GetMapEvent(id);
        codes.back() = id == task::bad_man_mapid ? NpcId::kVillain : EventCode::kNothing;
        if (std::ranges::none_of(codes, wanted)) continue;
        Map::si()->enterByDoor(id, false);
        if (face(wanted)) return;
    }
    throw Failure("it stands on no map now");
}

}  // namespace

void addWorldCommands(Driver& driver) {
    const auto add = [&driver](const std::string& name, int count, const std::function<void(int)>& action) {
        driver.addCommand(name, [&driver, count, action](Arguments& arguments) {
            action(arguments.id(count));
            driver.settle();
        });
    };
    add("goto", EventCode::kMapCount, [](int id) { Map::si()->enterByDoor(id, false); });
    add("meet", EventCode::kNpcCount, [](int npc) { seek([npc](int code) { return EventCode::npcOf(code) == npc; }); });
    add("visit", MapEvent::kCount, [](int n) { seek([n](int code) { return code == EventCode::event(n); }); });
    add("door", EventCode::kMapCount, [](int id) {
        if (!face([id](int code) { return Map::doorTarget(code) == id; })) throw Failure("no door here leads there");
    });
    driver.addField("map", [] { return std::to_string(Map::si()->mapId); });
    driver.addField("x", [] { return std::to_string(Map::si()->playerX); });
    driver.addField("scroll", [] { return std::to_string(Map::si()->scroll); });
}

}  // namespace drive
