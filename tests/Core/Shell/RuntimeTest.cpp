/*
 * Drives the run loop, the delays, the key responders and the text and rectangle drawing directly,
 * with scripted frames and keys in between. Callbacks note what reached them in local lists, and a
 * test compares such a list with the exact order expected. Timers and responders live in shared
 * static state, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "Core/Screen/Video.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Platform/Scene/Layer.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;
using RuntimeTest = HeroTest;

TEST_F(RuntimeTest, TheClockCatchesUpOneCallAFrameAndSparesWhatWasRemoved) {
    std::vector<float> calls;
    RunLoop::AddRunLoopCallBack([&](float seconds) { calls.push_back(seconds); }, 20, 1.0F, true);
    // The 3 seconds of backlog come out as three calls of 1, not as one call of 3; the 0.03 left
    // over is too little for a fourth.
    for (const float frame : {3.0F, 0.01F, 0.01F, 0.01F}) RunLoop::RunEngineClock(frame);
    EXPECT_THAT(calls, ElementsAre(0, 1, 1, 1));

    calls.clear();
    RunLoop::AddRunLoopCallBack(
        [](float seconds) {
            // Removal itself calls a callback with -1. Without this return, the removal of 19
            // would start removing again from inside itself.
            if (seconds < 0) return;
            for (const int id : {19, 20}) RunLoop::RemoveCallBack(id);
        },
        19);
    RunLoop::RunEngineClock(5);
    // Timer 20 was due after 5 seconds, but 19 removed it first, so it hears the farewell and no
    // regular call.
    EXPECT_THAT(calls, ElementsAre(-1));
}

TEST_F(RuntimeTest, ADelayIsGoneBeforeItsLastCall) {
    std::vector<bool> stillThere;
    const int id = Vesk::VeskDelay(
        0.5F, [&](int timer) { stillThere.push_back(RunLoop::hasCallBack(timer)); }, 3);
    // The immediate run uses up one of the three calls, leaving two for the wait.
    Vesk::VeskDelayImmediateRun(id);
    run("wait 5");
    EXPECT_THAT(stillThere, ElementsAre(true, true, false));
}

TEST_F(RuntimeTest, KeysGoToTheTopAndTheRefreshToAllWhoseMaskTakesIt) {
    Lines heard;
    const auto listener = [&](const char* name) {
        return [&heard, name](int key) { heard.push_back(name + std::to_string(key)); };
    };
    LREventListener::PushEventResponder(listener("a"));
    LREventListener::PushEventResponderAndMask(listener("b"), Key::kConfirm);
    run("key cancel\nkey confirm");
    LREventListener::setEnable(false);
    run("key confirm");
    UI::Refresh();
    LREventListener::PopEventResponderToId(9999);
    // Cancel is lost on b's mask and does not fall through to a. With keys disabled the refresh
    // still arrives, at a alone.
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
    const std::pair<const char*, Lines> kCases[] = {{"", {""}},
                                                    {"\n一", {"\n一"}},
                                                    {"一\n\n二", {"一", "", "二"}},
                                                    {"一二三", {"一二三"}},
                                                    {"一二三四五", {"一二", "三四五"}}};
    // At size 10 the third character reaches 30, so five split as two and three; the last
    // character of a text may still fill its line.
    for (const auto& [text, lines] : kCases) EXPECT_EQ(Video::SplitString(text, 30, 10), lines) << text;
}

TEST_F(RuntimeTest, AClosingMarkTakesTheCharacterBeforeItDownToTheNextLine) {
    const std::pair<const char*, Lines> kCases[] = {{"一二三四，五六", {"一二三", "四，五六"}},
                                                    {"一二三」，五六", {"一二", "三」，五六"}},
                                                    {"一二三四「五」", {"一二三四", "「五」"}}};
    for (const auto& [text, lines] : kCases) EXPECT_EQ(Video::SplitString(text, 50, 10), lines) << text;
}

TEST_F(RuntimeTest, TheFlushDropsOnlyWhatIsWhollyCovered) {
    const auto nodesAfter = [&](float size) {
        Video::VideoFillRectangle(10, 10, size, size);
        driver.settle();
        return Video::dirctLayer->children().size();
    };
    Video::VideoClear();
    // The braces evaluate from left to right. An equal rectangle replaces the former one, 19
    // covers nothing, and 500 covers both rectangles but, starting at 10, not the cleared
    // background.
    EXPECT_THAT((std::vector{nodesAfter(20), nodesAfter(20), nodesAfter(19), nodesAfter(500)}),
                ElementsAre(2, 2, 3, 2));
}

}  // namespace
