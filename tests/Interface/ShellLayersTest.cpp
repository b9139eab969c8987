/*
 * Checks how a window's size chooses the design and the pad's keys, and how an alert answers to
 * touch and keyboard. The layout cases reset the shared Dz object before each size, as it holds
 * the result that the director and the pad then use. The alert cases open a box over the game and
 * collect the numbers of the buttons pressed, in order.
 */
#include <gmock/gmock.h>

#include "Core/Shell/Keys.h"
#include "Core/Toolkit/UIUtils.h"
#include "Interface/AlertLayer.h"
#include "Interface/Pad.h"
#include "Interface/UIDefine.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"
#include "support/GameTest.h"

namespace {

using platform::Size;
using testing::ElementsAre;

TEST(LayoutTest, AWindowGetsTheDesignOfItsFamilyAndAPadToMatch) {
    struct Case {
        Size window, design, key;
        float sideInset;
    };
    // The landscape keys keep one shape, 1.55 times as wide as high: 139.5 by 90, 248 by 160 and
    // 241.8 by 156. Only the widest window here needs room at its sides.
    const Case kCases[] = {
        {{640, 960}, {640, 960}, {112, 110}, 0},     {{640, 1136}, {640, 1136}, {112, 99}, 0},
        {{1136, 640}, {1136, 640}, {139.5F, 90}, 0}, {{1280, 800}, {960, 640}, {139.5F, 90}, 0},
        {{1024, 768}, {2048, 1536}, {248, 160}, 0},  {{2400, 1080}, {2400, 1080}, {241.8F, 156}, 72}};
    for (const auto& [window, design, key, sideInset] : kCases) {
        SCOPED_TRACE(testing::Message() << window.width << 'x' << window.height);
        *Dz::si() = {};
        Dz::si()->setAspectRatio(window);
        EXPECT_EQ(platform::Director::instance().winSize(), design);
        EXPECT_EQ(Dz::si()->sideInset, sideInset);
        EXPECT_NEAR(pad::placeOf(PadKey::kUp).width, key.width, 0.01);
        EXPECT_NEAR(pad::placeOf(PadKey::kUp).height, key.height, 0.01);
    }
}

TEST_F(GameTest, TheWindowShrinksNoFurtherThanTheNamesOnTheMapCanBeRead) {
    // They are 12 pixels high in a window 640 wide, and 10 are the least that Chinese can be read in.
    EXPECT_EQ(platform::Director::instance().smallestWindow(), (Size{534, 947}));
}

class AlertTest : public HeroTest {
protected:
    // A null right text gives an alert with one button. The wait lets it finish opening before a
    // test touches it.
    std::shared_ptr<AlertLayer> open(const std::string& message, const char* right) {
        auto alert = platform::Director::instance().runningScene()->add<AlertLayer>(2);
        alert->setAlert("标题", message, "甲键", right);
        alert->m_callback = [this](int button, int) { answers.push_back(button); };
        run("wait 0.5");
        return alert;
    }

    std::vector<int> answers;
};

TEST_F(AlertTest, TheButtonHeldLastActsWhereverTheFingerIsLifted) {
    open("问", "乙键");
    // The pad's cancel key must not dismiss the alert, whose button is pressed next.
    run("key cancel\nis responders 1");
    driver.press(driver.locate("甲键"));
    platform::Director::instance().input().touchMoved({0, driver.locate("乙键")});
    driver.release({0, 0});
    run("reject 标题");
    EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(AlertTest, EnterPressesTheLastButtonThatShowsAndEscapeTheFirst) {
    for (const char* key : {"press enter", "press escape"}) {
        for (const char* right : {"乙键", static_cast<const char*>(nullptr)}) {
            open("问", right);
            run(key);
        }
    }
    run("is responders 1");
    // Enter gives 1 with two buttons and 0 when the left stands alone; Escape gives 0 both times.
    EXPECT_THAT(answers, ElementsAre(1, 0, 0, 0));
}

TEST_F(AlertTest, ALongMessageEndsAboveTheButtons) {
    std::string message;
    for (int i = 0; i < 150; ++i) message += "山高水长";
    const auto alert = open(message + "完", "乙键");
    // Heights grow upwards, so the last of some six hundred characters must stand more than 40
    // above the middle of the button.
    EXPECT_GT(driver.locate("完").y, alert->buttonCentre(0).y + 40);
}

TEST_F(AlertTest, AnEditBoxUnderItTakesNoTyping) {
    UIUtils::EnterSameName("名称:", "无名", [](const std::string&) {});
    open("问", nullptr);
    // While the alert is on top, typing has nowhere to go and fails. Once Enter has closed it, the
    // box beneath takes text again.
    EXPECT_THROW(driver.run("type 剑"), drive::Failure);
    run("press enter\ntype 刀\nexpect 刀");
}

}  // namespace
