/*
 * Carries out what the confirm key does at an object of the scenery. A handler registered for the
 * number comes first; otherwise a switch passes the number on to chores, gathering, menus or a
 * local helper. The helpers that name a place choose it by the map the hero is on, so one event
 * number serves many maps. A number that neither knows is ignored.
 */
#include <algorithm>

#include "Core/Map/Gathering.h"
#include "Core/Map/Map.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/VeskMain.h"
#include "Core/Toolkit/ChoiceMenu.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

namespace {

/// Shows the name that stands where `mapId` does in `maps`, if it is among them.
void showPlaceName(int mapId, const auto& maps, const auto& names) {
    // Both lists must run in the same order, since the index found among the maps picks the name;
    // a map that is not listed shows nothing.
    const auto found = std::ranges::find(maps, mapId);
    if (found != maps.end()) UI::DrawMapTip(names[found - maps.begin()]);
}

void readSignpost(int mapId) {
    switch (mapId) {
        case MapId::kStrongholdGate: return UI::DrawMapTip("黑风寨");
        case MapId::kFirstCorridor: return UI::DrawMapTip("阎王殿");
        case MapId::kGoldenDragonPort: return UI::DrawMapTip("金龙港");
        case MapId::kMiaoVillage: return UI::DrawMapTip("苗疆寨");
        default: return showPlaceName(mapId, VeskData::fly_dest_map, VeskData::map_name);
    }
}

void readAltarStone(int mapId) {
    if (mapId == MapId::kSkyLadder) return UI::DrawMapTip("天梯");
    showPlaceName(mapId, VeskData::boss_map_id, VeskData::boss_map_name);
}

void readWantedNotice() {
    if (task::temp_tasks_data[TempTask::kVillainActive] == 0) return UI::DrawMapTip(task::bad_man_nothing);
    // Every "o" in the text is a slot for the villain's name, so the template can hold no other
    // "o".
    UI::DrawMapTip(platform::replaceAll(task::bad_man_doing, "o", NPC::NPC_names[NpcId::kVillain]));
}

void standUnderHangingTree(const Player& hero) {
    Input::inputstatus = 0;
    // The reapers get the first word; when they come, neither the rope nor the question is
    // reached.
    if (points::maps::hooks.reapersCome()) return;
    if (!hero.HasItem(ItemId::kHempRope, ItemPlace::kBag))
        return UI::DialogBx("活得太没意思了\n真想找根绳子上吊自杀\n\n", 8, 4, {}, Key::kAny, true);
    UI::Ask("如果您选择上吊自杀\n您的资料就永远删除了\n请务必考虑清楚！！", VeskMain::Restart, {},
            UI::kCentredQuestion);
}

void greetSpouse(Player& hero) {
    // A name on record opens the spouse's menu. Without one the message is shown and the married
    // flag cleared, so that the flag agrees with the missing name.
    if (!hero.consort_name.empty()) return UI::NPCConsortMenu();
    UI::Say(hero.sex & 1 ? "您的老公不见了" : "您的老婆不见了");
    hero.married = 0;
}

}  // namespace

void KTLR::Map::map_event(int n) {
    // Being asked before the switch, a registered handler also replaces a built-in action with the
    // same number.
    if (const auto* handler = points::maps::events.find(n)) return (*handler)(n);
    Player& hero = *Player::si();
    switch (n) {
        case MapEvent::kRegionName: return readSignpost(mapId);
        case MapEvent::kWantedNotice: return readWantedNotice();
        case MapEvent::kBroom: return task::OldWomanFinish(Chore::kSweep, DialogId::kSweepSong1, 30);
        case MapEvent::kBucket: return task::OldWomanFinish(Chore::kCarryWater, DialogId::kWaterSong1, 40);
        case MapEvent::kWoodpile: return task::OldWomanFinish(Chore::kChopWood, DialogId::kChopSong1, 50);
        case MapEvent::kWell: return gathering::drinkAtWell(hero);
        case MapEvent::kFishingPond: return gathering::fish(hero);
        case MapEvent::kAltarName: return readAltarStone(mapId);
        case MapEvent::kGameHall: return play_mini_game();
        case MapEvent::kVillaMountain: return entry_garden();
        case MapEvent::kForgeAnvil: return UI::WeaponCastMenu();
        case MapEvent::kHangingTree: return standUnderHangingTree(hero);
        case MapEvent::kCommunityBoard: return UI::NPCOnlineMenu();
        case MapEvent::kSpouse: return greetSpouse(hero);
        case MapEvent::kEnchantAltar: return UI::WeaponEnchantMenu();
        case MapEvent::kWeaponRack:
        case MapEvent::kWeaponStele: return UI::WeaponDescViewMenu();
        case MapEvent::kFirewoodTree: return gathering::chopFirewood(hero);
        default: return;
    }
}
