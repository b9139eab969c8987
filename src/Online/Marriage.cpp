// What the hero does with a proposal, with the answer to his own, and with the news of a divorce.
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/Vesk.h"
#include "Online/Online.h"
#include "Online/UserConfig.h"

namespace {

constexpr const char* kTitle = "新消息";

// The spouse's save is fetched once the service has had time to hear of the marriage.
constexpr float kSecondsAfterConsenting = 1;
constexpr float kSecondsAfterConsent = 0.5F;

// A hero needs to be single and to own a villa. Proposals and answers that reach him otherwise are
// passed over without a word.
bool canMarry() {
    return Player::si()->married <= 0 && Player::si()->lasting_tasks[Lasting::kOwnsVilla] != 0;
}

void tell(const std::string& text, std::function<void(int, int)> onClosed = {}) {
    Online::showAlert(kTitle, text, "知道了", nullptr, std::move(onClosed));
}

/// The first portrait of the other sex, which stands in for the spouse's own.
int standInSprite(const Player& hero) {
    constexpr int kFirstMan = 0;
    constexpr int kFirstWoman = 2;
    // An odd sex is a woman's, so she is given a man's portrait, and a man a woman's.
    return Player::GetMeImgOff(hero.sex % 2 != 0 ? kFirstMan : kFirstWoman) + 1;
}

// Shared by both sides of a marriage. The hero's record is changed before the upload, which
// gathers its values when called.
void marry(const GHMsg& spouse, float secondsUntilFetch) {
    Player& hero = *Player::si();
    hero.married = 1;
    hero.consort_name = Player::cleanName(spouse.from);
    hero.puren[Puren::kSpouseSprite] = standInSprite(hero);
    // A message without a display name leaves the stored one alone.
    if (!spouse.fname.empty()) UserConfig::getInstance()._consortName = spouse.fname;
    Online::uploadSelfInGroupDetail();
    Vesk::VeskDelay(secondsUntilFetch, [](int) { Online::downloadConsortSaveAppend(); });
}

}  // namespace

void Online::marrirRequest(const GHMsg& message) {
    constexpr int kSecondsToAnswer = 86400;
    if (!canMarry()) return;
    const std::string proposal = message.fname + " 想与你结为夫妻";
    // A proposal that is exactly 86400 seconds old has already expired. The hero is told of it,
    // but no answer goes back to the sender.
    if (SafeStore::timeOfNow() - message.time >= kSecondsToAnswer)
        return tell(proposal + "，但是消息时间超过一天没处理，已经过期失效了！");
    // The message is captured by value, since the player may answer long after this function has
    // returned. Button 0 is the refusal and any other the consent.
    showAlert(kTitle, proposal, "拒绝", "同意", [message](int button, int) {
        const bool consents = button != 0;
        sendMessage(consents ? MarriageWord::kConsent : MarriageWord::kRefusal, "", message.from);
        if (consents) marry(message, kSecondsAfterConsenting);
    });
}

void Online::marrirAgreeOrReject(const GHMsg& message, bool consent) {
    // Checked again on arrival, because the hero may have married someone else or lost his villa
    // since he proposed.
    if (!canMarry()) return;
    if (consent) {
        marry(message, kSecondsAfterConsent);
        tell(message.fname + " 同意与你结婚，现在你们是夫妻了！");
    } else {
        // Takes back the time that `sendOnceMarrirMsg` noted for the proposal.
        UserConfig::getInstance()._lastMarrirTime = 0;
        tell(message.fname + " 不想与你结婚！");
    }
}

void Online::marrirDivorce(const GHMsg& message) {
    // News from anyone but the present spouse is ignored, so a late message from an earlier one
    // cannot end this marriage.
    if (Player::si()->married <= 0 || message.from != Player::si()->consort_name) return;
    // The marriage ends when the alert is closed, not when the news arrives.
    tell(message.fname + " 与你离婚了，以后大家就各自过日子了！", [](int, int) { data_marrirDivorce(); });
}

void Online::sendOnceMarrirMsg() {
    UserConfig::getInstance()._lastMarrirTime = SafeStore::secondsOfNow();
}

// Prefers the display name from the message and falls back on the name kept in the hero's save.
std::string Online::consortName() {
    const std::string& name = UserConfig::getInstance()._consortName;
    return name.empty() ? Player::si()->consort_name : name;
}

void Online::data_marrirDivorce() {
    // Reset before the upload, so that the values sent are those of a single hero.
    Player::si()->married = 0;
    uploadSelfInGroupDetail();
    Player::si()->consort_name.clear();
}
