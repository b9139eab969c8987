// What follows every action: further blows, lasting effects, regeneration and the passing of time.
#include <algorithm>
#include <span>
#include <utility>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/Battle.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/RunLoop.h"

using namespace combat;

namespace {

/// One round of the buffs of both sides, after an action of `actor`.
class BuffTicker {
public:
    explicit BuffTicker(Battle& battle)
        : m_battle(battle),
          m_actor(battle.actingSide),
          m_target(Battle::other(m_actor)),
          m_sufferer(battle.fighters[m_target]) {}

    /// Answers whether anything was narrated.
    bool run() {
        // The kinds run in the order of their numbers, the hero before the opponent within each.
        // One buff per kind and side is ticked, the first running one, so a stacked second one
        // does not age in the same round.
        for (int kind = 0; kind < kBuffKinds; ++kind) {
            for (const int side : {Battle::kHero, Battle::kOpponent}) {
                if (BuffUnit* buff = m_battle.buff_has_valid(side, static_cast<BfType>(kind))) tick(side, *buff);
            }
        }
        // `tick` leaves the acting side at the last buff's owner, while the rest of `Battle::i`
        // needs the side that acted.
        m_battle.actingSide = m_actor;
        return m_narrated;
    }

private:
    void tick(int side, BuffUnit& buff) {
        // The narration speaks of whoever is acting.
        m_battle.actingSide = side;
        // The actor pays for and profits from its own buffs; the other side is harmed by those
        // that lie on it.
        if (side == m_actor) {
            sustain(buff);
        } else {
            suffer(buff);
        }
        // Both sides' buffs age after an action of either, so with alternating turns a duration of
        // 4 covers two turns of each side.
        if (++buff.elapsed >= buff.duration) narrate(buff.endRow);
    }

    void narrate(int row) {
        if (row < 0) return;
        m_battle.e(LineKind::kSpecialMove, row);
        m_narrated = true;
    }

    void sustain(BuffUnit& buff) {
        if (buff.kind == BfType::kShadow && buff.takesEffect()) {
            narrate(buff.triggerRow);
            // Draws a move at random and strikes bare-handed: -1 leaves the row open and weapon 0
            // stands in for the one held. This must be set before the forced blow that reads it.
            m_battle.trickset(-1, 0, 0, 0);
            m_battle.shadowStriking = true;
            m_battle.PhyAttack(true, true, buff.value);
            m_battle.shadowStriking = false;
        }
        if (buff.forceUpkeep <= 0) return;
        m_battle.setFPMP(m_actor, Bat::kFp, std::max(m_battle.getFPMP(m_actor, Bat::kFp) - buff.forceUpkeep, 0));
        // The buff ends once what is left cannot pay another round. With 50 force and an upkeep of
        // 20, the first round leaves 30 and the buff stays; the second leaves 10 and ends it.
        if (m_battle.getFPMP(m_actor, Bat::kFp) < buff.forceUpkeep) buff.end();
    }

    void suffer(BuffUnit& buff) {
        const bool bleeds = buff.kind == BfType::kBleeding || buff.kind == BfType::kVenom;
        // Buffs of other kinds have no effect here and merely age.
        if (!bleeds && buff.kind != BfType::kPoison && buff.kind != BfType::kForceLeak) return;
        if (!buff.takesEffect()) return;
        if (buff.kind == BfType::kPoison) return poison(buff);

        narrate(buff.triggerRow);
        if (bleeds) return hurt(saturate(buff.value), buff.wounds);
        // A value below 1 is the share that remains, a larger one the amount lost: of 1000 force,
        // 0.3 leaves 300 and 50 leaves 950.
        setForce(buff.value < 1 ? force() * buff.value : force() - buff.value);
    }

