#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// General-purpose state of a modal screen; the screen names the slots it uses. It is held by a `std::shared_ptr`
/// captured in the screen's responder or timer, so it goes when that is removed.
struct LSend {
    static constexpr std::size_t kSlots = 16;

    std::array<std::int32_t, kSlots> ints{};
    std::array<std::string, kSlots> texts;
    std::vector<std::string> lines;
};
