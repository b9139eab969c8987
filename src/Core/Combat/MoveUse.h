#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Core/Combat/Arithmetic.h"
#include "Core/Combat/AttackRows.h"
#include "Core/Combat/Battle.h"
#include "Core/Res/Ids.h"

/// A skill that a move needs selected, at an effective level.
struct SkillNeed {
    int skill;
    int level;
};

/// One use of a special move, and the words that the moves' effects are written in.
/// A line is a `MoveLine`; turns count the steps of both sides.
class MoveUse {
public:
    MoveUse(Battle& fight, int user, int move);

    // ---- Requirements

    /// Whether the user has a skill selected at that effective level.
    bool has(int skill, int level = 1) const;
    /// Refuses the move, and answers false, at the first need that is not met.
    bool require(std::initializer_list<SkillNeed> needs) { return require(std::span(needs.begin(), needs.size())); }
    bool require(std::span<const SkillNeed> needs);
    /// A refused move costs nothing.
    void refuse(std::string reason) { refusal = std::move(reason); }
    void refuseAsInUse();

    // ---- Readings

    /// What a selected skill gives a move, and that as a share of the most it can give.
    int strength(int skill) const;
    float mastery(int skill) const;
    /// The highest skill level.
    static float levelCap();
    int hp(int side) const { return battle.getHp(side); }
    int force(int side) const { return battle.getFPMP(side, Bat::kFp); }
    /// How much more force the user has than the target: as read, or as stored.
    int forceLead() const { return force(self) - force(target); }
    int storedForceLead() const;
    /// Damage with what the user's equipment set adds to this move.
    int withSetBonus(int damage) const;
    /// The same as a factor for blows.
    float setFactor() const;

    // ---- Narration

    void open(int line) { battle.b(LineKind::kSpecialMove, line); }
    void result(int line) { battle.d(LineKind::kSpecialMove, line); }
    void commit() { battle.onceGetBattleLog(); }
    /// Tells the opening at once, ahead of the blows that follow it.
    void announce(int line);
    /// The move has told all there is; what it still changes is committed in silence.
    void endNarration() { battle.skipDisplay = true; }

    // ---- Effects

    /// Takes HP from the target and shows the number; a wound lowers the HP limit as well.
    void damage(int amount);
    void wound(int amount);
    void showDamage(int amount) { battle.currentUnit.damage = amount; }
    /// A blow with a given attack move, or one of each of a run of them; answer the damage.
    int strikeWith(int row, float factor = 1);
    int strikeWithEach(AttackRows::Run rows);
    /// Ends a series of blows, which have each told their own result.
    void endSeries(int weaponType, int total, int skill);

    void stun(int side, int turns, int line = MoveLine::kStunned);
    /// Puts a buff on the target; false when one of its kind is running.
    bool afflict(const BuffUnit& buff) { return battle.buff_add(target, buff) != nullptr; }
    /// Gives the user buffs; false when one of them is running already, which does not hold back the others.
    bool grant(std::initializer_list<BuffUnit> buffs);
    /// The same, but then the move is refused.
    bool grantOrRefuse(std::initializer_list<BuffUnit> buffs);
    /// Like the two above, for the buffs that a target in samsara receives as well.
    void grantMirrored(std::initializer_list<BuffUnit> buffs);
    bool grantMirroredOrRefuse(std::initializer_list<BuffUnit> buffs);
    void cooldown(int activeTurns, int turns) { battle.magicCd(self, id, activeTurns, turns); }

    Battle& battle;
    const int id;
    const int self;
    const int target;
    Fighter& me;
    Fighter& foe;
    std::string refusal;

private:
    void mirror(std::initializer_list<BuffUnit> buffs);
};

/// A buff of a kind, a value and a number of turns, with the line that tells its end.
template <typename Number>
BuffUnit buff(BfType kind, Number value, int turns, int endLine = -1) {
    return {.kind = kind, .value = static_cast<float>(value), .duration = turns, .endRow = endLine};
}

/// What a move needs beyond its cost, tested in order, and what it does.
struct MoveRule {
    int id;
    void (*effect)(MoveUse&);
    std::vector<SkillNeed> needs{};
};

/// The rules of each school's moves; a file for each is in Moves/.
namespace moves {
std::vector<MoveRule> bagua();
std::vector<MoveRule> flower();
std::vector<MoveRule> redLotus();
std::vector<MoveRule> ninja();
std::vector<MoveRule> taiji();
std::vector<MoveRule> snow();
std::vector<MoveRule> beast();
std::vector<MoveRule> maoshan();
std::vector<MoveRule> chaos();
std::vector<MoveRule> tang();
std::vector<MoveRule> poison();
std::vector<MoveRule> wanderers();

/// Why the hero cannot cast a spell that has to be learned first; empty when he can.
std::string untaughtSpell(int id);
}  // namespace moves
