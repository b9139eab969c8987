/*
 * Runs the bandits' stronghold: who is on its floors, which stairs are open and how the hero may
 * pass. Saved bit sets record the campaign's progress and the bandits still present, while a
 * temporary one holds the drunken thugs. Once a floor's guards are all gone or drunk,
 * `HFZ_calc_louti_canopen` sets the stair's progress bit. `HFZ_map_process` then carries the saved
 * state over to the current map, so a change of state shows only after it and a repaint. The same
 * function patches the captive's home and the school's maps.
 */
#include <algorithm>

#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Town/Town.h"

using namespace town;

namespace {

// Bandits are numbered from here without gaps up to `NpcId::kHuHeifeng`; their bits are offsets
// from this id.
constexpr int kFirstBandit = NpcId::kBlackWindMinion1;
constexpr int kVacant = blankElement(16);

/// A floor's way on, and the bandits who keep it shut.
struct Stairs {
    int map;
    int firstGuard;
    int lastGuard;
    int bit;
    int slot;  ///< in the map's rows
    const char* floors;
};
// Ordered by stair number, since `findStairs` indexes the table by it. Guards are inclusive ranges
// of ids. The first entry opens two ways at once, to the cellar and to the second floor.
constexpr std::array<Stairs, 4> kStairs{{
    {MapId::kStrongholdFloor1, kFirstBandit, NpcId::kBlackWindMinion4, Campaign::kFirstStairs, 1, "负一和二"},
    {MapId::kStrongholdFloor2, NpcId::kBlackWindThug1, NpcId::kBlackWindThug3, Campaign::kSecondStairs, 3, "三"},
    {MapId::kStrongholdFloor3, NpcId::kBlackWindKiller1, NpcId::kBlackWindKiller6, Campaign::kThirdStairs, 1, "四"},
    {MapId::kStrongholdFloor4, NpcId::kHuNanfeng, NpcId::kHuDongfeng, Campaign::kFourthStairs, 1, "五"},
}};

/// One of the four who hide in the masked figure, and where he comes to stand.
struct Brother {
    int npc;
    int image;
    int x;
};
// The order matters: the first takes over the masked man's slot, and the callback of the last
// gives input back.
constexpr std::array<Brother, 4> kBrothers{{{NpcId::kHuNanfeng, ImageId::kSouthWind, 44},
                                            {NpcId::kHuXifeng, ImageId::kWestWind, 70},
                                            {NpcId::kHuBeifeng, ImageId::kNorthWind, 96},
                                            {NpcId::kHuDongfeng, ImageId::kEastWind, 122}}};
constexpr int kEldestSlot = 3;

const Stairs* findStairs(int stair) {
    return stair >= kFirstStair && stair <= kLastStair ? &kStairs.at(stair - kFirstStair) : nullptr;
}

bool reached(int bit) {
    return (saved(Ud::kStrongholdProgress) & bit) != 0;
}

bool isBandit(int npc) {
    return npc >= kFirstBandit && npc <= NpcId::kHuHeifeng;
}

/// 0 for anybody but a bandit.
int bitOf(int npc) {
    // The bandit four after the first has 1 << 4 = 16. The 0 for others makes tests against it
    // false.
    return isBandit(npc) ? 1 << (npc - kFirstBandit) : 0;
}

bool isDrunk(int bandit) {
    return (temp(TownTemp::kDrunkThugs) & bitOf(bandit)) != 0;
}

bool inUniform() {
    return hero().equips[WearSlot::kBody].id == ItemId::kBlackWindUniform;
}

void placeIf(bool there, int slot, int image, int code) {
    world().setSlot(slot, there ? image : kVacant, there ? code : EventCode::kNothing);
}

void patchFloor(const Stairs& stairs) {
    constexpr int kCellarSlot = 13;
    // Counts on the floors having consecutive map numbers.
    const int upstairs = EventCode::door(stairs.map + 1);
    bool open = reached(stairs.bit);
    if (stairs.map == MapId::kStrongholdFloor1) {
        // On the first floor only the event of the way up changes and its image stays; the stairs
        // to the cellar appear as a whole.
        world().setEvent(stairs.slot, open ? upstairs : EventCode::kNothing);
        return placeIf(open, kCellarSlot, ImageId::kStairsDown, EventCode::door(MapId::kStrongholdCellar));
    }
    if (stairs.map == MapId::kStrongholdFloor4) {
        const bool unmasked = reached(Campaign::kBrothersUnmasked);
        world().setElement(kEldestSlot, unmasked ? ImageId::kSouthWind : ImageId::kMaskedMan);
        if (!unmasked)
            for (const Brother& brother : kBrothers)
                town::HFZ_set_npcshow(brother.npc, brother.npc == NpcId::kHuNanfeng);
        // Beaten guards are not enough here: the stairs also wait for the unmasking.
        open = open && unmasked;
    }
    placeIf(open, stairs.slot, ImageId::kStairsUp, upstairs);
}

void patchCellar() {
    constexpr int kCaptiveSlot = 5;
    placeIf(saved(Ud::kRescueState) != Rescue::kFreed, kCaptiveSlot, ImageId::kYoungLady, NpcId::kZhangLinger);
}

void patchCaptivesHome() {
    constexpr int kDaughterSlot = 9;
    // Compares by order, so she remains at home after the state has moved on to `kThanked`.
    const bool home = saved(Ud::kRescueState) >= Rescue::kFreed;
    world().setElement(kDaughterSlot - 1, blankElement(home ? 8 : 1));
    world().setSlot(kDaughterSlot, home ? ImageId::kYoungLady : blankElement(1),
                    home ? NpcId::kZhangLinger : EventCode::kNothing);
}

void showBrothers(int /*timer*/) {
    for (const Brother& brother : kBrothers) {
        // The callback runs after the loop, so it holds its own copy of the brother.
        UIUtils::VideoRunNPCShowAnimate(Res::loadimage(brother.image), brother.x, KTLR::Map::baseY, [brother](int) {
            if (brother.npc == kBrothers.front().npc) world().setElement(kEldestSlot, brother.image);
            town::HFZ_set_npcshow(brother.npc, true);
            UI::RepaintMap();
            if (brother.npc == kBrothers.back().npc) LREventListener::setEnable(true);
        });
    }
}

}  // namespace

