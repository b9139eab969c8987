#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/Vesk.h"
#include "Interface/Golbal.h"
#include "Online/Command.h"

namespace {

bool g_turnPending = false;

bool isAccountId(const std::string& text) {
    constexpr std::size_t kLongest = 10;
    return !text.empty() && text.size() <= kLongest && text.find_first_not_of("0123456789") == std::string::npos;
}

bool canMarry() {
    return Player::si()->married <= 0 && Player::si()->lasting_tasks[Lasting::kOwnsVilla] != 0;
}

void tell(const std::string& text, std::function<void(int, int)> onClosed = {}) {
    Online::showAlert("新消息", text, "知道了", nullptr, std::move(onClosed));
}

void marry(const GHMsg& spouse, float secondsUntilFetch) {
    Player& hero = *Player::si();
    hero.married = 1;
    hero.consort_name = spouse.from;
    if (!spouse.fname.empty()) UserConfig::getInstance()._consortName = spouse.fname;
    // Until the spouse's save is here, the first portrait of the other sex stands in.
    hero.puren[Puren::kSpouseSprite] = Player::GetMeImgOff(hero.sex % 2 != 0 ? 0 : 2) + 1;
    Online::uploadSelfInGroupDetail();
    Vesk::VeskDelay(secondsUntilFetch, [](int) { Online::downloadConsortSaveAppend(); });
}

}  // namespace

void Online::handleMessage(GHMsg message) {
    handleMessageList.push_back(std::move(message));
    canShowMsg();
}

void Online::canShowMsg() {
    if (g_turnPending || Golbal::curTips > 0 || handleMessageList.empty()) return;
    g_turnPending = true;
    Vesk::VeskDelay(0.01F, [](int) {
        g_turnPending = false;
        if (Golbal::curTips > 0 || handleMessageList.empty()) return;
        const GHMsg message = std::move(handleMessageList.front());
        handleMessageList.pop_front();
        receiveMessage(message);
        canShowMsg();
    });
}

void Online::receiveMessage(const GHMsg& message) {
    if (!isAccountId(message.from)) return;
    if (message.msg == MarriageWord::kProposal) marrirRequest(message);
    if (message.msg == MarriageWord::kConsent) marrirAgreeOrReject(message, true);
    if (message.msg == MarriageWord::kRefusal) marrirAgreeOrReject(message, false);
    if (message.msg == MarriageWord::kDivorce) marrirDivorce(message);
}

void Online::marrirRequest(const GHMsg& message) {
    constexpr int kDay = 86400;
    if (!canMarry()) return;
    if (SafeStore::timeOfNow() - message.time >= kDay)
        return tell(message.fname + " 想与你结为夫妻，但是消息时间超过一天没处理，已经过期失效了！");
    showAlert("新消息", message.fname + " 想与你结为夫妻", "拒绝", "同意", [message](int button, int) {
        sendMessage(button != 0 ? MarriageWord::kConsent : MarriageWord::kRefusal, "", message.from);
        if (button != 0) marry(message, 1);
    });
}

void Online::marrirAgreeOrReject(const GHMsg& message, bool consent) {
    if (!canMarry()) return;
    if (consent) {
        marry(message, 0.5F);
    } else {
        UserConfig::getInstance()._lastMarrirTime = 0;
    }
    tell(message.fname + (consent ? " 同意与你结婚，现在你们是夫妻了！" : " 不想与你结婚！"));
}

void Online::marrirDivorce(const GHMsg& message) {
    if (Player::si()->married <= 0 || message.from != Player::si()->consort_name) return;
    tell(message.fname + " 与你离婚了，以后大家就各自过日子了！", [](int, int) { data_marrirDivorce(); });
}

void Online::sendMessage(const std::string& msg, const std::string& sub, const std::string& to, Completion done) {
    imSendMessageComplete = to.empty() ? Completion() : done;
    if (to.empty()) return done ? done(false, "send to incorrect id") : void();
    const UserConfig& user = UserConfig::getInstance();
    const ValueMap letter{{"msg", msg}, {"sub", sub}, {"fname", user._userName}, {"from", user._userId}, {"to", to}};
    sendCommunityCommand("vsk_message", {{"ext", letter}}, std::move(done));
}

void Online::sendOnceMarrirMsg() {
    UserConfig::getInstance()._lastMarrirTime = SafeStore::secondsOfNow();
}

std::string Online::consortName() {
    const std::string& name = UserConfig::getInstance()._consortName;
    return name.empty() ? Player::si()->consort_name : name;
}

void Online::data_marrirDivorce() {
    Player::si()->married = 0;
    uploadSelfInGroupDetail();
    Player::si()->consort_name.clear();
}
