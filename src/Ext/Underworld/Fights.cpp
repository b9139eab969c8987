// What a win in the underworld brings, and the tricks of the escaped ghosts.
#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/NpcFight.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Underworld/Progress.h"
#include "Ext/Underworld/YwdExt.h"
#include "Platform/Device/Random.h"

using namespace underworld;

namespace {

/// A skill's tip waits until the battle screen has gone.
constexpr float kAfterBattle = 0.2F;

// ---- The opponent's place on the battle screen

constexpr int kFigureX = 97;
constexpr int kFigureY = 31;

// The strip from x 86 to the right edge, 33 high, is cleared before the hiding animation starts.
// `then` runs once the figure has gone.
void vanish(int image, Continuation then) {
    Video::VideoClearRect(86, 0, Video::kWidth - 86, 33);
    UIUtils::VideoRunNPCHideAnimate(Res::loadimage(image), kFigureX, kFigureY, std::move(then));
}

/// One figure vanishes and, after a pause, another takes its place.
void replaceFigure(int leaving, float pause, int coming, const Continuation& then) {
    // Both lambdas capture by value. `then` is a reference to the caller's object, which may be
    // gone before the animation and the pause have ended, so a copy has to travel along.
    vanish(leaving, [=](int) {
        Vesk::VeskDelay(
            pause, [=](int) { UIUtils::VideoRunNPCShowAnimate(Res::loadimage(coming), kFigureX, kFigureY, then); });
    });
}

/// Ends the battle but stays on its screen, with the keys off, for a scene that leads to the next.
void beginInterlude(const std::string& text) {
    // The battle is ended here, so a caller must finish with it first. The keys stay off through
    // the scene; YwdExt::BattleEnd turns them on again.
    Battle::DeleteBattle();
    LREventListener::setEnable(false);
    UI::DrawStringFromY(text, {}, 0);
}

// The assignment runs from right to left: the limit is raised to the maximum, then the health to
// the limit.
void makeWhole(Battle& battle) {
    Fighter& ghost = battle.fighters[Battle::kOpponent];
    ghost[Bat::kHp] = ghost[Bat::kHpLimit] = ghost[Bat::kHpMax];
    battle.RollBackData();
}

// ---- The ghosts' own turns

void explode(Battle& battle) {
    // The log lines come first, then the stacked changes: health and its limit go to 0 for the
    // ghost and to 1 for the hero, so the burst never kills him by itself.
    battle.b(LineKind::kSpecialMove, MoveLine::kGoitreBursts);
    battle.d(LineKind::kSpecialMove, MoveLine::kGoitreSplatters);
    for (const BatDataType pool : {Bat::kHp, Bat::kHpLimit}) {
        battle.stack_fighterdate_set(Battle::kOpponent, pool, 0);
        battle.stack_fighterdate_set(Battle::kHero, pool, 1);
    }
    // The damage shown has to agree with the 1 point left. If the first log entry holds 240 health
    // for the hero, the figure is 239.
    battle.currentUnit.damage = battle.stepLog.front().health[Battle::kHero].hp - 1;
    battle.onceGetBattleLog();
    // The ghost is restored before leaving. The result 0 is neither win nor loss: BattleEnd gives
    // progress for results above 0, so the ghost is not marked as caught.
    battle.i([](Battle* over) {
        makeWhole(*over);
        over->leave(0);
    });
}

// Clears each map slot that holds the swift ghost, as well as ending the fight. He stays uncaught,
// so letSwiftGhostWander can place him again later.
void flyAway(Battle& battle) {
    makeWhole(battle);
    UI::DrawStringFromY("疾行鬼腾空而起，卷起一股黑烟，瞬间就不见了踪影。", {}, 0);
    KTLR::Map& map = *KTLR::Map::si();
    for (int position = 0; position < map.slotCount(); ++position) {
        if (map.eventAt(position) == NpcId::kSwiftGhost) map.setSlot(position, blankElement(16), EventCode::kNothing);
    }
    // The shared pointer is handed from one lambda to the next and keeps the battle alive through
    // the 1.5 seconds and the animation, until leave has been called.
    Vesk::VeskDelay(
        1.5F, [held = battle.shared_from_this()](int) { vanish(ImageId::kGhost, [held](int) { held->leave(0); }); });
}

// A result below 0 is the hero's death, 0 goes back through `onEnd`, and a win leads on to the
// ghost mother without calling `onEnd`.
void settleChildFight(int result, const Continuation& onEnd) {
    if (result < 0) return Battle::sBattle->PlayerDeadProcess();
    if (result == 0) return onEnd(0);
    beginInterlude("小鬼一阵惨叫，化成一滩脓血。");
    replaceFigure(ImageId::kImp, 1.5F, ImageId::kGhostMother, [](int) { UI::EnterBattle(NpcId::kGhostMother); });
}

// The child has no fixed id: it is generated first, and start then takes the id from
// Wulin::wl_npc_id.
void fightChild(int /*unused*/) {
    Wulin::GenLurenNpcToBattle(100, "小鬼", ImageId::kImp, -1, settleChildFight);
    Battle::start(Wulin::wl_npc_id, ImageId::kMaskedMan);
}

// RollBackData must come before beginInterlude, which ends this battle. After that, only the timed
// scene goes on: the mother vanishes, the child appears, and its fight starts. Winning that fight
// brings the mother back.
void giveBirth(Battle& battle) {
    battle.RollBackData();
    beginInterlude("九子鬼母皮囊蠕动，竟从腹部爬出来一只小鬼。");
    Vesk::VeskDelay(1, [](int) { replaceFigure(ImageId::kGhostMother, 1, ImageId::kImp, fightChild); });
}

/// No blow can fell the well ghost; it has to be outlasted.
void expire(Battle& battle) {
    // Health is written straight to the fighter, and the battle then ends in the usual way. Its
    // result is passed on to leave, so this can count as a win.
    Fighter& ghost = battle.fighters[Battle::kOpponent];
    ghost[Bat::kHp] = ghost[Bat::kHpLimit] = 0;
    Vesk::fly_menu_type = FlyKey::kFly;
    battle.BattleEnd([held = battle.shared_from_this()](int result) { held->leave(result); });
}

// One row of the table that BattleStepNpcHeadProcess searches by ghost.
struct GhostTurn {
    int ghost;
    int round;  ///< A round is a step of each side.
    void (*play)(Battle&);
};

// The search stops at the first row for a ghost, so a second row for the same one would never be
// played.
constexpr GhostTurn kGhostTurns[] = {
    {NpcId::kGoitreGhost, 9, explode},
    {NpcId::kSwiftGhost, 19, flyAway},
    {NpcId::kGhostMother, 4, giveBirth},
    {NpcId::kWellGhost, 49, expire},
};

// The checks are independent of each other, and an npc that fits none of them brings nothing. It
// runs only for results above 0.
void noteWin(int npc) {
    if (npc == NpcId::kWineMonk) teach(SkillId::kDrunkenFist, kAfterBattle);
    if (isTorturer(npc)) markTorturerBeaten(npc);
    if (isJudge(npc)) {
        markJudgeBeaten(npc);
        // The skill is learnt only if doMagicIfTaskGetSkill66 struck it out of this opponent
        // during the fight.
        const bool struckOut = Battle::sBattle->fighters[Battle::kOpponent].removedSkill == SkillId::kDemonForce;
        if (struckOut) teach(SkillId::kDemonForce, kAfterBattle);
    }
    // The flag tells the fight begun by talkToGhostKing from any other fight with him, so it must
    // still be set here.
    if (npc == NpcId::kGhostKing && YwdExt::battleEndForNpc315 && hasBeatenTorturers(NpcId::kMarrowImp)) {
        teach(SkillId::kGhostFist, kAfterBattle);
    }
    // The ghost is marked before the map is processed, because settleGhost empties the slots of
    // caught ghosts. Catching the last one gives 127, which still counts as hunting.
    if (isEscapedGhost(npc) && isHunting()) {
        markCaught(npc);
        YwdExt::ProcessMap(KTLR::Map::si()->mapId, true);
    }
}

}  // namespace

