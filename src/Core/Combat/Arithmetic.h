#pragma once

#include <cstdint>

#include "Core/Shell/Saturate.h"
#include "Platform/Device/Random.h"

/// The sums and rolls that the rules of a duel are written in.
namespace combat {

/// A chance in hundredths of a per cent that always comes true.
constexpr int kCertain = 10000;

/// Adds integers, stopping at the limits of an int.
template <typename... Terms>
constexpr int sum(Terms... terms) {
    return saturate((std::int64_t{0} + ... + terms));
}

/// Multiplies in single precision and cuts the fraction off.
constexpr int scaled(int value, float factor) {
    return saturate(static_cast<float>(value) * factor);
}

/// An integer quotient that is 0 for a divisor of 0.
constexpr int quotient(std::int64_t dividend, std::int64_t divisor) {
    return divisor == 0 ? 0 : saturate(dividend / divisor);
}

/// Whether a chance of `chance` in `outOf` comes true. Nothing is rolled for a foregone result.
inline bool roll(int chance, int outOf = 100) {
    return chance >= outOf || (chance >= 1 && platform::randomBelow(outOf) < chance);
}

}  // namespace combat
