/*
 * Wraps each reader of outside data as a function of one string of bytes and hands them out by
 * name through targets(). Several of them work on the game's globals, so an input can leave state
 * behind for the next one; serviceReply and closeAlerts clear part of it. Where requests are
 * answered with the input, the function waits for the replies before it takes the answer away.
 */
#include "fuzz/Targets.h"

#include "App/GameApp.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Screen/Golbal.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/GameCenter.h"
#include "Online/Online.h"
#include "Online/VskCloud.h"
#include "Platform/Ciphers.h"
#include "Platform/Net/Http.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Platform/Strings.h"
#include "Platform/Widgets/WebView.h"
#include "cloud/Service.h"

namespace fuzz {
namespace {

// Keeps the root scene's first child and removes the others from the last one on, so that the
// layers of one input do not pile up over the next. The loop relies on removeFromParent() taking
// the child out of children() at once.
void closeAlerts() {
    while (GameCenter::rootScene->children().size() > 1) GameCenter::rootScene->children().back()->removeFromParent();
    Golbal::curTips = 0;
    Online::handleMessageList.clear();
}

// Loading alone is not enough, as a bad value may do harm only once something computes with it.
// The hero is not put back afterwards; the next input loads over him.
void saveString(const std::string& bytes) {
    Player& hero = *Player::si();
    hero.loadStr(bytes);
    // The braced list needs one type, so only member functions of the same signature can join it.
    for (const auto derive : {&Player::GetPlayerLevel, &Player::GetAttackLevel, &Player::GetFPSpeed,
                              &Player::SetFaceLevel, &Player::GetSkillAverageLevel})
        (hero.*derive)();
    hero.CopyItemData(1111111, ItemPlace::kBag, CopyItemInfo::kAll);
    hero.CopySkillData(-1, Selected::kParry);
    hero.Meditation();
    hero.Recovery();
    hero.PracticeSkill(0);
    hero.StudySkill(0, 500);
    hero.PlayerDead();
    hero.toSaveString();
    closeAlerts();
}

void storeFile(const std::string& bytes) {
    using platform::KeyValueStore;
    KeyValueStore::decode(bytes);
    // No random file has the right checksum; what lies behind one is tried too.
    KeyValueStore::decode(KeyValueStore::seal(bytes));
    platform::Json::parse(platform::DES_CBC_Decrypt(bytes, AppConfig::current().storeKey));
}

void userConfiguration(const std::string& bytes) {
    // The input is the plain text: encrypting it here spares the fuzzer from having to hit on
    // valid ciphertext.
    Setting::saveSafe("cquc", platform::encodeBase64(platform::DES_ECB_Encrypt(bytes, AppConfig::current().configKey)));
    // The assignment yields the shared instance, so config is that instance reset and not a copy.
    UserConfig& config = UserConfig::getInstance() = {};
    config.load();
    Online::getMails(false, {});
    Online::canJoinGroup();
    config.saveToFile();
}

/// Has every kind of request answered with the bytes.
void serviceReply(const std::string& bytes) {
    platform::answerAllRequestsWith(bytes);
    GameApp::doCheckBanbenNeedSj(false);
    Online::login("a", "b", "c", {});
    Online::getGroups(0, 90, Online::kAnySex, 0);
    Online::joinGroup("1", {});
    Online::getBacksave("1000", [](bool, const std::string&) {});
    Online::getMails(true, {});
    Online::getMTTDRank(1, 0, {});
    // Lets the replies come in with these bytes before the state they fill is cleared below.
    platform::waitForReplies();
    Online::getGroupRightTitle(0);
    platform::answerAllRequestsWith(std::nullopt);
    UserConfig::getInstance() = {};
    Online::m_ranksMap.clear();
    Online::clearLoadList();
    closeAlerts();
}

/// Each line is a command, so that one input can log in and then act.
void serviceRequest(const std::string& bytes) {
    // A new service for each input, so an input has to bring its own login.
    cloud::Service service(":memory:");
    // Tried once as raw bytes; the sealed lines below get past the envelope to the commands
    // themselves.
    service.answerCommand(bytes);
    for (const std::string& line : platform::split(bytes, "\n"))
        service.answerCommand("v=" +
                              platform::percentEncode(platform::sealEnvelope(line, platform::EnvelopeKeys{}.request)));
}

/// Shows the bytes as a page of the guide.
void helpPage(const std::string& bytes) {
    constexpr float kFontSize = 24;
    const auto view = std::make_shared<platform::WebView>(platform::Size{640, 800}, kFontSize);
    platform::answerAllRequestsWith(bytes);
    view->loadUrl("http://127.0.0.1/help/index.html");
    platform::waitForReplies();
    platform::answerAllRequestsWith(std::nullopt);
}

}  // namespace

// The names are also the directories of KeptCasesTest and the values of GOOSERIDGE_FUZZ_TARGET, so
// they must change together. The map is static, so references into it stay valid between calls.
const std::map<std::string, std::function<void(const std::string&)>>& targets() {
    static const std::map<std::string, std::function<void(const std::string&)>> kTargets{
        {"save", saveString},    {"store", storeFile},        {"config", userConfiguration},
        {"reply", serviceReply}, {"request", serviceRequest}, {"page", helpPage}};
    return kTargets;
}

}  // namespace fuzz
