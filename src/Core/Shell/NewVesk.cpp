/*
 * Three of the screens are structs that hold their own state: `onKey` changes it, redraws, and
 * calls `finish` when the screen is done. The name entry wraps `UI::AskName` instead. The chosen
 * portrait travels as the continuation's value, whereas the name and the points are written to the
 * player before the continuation is called with 0.
 */
#include "Core/Shell/NewVesk.h"

#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/RandName.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Input.h"
#include "Core/Toolkit/NameEntry.h"
#include "Core/Toolkit/PendingCall.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

const std::array<const char*, 32> NewVesk::PROLOGUE{"　　在这件事没发生之",
                                                    "前，我只是个爱读武侠",
                                                    "小说的普通人。那年秋",
                                                    "天，我追着一行南飞的",
                                                    "大雁，走进了荒废千年",
                                                    "的古地雁岭台。",
                                                    "　　台心立着一面生满",
                                                    "绿锈的铜盘，刻着日月",
                                                    "星辰。我哪里知道，那",
                                                    "是古人留下的时空机关",
                                                    "——我不过是随手转了",
                                                    "它半圈。",
                                                    "　　霎时间风雷大作，",
                                                    "白光吞没了一切。",
                                                    "　　醒来的时候，我躺",
                                                    "在一条青石街上，手脚",
                                                    "都短了一截，水洼里映",
                                                    "出的，竟是一个十四岁",
                                                    "的少年。街上的人宽袍",
                                                    "大袖，佩刀悬剑，他们",
                                                    "管这里叫“平安小镇”。",
                                                    "　　回去的路是找不到",
                                                    "了。这片土地，究竟是",
                                                    "锻造英雄的熔炉，还是",
                                                    "滋生邪恶的温床？我不",
                                                    "知道。我只知道肚子饿",
                                                    "了，而江湖就在眼前。",
                                                    "　　从踏出这第一步开",
                                                    "始，我的命运，",
                                                    "将完全改变。。。　　",
                                                    "",
                                                    ""};

namespace {

constexpr float kTitleSize = 12;

/// On a first start each screen is the only responder, which an ordinary pop would leave in place.
void finish(const Continuation& cont, int value) {
    // The pop must come first: `cont` may push the next screen, and a later pop would remove that
    // one instead.
    LREventListener::FocusPopEventResponder();
    cont(value);
}

struct Story {
    static constexpr float kSecondsPerPixel = 0.1F;
    static constexpr int kLinePitch = 16;
    static constexpr int kVisibleLines = 5;
    static constexpr int kLineCount = std::ssize(NewVesk::PROLOGUE);

    void onKey(int key) {
        if (!Input::Running) return;
        // Ends the scroll before it runs past the prologue. With 32 lines this holds at
        // `firstLine` 27, whose five rows end at index 31; one more step would reach 28, and
        // `at(32)` in `draw` would throw.
        const bool over = y == 1 && firstLine + kVisibleLines >= kLineCount;
        if (over || (key & Key::kConfirmOrCancel)) {
            Video::VideoClear();
            return finish(cont, 0);
        }
        // The text climbs one pixel a step. When the first row reaches 0 the second stands at 16,
        // so dropping the first and restarting `y` at 16 leaves the rest in place.
        if (--y == 0) {
            y = kLinePitch;
            ++firstLine;
        }
        draw();
        // Through the stack, which keeps this screen alive while its last step closes it.
        nextStep.schedule(kSecondsPerPixel, UI::Refresh);
    }

    // A step left pending would still call `UI::Refresh` after this screen has gone.
    void onClosed() { nextStep.cancel(); }

    void draw() const {
        Video::VideoClear();
        for (int i = 0; i < kVisibleLines; ++i)
            Video::VideoDrawStringSingleLine(NewVesk::PROLOGUE.at(firstLine + i), 1, y + kLinePitch * i,
                                             Video::Font::kLarge);
        // Wiping the top 17 pixels after the text hides the rows that have climbed under the
        // title, so the title has to be drawn last.
        Video::VideoClearRect(0, 0, Video::kWidth, kLinePitch + 1);
        Video::VideoDrawStringSingleLine(NewVesk::Title, 42, 0, Video::Font::kLarge);
    }

    Continuation cont;
    int y = Video::kHeight;
    int firstLine = 0;
    PendingCall nextStep;
};

struct PortraitChoice {
    void onKey(int key) {
        if (!Input::Running) return;
        // Cancel passes this screen's mask but has no branch here, so it merely redraws.
        if (key & Key::kConfirm) return finish(cont, selected);
        if (key & Key::kLeft) selected = std::max(selected - 1, 0);
        if (key & Key::kRight) selected = std::min(selected + 1, NewVesk::kPortraitCount - 1);
        NewVesk::DrawChar(selected);
    }

