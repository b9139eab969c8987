/*
 * Opens the settings, account and save layers over a running game and works them by touch, wheel
 * and keyboard. Scripts check what is shown and what is saved, while the tips and responders
 * counts tell whether a closed layer has really given the input back. Server replies to the reset
 * form are stood in for by calling its result method, so both outcomes can be shown on one form.
 */
#include "Core/Player/DataSync.h"
#include "Core/Screen/Golbal.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/AppConfig.h"
#include "Interface/AccResetLayer.h"
#include "Interface/InControlLayer.h"
#include "Online/VskCloud.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"
#include "support/GameTest.h"

namespace {

using platform::Director;
using platform::KeyCode;

class LayersTest : public HeroTest {
protected:
    using HeroTest::HeroTest;

    template <typename Layer>
    static std::shared_ptr<Layer> open() {
        return Director::instance().runningScene()->add<Layer>();
    }

    // Sends a whole stroke past the script and then waits, so that a layer opened or closed by the
    // key has settled before the next check.
    void strike(KeyCode key) {
        Director::instance().input().keyPressed(key, false);
        Director::instance().input().keyReleased(key);
        driver.wait(0.4);
    }
};

TEST_F(LayersTest, APressSlidesToAnotherButtonAndActsWhereverItIsLifted) {
    run("set money 0\nkey settings");
    driver.press(driver.locate("评价我们"));
    Director::instance().input().touchMoved({0, driver.locate("游戏性")});
    // The finger ends on a bare spot, yet the last button it crossed acts. Money staying at 0
    // shows that the button first pressed did not.
    Director::instance().input().touchMoved({0, {1, 500}});
    driver.release({1, 500});
    run("expect 潜能倍数\nis money 0");
}

struct LowWindowTest : LayersTest {
    LowWindowTest() : LayersTest({.window = {400, 200}}) {}
};

TEST_F(LowWindowTest, TheSettingsScrollByTheirOverflowAndAreTouchedWhereTheyAreSeen) {
    run("key settings");
    const float resting = driver.locate("关闭").y;
    run("drag 350 120 350 10");
    const float raised = driver.locate("关闭").y;
    EXPECT_GT(raised, resting + 1);
    // The drag covers 110 pixels, but the content may rise only by what does not fit, here less
    // than 20.
    EXPECT_LT(raised, resting + 20);
    run("wheel 5");
    EXPECT_FLOAT_EQ(driver.locate("关闭").y, resting);
    // Scrolled up again, the layer is touched where a button is now drawn; had the touch kept to
    // the resting place, the settings would still be open.
    run("wheel -5\ntouch 200 171\nreject 意见反馈");
}

TEST_F(LayersTest, TheGroupIsNamedAndOpenedOnlyWhenOneIsSet) {
    AppConfig::current().messengerScheme = "chat://";
    run("key settings\nreject 玩家群\ntap 一键入群\nexpect 还没有设置玩家群地址\ntap 关闭");
    AppConfig::current().groupNumber = "42";
    run("key settings\nexpect 玩家群：42\ntap 一键入群\nexpect uin=42");
}

TEST_F(LayersTest, TheVersionAndATestServersStatusLineShowTheGamesCodeAndNeverItsKey) {
    const std::string code = DataSync::local_gameCode();
    const std::string key = DataSync::local_visiterId();
    // If the two were equal, the checks below could not tell the public code from the key.
    ASSERT_NE(code, key);
    run("key settings\ntap 版本\nexpect " + code + "\nreject " + key);
    EXPECT_EQ(platform::desktop().clipboard(), code);
    VskCloud::baseUrl = "http://test.example/";
    run("tap 关闭\nwait 16\nexpect | " + code + " |\nreject " + key);
}

TEST_F(LayersTest, TheKeyboardFillsAFormAndLeavesEveryLayerWithoutReachingThePad) {
    Video::VideoLoginOrRegiste(Video::AccountForm::kLogin);
    run("type nobody");
    strike(KeyCode::Tab);
    run("type secret");
    strike(KeyCode::Enter);
    run("expect 用户名或密码错误");
    // The first Escape takes away the error alone and the typed name is still in the form; the
    // second closes the form.
    strike(KeyCode::Escape);
    run("expect nobody");
    strike(KeyCode::Escape);
    run("is tips 0");

    strike(KeyCode::F1);
    for (const auto& [button, heading] : {std::pair{"攻略", "帮助"}, {"游戏性", "潜能倍数"}}) {
        run(std::string("tap ") + button + "\nexpect " + heading);
        strike(KeyCode::Escape);
        run(std::string("expect 意见反馈\nreject ") + heading);
    }
    strike(KeyCode::Escape);
    run("reject 意见反馈\nis responders 1");
}

TEST_F(LayersTest, TheResetFormOffersToRetryAFailureAndToCloseAfterASuccess) {
    // The form is opened by hand, so the tip it gives back on closing is counted by hand first.
    // The count stays 1 through a failure and a retry, and falls to 0 when success is
    // acknowledged.
    Golbal::addTip();
    const auto form = open<AccResetLayer>();
    run("tap 请输入邮箱\ntype a@b\ntap 发送邮件\nexpect 请填写正确的email地址\ntype .cn\ntap 发送邮件\nreject 请填写");
    form->showResult(false, "查无此人");
    run("expect 查无此人\nexpect 取消\nreject a@b.cn\ntap 再次输入\nreject 请填写\nis tips 1");
    form->showResult(true, "");
    run("expect 发送成功，请去邮箱中重置！\nreject 再次输入\ntap 知道了\nreject 重置密码\nis tips 0");
}

TEST_F(LayersTest, ASaveIsOfferedOnceADayAndCostsNothingUntilItHasArrived) {
    const auto options = open<InControlLayer>();
    options->setBtnStateAtIndex(InControlLayer::kSend, SBtnState::kNormal);
    // One gem short of 30 is refused. With 30 the transfer starts, but cancelling while it waits
    // leaves both the gems and the day in ud[162] untouched. A stored day of 19999 is brought back
    // to 12983, and the save is still refused for that day.
    run(R"(set bs 29
           tap 发送存档
           expect 你的宝石不够
           tap 知道了
           set bs 30
           tap 发送存档
           tap 确定
           expect 正在等待接受者...
           tap 取消
           is bs 30
           is ud[162] 0
           set ud[162] 19999
           tap 发送存档
           expect 每天可传档一次，明天再来吧
           is ud[162] 12983
           tap 知道了
           param closeblue 1
           tap 发送存档
           expect 存档同步暂不可用)");
}

}  // namespace
