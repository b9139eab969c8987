/*
 * Lets the hero learn skills from a character. Consult finds the real teacher and has his skills
 * listed, and ConsultWithNPC opens the list as a Curriculum screen. Choosing a skill starts a
 * cycle: RecDrawConsult draws the list, DrawConsult runs the study, endStudy reports the result,
 * and its code either starts another round or returns to the list. The skills lie in the shared
 * VeskTemp::temp_array_xi_2, which must stay unchanged while the list is open.
 */
#include <optional>

#include "Core/Menus/ShortList.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

// The codes that RecDrawConsult gets back: 0 starts another round of study, and anything else
// returns to the list.
constexpr int kGoOn = 0;
constexpr int kBackToList = -1;

struct Curriculum {
    static constexpr int kX = 5;
    static constexpr int kY = Video::SMALL_LINE_H + 2;

    void onKey(int key) {
        if (!Input::Running) return;
        // The list is also drawn on kFirstDraw, since no cursor key has been pressed when the
        // screen opens.
        if (cursor.move(key) || key == Key::kFirstDraw)
            return UI::DrawSkillList(kX, kY, cursor.count, cursor.top, cursor.row, true);
        if (key & Key::kConfirm) return study();
        if (key & Key::kCancel) UI::CloseScreen();
    }

    void study() const {
        constexpr int kPressesToStudyOn = 3;
        // A negative slot means there is no room for a new skill. Testing it here keeps
        // RecDrawConsult from studying into a slot that does not exist.
        if (Player::si()->SetNewSkill(VeskTemp::temp_array_xi_2[cursor.index()].id) < 0)
            return UI::ShowNotice("您的武功列表已经满了", [](int) { UI::CloseScreen(); });
        UI::m_auto_confirm = kPressesToStudyOn;
        UI::RecDrawConsult(kX, kY, cursor.count, cursor.top, cursor.row);
    }

    ListCursor cursor;
};

std::optional<Message> messageFor(StudyResult result) {
    switch (result) {
        case StudyResult::kNeedsExperience: return Message::kExperienceTooLow;
        case StudyResult::kNeedsPotential: return Message::kPotentialSpent;
        case StudyResult::kNeedsMoney: return Message::kTuitionMissing;
        case StudyResult::kBeyondTeacher: return Message::kMasterSurpassed;
        case StudyResult::kLevelGained: return Message::kSkillImproved;
        case StudyResult::kNeedsSpider: return Message::kNeedsSpider;
        // No message means that endStudy goes back to the list without a notice.
        default: return std::nullopt;
    }
}

void offerToGoOn(const Continuation& done) {
    // At 0 the study goes on without a question. Curriculum::study sets the counter to 3 whenever
    // a skill is chosen.
    if (UI::m_auto_confirm == 0) return done(kGoOn);
    UI::RepaintMap();
    UI::Ask(
        Res::message(Message::kKeepStudying), [done] { done(kGoOn); }, [done] { done(kBackToList); },
        UI::kShortQuestion);
}

void endStudy(StudyResult result, const Continuation& done) {
    // Undoes the study mode set in DrawConsult, before any notice or question appears.
    Player::si()->auto_mode = AutoMode::kNone;
    const auto next = [result, done](int) {
        if (result == StudyResult::kLevelGained) return offerToGoOn(done);
        // The result itself serves as the code here, after the notice has been read.
        done(static_cast<int>(result));
    };
    if (result == StudyResult::kAtLevelLimit) return UI::ShowNotice("您的技能已经无法突破", next);
    const std::optional<Message> message = messageFor(result);
    if (!message) return done(kBackToList);
    UI::ShowNotice(Res::message(*message), next);
}

/// A sworn sibling passes on what the leader of his sect knows.
int teacherBehind(int npc) {
    constexpr int kSwornBase = 10;
    // The value holds the sect plus 10: 13 stands for class_leader_id[3]. Below 10 there is no
    // such bond, and Zhao Guangxian teaches what he knows himself.
    const int sworn = Player::si()->ud[Ud::kSwornSibling];
    if (npc != NpcId::kZhaoGuangxian || sworn < kSwornBase || sworn > kSwornBase + VeskData::ct_class) return npc;
    return VeskData::class_leader_id[sworn - kSwornBase];
}

}  // namespace

void UI::Consult(int npc) {
    constexpr int kExperienceForLoneHero = 200000;
    const int teacher = teacherBehind(npc);
    RepaintMap();
    if (teacher == NpcId::kLoneHero && Player::si()->exp < kExperienceForLoneHero)
        return Say(Res::message(Message::kComeBackExperienced));
    const int count = NPC::CopyNCPSkillList(teacher);
    if (count > 0) return ConsultWithNPC(count);
    // An empty list is explained for the spouse alone; with other characters nothing opens.
    if (teacher == NPC::kSpouse) Say("配偶数据获取失败，请稍后再试！");
}

void UI::ConsultWithNPC(int count) {
    RepaintMap();
    DrawTalk(readDialogText(DialogId::kConsultPrompt));
    OpenScreen(Curriculum{{count}}, Key::kAny, 0.2F);
}

void UI::RecDrawConsult(int x, int y, int count, int first, int cursor) {
    // The entry is first + cursor, so with the list scrolled to 4 and the cursor on row 2 it is
    // entry 6. This has to be the one study checked through cursor.index().
    const ScratchEntry taught = VeskTemp::temp_array_xi_2.at(first + cursor);
    // The progress bar takes the line of the teacher's words.
    const auto drawList = [=] {
        RepaintMap();
        DrawSkillList(x, y, count, first, cursor, true);
    };
    drawList();
    DrawConsult(Player::si()->SetNewSkill(taught.id), taught.value, [=](int code) {
        // Each further round starts from the callback and reads the skill and its slot afresh.
        if (code == kGoOn) return RecDrawConsult(x, y, count, first, cursor);
        drawList();
    });
}

int UI::DrawConsult(int slot, int teacherLevel, const Continuation& done) {
    Player::si()->auto_mode = AutoMode::kStudy;
    _draw_study_practice(slot, false, teacherLevel,
                         [done](int result) { endStudy(static_cast<StudyResult>(result), done); });
    // The return value carries no result; that reaches done when the study ends.
    return -1;
}
