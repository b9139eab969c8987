#pragma once

#include <concepts>
#include <limits>
#include <utility>

/// Converts a number to the integer type `To`, stopping at that type's limits. Fractions are cut off; NaN gives 0.
template <std::integral To = int, typename From>
constexpr To saturate(From value) {
    constexpr To kLowest = std::numeric_limits<To>::min();
    constexpr To kHighest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value >= static_cast<From>(kHighest)) return kHighest;
        if (value > static_cast<From>(kLowest)) return static_cast<To>(value);
        return value < 0 ? kLowest : To{0};
    } else {
        if (std::cmp_greater(value, kHighest)) return kHighest;
        return std::cmp_less(value, kLowest) ? kLowest : static_cast<To>(value);
    }
}

/// Adds to a counter of 32 or 64 bits, stopping at its limits.
template <std::signed_integral T>
constexpr void addSaturating(T& counter, long long amount) {
    if (__builtin_add_overflow(counter, amount, &counter))
        counter = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
