#include <gmock/gmock.h>

#include "Core/Screen/Video.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Scene/Layer.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;
using RuntimeTest = HeroTest;

TEST_F(RuntimeTest, TheClockCatchesUpOneCallAFrameAndSparesWhatWasRemoved) {
    std::vector<float> calls;
    RunLoop::AddRunLoopCallBack([&](float seconds) { calls.push_back(seconds); }, 20, 1.0F, true);
    for (const float frame : {3.0F, 0.01F, 0.01F, 0.01F}) RunLoop::RunEngineClock(frame);
    EXPECT_THAT(calls, ElementsAre(0, 1, 1, 1));

    calls.clear();
    RunLoop::AddRunLoopCallBack([](float seconds) {
        if (seconds < 0) return;
        for (const int id : {19, 20}) RunLoop::RemoveCallBack(id);
    }, 19);
    RunLoop::RunEngineClock(5);
    EXPECT_THAT(calls, ElementsAre(-1));
}

TEST_F(RuntimeTest, ADelayIsGoneBeforeItsLastCall) {
    std::vector<bool> stillThere;
    const int id = Vesk::VeskDelay(0.5F, [&](int timer) { stillThere.push_back(RunLoop::hasCallBack(timer)); }, 3);
    Vesk::VeskDelayImmediateRun(id);
    run("wait 5");
    EXPECT_THAT(stillThere, ElementsAre(true, true, false));
}

TEST_F(RuntimeTest, KeysGoToTheTopAndTheRefreshToAllWhoseMaskTakesIt) {
    Lines heard;
    const auto listener = [&](const char* name) { return [&heard, name](int key) { heard.push_back(name + std::to_string(key)); }; };
    LREventListener::PushEventResponder(listener("a"));
    LREventListener::PushEventResponderAndMask(listener("b"), Key::kConfirm);
    run("key cancel\nkey confirm");
    LREventListener::setEnable(false);
    run("key confirm");
    UI::Refresh();
    LREventListener::PopEventResponderToId(9999);
    EXPECT_THAT(heard, ElementsAre("b2", "a512", "b-1", "a-1"));
    EXPECT_FALSE(LREventListener::PopEventResponder());
}

TEST_F(RuntimeTest, AHeldKeyPassesARepeatStepOnlyNowAndThen) {
    int heard = 0;
    LREventListener::PushEventResponder([&](int) { ++heard; }, 0.5F);
    run("hold left 1.2");
    EXPECT_EQ(heard, 3) << "twice while held, and once on release";
    LREventListener::PopEventResponder();
}

TEST_F(RuntimeTest, TextIsBrokenBeforeTheCharacterThatReachesTheWidth) {
    const std::pair<const char*, Lines> kCases[] = {
        {"", {""}}, {"\n一", {"\n一"}}, {"一\n\n二", {"一", "", "二"}}, {"一二三", {"一二三"}}, {"一二三四五", {"一二", "三四五"}}};
    for (const auto& [text, lines] : kCases) EXPECT_EQ(Video::SplitString(text, 30, 10), lines) << text;
}

TEST_F(RuntimeTest, TheFlushDropsOnlyWhatIsWhollyCovered) {
    const auto nodesAfter = [&](float size) {
        Video::VideoFillRectangle(10, 10, size, size);
        driver.settle();
        return Video::dirctLayer->children().size();
    };
    Video::VideoClear();
    EXPECT_THAT((std::vector{nodesAfter(20), nodesAfter(20), nodesAfter(19), nodesAfter(500)}), ElementsAre(2, 2, 3, 2));
}

TEST_F(RuntimeTest, ADialogTurnsItsPagesAndAnEmptyOneClosesAtOnce) {
    int closed = 0;
    UI::DrawDialog("", [&](int) { ++closed; });
    UI::DrawDialog("甲甲\n乙乙\n丙丙", [&](int) { ++closed; });
    run("wait 1\nexpect 甲甲乙乙\nkey left\nexpect 丙丙\nreject 甲甲\nkey confirm\nis responders 1");
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(RunLoop::hasCallBack(ClockId::kCursor));
}

TEST_F(RuntimeTest, ACommonListThatShrinksOrIsEmptyNeverReportsARowItLacks) {
    int rows = 0;
    std::vector<int> chosen;
    UIUtils::ShowCommonList("表", "空", "等", {4, 4, 4, 4, 15, 5}, [&] { return rows; }, [&](_VKCellRect cell) { EXPECT_LT(cell.row, rows); },
                            [&](int row) { chosen.push_back(row); return true; });
    run("key up\nkey confirm\nexpect 空");
    rows = 12;
    run("key up 2\nkey confirm");
    rows = 3;
    run("key confirm\nkey cancel\nis responders 1");
    EXPECT_THAT(chosen, ElementsAre(10, 2));
}

TEST_F(RuntimeTest, ANumberFieldStaysInRangeAndCancelGivesTheFirstValueBack) {
    const std::pair<const char*, int> kCases[] = {{"key down\nkey confirm", 11}, {"key fast-right\nkey up\nkey confirm", 49},
                                                  {"key left 2\nkey confirm", 0}, {"key right\nkey cancel", 10}};
    for (const auto& [keys, expected] : kCases) {
        int value = -1;
        UIUtils::ShowInputNumEx(50, 10, 10, 10, 40, [&](int, int number) { value = number; }, 100, 10, 1, 0.5F);
        run(std::string("key down\nwait 0.5\n") + keys);
        EXPECT_EQ(value, expected) << keys;
    }
}

TEST_F(RuntimeTest, TheGridWrapsAtBothEndsAndReportsUnmadePicksAsNone) {
    std::vector<int> picks;
    UIUtils::Show22SelectMenu(Lines(15, "马"), {5, 3}, 3, [&](int, std::vector<int> picked) { picks = std::move(picked); });
    run("key left\nkey confirm\nkey right\nkey down\nkey confirm\nkey cancel");
    EXPECT_THAT(picks, ElementsAre(14, 5, -1));
}

}  // namespace