void town::leaveStronghold() {
    // Forgets the maps visited before, so that going back cannot lead into the stronghold again.
    world().backStack.clear();
    world().arriveAtRightEnd(MapId::kTollRoad);
}

bool Qixiazhen::HFZ_get_npcshow(int npc) {
    return !isBandit(npc) || (saved(Ud::kStrongholdNpcsShown) & bitOf(npc)) != 0;
}

void town::HFZ_set_npcshow(int npc, bool show) {
    // Other characters have no bit and are left alone.
    if (isBandit(npc)) setBits(saved(Ud::kStrongholdNpcsShown), bitOf(npc), show);
}

void town::HFZ_reset_npcshow() {
    // Twenty set bits, one for each of the bandits at offsets 0 to 19.
    constexpr int kEverybody = 0xfffff;
    saved(Ud::kStrongholdNpcsShown) = kEverybody;
}

bool Qixiazhen::HFZ_is_fight_cannotdead(int npc) {
    return isBandit(npc) || npc == NpcId::kJinShanzhao;
}

bool town::HFZ_islouti_open(int stair) {
    const Stairs* stairs = findStairs(stair);
    return stairs != nullptr && reached(stairs->bit);
}

// `redraw` also decides whether the opening is announced; without it just the progress bit is set.
// Stairs already open return early, so the news is not repeated.
void town::HFZ_calc_louti_canopen(int stair, bool redraw) {
    const Stairs* stairs = findStairs(stair);
    if (stairs == nullptr || HFZ_islouti_open(stair)) return;
    for (int guard = stairs->firstGuard; guard <= stairs->lastGuard; ++guard)
        if (Qixiazhen::HFZ_get_npcshow(guard) && !isDrunk(guard)) return;
    HFZ_setlouti_open(stair, redraw);
    if (!redraw) return;
    Qixiazhen::HFZ_map_process(stairs->map);
    UI::RepaintMap();
}

void town::HFZ_setlouti_open(int stair, bool tip) {
    const Stairs* stairs = findStairs(stair);
    if (stairs == nullptr) return;
    saved(Ud::kStrongholdProgress) |= stairs->bit;
    if (tip) HFZ_louti_tip(stair);
}

void town::HFZ_louti_tip(int stair) {
    const Stairs* stairs = findStairs(stair);
    const std::string floors = stairs != nullptr ? stairs->floors : "";
    // The text is captured by value, because the callback outlives this function's local string.
    UI::PauseKeys(0.2F, [floors](int) { UI::Announce("通往" + floors + "层的楼梯打开了"); });
}

void Qixiazhen::HFZ_map_process(int mapId) {
    // Callers may name a map without knowing where the hero is; for another map nothing is
    // changed.
    if (mapId != world().mapId) return;
    switch (mapId) {
        case MapId::kZhangMansion: return patchCaptivesHome();
        case MapId::kStrongholdCellar: return patchCellar();
        case MapId::kSevenHeroesTown: return patchSchoolStreet();
        case MapId::kSchoolYard: return patchSchoolYard();
        default: break;
    }
    // Maps without stairs of their own fall through here untouched.
    if (const auto stairs = std::ranges::find(kStairs, mapId, &Stairs::map); stairs != kStairs.end())
        patchFloor(*stairs);
}

