/*
 * Repeats an exercise at a fixed pace until a step answers something other than 0 or the player
 * cancels. Drawing the bar schedules a step, and a step that answers 0 goes back to onKey, which
 * draws and schedules again.
 */
#include "Core/Menus/ExerciseLoop.h"

#include <utility>

#include "Core/Shell/Input.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/PendingCall.h"
#include "Core/Toolkit/Screen.h"

namespace {

struct ExerciseScreen {
    void onKey(int key) {
        if (key & Key::kCancel) return UI::CloseScreen(done);
        if (key & Key::kConfirm) {
            if (exercise.onConfirm) exercise.onConfirm();
            return;
        }
        if (key == Key::kFirstDraw) responder = LREventListener::curEventResponderId();
        exercise.drawBar();
        awaitStep();
    }

    // The pending call holds this screen's address, so it must not outlive it.
    void onClosed() { nextStep.cancel(); }

    void awaitStep() {
        // Under another box, such as the report of time away, the exercise waits.
        nextStep.schedule(seconds,
                          [this] { LREventListener::curEventResponderId() == responder ? step() : awaitStep(); });
    }

    void step() {
        const int result = exercise.step();
        if (result == 0) return onKey(Key::kStop);
        // Copied first, as closing may destroy the screen that holds it.
        const Continuation report = done;
        UI::CloseScreen(report, result);
    }

    Exercise exercise;
    float seconds;
    Continuation done;
    int responder = 0;
    PendingCall nextStep;
};

}  // namespace

void UI::RunExercise(Exercise exercise, Continuation done) {
    constexpr int kSlowestStepMs = 160;
    Input::inputstatus = 0;
    // Speed 1 gives 158 ms a step, speed 60 gives 40.
    Vesk::fPMPPractSpeed = kSlowestStepMs - 2 * exercise.speed;
    const float seconds = static_cast<float>(Vesk::fPMPPractSpeed) / 1000;
    LREventListener::setEnable(true);
    OpenScreen(ExerciseScreen{std::move(exercise), seconds, std::move(done)}, Key::kConfirmOrCancel | Key::kStop);
}
