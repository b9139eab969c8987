#pragma once

/// The kinds of timed effect a fighter can be under.
enum class BfType : int {
    kHitUp,
    kAttackUp,
    kAgilityUp,
    kDodgeUp,
    kStunned,  ///< Cannot attack, flee or use a special move.
    kHitDown,
    kDefenceUp,
    kBleeding,    ///< Loses HP after each action of the other side.
    kDrain,       ///< Heals by the value with every blow, in place of life steal.
    kUncapped,    ///< Lifts the damage cap of the cross-sword moves.
    kCritical,    ///< Blows are critical at the buff's chance and multiplied by its value.
    kSureEscape,  ///< Flees at the buff's chance.
    kShadow,      ///< Strikes an extra blow each turn.
    kStrengthUp,
    kDodgeDown,
    kOpenWounds,  ///< Blows taken also lower the HP limit.
    kDizzy,       ///< Loses its turn and is hit without a roll.
    kMirror,      ///< Receives the buffs the other side gives itself.
    kAttackDown,
    kDefenceDown,
    kArmourBreakUp,
    kArmourBreakDown,
    kParryUp,
    kParryDown,
    kHpRegen,
    kFpRegen,
    kMpRegen,
    kStrengthDown,
    kAgilityDown,
    kDeflected,  ///< Its blows go astray at the buff's chance.
    kVolley,     ///< Throws hidden weapons faster and truer.
    kVenom,      ///< Like bleeding.
    kPoison,     ///< Loses the value in HP, and the value then decays.
    kPoisonFed,  ///< Multiplies the poison and makes it drain force.
    kForceLeak,
};

constexpr int kBuffKinds = static_cast<int>(BfType::kForceLeak) + 1;

/// One timed effect on a fighter.
struct BuffUnit {
    BfType kind = BfType::kHitUp;
    float value = 0;
    int duration = 0;     ///< In steps of either side.
    int chance = 100;     ///< Per cent that it takes effect, rolled each time it is read.
    int triggerRow = -1;  ///< The special-move line told when it takes effect; -1 for none.
    int endRow = -1;      ///< The line told when it expires.
    int forceUpkeep = 0;  ///< Force it takes from its holder each turn.
    bool wounds = false;  ///< Its damage also lowers the HP limit.
    int elapsed = 0;

    /// The line that tells of it, or `fallback` when it has none of its own.
    int lineOr(int fallback) const { return triggerRow >= 1 ? triggerRow : fallback; }
    bool running() const { return elapsed < duration; }
    void end() { elapsed = duration; }
    /// Rolls the chance, less a resistance given in hundredths of a per cent.
    bool takesEffect(int resistance = 0) const;
};
