// Booking an expedition: the fee, the destination's menu and its description.
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Online/Daily/Activity.h"
#include "Online/Daily/NetTaskExt.h"

namespace {

/// What is known of a destination, over its menu.
struct DescriptionBox {
    static constexpr int kX = 4;
    static constexpr int kY = 2;
    static constexpr int kWidth = Video::kWidth - 6;
    static constexpr int kHeight = Video::kHeight - 2;
    static constexpr int kTitleHeight = 14;
    static constexpr float kFontSize = 7;
    static constexpr float kLinePitch = 8.5F;
    /// As many rows as the box holds below its title, so that the last of a long description can be scrolled into it.
    static constexpr int kPageRows = static_cast<int>((kHeight - kTitleHeight) / kLinePitch);

    // Handles one key and then redraws the whole box, as scrolling changes each visible row.
    void onKey(int key) {
        if (key & Key::kConfirmOrCancel) {
            UI::CloseScreen();
            return UI::Refresh();
        }
        const int count = static_cast<int>(lines.size());
        // The highest first row that still fills the box. With 11 lines and room for 8 it is 3; a
        // text that fits gives 0 and cannot be scrolled.
        const int lastTop = std::max(count - kPageRows, 0);
        // Up and down pressed together cancel out, and the clamp stops the scrolling at both ends.
        // That keeps `top + row` below inside `lines`.
        top = std::clamp(top + (key & Key::kDown ? 1 : 0) - (key & Key::kUp ? 1 : 0), 0, lastTop);
        UI::DrawFrame(kX, kY, kWidth, kHeight);
        Video::DrawText(name, kX + 1 + kWidth / 2, kY + 2, 8.5F, Align::kCentre);
        for (int row = 0; row < std::min(kPageRows, count); ++row)
            Video::DrawText(lines[top + row], kX + 2, kY + kTitleHeight + kLinePitch * row, kFontSize);
        // With the last line in view there is nothing more to scroll to, so the cursor's clock is
        // stopped; otherwise the flashing cursor shows that more follows.
        if (top == lastTop) return onClosed();
        UI::DrawFlashCursor(kX + kWidth - 7, kY + kHeight - 5, 5);
    }

    static void onClosed() { RunLoop::RemoveCallBack(ClockId::kCursor); }

    std::string name;
    std::vector<std::string> lines;
    int top = 0;
};

void bookDragonPort(int /*entry*/) {
    // The fee is also written out in the refusal text below, so the two must be changed together.
    constexpr int kFee = 10000;
    constexpr daily::Switch kOpening{"chuzheng_sw", 15, 1};
    // The checks stop at the first refusal, and money is taken after both have passed. A hero with
    // exactly 10000 may go and is left with 0.
    if (!daily::require(kOpening.isOn(), "金龙港服务暂时关闭") ||
        !daily::require(Player::si()->money >= kFee, "出征金龙港需要10000金钱，攒够钱再来吧"))
        return;
    Player::si()->money -= kFee;
    NetTaskExt::onChuzheng_detail("金龙港", "首领：金龙帮主\n奖励：门派耀徽、赤炼石、星耀石、玄铁、\n绸缎",
                                  [](int) { KTLR::Map::si()->arriveAt(MapId::kGoldenDragonPort); });
}

}  // namespace

void NetTaskExt::onMenu_Chuzheng() {
    constexpr daily::LowestBuild kBuild{"chuzheng_bud", 7};
    // The build is checked once the fighter has been admitted, so a single refusal is shown at a
    // time.
    if (daily::admitsFighter("无法出征") && daily::require(kBuild.isMet(), "旧版本无法出征，请更新"))
        daily::showMenu({"金龙港"}, KTLR::Map::si()->hitX - 18, bookDragonPort);
}

// Entry 0 closes the menu and passes `onEnter` on to be run; the other entry opens the description
// over the menu.
void NetTaskExt::onChuzheng_detail(const std::string& name, const std::string& description, Continuation onEnter) {
    // The texts are captured by copy because the choice is made after this call has returned, when
    // the caller's strings may be gone.
    auto onChosen = [name, description, onEnter = std::move(onEnter)](int entry) {
        if (entry == 0) return UI::CloseScreen(onEnter);
        // The lines are broken two units narrower than the box, which leaves room for the indent
        // at which onKey draws them.
        OpenScreen(DescriptionBox{name, Video::SplitString(description, DescriptionBox::kWidth - 2,
                                                           DescriptionBox::kFontSize)},
                   Key::kConfirmOrCancel | Key::kUp | Key::kDown);
    };
    // The fee has been paid, so the menu stays open under the description.
    daily::showMenu({"进入", "查看"}, KTLR::Map::si()->hitX - 12, std::move(onChosen), false);
}
