/*
 * Opens the dialogs, tips, menus, lists and input fields of the toolkit, sends them scripted keys
 * and checks what is drawn and what their callbacks report. Layout is checked through the label
 * bounds on the shared layer, the queued nodes or single pixels of a screenshot, behaviour through
 * the values handed back. A count of one responder at the end of a script means that the box has
 * taken itself off the stack and only the responder beneath it is left.
 */
#include <gmock/gmock.h>

#include "Core/Player/Player.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Net/Http.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Layer.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;
using ToolkitTest = HeroTest;

/// In logical pixels.
float rightEdgeOfText() {
    // Bounding boxes are in layer units, hence the division by the scale. Without a label on the
    // layer the result stays 0.
    float right = 0;
    for (const auto& node : Video::dirctLayer->children())
        if (dynamic_cast<const platform::Label*>(node.get()) != nullptr)
            right = std::max(right, node->boundingBox().maxX() / Video::SCALE);
    return right;
}

TEST_F(ToolkitTest, ALineThatIsBrokenACharacterLateStillFitsItsBox) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> show;
        // The logical x that no label may pass; the screen itself is 160 wide.
        float right;
    };
    const Case kCases[] = {{"dialog", [](auto& text) { UI::DrawDialog(text); }, 160},
                           {"whole screen", [](auto& text) { UI::ShowDialog2(text, true, 12); }, 160},
                           {"box", [](auto& text) { UI::DialogBx(text, 6, 2); }, 154},
                           {"centred box", [](auto& text) { UI::DialogBx(text, 8, 2, {}, Key::kAny, true, 11); }, 152},
                           {"tip", [](auto& text) { UI::DrawTip(text); }, 160},
                           {"strip", [](auto& text) { UI::DrawMapTip(text); }, 160},
                           {"long tip", [](auto& text) { UI::DrawLongTip(text, 8, 2, 4); }, 158},
                           {"lower half", [](auto& text) { UI::DrawStringFromY(text, {}, 0); }, 160}};
    for (const auto& [name, show, right] : kCases) {
        // Both characters take three bytes in UTF-8, so the text grows from 1 to 39 characters and
        // the line end falls at many different places in it.
        for (std::string text = "雁"; text.size() < 120; text += "岭") {
            Video::VideoClear();
            show(text);
            driver.settle();
            // The small allowance absorbs float rounding from the division by the scale.
            EXPECT_LE(rightEdgeOfText(), right + 0.01F) << name << ": " << text;
            // The box is still open here; left on the stack, its responder would pile up under
            // those of the following lengths.
            LREventListener::PopEventResponder();
        }
    }
}

TEST_F(ToolkitTest, ALongTipPagesBothWaysAndBlinksWhileMoreFollows) {
    int closedBy = 0;
    UI::DrawLongTip("首\n2\n3\n4\n5\n6\n中\n8\n9\n10\n11\n12\n尾", 9, 2, 4, [&](int key) { closedBy = key; });
    // Up on the first page must stay there. On the last page nothing follows, so the cursor timer
    // has to be gone, and paging back must start it again.
    run("key up\nexpect 首\nkey down 3\nexpect 尾\nreject 中");
    EXPECT_FALSE(RunLoop::hasCallBack(ClockId::kCursor));
    run("key up\nexpect 中");
    EXPECT_TRUE(RunLoop::hasCallBack(ClockId::kCursor));
    run("key confirm\nis responders 1");
    EXPECT_EQ(closedBy, Key::kConfirm);
    // The box was closed from a page where the mark blinked, so closing has to take the timer
    // along.
    EXPECT_FALSE(RunLoop::hasCallBack(ClockId::kCursor));
}

TEST_F(ToolkitTest, ALongTipLetsNothingOfTheWorldShowRoundItsBox) {
    // The bean-curd shop has lamp cords above the box's frame and a door below it.
    run("goto tofu_shop\nmeet AuntAqing\nkey confirm\nkey down\nkey confirm\nexpect 阿庆嫂看起来");
    const Screenshot shot(driver);
    // The colour of a point inside the box serves as reference, so the test needs no fixed colour
    // value.
    const platform::Color paper = shot.at(150, 70);
    // Half a logical pixel is two device pixels at a scale of 4, which is fine enough to catch a
    // thin line of scenery. ASSERT stops at the first wrong point instead of reporting hundreds.
    for (float x = 0.25F; x < Video::kWidth; x += 0.5F) {
        for (const float y : {0.25F, 1.25F, 2.25F, 3.25F, 78.75F, 79.75F})
            ASSERT_EQ(shot.at(x, y), paper) << "at " << x << ", " << y;
    }
    for (float y = 0.25F; y < Video::kHeight; y += 0.5F)
        for (const float x : {0.25F, 1.25F, 158.75F, 159.75F})
            ASSERT_EQ(shot.at(x, y), paper) << "at " << x << ", " << y;
}

