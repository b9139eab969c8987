// What a side does with its turn when the player does not choose.
#include <algorithm>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UI.h"
#include "Online/Daily/ComExt.h"

using namespace combat;

namespace {

constexpr int kForceToBreathe = 50;

/// By side: the step that must have passed before the next drink with the wine monk.
std::array<int, 2> nextDrinkAfter{2, 2};

/// A move at a random place of the list, or the next one after it that can be chosen.
int drawMove(const std::vector<int>& moves) {
    const std::size_t count = moves.size();
    std::size_t place = platform::randomBelow(std::ssize(moves));
    while (Magic::MAGIC_BEIDONG[moves[place % count]] && place + 1 < 2 * count) ++place;
    return moves[place % count];
}

}  // namespace

void Battle::PlayerActive() {
    if (actingSide != kHero) return;
    ClearActiveQueue();
    if (actionIsTaken(triggeredBuff(kHero, BfType::kStunned))) return;
    uibattle::menu_id = 0;
    uibattle::Main();
}

void Battle::PlayerAutoActive() {
    if (actingSide == kHero) actAutomatically();
}

void Battle::NPCActive() {
    if (actingSide == kOpponent) actAutomatically();
}

/// Opens a side's action; true when dizziness or a spell being charged has taken the turn.
bool Battle::actionIsTaken(const BuffUnit* stun) {
    Fighter& me = fighters[actingSide];
    me.chosenMove = MoveId::kNone;
    const BuffUnit* dizziness = triggeredBuff(actingSide, BfType::kDizzy, calcAttriDeXuan(other(actingSide)));
    if (stun || dizziness) me.charge = {};
    if (dizziness) {
        tellAndEndTurn(dizziness->lineOr(MoveLine::kDizzy));
        return true;
    }
    if (me.charge.move < 0) return false;
    Magic::AmassMagic(actingSide, me.charge.move, me.charge.turns);
    onceGetBattleLog();
    endTurn();
    return true;
}

void Battle::actAutomatically() {
    const BuffUnit* stun = triggeredBuff(actingSide, BfType::kStunned);
    if (actionIsTaken(stun)) return;
    if (task::task_in_get_skill62) return drinkWithMonk();
    if (stun) return tellAndEndTurn(stun->lineOr(MoveLine::kStunned));

    const int spirit = std::clamp(fighters[actingSide][Bat::kFightingLevel] / 20, 0, 60) + 30;
    if (!roll(spirit)) {
        PhyAttack();
    } else if (breatheThenStrike()) {
        return;
    } else {
        useRandomMove();
    }
    endTurn();
}

void Battle::drinkWithMonk() {
    if (stepCounter > nextDrinkAfter[actingSide] && roll(80)) {
        nextDrinkAfter[actingSide] = stepCounter + 2;
        drunkenness = platform::randomBelow(10) * 100 + 200;
        useMoveOrStrike(MoveId::kEightImmortals);
    }
    endTurn();
}

/// True when the side has drawn breath; its blow then follows the text.
bool Battle::breatheThenStrike() {
    if (getFPMP(actingSide, Bat::kFp) <= kForceToBreathe) return false;
    if (actingSide == kOpponent && !ComExt::Battle_Npc_Xiqi(opponentId)) return false;
    const int hp = getHp(actingSide);
    if (!roll(100 - quotient(hp * 100LL, getHp(actingSide, Bat::kHpLimit)))) return false;

    const std::string text = Breath();
    if (getHp(actingSide) <= hp) return false;
    uibattle::DrawMain();
    const auto strike = [battle = weak_from_this()](int) {
        const auto self = battle.lock();
        if (!self || !self->isCurrent()) return;
        self->PhyAttack();
        self->endTurn();
    };
    UI::DrawStringFromY(text, strike, Vesk::BatSepTime);
    return true;
}

void Battle::useRandomMove() {
    Magic::Effect(actingSide);
    Fighter& me = fighters[actingSide];
    const int target = other(actingSide);
    const bool silenced = fighters[target].gemsActive && roll(saturate(gemValue(target, Socket::kSilence) * 100));
    if (silenced || me.usableMoves.empty()) {
        PhyAttack();
    } else if (const int move = drawMove(me.usableMoves); useMoveOrStrike(move)) {
        me.chosenMove = move;
    }
}

/// False when the move was refused and a plain blow has taken its place.
bool Battle::useMoveOrStrike(int move) {
    const bool used = Magic::UseMagic(move).empty();
    if (used) {
        onceGetBattleLog();
    } else {
        PhyAttack();
    }
    return used;
}

std::string Battle::Breath() {
    const Player& hero = *Player::si();
    Fighter& me = fighters[actingSide];
    if (hero.GetSkillLevel(SkillId::kBasicForce) == 0 || me.forceSkills().empty()) {
        return Res::message(Message::kNoForceSkill);
    }
    if (me[Bat::kHp] >= me[Bat::kHpLimit]) {
        me[Bat::kHp] = me[Bat::kHpLimit];
        return "你现在体力充沛。";
    }
    if (hero.fp < kForceToBreathe || hero.fp_level < kForceToBreathe) return Res::message(Message::kBreathNeedsForce);

    const int missing = getHp(actingSide, Bat::kHpLimit) - getHp(actingSide);
    const int spent = std::min(saturate(2LL * missing), getFPMP(actingSide, Bat::kFp));
    me.add(Bat::kFp, -spent);
    me[Bat::kHp] = std::min(sum(me[Bat::kHp], spent / 2), me[Bat::kHpLimit]);
    pending = {};
    initStepHp();
    return (actingSide == kHero ? "你" : me.name) + "深深吸了几口气,脸色看起来好多了。";
}

void Battle::beginAutoAttack() {
    // A screen that has paused the keys will switch them on again, and by then the map would be on top.
    const bool paused = !LREventListener::isEnabled() && !uibattle::showingNotice;
    if (!uibattle::curShowMainMenu || paused) return;
    const auto self = shared_from_this();
    LREventListener::PopEventResponderContainToId(uibattle::mainEventResponderId);
    // A long page that was closed along with the menus leaves its arrow blinking.
    RunLoop::RemoveCallBack(ClockId::kCursor);
    if (DataSync::online_getInt("autoatk", 1) == 0) {
        LREventListener::setEnable(true);
        return UI::DrawTip("自动战斗暂时关闭", [](int) { uibattle::Main(); });
    }
    Vesk::fly_menu_type = FlyKey::kAutoAttackRunning;
    autoAttack = true;
    LREventListener::setEnable(false);
    PlayerAutoActive();
}

void Battle::endAutoAttack() {
    autoAttack = false;
    Vesk::fly_menu_type = FlyKey::kDisabled;
}
