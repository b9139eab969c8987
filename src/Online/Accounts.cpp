#include <algorithm>
#include <array>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Interface/AlertLayer.h"
#include "Interface/Golbal.h"
#include "Online/Command.h"
#include "Platform/Strings.h"

using platform::Json;

namespace {

UserConfig& config() {
    return UserConfig::getInstance();
}

int cooldown(int& since, int length) {
    since = std::min(since, SafeStore::secondsOfNow());
    return saturate(std::int64_t{SafeStore::secondsOfNow()} - since - length);
}

void takeLogin(const Json& account) {
    UserConfig& user = config();
    user._userId = std::to_string(account["id"].toInt());
    user._userName = account["name"].toText(user._userName);
    user._email = account["email"].toText(user._email);
    user._lastLoginTime = SafeStore::secondsOfNow();
    user._autoLogin = true;
    if (account["groupid"].toInt() > 0) {
        user._groupId = std::to_string(account["groupid"].toInt());
        user._groupName = account["groupname"].toText();
        user._groupBref = account["groupbref"].toText();
        user._groupConfim = account["groupconfim"].toInt();
        user._groupHasin = account["grouphasin"].toInt();
        user._lastJoinGroupTime = SafeStore::secondsOfNow();
    }
    user.saveToFile();
    Online::clearLoadList();
}

}  // namespace

void sendCommunityCommand(const std::string& command, ValueMap fields, Online::Completion done,
                          std::function<void(const Json&)> onSuccess) {
    fields.emplace_back("uid", DataSync::local_visiterId());
    VskCloud::sendCommand(
        command, std::move(fields),
        [done = std::move(done), onSuccess = std::move(onSuccess)](const Json& reply, VskCloud::Failure failure) {
            if (!failure && !reply.has("data")) failure = reply["desc"].toText("未知错误");
            if (!failure && onSuccess) onSuccess(reply["data"]);
            if (done) done(!failure, failure.value_or(""));
        });
}

int accountNumber() {
    return platform::leadingInteger(config()._userId);
}

int rankingClass() {
    const Player& hero = *Player::si();
    return hero.GetClassID() * 10 + hero.sex + (hero.married != 0 ? 2 : 0);
}

void Online::registe(const std::string& name, const std::string& password, const std::string& email, Completion done) {
    sendCommunityCommand("regist",
                         {{"name", name},
                          {"passwd", password},
                          {"email", email},
                          {"dvid", config()._dvid},
                          {"nick", Player::si()->player_name}},
                         std::move(done), [name, email](const Json&) {
                             config()._userName = name;
                             config()._email = email;
                             config()._lastRegistTime = SafeStore::secondsOfNow();
                             Player::si()->money -= kRegistrationFee;
                         });
}

void Online::login(const std::string& name, const std::string& password, const std::string& email, Completion done) {
    sendCommunityCommand("login", {{"name", name}, {"passwd", password}, {"email", email}, {"dvid", config()._dvid}},
                         std::move(done), takeLogin);
}

void Online::dropUser(Completion done) {
    if (!autoLogin()) return;
    sendCommunityCommand("dropuser",
                         {{"name", config()._userName}, {"email", config()._email}, {"dvid", config()._dvid}},
                         std::move(done), [](const Json&) {
                             config()._userId = config()._userName = config()._email = "";
                             logout();
                             config().saveToFile();
                         });
}

void Online::logout() {
    config()._autoLogin = false;
}
bool Online::autoLogin() {
    return config()._autoLogin;
}
bool Online::hasAccout() {
    return !config()._userId.empty();
}
int Online::canregiste() {
    return cooldown(config()._lastRegistTime, 1800);
}
int Online::canlogout() {
    return cooldown(config()._lastLoginTime, 3600);
}
int Online::canJoinGroup() {
    return cooldown(config()._lastJoinGroupTime, 10800);
}
int Online::canSendMarrir() {
    return cooldown(config()._lastMarrirTime, 3600);
}
bool Online::showNPC() {
    return DataSync::online_getInt("closelogin", 0) == 0;
}
void Online::event(const std::string& name, const std::string& value) {
    GameCenter::event(name, value);
}
void Online::beginLogPageView(const std::string& page) {
    GameCenter::pageBegin(page);
}
void Online::endLogPageView(const std::string& page) {
    GameCenter::pageEnd(page);
}

void Online::showAlert(const std::string& title, const std::string& text, const char* firstButton,
                       const char* secondButton, std::function<void(int, int)> onButton) {
    Golbal::addTip();
    const auto alert = GameCenter::rootScene->add<AlertLayer>(firstButton == nullptr    ? 0
                                                              : secondButton == nullptr ? 1
                                                                                        : 2);
    alert->setAlert(title, text, firstButton, secondButton);
    alert->m_callback = [onButton = std::move(onButton)](int button, int tag) {
        if (onButton) onButton(button, tag);
        Golbal::removeTip();
    };
}
