// The daily sign-in with the militia's drillmaster.
#include <algorithm>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Online/Daily/Activity.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Daily/SignDaysUnit.h"
#include "Platform/Strings.h"

namespace {

constexpr daily::Switch kSignInSwitch{"mttd_sw", 255, 1};

/// A full week earns a piece of the militia's suit: the shoes and the belt in turn.
std::string rewardText(int week) {
    // Odd weeks give the shoes and even weeks the belt. The built-in text has seven units, one for
    // each sign-in of a week, with the piece as the last.
    const int piece = week % 2 != 0 ? ItemId::kMilitiaSuitFeet : ItemId::kMilitiaSuitWaist;
    return DataSync::online_getString("dsign",
                                      platform::format("44:0,1000|0,5000|4,2000|0,10000|3,3000|1,2|2,%d,1", piece));
}

/// Signs in if the hero may, and answers what to tell him.
std::string signIn(const SignDaysUnit& rewards) {
    // The number of sign-ins made this week is also the index of the next unit: with none made,
    // unit 0 is due.
    const int signs = NetTaskExt::p_getSignTimesInWeek();
    const int day = NetTaskExt::p_getFactDateDaysInYear();
    // On 1 January the last sign-in may be of the old year, which leaves its day greater than today's. One of today
    // leaves 1, and one of a 1 January a year ago leaves the week without a sign-in.
    const int lastDay = NetTaskExt::p_getSignDaysInYear();
    // A sign-in stores its day plus one. One on day 41 stores 42, so later that day 41 < 42
    // refuses another, while on day 42 the test 42 < 42 lets the hero sign again.
    const bool signedToday = day != 0 ? day < lastDay : signs > 0 && lastDay == 1;
    // The first test keeps the sign-ins from outnumbering the days of the week so far: with the
    // week's day at 3, three sign-ins are the most.
    if (signs >= NetTaskExt::p_getFactDateDaysInWeek() || signedToday) return "今天您已经签到过了!";
    // The grant comes before the counters are written. If it fails, the function returns with both
    // unchanged, and the hero can try for the same unit again.
    const std::string granted = rewards.runDaysUnitOper(signs, DaysUnitOper::kGrant);
    if (granted == SignDaysUnit::kNotLearned) return "失败，可能技能已满等";
    if (granted == SignDaysUnit::kBagFull) return Player::kBagFull;
    NetTaskExt::p_setSignTimesInWeek(signs + 1);
    NetTaskExt::p_setSignDaysInYear(day + 1);
    // `signs` still holds the old count, so this describes the unit just granted and not the next
    // one.
    return "成功，获得" + rewards.getDescAt(signs);
}

// The screen carries its own copy of the parsed rewards, but asks for the number of sign-ins at
// each drawing.
struct SignInScreen {
    static constexpr int kMargin = 2;
    static constexpr int kWidth = Video::kWidth - 2 * kMargin;
    static constexpr int kRowStep = Video::SMALL_LINE_H + 2;
    static constexpr int kColumns = 3;
    static constexpr int kColumnPitch = kWidth / kColumns;

    void onKey(int key) const {
        // The first draw is compared as a whole value, while a refresh is a bit that may come
        // along with others. Either one only redraws.
        if (key == Key::kFirstDraw || (key & Key::kRefresh)) return draw();
        if (!(key & Key::kConfirmOrCancel)) return;
        UI::CloseScreen();
        if (key & Key::kConfirm) UI::Announce(signIn(rewards));
    }

    void draw() const {
        UI::DrawFrame(kMargin, kMargin, kWidth, Video::kHeight - 2 * kMargin);
        Video::DrawText("每日签到", Video::kWidth / 2, kMargin + 2, 8, Align::kCentre);
        Video::DrawText(Res::message(Message::kConfirmButtons), Video::kWidth / 2, Video::kHeight - kRowStep, 8,
                        Align::kCentre);
        // The grid has three rows of three, so units after the ninth are not drawn.
        for (int index = 0; index < std::min(rewards.count, kColumns * kColumns); ++index) drawCell(index);
    }

    void drawCell(int index) const {
        constexpr int kMark = UI::CURSOR_BOX_W - 1;
        constexpr int kTextInset = 12;
        const int x = kMargin + kColumnPitch * (index % kColumns);
        const int top = kMargin + kRowStep * (index / kColumns + 1);
        const int signs = NetTaskExt::p_getSignTimesInWeek();
        // Units already received get a tick, the next one a filled box and the later ones an
        // outline.
        if (index < signs) Video::DrawText("✔", x + 4, top + 2, 6);
        if (index == signs) Video::VideoFillRectangle(x + 4, top + 3, kMark, kMark);
        if (index > signs) Video::VideoDrawRectangle(x + 4, top + 3, kMark, kMark);
        Video::DrawFittedText(rewards.getDescAt(index), x + kTextInset, top + 2, 6, kColumnPitch - kTextInset);
    }

    SignDaysUnit rewards;
};

}  // namespace

void NetTaskExt::Show_Daliy_Sign() {
    // The time and network check runs first, and the switch is looked at only if it passes.
    if (!p_checkLocalTimeAndNetwork("无法签到", {}) || !daily::require(kSignInSwitch.isOn(), "签到服务暂时关闭"))
        return;
    const int week = p_getFactDateWeeksInYear();
    SignDaysUnit rewards(rewardText(week));
    // A text without units is turned away before the week's counters are touched.
    if (!daily::require(rewards.count > 0, "签到数据错误，请稍后重试")) return;
    // The weeks are compared for being different, not for being later, so the drop from the last
    // week of a year to the first of the next also starts afresh. This has to happen before the
    // screen opens, since drawing and signing read these counters. A stored day of 0 blocks no
    // day.
    if (week != p_getSignWeeksInYear()) {
        p_setSignWeeksInYear(week);
        p_setSignTimesInWeek(0);
        p_setSignDaysInYear(0);
    }
    OpenScreen(SignInScreen{std::move(rewards)}, Key::kConfirmOrCancel | Key::kArrows | Key::kRefresh, 0.1F);
}