    void poison(BuffUnit& buff) {
        const int doses = m_sufferer.poisonTripled ? 3 : 1;
        // Tripling holds for one round of poison and is used up here.
        m_sufferer.poisonTripled = false;
        if (const BuffUnit* fed = m_battle.triggeredBuff(m_target, BfType::kPoisonFed)) {
            // The raised value stays in the buff, so later rounds start from it, and the force
            // loss below already uses it. A value of 10 fed by 2 becomes 20, and a single dose
            // then costs 20 * 2 * 0.5 = 20 force.
            buff.value *= fed->value;
            setForce(force() - buff.value * fed->value * 0.5F * static_cast<float>(doses));
        }
        const int dose = saturate(buff.value);
        // The set bonus is worked out once, from a single dose, and added to each: a dose of 20
        // with 5 extra, tripled, costs 75 HP.
        const int extra = SuitExt::get_suit_attr(m_actor, SuitAttriType::kExtraDamage, SuitExt::kPoisonKey, dose);
        for (int taken = 0; taken < doses; ++taken) hurt(sum(dose, extra), buff.wounds);

        // The stronger the poisoner's inner force against the victim's, the longer it lingers.
        const auto lead = static_cast<float>(m_battle.fighters[m_actor][Bat::kForceLevel]) -
                          static_cast<float>(m_sufferer[Bat::kForceLevel]);
        // The factor stays between 0.25 and 0.8, so the poison fades whoever is stronger. A lead
        // of 100 levels gives 0.5 + 0.125 = 0.625; the upper bound is reached at a lead of 240.
        buff.value *= 0.5F + std::clamp(lead * 0.125F / 100, -0.25F, 0.3F);
        // Picks one of five lines by the HP left: 450 of 1000 is two full fifths of 200, hence the
        // third line. Full health would give 5 and is held to 4. A maximum below 5 makes the
        // divisor 0, and the quotient is then 0.
        const int fifthsLeft = quotient(m_battle.getHp(m_target), m_sufferer[Bat::kHpMax] / 5);
        narrate(buff.triggerRow + std::clamp(fifthsLeft, 0, 4));
    }

    void hurt(std::int64_t damage, bool wounds) {
        m_sufferer.add(Bat::kHp, -damage);
        // A wounding hit also lowers the limit up to which HP can be regained.
        if (wounds) m_sufferer.add(Bat::kHpLimit, -damage);
    }

    float force() const { return static_cast<float>(m_sufferer[Bat::kFp]); }
    void setForce(float value) { m_sufferer[Bat::kFp] = std::max(saturate(value), 0); }

    Battle& m_battle;
    const int m_actor;
    const int m_target;
    Fighter& m_sufferer;
    bool m_narrated = false;
};

/// How far a side's HP has fallen over the units of the step so far.
int hpLostInStep(const Battle& battle, int side) {
    if (battle.stepLog.empty()) return 0;
    // The first unit holds the health before the step. A fall from 500 to 420 gives 80, and a net
    // gain counts as 0.
    return std::max(battle.stepLog.front().health[side].hp - battle.stepLog.back().health[side].hp, 0);
}

/// One more punch; only when that one misses does a run of them follow.
void strikeFistCombo(Battle& battle) {
    if (battle.PhyAttack() > 0) return;
    const int target = Battle::other(battle.actingSide);
    while (battle.PhyAttack() >= 1 && battle.stepLog.back().health[target].hp > 0) continue;
}

}  // namespace

// Everything up to the change of sides reads `actingSide` as the side that has just acted, so the
// swap has to come after it. The share held in `self` keeps the battle alive even if `next`
// deletes it.
void Battle::i(const Next& next) {
    const auto self = shared_from_this();
    strikeFollowUps();
    // An escape ends the lasting effects for this step. The unit is closed while the actor is
    // still the acting side, because its target is derived from that.
    if (!escaped && BuffTicker(*this).run()) closeBuffUnit();
    regenerate();
    tickMoveRecords();

    // Leftovers of a forced blow or an uncommitted change would otherwise carry over into the
    // other side's action.
    pending = {};
    trick = {};
    noteWeapons();
    Fighter& me = fighters[actingSide];
    // Counts steps, not blows: several landed blows in one step add 1.
    if (std::ranges::any_of(stepLog, &_StepUnit::landed)) ++me.hitSteps;
    me.damageDealt += hpLostInStep(*this, other(actingSide));
    offerSpider();
    actingSide = other(actingSide);

    RunLoop::RemoveCallBack(ClockId::kBattle);
    // Unless the switch is set to 0, an escape goes straight to `next` without playing the
    // narration.
    if (escaped && DataSync::online_getInt("batespbug", 1) != 0) return next(this);
    play(next);
}

void Battle::strikeFollowUps() {
    if (m_followUpAllowed && m_followUpMove >= 0) {
        // The forced blow uses the stored attack row and keeps the weapon in hand.
        trickset(m_followUpMove, -1, -1, -1);
        PhyAttack(true);
    }

    const Fighter& me = fighters[actingSide];
    // A side that chose a special move this turn gets no combo on top of it.
    if (me.chosenMove != MoveId::kNone) return;
    for (const int move : me.usableMoves) {
        if (getMagicCd(actingSide, move) > 0) continue;
        const bool armed = me[Bat::kWeapon] != 0;
        if (move == MoveId::kWeaponCombo && armed) PhyAttack();
        // The run of punches needs bare hands and an opponent who has already lost HP in this
        // step.
        if (move == MoveId::kFistCombo && !armed && hpLostInStep(*this, other(actingSide)) > 0) strikeFistCombo(*this);
    }
}

