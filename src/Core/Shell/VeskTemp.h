#pragma once

#include <array>
#include <cstdint>

/// One row of a list screen. What `value` means (a count, a slot, a level) is the filler's business.
struct ScratchEntry {
    static constexpr int kEmptyId = 255;

    std::int32_t id = 0;
    std::int32_t value = 0;

    bool operator==(const ScratchEntry&) const = default;
};

/// What lives for one run and is never saved: the game tick and the scratch lists.
class VeskTemp {
public:
    static constexpr int kTickSeconds = 5;
    static constexpr int kScratchSize = 128;
    static constexpr ScratchEntry kEmptyEntry{ScratchEntry::kEmptyId, 0};
    using ScratchList = std::array<ScratchEntry, kScratchSize>;

    /// The rows of the item, skill, shop and black-market screens.
    static inline ScratchList temp_array_ta_2{};
    /// The rows of the practice list.
    static inline ScratchList temp_array_xi_2{};

    /// Seconds of ticks in this run.
    static inline std::int32_t once_game_time = 0;
    /// The NPC whom the next revival check looks at.
    static inline std::int32_t a = 0;
    /// The tick is running to credit time away.
    static inline bool isBgTimeAdding = false;

    /// One game tick: timers, the played minute, the automatic save, revivals and regeneration.
    static void TimerFunc();

    static void ClearTaData() { temp_array_ta_2.fill(kEmptyEntry); }
    static void ClearXiData() { temp_array_xi_2.fill(kEmptyEntry); }
    static void ClearAllData() {
        ClearTaData();
        ClearXiData();
    }
};
