// What a kill is worth beyond its loot.
#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/FightPoints.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Screen/Video.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

using combat::roll;
using platform::format;

namespace {

// An amount left at 0 is a reward that the altar does not give, and rewardAltar leaves it out of
// the text.
struct AltarReward {
    int lord;
    int skillLevels = 0;
    int forceLevel = 0;
    int exp = 0;
    int money = 0;
};

/// In the order of the altars, which is also that of their maps among the items.
constexpr AltarReward kAltarRewards[] = {
    {.lord = NpcId::kAzureDragonLord, .exp = 50000},
    {.lord = NpcId::kEarthStarLord, .exp = 50000, .money = 50000},
    {.lord = NpcId::kVermilionBirdLord, .forceLevel = 150},
    {.lord = NpcId::kMountainMistLord, .forceLevel = 200, .money = 60000},
    {.lord = NpcId::kBlackTortoiseLord, .forceLevel = 200, .exp = 60000},
    {.lord = NpcId::kPurpleFiendLord, .skillLevels = 3, .money = 60000},
    {.lord = NpcId::kFaintStarLord, .skillLevels = 3, .exp = 60000},
    {.lord = NpcId::kGrandChief, .skillLevels = 3, .forceLevel = 200},
};

constexpr int kAltarFame = 5;
constexpr int kChildhoodMinutes = 2 * Player::kMinutesPerYear;

// The continuation goes to the dialog and is not called here, so a caller must not call it as
// well.
void showReward(const std::string& text, const Continuation& next) {
    Video::VideoClear();
    UI::DialogBx(text, 14, 12, next);
}

void addFame(Player& hero, int fame) {
    addSaturating(hero.puren[Puren::kFame], fame);
}

/// Now and then a villain also leaves gems or stones; answers the line that tells of them.
std::string drawVillainBonus(Player& hero) {
    // The chance grows with the villains issued: 5 for none or one, 10 for two, up to 20 for four
    // or more.
    if (roll(std::clamp(task::temp_tasks_data[TempTask::kVillainsIssued], 1, 4) * 5)) {
        // A draw of 0 is raised, so this branch gives one to three gems.
        const int gems = std::clamp(platform::randomBelow(hero.bliss / 15), 1, 3);
        addSaturating(hero.bs, gems);
        return format("%d 个宝石", gems);
    }
    // At level 200 the draw lies between 0 and 3, so even a passed roll can leave no stones, and
    // then there is no line.
    const int stones = roll(8) ? std::min(platform::randomBelow(hero.GetPlayerLevel() / 50), 5) : 0;
    if (stones == 0) return {};
    bool fitted = true;
    // The last stone's result decides whether the text says that the pack was full; it does not
    // tell how many were lost.
    for (int stone = 0; stone < stones; ++stone) fitted = hero.GainOneItem(ItemId::kScarletStone);
    return format("%d 个赤炼石%s", stones, fitted ? "" : "(但背包已满，丢失)");
}

std::string rewardVillainKill(Player& hero) {
    // The villain's place must be cleared before the map id is reset, because the call needs the
    // old id.
    task::clearBadmanLoc(task::bad_man_mapid);
    task::bad_man_mapid = -1;
    task::temp_tasks_data[TempTask::kVillainActive] = 0;
    // He stood in the map's last, reserved slot.
    KTLR::Map& map = *KTLR::Map::si();
    map.cutRows(map.slotCount() - 1);

    const int exp = task::temp_tasks_data[TempTask::kVillainExp];
    // Widened before multiplying, so that a high rate cannot overflow an int.
    const auto potential = std::int64_t{task::temp_tasks_data[TempTask::kVillainPotential]} * hero.potential_rate;
    addSaturating(hero.exp, exp);
    addSaturating(hero.potential, potential);
    addFame(hero, 2);
    // The bonus is drawn and paid while the text is being built, so drawVillainBonus must run just
    // once per kill.
    return format("%s%d 点实战经验\n%d 点潜能\n%s", task::award, exp, potential, drawVillainBonus(hero));
}

// The altar's index serves three ends: its row in the table, its map's item id counted from the
// first map, and the stage. Altar 2 takes the map at offset 2 and sets stage 3, so reordering the
// table would break all three.
std::string rewardAltar(Player& hero, int altar) {
    const AltarReward& reward = kAltarRewards[altar];
    // The map is taken if the hero carries it; the reward does not depend on it.
    if (const int slot = hero.ExistItem(ItemId::kAzureDragonMap + altar, 1); slot >= 0) hero.LosePackage(slot, 1);
    addFame(hero, kAltarFame);
    // The stage is set, not raised, so it follows the altar won last.
    hero.lasting_tasks[Lasting::kAltarStage] = altar + 1;
    if (reward.skillLevels > 0) hero.addSkillLv(reward.skillLevels);
    addSaturating(hero.fp_level, reward.forceLevel);
    addSaturating(hero.exp, reward.exp);
    addSaturating(hero.money, reward.money);

    const auto line = [](const char* pattern, int amount) { return amount > 0 ? format(pattern, amount) : ""; };
    return "获得了：\n" + line("武功等级上升%d级\n", reward.skillLevels) + line("%d点内力修为\n", reward.forceLevel) +
           line("%d点经验\n", reward.exp) + line("%d金钱\n", reward.money);
}

bool completesKillQuest(int npc) {
    return task::temp_tasks_data[TempTask::kKillActive] == 1 && task::temp_tasks_data[TempTask::kKillTarget] == npc;
}

// The minion ids are tested as one range, so they must stay in a row. Such a kill gains 5 fame and
// then loses 1 like every kill that comes here, 4 in all.
void noteOrdinaryKill(Player& hero, int npc) {
    if (npc >= NpcId::kEarthStarMinion && npc <= NpcId::kDarkMinion4) addFame(hero, kAltarFame);
    addFame(hero, -1);
    if (hero.played_time < kChildhoodMinutes) addSaturating(hero.puren[Puren::kLooksCare], -1);
}

}  // namespace

// The order of the tests decides which reward applies: the villain, then the fight points, the
// kill quest, the altars and last the ordinary kill. A quest target who is also an altar lord
// completes the quest alone. Each path hands on the continuation or calls it, and must do so only
// once, or the end of the battle would stall or run twice.
void Battle::TaskEnd(int npc, const EndCallback& next) {
    Player& hero = *Player::si();
    if (npc == NpcId::kVillain) return showReward(rewardVillainKill(hero), next);
    // The community fights are asked only when the regions have not claimed the kill; whichever
    // claims it takes over the continuation.
    if (points::fights::regions.claimsKill(npc, next) || points::fights::community.claimsKill(npc, next)) return;

    const auto* altar = std::ranges::find(kAltarRewards, npc, &AltarReward::lord);
    if (completesKillQuest(npc)) {
        addFame(hero, 1);
        task::temp_tasks_data[TempTask::kKillDone] = 1;
    } else if (altar != std::end(kAltarRewards)) {
        return showReward(rewardAltar(hero, static_cast<int>(altar - kAltarRewards)), next);
    } else {
        noteOrdinaryKill(hero, npc);
    }
    next(0);
}
