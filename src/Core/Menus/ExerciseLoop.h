#pragma once

#include <functional>

#include "Core/Shell/Continuation.h"

/// Something the hero does step after step under a progress bar.
struct Exercise {
    int speed = 1;  ///< 1-60
    std::function<void()> drawBar;
    /// Answers 0 while there is progress.
    std::function<int()> step;
    /// What the confirm key does meanwhile; may be empty.
    std::function<void()> onConfirm;
};

namespace UI {

/// Runs an exercise, and sets the pace at which time away repeats it. `done` receives the answer of the step that
/// ended it, or 0 after a cancel.
void RunExercise(Exercise exercise, Continuation done);

}  // namespace UI
