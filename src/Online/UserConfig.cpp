#include "Online/UserConfig.h"

#include <algorithm>
#include <cstdio>

#include "Core/Player/DataSync.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/Saturate.h"
#include "Online/Online.h"
#include "Platform/Ciphers.h"
#include "Platform/Device/Clock.h"
#include "Platform/Device/Notifications.h"
#include "Platform/Json.h"
#include "Platform/Strings.h"

using platform::Json;

namespace {

constexpr const char* kMailsKey = "k20";
constexpr const char* kMarksKey = "k21";
constexpr const char* kParametersKey = "k22";

const char* entryName() {
    return DataSync::isXianshang() ? "cquc" : "enuc";
}

/// Calls `visit(key, field)` for the keys "k1" to "k19", which the fields have by their order here.
void forEachPlainField(UserConfig& user, auto visit) {
    int number = 0;
    const auto each = [&](auto&... fields) { (visit("k" + std::to_string(++number), fields), ...); };
    each(user._lastRegistTime, user._groupName, user._groupBref, user._groupHasin, user._groupConfim, user._groupId,
         user._autoLogin, user._userId, user._email, user._dvid, user._reserved11, user._lastMarrirTime,
         user._consortName, user._reserved14, user._reserved15, user._userName, user._lastLoginTime,
         user._lastJoinGroupTime, user._reserved19);
}

/// The stored configuration as a JSON object; anything else when it does not decipher.
Json decipher(const std::string& stored) {
    const std::string cipher = platform::decodeBase64(stored).value_or("");
    return Json::parse(platform::DES_ECB_Decrypt(cipher, AppConfig::current().configKey)).value_or(Json());
}

void read(const Json& value, int& field) {
    field = value.toInt();
}

void read(const Json& value, bool& field) {
    field = value.toBool();
}

void read(const Json& value, std::string& field) {
    field = value.toText();
}

}  // namespace

UserConfig& UserConfig::getInstance() {
    static UserConfig config = [] {
        UserConfig loaded;
        loaded.load();
        return loaded;
    }();
    return config;
}

int UserConfig::unixtime(const std::string& date) {
    platform::CalendarTime time;
    const int found = std::sscanf(date.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &time.year, &time.month, &time.day,
                                  &time.hour, &time.minute, &time.second);
    return found == 6 ? saturate(platform::fromUtcCalendar(time) - platform::standardZoneOffset()) : 0;
}

bool UserConfig::canDecipher() {
    const std::string stored = SafeStore::storedString(entryName());
    return stored.empty() || decipher(stored).isObject();
}

void UserConfig::load() {
    const Json blob = decipher(Setting::getSafe(entryName()));
    if (!blob.isObject()) return;
    forEachPlainField(*this, [&](const std::string& key, auto& field) { read(blob[key], field); });
    for (const Json& mail : blob[kMailsKey].elements()) _mails.push_back(mail.textMembers());
    for (const Json& mark : blob[kMarksKey].elements())
        if (mark.isText()) _marks.push_back(mark.toText());
    _onlineParams = blob[kParametersKey].textMembers();
}

void UserConfig::saveToFile() {
    checkMails();
    Json::Object blob;
    forEachPlainField(*this, [&](const std::string& key, const auto& field) { blob.emplace_back(key, field); });
    Json::Array mails;
    for (const StoredMail& mail : _mails) mails.push_back(Json::fromTexts(mail));
    if (!_mails.empty()) blob.emplace_back(kMailsKey, std::move(mails));
    if (!_marks.empty()) blob.emplace_back(kMarksKey, Json::Array(_marks.begin(), _marks.end()));
    if (!_onlineParams.empty()) blob.emplace_back(kParametersKey, Json::fromTexts(_onlineParams));
    // The mails make up most of it, and most saves change none of them.
    static platform::DesEncipherer encipherer(platform::DesEncipherer::Mode::kEcb);
    const std::string& cipher = encipherer.encipher(Json(std::move(blob)).write(), AppConfig::current().configKey);
    Setting::saveSafe(entryName(), platform::encodeBase64(cipher));
}

void UserConfig::checkMails() {
    const auto now = SafeStore::secondsOfNow();
    std::erase_if(_mails, [now](StoredMail& mail) { return now >= unixtime(mail["eptime"]); });
    platform::postNotification(kMailNotification);
}

void UserConfig::setMailReaded(int id, bool deleted) {
    for (StoredMail& mail : _mails)
        if (platform::leadingInteger(mail["id"]) == id)
            mail["type"] = std::to_string(deleted ? MailUnit::kDeleted : MailUnit::kOpened);
    platform::postNotification(kMailNotification);
}

void UserConfig::addMarkUsed(const std::string& first, const std::string& second) {
    constexpr std::size_t kMostMarks = 20;
    _marks.push_back(first + second);
    if (_marks.size() > kMostMarks) _marks.erase(_marks.begin());
}

bool UserConfig::hasMark(const std::string& first, const std::string& second) const {
    return std::ranges::count(_marks, first + second) > 0;
}
