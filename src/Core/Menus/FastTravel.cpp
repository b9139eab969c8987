/*
 * Lets the hero fly to another region, through a menu or by an index passed in. Both ways build
 * the list of destinations from the hero's progress and end in travelTo, where a hook can still
 * refuse the map. Fly also checks the current map, the skill and the force, and FlyCallback does
 * not.
 */
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Menus/MainMenu.h"
#include "Core/Menus/MenuPoints.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Input.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"

namespace {

constexpr int kForceCost = 200;
/// A bit of `Ud::kPlacesVisited`.
constexpr int kMiaoVillageSeen = 1;

struct Destinations {
    void add(const std::string& name, int map) {
        names.push_back(name);
        maps.push_back(map);
    }
    void addRegion(int region) { add(VeskData::map_name[region], VeskData::fly_dest_map[region]); }

    std::vector<std::string> names;
    std::vector<int> maps;
};

// The order matters, since a menu row or the index of FlyCallback picks from maps by position.
// With the village in the list, the conditional places after it move down by one.
Destinations destinationsOf(const Player& hero, bool withMiaoVillage) {
    Destinations list;
    for (int region = 0; region < RegionId::kForgeValley; ++region) list.addRegion(region);
    if (withMiaoVillage) list.add("苗疆寨", MapId::kMiaoVillage);
    if (hero.lasting_tasks[Lasting::kForgeTestPassed] != 0) list.addRegion(RegionId::kForgeValley);
    if (hero.lasting_tasks[Lasting::kOwnsVilla] != 0) list.addRegion(RegionId::kPeachBlossomSpring);
    if (hero.lasting_tasks[Lasting::kTournamentEntry] > 1) list.addRegion(RegionId::kHeroIsland);
    if (hero.lasting_tasks[Lasting::kTollGateOpen] > 0) list.addRegion(RegionId::kSevenHeroesTown);
    return list;
}

bool travelTo(int map) {
    if (!points::maps::hooks.mayEnterMap(map)) return false;
    KTLR::Map::si()->arriveAt(map);
    Input::inputstatus = 0;
    return true;
}

/// Why the hero cannot fly; null when he can.
const char* refusalToFly(const Player& hero) {
    constexpr int kLeastSkill = 30;
    if (points::maps::hooks.escorting()) return Res::message(Message::kFlyWhileEscorting);
    if (UI::GetSkillTypeLevel(hero.select_skills[Selected::kLight], SkillId::kBasicLight) < kLeastSkill)
        return Res::message(Message::kFlyNeedsSkill);
    return hero.fp < kForceCost ? Res::message(Message::kFlyNeedsForce) : nullptr;
}

}  // namespace

void UI::Fly() {
    Player& hero = *Player::si();
    if (std::ranges::count(VeskData::flyable_map, KTLR::Map::si()->mapId) == 0) return;
    if (const char* refusal = refusalToFly(hero)) return DrawDialog(refusal);
    // Paid before the menu opens; leaving the menu or being refused by the hook does not give it
    // back.
    hero.fp -= kForceCost;

    const Destinations list = destinationsOf(hero, (hero.ud[Ud::kPlacesVisited] & kMiaoVillageSeen) != 0);
    // Takes its own copy of the maps, since list ends with this function and the key comes later.
    auto chosen = [maps = list.maps](int key, int row) {
        RepaintMap();
        if (key & Key::kConfirm) travelTo(maps[row]);
    };
    UIUtils::ShowCVMenu(Indicator::kBox, 12, list.names, 4, 4, 4, 4 * Video::SMALL_LINE_H, chosen);
}

int UI::FlyCallback(int index) {
    // Leaves the village out even when the hero has seen it, so positions after the basic regions
    // can differ from those in the menu.
    const std::vector<int> maps = destinationsOf(*Player::si(), false).maps;
    return index >= 0 && index < std::ssize(maps) && travelTo(maps[index]) ? 1 : 0;
}
