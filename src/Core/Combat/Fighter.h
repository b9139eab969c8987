#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Core/Combat/Buff.h"
#include "Core/Combat/FighterValues.h"
#include "Core/Combat/MoveIds.h"
#include "Core/Res/Skill.h"

/// The gem sockets of the self-made weapon that act in a fight.
enum class Socket : int {
    kWeaken = 0,
    kPierce = 1,
    kHamper = 3,
    kSilence = 4,
    kStun = 5,
    kBleed = 6,
    kDefence = 11,
    kHit = 12,
    kDodge = 13,
};

/// A special move that is in effect or cooling down.
struct MoveRecord {
    int move = MoveId::kNone;
    int activeTurns = 0;
    int cooldown = 0;
};

/// The attack move a side has drawn for one blow, as attacker or as defender.
struct DrawnMove {
    int row = -1;
    AttackMove numbers{};
    int piecesThrown = 0;
    int thrownDamage = 0;
};

/// Everything a duel knows about one of its two sides.
struct Fighter {
    static constexpr int kSockets = 14;
    enum class Revive { kNone, kAvailable, kUsed };

    struct Multipliers {
        float strength = 1, agility = 1, savvy = 1, aptitude = 1, attack = 1;
        float defence = 1, dodge = 1, hit = 1, armourBreak = 1, parry = 1;
    };
    struct Charge {
        int move = MoveId::kNone;
        int turns = -1;
    };

    /// A stored value: without pending changes and without the bonus of an equipment set.
    int& operator[](BatDataType type) { return values[type]; }
    int operator[](BatDataType type) const { return values[type]; }
    /// Changes a stored value by an amount, stopping at the limits of an int.
    void add(BatDataType type, std::int64_t amount);
    /// The selected force skills, in the order of their bytes.
    std::vector<int> forceSkills() const;

    std::string name;
    std::array<int, Bat::kValueCount> values{};
    std::array<int, 64> heroValues{};  ///< The hero's `puren` as the fight began; all 0 for the opponent.
    Multipliers multipliers;
    std::list<BuffUnit> buffs;  ///< A list, so that a unit stays put while others are added.

    std::array<int, kSockets> sockets{};  ///< Gem level + 1 while the self-made weapon is wielded.
    bool gemsActive = false;              ///< The side's last blow landed with a weapon.
    DrawnMove attack;

    std::vector<int> usableMoves;
    std::array<MoveRecord, 8> moveRecords{};
    std::array<std::uint8_t, MoveId::kCount> moveFlags{};
    int chosenMove = MoveId::kNone;
    Charge charge;
    std::array<int, 2> hitStreaks{};
    int removedSkill = 0;  ///< The skill struck out by the judge's brush; 0 for none.
    Revive revive = Revive::kNone;
    bool poisonTripled = false;

    int hitSteps = 0;
    std::int64_t damageDealt = 0;
};
