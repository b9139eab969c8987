/*
 * Runs the fights against the stronghold's bandits and hands out what follows from them. A fight
 * first overwrites the bandit's table rows with generated numbers scaled to the hero, then starts
 * the battle, and its end callback reads the outcome, deletes the battle and settles. Rows must be
 * written before the battle starts, and the outcome read before the battle goes.
 */
#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Res/Res.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;
using platform::randomBelow;

namespace {

/// The hero wakes at the inn, whose doors lead back out to its street.
void wakeAtInn(int /*unused*/) {
    // Ordered from the street inwards. Each pass replaces the hero's position from the one before,
    // so he ends in the last entry, the guest room.
    constexpr std::array<KTLR::Map::Place, 3> kWayIn{
        {{MapId::kInnStreet, 48, 112}, {MapId::kInn, 0, 3}, {MapId::kInnGuestRoom, 0, 30}}};
    world().backStack.clear();
    for (const auto& place : kWayIn) {
        world().LoadMap(place.mapId, place.mapId != MapId::kInnStreet);
        world().scroll = place.scroll;
        world().SetPlayerLocation(place.playerX, place.posture);
    }
    UI::RepaintMap();
}

// The hero is checked first, so if both have fallen it counts as a loss. Undecided means that both
// still stand.
Outcome outcomeOf(Battle& battle) {
    if (battle.getHp(Battle::kHero) < 1) return Outcome::kLost;
    return battle.getHp(Battle::kOpponent) < 1 ? Outcome::kWon : Outcome::kUndecided;
}

// At level 80 experience and potential are rolled separately, each 16000 to 16999. Either half of
// the gems is held to 1-5: fame index 76 gives (76 - 76) / 6 = 0, raised to 1, while index 33
// gives 7, cut to 5.
void rewardForChief() {
    const int level = hero().GetPlayerLevel();
    const int exp = 200 * level + randomBelow(1000);
    const int potential = 200 * level + randomBelow(1000);
    const int gems =
        std::clamp(randomBelow(hero().bliss / 15), 1, 5) + std::clamp((kMostInfamous - fameIndex()) / 6, 1, 5);
    addSaturating(hero().exp, exp);
    addSaturating(hero().potential, potential);
    addSaturating(hero().bs, gems);
    addFame(level);
    saved(Ud::kStrongholdProgress) = 0;
    UI::RepaintMap();
    const std::string reward =
        platform::format("%d 点实战经验\n%d 点潜能\n%d 个宝石\n%d 声望", exp, potential, gems, level);
    UI::Tell(task::award + reward, leaveStronghold);
}

// Picks the floor by comparing ids, so the ids must ascend from minions through thugs, killers and
// Hu Nanfeng's group to the chief.
void prepareBandit(int npc) {
    if (npc < NpcId::kBlackWindThug1) return town::HFZ_fight_f1(npc);
    if (npc < NpcId::kBlackWindKiller1) return town::HFZ_fight_f2(npc);
    if (npc < NpcId::kHuNanfeng) return town::HFZ_fight_f3(npc);
    if (npc < NpcId::kHuHeifeng) return town::HFZ_fight_f4(npc);
    town::HFZ_fight_boss(npc);
}

void settleWithBandit(int npc, Outcome outcome) {
    if (outcome == Outcome::kLost)
        return UI::DrawLikeDead(
            {"眼看敌人手起刀落，你眼睛一闭，心想此命休矣...", "忽然一个白影闪过，犹如一阵疾风，将你带出寨外。"},
            wakeAtInn);
    if (outcome == Outcome::kWon) {
        constexpr int kFamePerBandit = 3;
        addFame(kFamePerBandit);
        // He must be hidden before the stairs are recalculated, since a stair opens only when its
        // guards are gone. An undecided fight skips all this and leaves him in place.
        town::HFZ_set_npcshow(npc, false);
        if (npc == NpcId::kHuHeifeng) return rewardForChief();
        for (int stair = kFirstStair; stair <= kLastStair; ++stair) town::HFZ_calc_louti_canopen(stair, true);
    }
    UI::RepaintMap();
}

}  // namespace

// The sign tells the two cases apart: a novice's fixed level is positive, a rolled strength
// negative.
void town::matchHero(int npc, int percent, int levelForNovice) {
    town::HFZ_set_npc_level(npc, hero().GetPlayerLevel() < kVeteranLevel ? levelForNovice : rollStrength(percent));
}

void town::fight(int npc, bool spar, void (*settle)(int, Outcome)) {
    Battle::start(npc, UI::npc_image_id, spar, 1, [npc, settle](int) {
        const Outcome outcome = outcomeOf(*Battle::sBattle);
        // This switches the keys on, so it comes before the scenes that switch them off.
        Battle::DeleteBattle();
        settle(npc, outcome);
    });
}

// False means that nothing was started and the caller still has to deal with this NPC.
bool Qixiazhen::HFZ_fight_process(int npc, bool spar) {
    if (!HFZ_is_fight_cannotdead(npc)) return false;
    if (npc == NpcId::kJinShanzhao) {
        WG_fight_challenger(npc, spar);
        return true;
    }
    prepareBandit(npc);
    fight(npc, spar, settleWithBandit);
    return true;
}

// The third minion has offset 2, so 75 + 10 = 85, which rolls -85 to -115 for a veteran.
void town::HFZ_fight_f1(int npc) {
    matchHero(npc, 75 + 5 * (npc - NpcId::kBlackWindMinion1));
}

void town::HFZ_fight_f2(int npc) {
    matchHero(npc, 75 + 8 * (npc - NpcId::kBlackWindThug1));
}

void town::HFZ_fight_f3(int npc) {
    matchHero(npc, 80 + 8 * (npc - NpcId::kBlackWindKiller1));
}

void town::HFZ_fight_f4(int npc) {
    matchHero(npc, 90 + 8 * (npc - NpcId::kHuNanfeng));
}

void town::HFZ_fight_boss(int npc) {
    matchHero(npc, 160, 130);
}

void town::HFZ_set_npc_level(int npc, int level) {
    constexpr int kLeastPool = 1000;
    Wulin::GenLurenNpcToBattle(level, "黑风寨", ImageId::kMaskedMan, Wulin::kAnySect, {});
    // The generator leaves its result in shared Wulin members, so it is copied out before another
    // opponent is generated. `row` refers to the table's entry, so the minimums below change this
    // NPC only.
    NPCATTRIB& row = NPC::NPC_attrib.at(npc) = Wulin::npc_attr;
    if (row.hp < kLeastPool) row.hp = row.hp_max = row.hp_full = kLeastPool;
    if (row.fp < kLeastPool) row.fp = row.fp_level = kLeastPool;
    NPC::NPC_item.at(npc) = Wulin::npc_item;

    // Skill 12 at level 80 and skill 7 at level 60 give "12,80,7,60,x"; no skills give just "x".
    std::string skills;
    for (const NpcSkill& skill : Wulin::npc_skill.skills) skills += platform::format("%d,%d,", skill.id, skill.level);
    Res::resReplace(TextTable::kNpcSkills, npc, skills + "x");
}
