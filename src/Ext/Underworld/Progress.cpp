/*
 * Keeps the hero's underworld progress in three slots of the player's `ud` array: the hunt, the
 * stage reached among the judges, and the torturers beaten. Ids that follow one another are turned
 * into bits or stage numbers, so the order of the ids matters. The poet's return is a high bit in
 * the torturers' slot. Skills are not recorded here but asked of the player.
 */
#include "Ext/Underworld/Progress.h"

#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Player/SkillGift.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace underworld {
namespace {

// The highest hunt state, 143, fits in eight bits.
constexpr BitField kHuntState{0, 8};
constexpr int kPoetReturnedBit = 1 << 20;

// Returns a reference, so an assignment changes the player's own data.
int& saved(int slot) {
    return Player::si()->ud[slot];
}

// Bit 0 means that the hunt is taken, so the ghosts start at 2: the first is 2, the second 4, the
// third 8.
int ghostBit(int ghost) {
    return 2 << (ghost - NpcId::kGoitreGhost);
}

int torturerBit(int torturer) {
    return 1 << (torturer - NpcId::kPincerImp);
}

// Stage 1 means that no judge is beaten yet; the first judge gives 2.
int stageAfter(int judge) {
    return judge - NpcId::kKingQinguang + 2;
}

}  // namespace

int hunt() {
    return kHuntState.read(saved(Ud::kGhostHunt));
}

void setHunt(int state) {
    kHuntState.write(saved(Ud::kGhostHunt), state);
}

// The rewarded state 143 is odd and so has the taken bit too; the upper bound is what rules it
// out.
bool isHunting() {
    return (hunt() & Hunt::kTaken) != 0 && hunt() <= Hunt::kAllCaught;
}

bool isEscapedGhost(int npc) {
    return npc >= NpcId::kGoitreGhost && npc <= NpcId::kWellGhost;
}

// Means something only up to 127, since 143 is a state and not a set of ghosts.
bool isCaught(int ghost) {
    return (hunt() & ghostBit(ghost)) != 0;
}

bool isWanted(int ghost) {
    return isHunting() && !isCaught(ghost);
}

void markCaught(int ghost) {
    setHunt(hunt() | ghostBit(ghost));
}

bool isJudge(int npc) {
    return npc >= NpcId::kKingQinguang && npc <= NpcId::kKingZhuanlun;
}

bool hasBeatenJudge(int judge) {
    return saved(Ud::kUnderworldStage) >= stageAfter(judge);
}

// Beating an earlier judge again must not lower the stage: at 5, the first judge's 2 changes
// nothing.
void markJudgeBeaten(int judge) {
    saved(Ud::kUnderworldStage) = std::max(saved(Ud::kUnderworldStage), stageAfter(judge));
}

bool isTorturer(int npc) {
    return npc >= NpcId::kPincerImp && npc <= NpcId::kMarrowImp;
}

// For the third torturer the bit is 4 and the mask 2 * 4 - 1 = 7, the first three bits.
bool hasBeatenTorturers(int last) {
    const int all = 2 * torturerBit(last) - 1;
    return (saved(Ud::kTorturersBeaten) & all) == all;
}

void markTorturerBeaten(int torturer) {
    saved(Ud::kTorturersBeaten) |= torturerBit(torturer);
}

bool isPoetReturned() {
    return (saved(Ud::kTorturersBeaten) & kPoetReturnedBit) != 0;
}

void markPoetReturned() {
    saved(Ud::kTorturersBeaten) |= kPoetReturnedBit;
}

bool knows(int skill) {
    return Player::si()->GetSkillLevel(skill) >= 1;
}

void teach(int skill, float delay) {
    if (!giveSkill(*Player::si(), skill)) return;
    const auto tell = [skill](int) { UI::DrawTip("获得武功 " + Skill::skill_name[skill] + "Lv.1", UI::RepaintAll); };
    if (delay > 0) {
        Vesk::VeskDelay(delay, tell);
    } else {
        tell(0);
    }
}

void narrate(const std::string& line, UI::Step then) {
    UI::DrawLikeDead({line}, [then = std::move(then)](int) { then(); });
}

}  // namespace underworld
