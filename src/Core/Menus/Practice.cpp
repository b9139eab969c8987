/*
 * Lists the skills that can be practised and runs practice on the chosen one. Confirming a row in
 * `PracticeList` starts `RecDrawPractice`, which begins another round by itself after each level
 * gained and redraws the list after any other ending. `DrawPractice` runs a single round, keeps
 * the hero's `auto_mode` on practice meanwhile, and turns the result into a notice and a code.
 */
#include "Core/Menus/ShortList.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Res.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

// What `UI::DrawPractice` reports.
constexpr int kGoOn = 0;
// `RecDrawPractice` treats this and `kStopped` alike: both lead back to the list.
constexpr int kCancelled = 1;
constexpr int kStopped = 3;

// `kProgress` is dealt with before this is called, and a gained level falls to the default.
Message messageFor(PracticeResult result) {
    switch (result) {
        case PracticeResult::kBaseSkillTooLow: return Message::kPracticeNeedsMaster;
        case PracticeResult::kForceSkillTooLow: return Message::kForceSkillTooLow;
        case PracticeResult::kNeedsForce: return Message::kPracticeNeedsForce;
        case PracticeResult::kWrongWeapon: return Message::kPracticeNeedsWeapon;
        case PracticeResult::kWounded: return Message::kPracticeWhileWounded;
        case PracticeResult::kNoBaseSkill: return Message::kBaseSkillMissing;
        case PracticeResult::kNeedsSpider: return Message::kNeedsSpider;
        default: return Message::kSkillImproved;
    }
}

int slotOfEntry(int index) {
    return Player::si()->SetNewSkill(VeskTemp::temp_array_xi_2.at(index).id);
}

void drawList(int count, int first, int cursor) {
    UI::DrawSkillList(78, 11, count, first, cursor, false);
}

struct PracticeList {
    void onKey(int key) {
        if ((key & Key::kConfirm) && slotOfEntry(cursor.index()) >= 0)
            return UI::RecDrawPractice(cursor.count, cursor.top, cursor.row);
        // A confirm also gets here when the entry yields a negative slot, and then closes the list
        // as a cancel does.
        if (key & Key::kConfirmOrCancel) return UI::CloseScreen(done, 1);
        cursor.move(key);
        drawList(cursor.count, cursor.top, cursor.row);
    }

    ListCursor cursor;
    Continuation done;
};

}  // namespace

void UI::PractMenu(const Continuation& done) {
    RepaintMap();
    const int count = Player::si()->GetPracticeSkillNumber();
    if (count == 0) return DrawTip("没有选中任何武功，请去技能栏选择。", [done](int) { Continue(done, 1); });
    OpenScreen(PracticeList{{count}, done}, Key::kConfirmOrCancel | Key::kUp | Key::kDown);
}

void UI::RecDrawPractice(int count, int first, int cursor) {
    // The slot is looked up anew for each round, while the row stays the same.
    DrawPractice(slotOfEntry(first + cursor), [=](int next) {
        RepaintMap();
        next == kGoOn ? RecDrawPractice(count, first, cursor) : drawList(count, first, cursor);
    });
}

void UI::DrawPractice(int slot, const Continuation& done) {
    Player::si()->auto_mode = AutoMode::kPractice;
    _draw_study_practice(slot, true, 0, [done](int ending) {
        Player::si()->auto_mode = AutoMode::kNone;
        const auto result = static_cast<PracticeResult>(ending);
        // Ending while still in progress means that practice was broken off, so there is nothing
        // to tell.
        if (result == PracticeResult::kProgress) return done(kCancelled);
        ShowNotice(Res::message(messageFor(result)),
                   [done, result](int) { done(result == PracticeResult::kLevelGained ? kGoOn : kStopped); });
    });
}
