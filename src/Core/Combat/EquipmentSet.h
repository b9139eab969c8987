#pragma once

#include <array>

#include "Core/Combat/SuitExt.h"

/// What wearing three, four and five pieces of one set gives.
struct EquipmentSet {
    /// A bonus that grows with the lowest enrich level among the pieces worn.
    struct Bonus {
        float base;
        float growth;

        float at(int enrichLevel) const { return base * (growth * static_cast<float>(enrichLevel) + 1); }
    };

    Bonus hp;
    SuitAttriType stat;
    Bonus statBonus;
    SuitAttriType effect;
    Bonus effectBonus;
    const char* statWord;
    const char* effectText;  ///< %s the bonus

    /// Whether the five-piece bonus is a share, and not a number of points.
    bool effectIsShare() const { return effect == SuitAttriType::kExtraDamage || effect == SuitAttriType::kHitCeiling; }

    /// By sect.
    static const std::array<EquipmentSet, SuitExt::kSetCount> all;
};
