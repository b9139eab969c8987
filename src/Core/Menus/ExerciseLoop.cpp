#include "Core/Menus/ExerciseLoop.h"

#include <utility>

#include "Core/Shell/Input.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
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

    void onClosed() { nextStep.cancel(); }

    void awaitStep() {
        // Under another box, such as the report of time away, the exercise waits.
        nextStep.schedule(seconds, [this] { LREventListener::curEventResponderId() == responder ? step() : awaitStep(); });
    }

    void step() {
        const int result = exercise.step();
        if (result == 0) return onKey(Key::kStop);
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

void PendingCall::schedule(float seconds, std::function<void()> call) {
    cancel();
    m_timer = Vesk::VeskDelay(seconds, [this, call = std::move(call)](int) {
        // The id is free again, and may be another timer's by the time of a cancel.
        m_timer = -1;
        call();
    });
}

void PendingCall::cancel() {
    if (m_timer >= 0) RunLoop::RemoveCallBack(std::exchange(m_timer, -1));
}

void UI::RunExercise(Exercise exercise, Continuation done) {
    Input::inputstatus = 0;
    Vesk::fPMPPractSpeed = 160 - 2 * exercise.speed;
    const float seconds = static_cast<float>(Vesk::fPMPPractSpeed) / 1000;
    LREventListener::setEnable(true);
    OpenScreen(ExerciseScreen{std::move(exercise), seconds, std::move(done)}, Key::kConfirmOrCancel | Key::kStop);
}
