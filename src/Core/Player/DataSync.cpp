/*
 * Reads the online parameters through the community hooks and passes device and layout questions
 * on to GameCenter and Setting. onlineComplete records whether the parameters are fresh and, if
 * so, copies the cached ones into Magic and VeskData; the other parameters are looked up at each
 * call. While no community hook is filled, the lookups fall back to their defaults.
 */
#include "Core/Player/DataSync.h"

#include <algorithm>

#include "Core/Combat/Magic.h"
#include "Core/Player/HeroPoints.h"
#include "Core/Player/Setting.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/GameCenter.h"
#include "Platform/Strings.h"

std::string DataSync::app_parmas(const std::string& key, const std::string& defaultValue) {
    return points::hero::community.parameter(key, defaultValue);
}

std::string DataSync::online_getString(const std::string& key, const std::string& defaultValue, bool onlyIfNewest) {
    const std::string value = onlyIfNewest && !isOnlineNewest ? "" : app_parmas(key, "");
    return value.empty() ? defaultValue : value;
}

int DataSync::online_getInt(const std::string& key, int defaultValue, bool onlyIfNewest) {
    // The empty default marks a missing parameter, so the caller's number is used for it, while a
    // parameter of "0" still gives 0.
    const std::string value = online_getString(key, "", onlyIfNewest);
    return value.empty() ? defaultValue : platform::leadingInteger(value);
}

void DataSync::onlineComplete(bool fresh) {
    // False leaves the switched-off moves and the highest level as they were last applied.
    isOnlineNewest = fresh;
    if (fresh) doOnlineGetNewsestPorcess();
}

void DataSync::doOnlineGetNewsestPorcess() {
    constexpr std::size_t kMostSwitchedOff = 16;
    constexpr int kUsualLevelLimit = 500;
    constexpr int kHighestLevelLimit = 10000;
    // Starting from all moves enabled brings back a move that is no longer listed. With "3,7" just
    // those two are off; entries after the sixteenth are ignored, as are numbers outside the
    // table.
    Magic::MAGIC_ENABLE.fill(true);
    const std::string list = online_getString("dismagic", "");
    const std::vector<std::string> moves = list.empty() ? std::vector<std::string>{} : platform::split(list, ",");
    for (std::size_t i = 0; i < std::min(moves.size(), kMostSwitchedOff); ++i)
        if (const int move = platform::leadingInteger(moves[i]); move >= 0 && move < MoveId::kCount)
            Magic::MAGIC_ENABLE[move] = false;
    // A parameter of 0 becomes 1 and one of 20000 becomes 10000, so the level cap stays positive.
    VeskData::level_max = std::clamp(online_getInt("level_max", kUsualLevelLimit), 1, kHighestLevelLimit);
}

bool DataSync::isUseVskParam() {
    return app_parmas("all_use_vsk", "0") == "1";
}
bool DataSync::isXianshang() {
    // An empty address, as when the hook is unfilled, also counts as production.
    return points::hero::community.serviceAddress().find("test") == std::string::npos;
}

std::string DataSync::local_visiterId() {
    constexpr std::size_t kTooShort = 5;
    // A stored id of five characters or fewer gives way to the one from GameCenter.
    return Setting::getVisiterId().size() > kTooShort ? Setting::getVisiterId() : GameCenter::getVisiterId();
}

std::string DataSync::local_gameCode() {
    return points::hero::community.gameCode(local_visiterId());
}

void DataSync::copyText(const std::string& text) {
    GameCenter::copyToPasteboard(text);
}
std::string DataSync::Device_Model() {
    return GameCenter::getPhoneModel();
}
int DataSync::networkConnetType() {
    return GameCenter::networkType();
}
void DataSync::showHUD(const std::string& text, float seconds) {
    GameCenter::showToast(text, seconds);
}
bool DataSync::isShowInLandspace() {
    return landscapeChoice().value_or(points::hero::landscapeLayout());
}
std::optional<bool> DataSync::landscapeChoice() {
    // Saved choices are 0 or 1, so -1 can stand for a player who has not chosen.
    constexpr int kNotChosen = -1;
    const int chosen = Setting::getInt("ha_inland", kNotChosen);
    return chosen == kNotChosen ? std::nullopt : std::optional(chosen != 0);
}
void DataSync::setShowInLandspace(bool landscape) {
    Setting::saveInt(landscape ? 1 : 0, "ha_inland");
}
std::string DataSync::encode_backsave(const std::string& text) {
    // decode_backsave must use the same key; a text encoded under another key cannot be read back.
    return GameCenter::AES_ECBPKCS7EncryptAndBase64Encode(text, AppConfig::current().backsaveKey);
}
std::string DataSync::decode_backsave(const std::string& text) {
    return GameCenter::AES_Base64DecodeAndECBPKCS7Decrypt(text, AppConfig::current().backsaveKey);
}