// Two steps make a round, so `step / 2` is 9 for steps 18 and 19, when the goitre ghost bursts. An
// opponent without a row, or in another round, gives false.
bool YwdExt::BattleStepNpcHeadProcess(int npc, int step) {
    const auto* turn = std::ranges::find(kGhostTurns, npc, &GhostTurn::ghost);
    if (turn == std::end(kGhostTurns) || turn->round != step / 2) return false;
    turn->play(*Battle::sBattle);
    return true;
}

// Chance is drawn only after the other conditions hold. Of the values 0 to 99, 0 to 32 pass, which
// is 33 in 100. Striking the skill out does not teach it; noteWin does that after a win.
bool YwdExt::doMagicIfTaskGetSkill66(int targetSide, int npc) {
    if (!isJudge(npc) || targetSide == Battle::kHero || knows(SkillId::kDemonForce)) return false;
    if (platform::randomBelow(100) >= 33) return false;
    Battle::sBattle->strikeOutSkill(targetSide, Bat::kForceSlot);
    return true;
}

// The flag is cleared after noteWin has read it, and whatever the result, so that a lost fight
// does not leave it set for the next one.
void YwdExt::BattleEnd(int result, int npc) {
    LREventListener::setEnable(true);
    if (result > 0) noteWin(npc);
    battleEndForNpc315 = false;
}
