#pragma once

#include <cstdint>

namespace daily {

/// A number kept in some of the decimal digits of one of the hero's `ud` slots.
struct Counter {
    static constexpr std::int64_t kTopDigits = 10'000'000'000;

    int read() const;
    /// Leaves the slot's other digits as they are.
    void write(int value) const;

    int slot;
    int unit;
    std::int64_t range = kTopDigits;
};

}  // namespace daily