TEST_F(ToolkitTest, TheMoreMarkBlinksOnEveryFrameThatCompletesHalfASecondInWholeMilliseconds) {
    // At 30 frames a second a frame brings 33 whole milliseconds, so the sixteenth is the first to reach 500.
    constexpr int kFramesPerBlink = 16;
    UI::DrawLongTip("首\n2\n3\n4\n5\n6\n尾", 9, 2, 4);
    driver.settle();
    const float frame = platform::Director::instance().frameInterval();
    // The frame counts expected below hold for this interval only.
    ASSERT_FLOAT_EQ(frame, 1.0F / 30);
    std::vector<int> changes;
    bool shown = false;
    for (int count = 1; count <= 2 * kFramesPerBlink + 1; ++count) {
        driver.wait(frame);
        const Screenshot shot(driver);
        // The mark counts as shown when its place differs in colour from a spot further left in
        // the same row.
        const bool now = shot.at(150, 7) != shot.at(120, 7);
        if (now != shown) changes.push_back(count);
        shown = now;
    }
    // The second change at 32 shows that the surplus is dropped: sixteen frames bring 528, and if
    // the 28 over were carried on, fifteen more would reach 523 and the change would come at 31.
    EXPECT_THAT(changes, ElementsAre(kFramesPerBlink, 2 * kFramesPerBlink));
}

TEST_F(ToolkitTest, ARectangleIsJudgedAndDrawnInWholeDevicePixelsWithItsHeightRoundedUp) {
    using platform::Rect;
    ASSERT_FLOAT_EQ(Video::SCALE, 4);
    // Left, top and width are cut to whole pixels, the height is rounded up, and y is counted from
    // the bottom. In the first case 2.6 gives 10 and 3.3 gives 14, so y is 320 - 10 - 14 = 296.
    const std::pair<Rect, Rect> kCases[] = {
        {{1.3F, 2.6F, 10.2F, 3.3F}, {5, 296, 40, 14}},
        {{0.1F, 79.9F, 0.1F, 0.05F}, {0, 0, 0, 1}},
        {{0, 0, Video::kWidth, Video::kHeight}, {0, 0, 640, 320}},
        {{2, 4, 156, 74}, {8, 8, 624, 296}},
    };
    for (const auto& [logical, device] : kCases) {
        Video::VideoClearRect(logical.x, logical.y, logical.width, logical.height);
        // The newest queued node carries its device rectangle as user data; any_cast throws if it
        // holds another type.
        EXPECT_EQ(std::any_cast<Rect>(Video::nodes.back()->userData()), device)
            << logical.x << ", " << logical.y << ", " << logical.width << ", " << logical.height;
    }
}

TEST_F(ToolkitTest, ABoxThatStaysOpenReportsTheKeysOfItsMaskUntilConfirm) {
    std::vector<int> keys;
    const auto note = [&](int key) { keys.push_back(key); };
    UI::DialogBx("问", 8, 8, note, Key::kConfirm | Key::kLeft, false, 8, true);
    // Cancel is outside the mask and goes unreported. Left is reported yet leaves the box open, so
    // there are still two responders until confirm.
    run("key cancel\nkey left\nis responders 2\nkey confirm\nis responders 1");
    EXPECT_THAT(keys, ElementsAre(Key::kLeft, Key::kConfirm));
}

TEST_F(ToolkitTest, ATipThatARefreshClosesLeavesTheKeysOn) {
    UI::DrawTip("告示", UI::ThenRepaintMap);
    // The refresh must get through to the tip although keys are off, and the closing must turn
    // them on again, or the player could do nothing more.
    LREventListener::setEnable(false);
    UI::Refresh();
    run("is responders 1\nis keys 1");
}