// Character ids and door codes share one range of numbers, so one switch serves both. False means
// that the event must not go on.
bool Qixiazhen::HFZ_can_do_event(int code) {
    using EventCode::door;
    switch (code) {
        case NpcId::kLiGui:
            // Alive, he gets his ordinary event. Once he is dead, the hero is moved to the gate at
            // once, and false keeps the event from running as well.
            if (!world().isNpcDead(NpcId::kLiGui)) return true;
            world().arriveAt(MapId::kStrongholdGate);
            return false;
        case door(MapId::kStrongholdFloor5): return reached(Campaign::kFourthStairs);
        case door(MapId::kStrongholdFloor4): return reached(Campaign::kThirdStairs);
        case door(MapId::kStrongholdFloor2):
        case door(MapId::kStrongholdCellar): return reached(Campaign::kFirstStairs);
        case door(MapId::kWangMansion):
        case door(MapId::kZhangMansion):
        case door(MapId::kLiMansion):
        // The difference is the house number: 0 for the Wang mansion, 2 for a door whose code is
        // two below it.
        case door(MapId::kZhaoMansion): return knockAtHouse(door(MapId::kWangMansion) - code);
        case door(MapId::kMiaoVillage):
            // Open by default; any setting other than 0 closes the village.
            if (DataSync::online_getInt("x_mjz", 0) == 0) return true;
            UI::Announce("苗疆寨暂时关闭");
            return false;
        default: return true;
    }
}

bool Qixiazhen::HFZ_Pass_xunshi(int* passEvent) {
    // In uniform the map's event keeps its value; otherwise it becomes -1 and the patrol stops
    // him.
    if (inUniform()) return false;
    *passEvent = -1;
    return true;
}

void Qixiazhen::HFZ_xunshao_talk() {
    if (inUniform()) return UI::Say(DialogId::kPatrolGreets);
    UI::Say(DialogId::kPatrolThrowsOut);
    UI::PauseKeys(1.0F, [](int) {
        // Closes whatever lies above the main screen before the map changes under it.
        LREventListener::PopEventResponderToId(Vesk::mainLRLisionId);
        leaveStronghold();
    });
}

void Qixiazhen::HFZ_zhanglinger_talk() {
    // She can be freed only after her family has asked for it; in other states she has just
    // ordinary talk.
    if (saved(Ud::kRescueState) != Rescue::kAsked) return task::CommonDialog();
    UI::ShowDialog(DialogId::kRescueThanks, [](int) {
        // Changed in the dialog's callback, before the cellar is patched, because the patch reads
        // this state to take her away.
        saved(Ud::kRescueState) = Rescue::kFreed;
        HFZ_map_process(MapId::kStrongholdCellar);
        UI::RepaintMap();
    });
}

void Qixiazhen::HFZ_wine_talk(int thug) {
    const int npc = kFirstBandit + thug;
    // The wine is of use only while the first stairs are shut, and a thug who is drunk already
    // does not take another.
    if (reached(Campaign::kFirstStairs) || isDrunk(npc) || !hero().HasItem(ItemId::kDaughtersRedWine, ItemPlace::kBag))
        return task::CommonDialog();
    // The callback relies on the lines below having run: by then the thug is absent and drunk, and
    // if he was the last guard the stairs open.
    UI::Say("好酒，好酒，我好像喝多了...", [] { HFZ_calc_louti_canopen(kFirstStair, true); });
    world().setNpcAlive(npc, false);
    HFZ_set_npcshow(npc, false);
    hero().LoseItem(ItemId::kDaughtersRedWine, 1);
    // Thug 2 is the third bandit and sets 1 << 2 = 4.
    temp(TownTemp::kDrunkThugs) |= bitOf(npc);
}

bool Qixiazhen::HFZ_f4_onEnter(int npc) {
    const Brother& eldest = kBrothers.front();
    // After the unmasking this answers false, and the encounter takes its usual course.
    if (npc != eldest.npc || reached(Campaign::kBrothersUnmasked)) return false;
    // Input stays off through the hiding, the second's delay and the brothers' entrance, until
    // `showBrothers` restores it.
    LREventListener::setEnable(false);
    // Takes the masked man off the map first, so that the animation alone shows him vanishing.
    HFZ_set_npcshow(npc, false);
    UI::RepaintMap();
    UIUtils::VideoRunNPCHideAnimate(Res::loadimage(ImageId::kMaskedMan), eldest.x, KTLR::Map::baseY,
                                    [](int) { Vesk::VeskDelay(1.0F, showBrothers); });
    // Set at once and not at the end of the scene, so that patching the floor meanwhile does not
    // bring the mask back.
    saved(Ud::kStrongholdProgress) |= Campaign::kBrothersUnmasked;
    return true;
}
