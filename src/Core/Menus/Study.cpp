#include <utility>

#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

/// The progress bar of one skill, which takes a step at every tick of its timer.
struct SkillProgress {
    void onKey(int key) {
        if (key & Key::kCancel) return UI::CloseScreen(done);
        if (key & Key::kConfirm) {
            if (UI::m_auto_confirm > 0) --UI::m_auto_confirm;
            Input::inputstatus = 0;
            return;
        }
        if (key == Key::kFirstDraw) responder = LREventListener::curEventResponderId();
        const SkillSlot& skill = Player::si()->skills[slot];
        UI::DrawProgressBox(skill.threshold, skill.progress, skill.progress, skill.level);
        awaitStep();
    }

    void onClosed() {
        if (timer >= 0) RunLoop::RemoveCallBack(std::exchange(timer, -1));
    }

    void awaitStep() {
        onClosed();
        timer = Vesk::VeskDelay(seconds, [this](int) {
            timer = -1;
            // Under another box, such as the report of time away, the exercise waits.
            LREventListener::curEventResponderId() == responder ? step() : awaitStep();
        });
    }

    void step() {
        Player& hero = *Player::si();
        const int result =
            practice ? static_cast<int>(hero.PracticeSkill(slot)) : static_cast<int>(hero.StudySkill(slot, maxLevel));
        if (result == 0) return onKey(Key::kStop);
        const Continuation report = done;
        UI::CloseScreen(report, result);
    }

    int slot;
    bool practice;
    int maxLevel;
    float seconds;
    Continuation done;
    int responder = 0;
    int timer = -1;
};

}  // namespace

void UI::ShowNotice(const std::string& text, Continuation next, float seconds) {
    DrawStringFromY(text, {}, seconds);
    PauseKeys(seconds, std::move(next));
}

void UI::_draw_study_practice(int slot, bool practice, int maxLevel, const Continuation& done) {
    const Player& hero = *Player::si();
    Input::inputstatus = 0;
    Vesk::fPMPPractSpeed = 160 - 2 * (practice ? hero.GetPracticeSpeed(slot) : hero.GetStudySpeed());
    if (practice) {
        Vesk::practiceIndex = slot;
    } else {
        Vesk::studyIndex = slot;
        Vesk::studyMaxLv = maxLevel;
    }
    const float seconds = static_cast<float>(Vesk::fPMPPractSpeed) / 1000;
    OpenScreen(SkillProgress{slot, practice, maxLevel, seconds, done}, Key::kConfirmOrCancel | Key::kStop);
}