TEST_F(ToolkitTest, AMenuOpensOnThePageOfItsEntryAndWrapsAtBothEnds) {
    // Entry 6 of ten opens on 4 to 7. Four steps down run 7, 8, 9 and wrap to 0; seven steps up
    // reach 0 after six and wrap to 9, where the window shows 6 to 9.
    const std::pair<const char*, int> kCases[] = {
        {"expect 戊己庚辛\nreject 丁", 6}, {"key down 4\nexpect 甲乙丙丁", 0}, {"key up 7\nexpect 庚辛壬癸", 9}};
    for (const auto& [keys, expected] : kCases) {
        int chosen = -1;
        UIUtils::ShowCVMenu(
            Indicator::kBox, 12, {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"}, 4, 10, 10, 60,
            [&](int, int index) { chosen = index; }, 6);
        run(std::string("wait 0\n") + keys + "\nkey confirm\nis responders 1");
        EXPECT_EQ(chosen, expected) << keys;
    }
}

TEST_F(ToolkitTest, AStrayRefreshDoesNotScrollTheGuildListPastItsEnd) {
    platform::answerAllRequestsWith(R"({"err":0,"data":[{"id":1,"name":"天帮"},{"id":2,"name":"地帮"}]})");
    UIUtils::ShowGHMenu(Indicator::kBox, 12, 0, 5, 5, 0, 150, MenuType::kGuildList, 0, 0);
    run("wait 0.1\nkey down");
    // With just two guilds, a refresh that moved the list on would push them out of view.
    for (int i = 0; i < 3; ++i) UI::Refresh();
    run("wait 0\nexpect 天帮\nexpect 地帮\nkey cancel\nis responders 1");
}

TEST_F(ToolkitTest, ADialogTurnsItsPagesAndAnEmptyOneClosesAtOnce) {
    int closed = 0;
    UI::DrawDialog("", [&](int) { ++closed; });
    UI::DrawDialog("甲甲\n乙乙\n丙丙", [&](int) { ++closed; });
    // Two lines fit on a page, and a key other than confirm, here left, turns it as well. The
    // count of 2 includes the empty dialog, which closed without a key.
    run("wait 1\nexpect 甲甲乙乙\nkey left\nexpect 丙丙\nreject 甲甲\nkey confirm\nis responders 1");
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(RunLoop::hasCallBack(ClockId::kCursor));
}

TEST_F(ToolkitTest, ACommonListThatShrinksOrIsEmptyNeverReportsARowItLacks) {
    int rows = 0;
    std::vector<int> chosen;
    UIUtils::ShowCommonList(
        "表", "空", "等", {4, 4, 4, 4, 15, 5}, [&] { return rows; },
        [&](_VKCellRect cell) { EXPECT_LT(cell.row, rows); },
        [&](int row) {
            chosen.push_back(row);
            return true;
        });
    run("key up\nkey confirm\nexpect 空");
    rows = 12;
    run("key up 2\nkey confirm");
    rows = 3;
    run("key confirm\nkey cancel\nis responders 1");
    // The empty list reports nothing. With 12 rows two steps up from 0 wrap to 11 and then 10;
    // once only 3 rows remain, the selection falls back to the last one, 2.
    EXPECT_THAT(chosen, ElementsAre(10, 2));
}

TEST_F(ToolkitTest, ANumberFieldStaysInRangeAndCancelGivesTheFirstValueBack) {
    // Down raises the number and up lowers it. Fast-right runs to the top at 50, so one up gives
    // 49; left twice from around 10 ends at 0 and not below; cancel reports the initial 10.
    const std::pair<const char*, int> kCases[] = {{"key down\nkey confirm", 11},
                                                  {"key fast-right\nkey up\nkey confirm", 49},
                                                  {"key left 2\nkey confirm", 0},
                                                  {"key right\nkey cancel", 10}};
    for (const auto& [keys, expected] : kCases) {
        // No case expects -1, so a callback that never came would show.
        int value = -1;
        UIUtils::ShowInputNumEx(
            50, 10, 10, 10, 40, [&](int, int number) { value = number; }, 100, 10, 1, 0.5F);
        run(std::string("key down\nwait 0.5\n") + keys);
        EXPECT_EQ(value, expected) << keys;
    }
}

TEST_F(ToolkitTest, TheGridWrapsAtBothEndsAndReportsUnmadePicksAsNone) {
    std::vector<int> picks;
    UIUtils::Show22SelectMenu(Lines(15, "马"), {5, 3}, 3,
                              [&](int, std::vector<int> picked) { picks = std::move(picked); });
    run("key left\nkey confirm\nkey right\nkey down\nkey confirm\nkey cancel");
    // Left from 0 wraps to 14, right wraps back to 0, and down adds a row of five. The third pick
    // was never made and is reported as -1.
    EXPECT_THAT(picks, ElementsAre(14, 5, -1));
}

TEST(NameEntryTest, ANameThatShowsNothingCountsAsNoName) {
    const std::pair<const char*, bool> kNames[] = {{"\u200D", false},
                                                   {"\u3000\u3000", false},
                                                   {"\u202E\u2066", false},
                                                   {"\u200B\uFEFF\u00AD", false},
                                                   {"令\u200D狐", true}};
    for (const auto& [typed, kept] : kNames) {
        // A driver for each name starts the game afresh, since the name is entered at its
        // beginning.
        drive::Driver hero;
        hero.run(std::string("wait 3\nkey confirm\nkey confirm\nwait 2\ntype ") + typed + "\nkey confirm");
        const std::string named = Player::si()->player_name;
        // The joiner between two visible characters must survive, so the kept name is compared
        // byte for byte.
        EXPECT_EQ(named == typed, kept) << typed;
        EXPECT_FALSE(named.empty());

        // The second way to a name is the soup, whose renaming must judge in the same manner and
        // falls back to 无名.
        hero.run(
            "until confirm 水井\ngive MengPoSoup\nkey cancel\nkey right\nkey confirm\nuntil down 孟婆汤\nuntil "
            "confirm 修改姓名");
        hero.run(std::string("type ") + typed + "\nkey confirm");
        EXPECT_EQ(Player::si()->player_name, kept ? typed : "无名") << typed;
    }
}

}  // namespace
