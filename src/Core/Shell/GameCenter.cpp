/*
 * Carries the game's requests to the desktop, the settings, the online parameters and the alert
 * screen, and carries device callbacks the other way into the community service. Most methods are
 * thin forwards; the little state there is sits in the class's static fields. `rootScene` must be
 * set before the first alert.
 */
#include "Core/Shell/GameCenter.h"

#include <sys/utsname.h>
#include "Core/Player/DataSync.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Screen/Golbal.h"
#include "Core/Screen/ScreenPoints.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/ServicePoints.h"
#include "Core/Shell/ShellPoints.h"
#include "Platform/Ciphers.h"
#include "Platform/Device/Clock.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Device/Log.h"
#include "Platform/Device/Random.h"
#include "Platform/Net/Envelope.h"

using platform::desktop;

namespace {

constexpr int kBuild = 200;

// The page methods all end here. The address is empty when nothing is set, or when it is relative
// and the community service has no address; the player then gets a toast naming `what`.
void openPage(const std::string& setting, const std::string& what) {
    const std::string address = AppConfig::resolve(setting);
    if (address.empty()) return desktop().showToast("还没有设置" + what + "地址");
    if (!desktop().openLink(address)) desktop().showToast("无法打开 " + address);
}

}  // namespace

std::string GameCenter::getShortVersion() {
    return GOOSERIDGE_VERSION;
}
std::string GameCenter::getVersion() {
    return getShortVersion() + "  " + getBuild();
}
int GameCenter::getIntBuild() {
    return kBuild;
}
std::string GameCenter::getBuild() {
    return std::to_string(kBuild);
}
std::string GameCenter::getChannel() {
    return "linux";
}

// A stored value that is not exactly 32 bytes long is replaced by a new token and saved, so later
// calls answer with the same id.
std::string GameCenter::VisiterId() {
    constexpr std::size_t kLength = 32;
    if (Setting::getStr("device").size() != kLength) Setting::saveStr("device", platform::secureToken(kLength));
    return Setting::getStr("device");
}

// An id already in the settings is left alone; the answer is the device id either way.
std::string GameCenter::getVisiterId() {
    if (Setting::getVisiterId().empty()) Setting::settVisiterId(VisiterId());
    return VisiterId();
}

std::string GameCenter::getPhoneModel() {
    // Gives the system and machine names, such as "Linux x86_64".
    utsname system{};
    uname(&system);
    return platform::format("%s %s", system.sysname, system.machine);
}

// Judged by whether the community service has an address; no connection is tried.
int GameCenter::networkType() {
    return service::community.address().empty() ? 0 : 1;
}
float GameCenter::getBattery() {
    return desktop().batteryLevel();
}
double GameCenter::OSUptime() {
    return platform::uptime();
}
float GameCenter::systemFontDescent(float size) {
    return desktop().fontDescent(size);
}
void GameCenter::copyToPasteboard(const std::string& text) {
    desktop().setClipboard(text);
}
void GameCenter::showToast(const std::string& text, float seconds) {
    desktop().showToast(text, seconds);
}
void GameCenter::setScreenLockEnable(bool keepOn) {
    desktop().setKeepScreenOn(keepOn);
}
void GameCenter::showFeedBack() {
    openPage(AppConfig::current().feedbackPage, "反馈");
}

void GameCenter::showEvalet(bool stamp) {
    // Without a rating page the noted time stays as it was, and openPage() only shows a toast.
    if (stamp && !AppConfig::current().ratingPage.empty()) backforEvalet = SafeStore::secondsOfNow();
    openPage(AppConfig::current().ratingPage, "评分");
}

int GameCenter::joinQQGroup() {
    const AppConfig& config = AppConfig::current();
    // The online parameter wins; the configured group number is the fallback, as the configured
    // key is below.
    const std::string number = DataSync::online_getString("qqqun_num", config.groupNumber);
    // Both values are percent-encoded, so that a "&" or "=" in them cannot split the query.
    const std::string card =
        platform::format("card/show_pslcard?src_type=internal&version=1&uin=%s&key=%s&card_type=group&source=external",
                         platform::percentEncode(number),
                         platform::percentEncode(DataSync::online_getString("qqqun_code", config.groupKey)));
    openPage(config.messengerScheme.empty() || number.empty() ? "" : config.messengerScheme + card, "玩家群");
    return 1;
}

