#pragma once

#include "Platform/Device/Random.h"

/// The rows of the attack moves that a rule of the duel names by number.
namespace AttackRows {

struct Run {
    int first;
    int count;

    constexpr bool contains(int row) const { return row >= first && row < first + count; }
    int draw() const { return first + platform::randomBelow(count); }
};

// These four lie two rows below the move groups of the same name, and the balance of the game is built on that.
constexpr Run kArmedParries{248, 4};
constexpr int kBareParry = 252;
constexpr Run kBloodSeals{253, 7};
constexpr Run kCrossSword{265, 10};

constexpr Run kBaguaPalm{8, 6};
constexpr Run kFormationPalm{14, 10};
constexpr Run kWhirlwindCuts{88, 3};
constexpr Run kMoonRings{99, 3};
constexpr Run kYinYang{122, 2};
constexpr Run kSpiderHand{354, 5};
constexpr Run kScarletPalm{359, 5};
constexpr Run kSoulBreakerWhip{364, 5};

}  // namespace AttackRows
