/*
 * Registers the commands that bring the hero to a map, a character, an event or a door. Some place
 * him there at once, through `face` and `seek`; the others walk him by tapping keys, through
 * `approach` and `walkTo`. Both ways find their target with a test on the event codes of the map's
 * elements, which `standingPlace` turns into a map x.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/LREventListener.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Keys.h"

namespace drive {
namespace {

using KTLR::Map;
using CodeTest = std::function<bool(int)>;

/// The map x at which the hero stands before the first element of the current map whose code passes the test.
std::optional<int> standingPlace(const CodeTest& wanted) {
    const Map& map = *Map::si();
    const int position = static_cast<int>(std::ranges::find_if(map.events, wanted) - map.events.begin());
    if (position == map.slotCount()) return std::nullopt;
    const Map::Zone zone = Map::hitZone(map.elements[position]);
    // Centres the hero on the hit zone. With a left edge of 100, a zone at 10 that is 60 wide and
    // a hero 20 wide, x is 100 + 10 + 20 = 130.
    return std::max(map.leftEdgeOf(position) + zone.x + (zone.width - Map::playerWidth) / 2, 0);
}

/// Stands the hero there, if there is such an element.
bool face(const CodeTest& wanted) {
    constexpr int kMidScreen = Map::kMaxPlayerX / 2;
    const std::optional<int> x = standingPlace(wanted);
    if (!x) return false;
    Map& map = *Map::si();
    // Scroll plus screen position must add up to `x`. If mid-screen were 100, x 130 would give
    // scroll 30 and the hero at 100, while x 60 would give scroll 0 and the hero at 60.
    const int scroll = std::clamp(*x - kMidScreen, 0, map.maxScroll());
    map.SetPlayerLocation(*x - scroll, Posture::kFacingIn);
    map.DrawMap(scroll);
    return true;
}

/// The same, on the current map or else on the first whose table has such a code.
void seek(const CodeTest& wanted) {
    if (face(wanted)) return;
    for (int id = 0; id < MapId::kCount; ++id) {
        std::vector<int> codes = MapInfo::GetMapEvent(id);
        // The last slot is overwritten in this copy of the table, so a search for the villain
        // matches only the map he is on now.
        codes.back() = id == task::bad_man_mapid ? NpcId::kVillain : EventCode::kNothing;
        if (std::ranges::none_of(codes, wanted)) continue;
        Map::si()->enterByDoor(id, false);
        // The table only suggests a map; if the entered map lacks the element, the search goes on
        // from there.
        if (face(wanted)) return;
    }
    throw Failure("it stands on no map now");
}

/// Taps an arrow until the hero stands within a step of map `x`, or gets no further.
void walkTo(Driver& driver, int x) {
    constexpr int kHalfStep = 2;
    const Map& map = *Map::si();
    // Positive when the target lies to the right. It is computed anew at each call, since a step
    // may change the scroll, the hero's place on the screen, or both.
    const auto distance = [&] { return x - map.scroll - map.playerX; };
    if (!LREventListener::isTopEvnetResponder()) throw Failure("the map does not have the keys");
    while (std::abs(distance()) > kHalfStep) {
        const int before = distance();
        driver.run(before > 0 ? "key right" : "key left");
        // A tap that changed nothing means the way is blocked. This returns without an error, so
        // the caller must check where the hero ended up.
        if (distance() == before) return;
    }
}

/// Walks up to the first element of the current map whose code passes the test, and turns to it.
void approach(Driver& driver, const CodeTest& wanted) {
    const std::optional<int> x = standingPlace(wanted);
    if (!x) throw Failure("there is no such thing on this map");
    walkTo(driver, *x);
    Map& map = *Map::si();
    if (!wanted(map.eventAt(map.get_event_index()))) throw Failure("the way is barred");
    // Skipped if he already faces in, because `enter` and `exit` send their own "key up"
    // afterwards to go through.
    if (map.posture != Posture::kFacingIn) driver.run("key up");
}

void addWalkingCommands(Driver& driver) {
    driver.addCommand("walk", [&](Arguments& arguments) {
        approach(driver, [name = arguments.word()](int code) { return Map::labelOf(code) == name; });
    });
    driver.addCommand("enter", [&](Arguments& arguments) {
        const int id = arguments.id(kMaps);
        approach(driver, [id](int code) { return Map::doorTarget(code) == id; });
        driver.run("key up\nis map " + std::to_string(id));
    });
    driver.addCommand("exit", [&](Arguments&) {
        const Map& map = *Map::si();
        // Copied before moving, because `map` refers to the live map, whose `mapId` changes on
        // leaving.
        const int place = map.mapId;
        if (map.indoor) {
            // Adding the scroll turns the middle of the door from a screen position into the map x
            // that `walkTo` expects.
            walkTo(driver, map.scroll + Map::DOOR_X + Map::DOOR_W / 2);
            driver.run(map.posture == Posture::kFacingOut ? "key down" : "key down 2");
        } else {
            approach(driver, [](int code) { return code == EventCode::kBack; });
            driver.run("key up");
        }
        if (map.mapId == place) throw Failure("the hero is still here");
    });
}

}  // namespace

void addWorldCommands(Driver& driver) {
    const auto add = [&driver](const std::string& name, const KeyedTable& rows,
                               const std::function<void(int)>& action) {
        // `action` is captured by value because the parameter may refer to a temporary, while
        // `rows` is captured by reference and must outlive the command.
        driver.addCommand(name, [&driver, &rows, action](Arguments& arguments) {
            action(arguments.id(rows));
            driver.settle();
        });
    };
    add("goto", kMaps, [](int id) { Map::si()->enterByDoor(id, false); });
    add("meet", kCharacters, [](int npc) { seek([npc](int code) { return EventCode::npcOf(code) == npc; }); });
    add("visit", kMapEvents, [](int n) { seek([n](int code) { return code == EventCode::event(n); }); });
    add("door", kMaps, [](int id) {
        // Unlike `meet` and `visit`, this looks only at the current map and never enters another.
        if (!face([id](int code) { return Map::doorTarget(code) == id; })) throw Failure("no door here leads there");
    });
    addWalkingCommands(driver);
    driver.addField(
        "map", [] { return std::to_string(Map::si()->mapId); }, &kMaps);
    driver.addField("x", [] { return std::to_string(Map::si()->playerX); });
    driver.addField("scroll", [] { return std::to_string(Map::si()->scroll); });
}

}  // namespace drive