void GameCenter::doAppUpdate(const std::string& address, const std::string& title, const std::string& message,
                             int /*type*/) {
    // The address is only displayed, on a line of its own below the message; the button has no
    // action attached.
    showAlert(title, message + "\n" + address, "知道了", nullptr);
}

void GameCenter::showChangeToNew(int type) {
    if (type == 1)
        showAlert("提示", "这个版本似乎用不了了", "升级", nullptr, [](int, int) { shell::checkForUpdate(false); });
}

void GameCenter::showAlert(const std::string& title, const std::string& text, const char* firstButton,
                           const char* secondButton, std::function<void(int button, int tag)> onButton) {
    // Paired with the removeTip() in the button handler, so each alert adds one tip and takes one
    // away.
    Golbal::addTip();
    screen::showAlert(*rootScene, title, text, firstButton, secondButton,
                      [onButton = std::move(onButton)](int button, int tag) {
                          // Called before the tip is removed: if the handler opens another alert,
                          // that one's tip is added first, and the tips do not drop to none in
                          // between.
                          if (onButton) onButton(button, tag);
                          Golbal::removeTip();
                      });
}

bool GameCenter::canShowReward() {
    return rewardPlayer != nullptr;
}

void GameCenter::showOnceReward() {
    if (rewardPlayer) rewardPlayer();
}

std::string GameCenter::AES_ECBPKCS7EncryptAndBase64Encode(const std::string& text, const std::string& key) {
    return platform::encodeBase64(platform::AES_ECB_Encrypt(text, key));
}
std::string GameCenter::AES_Base64DecodeAndECBPKCS7Decrypt(const std::string& text, const std::string& key) {
    // Text that is not valid Base64 is passed to the decryption as an empty string.
    return platform::AES_ECB_Decrypt(platform::decodeBase64(text).value_or(""), key);
}

// The page and exit events come through here too, so this is the one place where statistics leave
// the game code.
void GameCenter::event(const std::string& name, const std::string& value) {
    platform::logDebug("event %s: %s", name, value);
}
void GameCenter::pageBegin(const std::string& page) {
    event("page begins", page);
}
void GameCenter::pageEnd(const std::string& page) {
    event("page ends", page);
}
void GameCenter::exitEvent(const std::string& reason) {
    event("exit", reason);
}

void GameCenter::IMConnectCallback(const char* text, int status) {
    // The device reports success as status 0, while the service expects true for it.
    if (text != nullptr) service::community.chatConnected(status == 0, text);
}
void GameCenter::IMSendMessageCallback(const char* text, int status) {
    if (text != nullptr) service::community.messageSent(status == 0, text);
}

void GameCenter::IMGetMessageCallback(const char* text, const char* subject, const char* senderId,
                                      const char* senderName, std::int64_t timeMillis) {
    // One null argument or an empty text drops the message; an empty subject or sender is let
    // through.
    if (text == nullptr || subject == nullptr || senderId == nullptr || senderName == nullptr || *text == '\0') return;
    // Milliseconds become whole seconds before saturate() sees them: 5999 gives 5.
    service::community.messageArrived(senderId, senderName, text, subject, saturate(timeMillis / 1000));
}

void GameCenter::RewardCallback(int /*first*/, int watched) {
    // Only the second number is passed on.
    service::rewardVideoEnded(watched);
}

int GameCenter::OnlineGetInt(const std::string& key, int defaultValue) {
    // "ha_inland" is answered with 0 or 1 from the landscape flag, and `defaultValue` plays no
    // part in it.
    return key == "ha_inland" ? static_cast<int>(DataSync::isShowInLandspace())
                              : DataSync::online_getInt(key, defaultValue);
}