/// The lines of the buffs are shown only when there is damage to show with them.
void Battle::closeBuffUnit() {
    const int target = other(actingSide);
    _StepUnit& unit = currentUnit;
    snapshot(unit, target);
    if (unit.damage == 0 && !stepLog.empty()) {
        // With no hit line marked, the last line told becomes the one that carries the damage.
        if (unit.hitLine < 0) unit.hitLine = static_cast<int>(unit.lines.size()) - 1;
        // The buffs changed the fighter directly, so the damage is the drop since the last closed
        // unit: 420 then and 390 now give 30.
        unit.damage = stepLog.back().health[target].hp - unit.health[target].hp;
        unit.hit = _StepUnit::Hit::kLanded;
    }
    if (unit.damage != 0) closeUnit();
    currentUnit = {};
}

void Battle::regenerate() {
    constexpr int kGemGain = 100;
    const int side = actingSide;
    const auto gain = [&](int gem, BfType buff, SuitAttriType setBonus) {
        return sum(fighters[side][Bat::equipment(WearSlot::kGem)] == gem ? kGemGain : 0, buff_trigger_val(side, buff),
                   SuitExt::get_suit_attr(side, setBonus));
    };
    // This set bonus counts towards HP and force, but not mana. An emerald, a buff of 30 and a
    // shared bonus of 20 restore 100 + 30 + 20 = 150 HP.
    const int both = SuitExt::get_suit_attr(side, SuitAttriType::kHpAndForceRegen);
    if (const int hp = sum(gain(ItemId::kEmerald, BfType::kHpRegen, SuitAttriType::kHpRegen), both))
        data_addHp(side, hp);
    if (const int fp = sum(gain(ItemId::kRuby, BfType::kFpRegen, SuitAttriType::kForceRegen), both))
        data_addFp(side, fp);
    if (const int mp = gain(ItemId::kSapphire, BfType::kMpRegen, SuitAttriType::kManaRegen)) data_addMp(side, mp);
}

void Battle::tickMoveRecords() {
    for (Fighter& fighter : fighters) {
        for (MoveRecord& record : fighter.moveRecords) {
            // The active turns run out before the cooldown starts to fall. A record of 2 active
            // turns and 3 of cooldown takes five calls to reach zero, and the sixth clears it for
            // `magicCd` to use again.
            if (record.activeTurns > 0) {
                --record.activeTurns;
            } else if (record.cooldown > 0) {
                --record.cooldown;
            } else {
                record = {};
            }
        }
    }
    addStepAmassMagic();
}

/// Every twentieth step of a spar with the centipede envoy, one of his spiders goes for the snake galls of a hero
/// who keeps three or more, in the bag and the box together.
void Battle::offerSpider() {
    constexpr int kGallsThatDrawIt = 3;
    if (!isSpar || opponentId != NpcId::kCentipedeEnvoy || actingSide == kHero) return;
    // Remainders 0 and 1 let through two steps in a row, such as 20 and 21, so that one of them is
    // the opponent's whoever moved first. The lower bound keeps out steps 0 and 1.
    if (stepCounter < 6 || stepCounter % 20 > 1) return;
    Player& hero = *Player::si();
    if (hero.CountItem(ItemId::kSnakeGall, ItemPlace::kBagOrBox) < kGallsThatDrawIt) return;
    // A spider with nowhere to go leaves the galls alone.
    if (hero.isPackageFull(ItemId::kMottledSpider) < 0) return;

    snapshot(currentUnit, kHero);
    // This is the index that the line added next will get.
    currentUnit.hitLine = static_cast<int>(currentUnit.lines.size());
    addToOneWord("突然一只斑斓蛛从百足使身上窜出，蛰向你背包的蛇胆，你顺手一抓，一只斑斓蛛到手了。", true);
    closeUnit();
    // The gall is paid for: from the bag when one is there, else from the box.
    if (hero.HasItem(ItemId::kSnakeGall, ItemPlace::kBag)) {
        hero.LoseItem(ItemId::kSnakeGall, 1);
    } else {
        const std::span<const BoxSlot> box = std::as_const(hero).box();
        // The search finds a slot: at least three galls were counted in bag and box together, and
        // the bag holds none.
        const auto gall = std::ranges::find_if(
            box, [](const BoxSlot& slot) { return slot.id == ItemId::kSnakeGall && slot.count() > 0; });
        hero.extboxLostItem(static_cast<int>(gall - box.begin()), 1);
    }
    hero.GainOneItem(ItemId::kMottledSpider);
}