    Continuation cont;
    int selected = 0;
};

struct PointSharing {
    static constexpr int kLeast = 10;
    static constexpr int kMost = 30;

    void onKey(int key) {
        if (!Input::Running) return;
        // With points left over, confirm falls through to the redraw and the screen stays open.
        if ((key & Key::kConfirm) && unplaced == 0) {
            // `tuple_cat` makes a tuple of the array so that `tie` can take it. The four fields
            // must stand in the row order of `Attrib_names`.
            std::tie(hero->pre_force, hero->pre_agility, hero->pre_savvy, hero->pre_aptitude) = std::tuple_cat(points);
            return finish(cont, 0);
        }
        // Adding 3 modulo 4 goes back one row without turning negative: row 0 becomes 3, row 2
        // becomes 1.
        if (key & Key::kUp) row = (row + 3) % 4;
        if (key & Key::kDown) row = (row + 1) % 4;
        if ((key & Key::kLeft) && points[row] > kLeast) move(-1);
        if ((key & Key::kRight) && points[row] < kMost && unplaced > 0) move(1);
        NewVesk::DrawAlloc(points, unplaced, row);
    }

    // Keeps `points` and `unplaced` adding up to 80: lowering a 20 leaves 19 and one point to
    // place. The callers check the limits first.
    void move(int change) {
        points[row] += change;
        unplaced -= change;
    }

    // Not owned; it must stay valid until confirm writes to it.
    Player* hero;
    Continuation cont;
    std::array<int, 4> points{20, 20, 20, 20};
    int unplaced = 0;
    int row = 0;
};

}  // namespace

void NewVesk::ShowStory(Continuation cont) {
    // The mask has to include the refresh, because the scheduled steps come back through the stack
    // as refreshes.
    OpenScreen(Story{std::move(cont)}, Key::kConfirmOrCancel | Key::kRefresh, 0.05F);
}

void NewVesk::SelectChar(Continuation cont) {
    OpenScreen(PortraitChoice{std::move(cont)}, Key::kConfirmOrCancel | Key::kLeft | Key::kRight, 0.5F);
}

void NewVesk::EnterName(Continuation cont) {
    const auto takeName = [cont = std::move(cont)](const std::string& name) {
        Player::si()->player_name = name;
        cont(0);
    };
    UI::AskName({.title = "请输入人物姓名:",
                 .titleSize = kTitleSize,
                 .placeholder = RandName::GetName(),
                 .maxLength = 8,
                 .repeatStep = 1.5F},
                takeName);
    // A confirm still held from the portrait must not skip the name.
    UI::PauseKeys(2);
}

void NewVesk::AllocPoint(Player* hero, Continuation cont) {
    OpenScreen(PointSharing{hero, std::move(cont)}, Key::kConfirmOrCancel | Key::kArrows, 0.2F);
}

void NewVesk::DrawChar(int selected) {
    constexpr int kPitch = 30;
    UI::DrawTitledFrame("请选择您的人物:", kTitleSize);
    for (int i = 0; i < kPortraitCount; ++i)
        Video::VideoDrawImage(Res::loadimage(Player::GetMeImgOff(i) + 1), 13 + kPitch * i, 28);
    Video::VideoDrawRectangle(kPitch * selected + 8, 24, 25, 24);
    // The inner frame lies 1.5 inside the outer one on every side. For portrait 2 they span 68 to
    // 93 and 69.5 to 91.5.
    Video::VideoDrawRectangle(kPitch * selected + 9.5F, 25.5F, 22, 21);
}

void NewVesk::DrawAlloc(const std::array<int, 4>& attributes, int unplaced, int row) {
    constexpr int kPitch = 16;
    Video::VideoClear();
    Video::VideoDrawRectangle(1, 1, 159, 79);
    Video::VideoDrawRectangle(3, 3, 155, 75);
    Video::VideoDrawStringSingleLine("→", 10, kPitch * row + 8);
    if (unplaced > 0) Video::VideoDrawStringSingleLine(std::to_string(unplaced), 5, 4, Video::Font::kMini);
    for (int i = 0; i < std::ssize(attributes); ++i)
        Video::VideoDrawStringSingleLine(platform::format("%s:  < %d >", Attrib_names[i], attributes[i]), 24,
                                         10 + kPitch * i);
    Video::VideoDrawString(Attrib_notes.at(row), kNotesLeft, kNotesTop, kNotesSize, kNotesWidth);
}
