/*
 * Heals the hero in timed cycles until Recovery answers something other than the effort message or
 * the player cancels. A cycle shows the effort, then the relief, then calls Recovery, and a
 * refresh starts the next one. auto_mode must stay kHealing meanwhile, or the pending step does
 * nothing.
 */
#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/PendingCall.h"
#include "Core/Toolkit/Screen.h"
#include "Platform/Strings.h"

namespace {

constexpr float kLineSeconds = 1;

void standUpHealed(const Continuation& done) {
    auto lastLine = [done](int) { UI::ShowNotice("你运功完毕，精神焕发地站起身来。", done, kLineSeconds); };
    UI::ShowNotice("你经过运功疗伤,感觉到所有的伤都好了!", lastLine, kLineSeconds);
}

/// Every refresh starts a cycle: the effort, the relief, and the next exercise.
struct HealingScreen {
    void onKey(int key) {
        if (key & Key::kCancel) return UI::CloseScreen(done);
        if (key == Key::kFirstDraw) responder = LREventListener::curEventResponderId();
        show(Res::message(Message::kHealingEffort), &HealingScreen::feelRelief);
    }

    void onClosed() {
        // The pending call holds this screen's address, so it must end with it.
        nextLine.cancel();
        Player::si()->auto_mode = AutoMode::kNone;
    }

    void show(const std::string& text, void (HealingScreen::*then)()) {
        UI::DrawNotice(text);
        nextLine.schedule(kLineSeconds, [this, then] {
            if (Player::si()->auto_mode == AutoMode::kHealing) (this->*then)();
        });
    }

    void feelRelief() {
        const Player& hero = *Player::si();
        // An hp_max of 450 against an hp_full of 600 shows as 75%.
        const int soundness = saturate(static_cast<float>(hero.hp_max) * 100 / static_cast<float>(hero.hp_full));
        show(platform::format("%s(%d%%)", Res::message(Message::kHealingRelief), soundness), &HealingScreen::exercise);
    }

    void exercise() {
        const std::string outcome = Player::si()->Recovery();
        if (outcome == Res::message(Message::kHealingEffort)) return UI::Refresh();
        // Copied before the pop, which may destroy this screen.
        const Continuation report = done;
        LREventListener::PopEventResponderContainToId(responder);
        outcome == Res::message(Message::kNotWounded) ? standUpHealed(report) : UI::Continue(report, 0);
    }

    Continuation done;
    int responder = 0;
    PendingCall nextLine;
};

}  // namespace

void UI::HealWounds(const Continuation& done) {
    // Recovery is tried once before the screen opens; an outcome other than the effort message is
    // shown, and the cycles do not start.
    const std::string outcome = Player::si()->Recovery();
    if (outcome != Res::message(Message::kHealingEffort)) return ShowNotice(outcome, done);
    // Set before the screen opens, since its first scheduled step checks it.
    Player::si()->auto_mode = AutoMode::kHealing;
    auto beginCycles = [done](int) { OpenScreen(HealingScreen{done}, Key::kCancel | Key::kRefresh, 1); };
    ShowNotice(Res::message(Message::kHealingBegins), beginCycles, kLineSeconds);
}
