#pragma once

#include <concepts>
#include <functional>

/// The clock's fixed callback ids.
namespace ClockId {
constexpr int kCursor = 1;
constexpr int kNarration = 3;
constexpr int kBattle = 5;
constexpr int kErrand = 6;
constexpr int kArcade = 8;
}  // namespace ClockId

/// The game's own clock: callbacks by id, run in ascending id order once a frame, before the screen is flushed.
class RunLoop {
public:
    /// Receives the frame time, or its interval if it has one; 0 when run at registration; -1 as it is removed.
    using Callback = std::function<void(float)>;

    /// Runs one frame of `dt` seconds.
    static void RunEngineClock(float dt);

    /// Registers `fn` for every frame under a fresh id and returns the id; -1 for an empty function.
    static int AddRunLoopCallBack(Callback fn);
    /// Registers `fn` for every frame under `id`. An id that is taken keeps its callback: remove it first.
    static int AddRunLoopCallBack(Callback fn, int id);
    /// Registers `fn` to run every `interval` seconds, at most once a frame; `runNow` also calls it at once with 0.
    static int AddRunLoopCallBack(Callback fn, int id, float interval, bool runNow);
    /// The interval comes before the flag.
    static int AddRunLoopCallBack(Callback, int, std::same_as<bool> auto, auto) = delete;

    /// Calls the callback with -1 and drops it; false when there was none. Safe from inside any callback.
    static bool RemoveCallBack(int id);
    /// Calls the callback now, leaving its schedule alone; false when there is none.
    static bool runCallBack(int id);
    static bool hasCallBack(int id);
    /// How many callbacks are registered; for leak checks.
    static int count();
    /// Hands out the lowest free of the 128 reusable ids, until `RemoveCallBack` frees it; -1 when all are out.
    static int GetReuseId();
};
