/*
 * Sends the build and the user's ids to the server and decides from the reply whether play may go
 * on. A good reply passes through `apply`, which takes over the server's time and parameters and
 * asks for an upgrade when the installed version falls short. Without one, the player may retry or
 * quit, unless `DataSync::isXianshang()` already holds. The last gate compares a test number in
 * the reply with the one built in.
 */
#include <algorithm>

#include "App/GameApp.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/GameCenter.h"
#include "Online/Online.h"
#include "Online/VskCloud.h"
#include "Platform/Scene/Director.h"
#include "Platform/Strings.h"

using platform::Json;

namespace {

void quit(const std::string& reason) {
    GameCenter::exitEvent(reason);
    platform::Director::instance().requestExit();
}

/// Each part is judged alone: any smaller one counts, whatever came before it.
bool isBelow(const std::string& minimum) {
    const auto installed = platform::split(GameCenter::getShortVersion() + "." + GameCenter::getBuild(), ".");
    const auto wanted = platform::split(minimum, ".");
    // Parts beyond the shorter list are ignored. With 2.0 and build 5 installed, the parts are 2,
    // 0 and 5, and a minimum of 1.9.0 counts as unmet because 0 < 9.
    for (std::size_t i = 0; i < std::min(installed.size(), wanted.size()); ++i)
        if (platform::leadingInteger(installed[i]) < platform::leadingInteger(wanted[i])) return true;
    return false;
}

void demandUpgrade(const Json& data) {
    Online::showAlert("升级中", "必须完成升级才能进入游戏！", nullptr, nullptr);
    const std::string usual =
        DataSync::online_getString("anddnurl", AppConfig::resolve(AppConfig::current().downloadPage));
    GameCenter::doAppUpdate(data["dnurl"].toText(usual), data["t"].toText("重要提示"), data["c"].toText("需要升级！"),
                            data["uptype"].toInt());
}

void apply(const Json& data) {
    if (data["ut"].isInteger()) {
        // The time is taken before the status `s` is looked at, so a reply with a nonzero status
        // still sets the clock.
        SafeStore::setTimeOnline(data["ut"].toInt() > 0);
        if (SafeStore::isTimeOnline()) SafeStore::setServerUnixTime(data["ut"].toInt());
    }
    if (data["s"].toInt() != 0) return;
    if (isBelow(data["mv"].toText())) demandUpgrade(data);
    // An empty `param` keeps the parameters already stored.
    if (!data["param"].members().empty()) UserConfig::getInstance()._onlineParams = data["param"].textMembers();
    DataSync::onlineComplete(true);
}

void offerRetry() {
    // Button 1 is the second label, which asks again; any other answer quits.
    Online::showAlert("获取在线参数失败", "重新获取或者退出", "退出", "重新获取",
                      [](int button, int) { button == 1 ? GameApp::doCheckBanbenNeedSj(true) : quit("exit(0) - 02"); });
}

}  // namespace

void GameApp::doCheckBanbenNeedSj(bool showAlways) {
    // Read now: a save made while the request is out would overwrite it.
    const int leftAt = Setting::getInt("ibgt", 0);
    const ValueMap fields{{"uid", DataSync::local_visiterId()},
                          {"userid", UserConfig::getInstance()._userId},
                          {"bud", GameCenter::getIntBuild()}};
    VskCloud::callFunctionInBackground("veskupck", fields, [=](const Json& reply, const VskCloud::Failure& failure) {
        const Json& data = reply["data"];
        // A reply without `err` reads as -1 and so counts as unanswered.
        const bool answered = !failure && reply["err"].toInt(-1) == 0 && data.isObject();
        if (!answered && !DataSync::isXianshang()) return offerRetry();
        if (answered) apply(data);
        applicationShowTipsIfneed(showAlways, leftAt);
        if (!DataSync::isXianshang() && data["param"]["innertest"].toInt() != AppConfig::kTestBuildGate)
            Online::showAlert("错误版本", "错误版本，请联系群主", "退出", nullptr,
                              [](int, int) { quit("exit(0) - 01"); });
    });
}
