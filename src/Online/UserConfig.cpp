#include "Online/UserConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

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

/// A mail's keys and values one after another, each behind its length.
std::string flattened(const StoredMail& mail) {
    std::string fields;
    for (const auto& [key, value] : mail)
        for (const std::string* field : {&key, &value}) {
            const std::size_t size = field->size();
            fields.append(reinterpret_cast<const char*>(&size), sizeof size).append(*field);
        }
    return fields;
}

/// Whether the mail is the one so flattened.
bool isFlattened(const StoredMail& mail, std::string_view fields) {
    for (const auto& [key, value] : mail)
        for (const std::string* field : {&key, &value}) {
            std::size_t size = 0;
            if (fields.size() < sizeof size) return false;
            std::memcpy(&size, fields.data(), sizeof size);
            fields.remove_prefix(sizeof size);
            if (size != field->size() || size > fields.size() || fields.substr(0, size) != *field) return false;
            fields.remove_prefix(size);
        }
    return fields.empty();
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
    // Read as "%4d-%2d-%2d %2d:%2d:%2d" would be, but at a fraction of the cost: every save reads every mail's.
    std::string_view rest = date;
    const auto blanks = [&rest] {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    };
    const auto number = [&](std::size_t width, int& into) {
        blanks();
        const std::size_t sign = !rest.empty() && (rest.front() == '-' || rest.front() == '+') ? 1 : 0;
        std::size_t end = sign;
        while (end < std::min(width, rest.size()) && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
        if (end == sign) return false;
        std::from_chars(rest.data() + (rest.front() == '+' ? 1 : 0), rest.data() + end, into);
        rest.remove_prefix(end);
        return true;
    };
    const auto mark = [&](char expected) {
        if (expected == ' ') return blanks(), true;
        if (rest.empty() || rest.front() != expected) return false;
        rest.remove_prefix(1);
        return true;
    };
    platform::CalendarTime time;
    const bool read = number(4, time.year) && mark('-') && number(2, time.month) && mark('-') && number(2, time.day) &&
                      mark(' ') && number(2, time.hour) && mark(':') && number(2, time.minute) && mark(':') &&
                      number(2, time.second);
    return read ? saturate(platform::fromUtcCalendar(time) - platform::standardZoneOffset()) : 0;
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
    /// A mail as it was last put into the store: its fields, flattened, and its part of the text.
    struct KeptMail {
        std::string fields;
        std::string text;
    };
    /// What was last put into the store, and what it was made of.
    struct Kept {
        std::string plainFields;
        std::vector<KeptMail> mails;
        std::vector<std::string> marks;
        std::map<std::string, std::string> parameters;
        std::string key;
        std::string text;
        std::int64_t firstExpiry = 0;
    };
    static Kept kept;
    // The mails make up most of it, and most saves change none of them: what has not changed is not made again, and
    // what has is enciphered again only where it changed. Unchanged mails need no reading of their expiries before
    // the first of them comes. Each mail is compared with the flattened copy of its fields, which lies in one piece,
    // rather than with a copy of its own scattered nodes.
    static platform::DesEncipherer encipherer(platform::DesEncipherer::Mode::kEcb);
    const auto asKept = [](const std::vector<StoredMail>& mails) {
        return mails.size() == kept.mails.size() &&
               std::ranges::equal(mails, kept.mails, [](const StoredMail& mail, const KeptMail& keptMail) {
                   return isFlattened(mail, keptMail.fields);
               });
    };
    bool sameMails = !kept.text.empty() && asKept(_mails);
    if (!sameMails || SafeStore::secondsOfNow() >= kept.firstExpiry) {
        checkMails();
        sameMails = sameMails && _mails.size() == kept.mails.size();
    } else {
        platform::postNotification(kMailNotification);
    }
    Json::Object blob;
    forEachPlainField(*this, [&](const std::string& key, const auto& field) { blob.emplace_back(key, field); });
    std::string plainFields = Json(std::move(blob)).write();
    const std::string& key = AppConfig::current().configKey;
    if (!sameMails || plainFields != kept.plainFields || _marks != kept.marks || _onlineParams != kept.parameters ||
        key != kept.key) {
        // The text is the object of the plain fields continued, as the whole would be written at once. A mail that is
        // as it was, at its place or where it was before the oldest went, keeps its part; a part is taken once, and
        // one taken already has no text left.
        std::string text = plainFields.substr(0, plainFields.size() - 1);
        std::vector<KeptMail> mails;
        mails.reserve(_mails.size());
        const std::size_t dropped = kept.mails.size() > _mails.size() ? kept.mails.size() - _mails.size() : 0;
        for (std::size_t at = 0; at < _mails.size(); ++at) {
            const StoredMail& mail = _mails[at];
            KeptMail* before = nullptr;
            for (const std::size_t place : {at, at + dropped})
                if (!before && place < kept.mails.size() && !kept.mails[place].text.empty() &&
                    isFlattened(mail, kept.mails[place].fields))
                    before = &kept.mails[place];
            mails.push_back(before ? std::exchange(*before, {})
                                   : KeptMail{flattened(mail), Json::fromTexts(mail).write()});
            text.append(at == 0 ? ",\"" + std::string(kMailsKey) + "\":[" : ",").append(mails.back().text);
        }
        if (!_mails.empty()) text += ']';
        if (!_marks.empty())
            text.append(",\"" + std::string(kMarksKey) + "\":")
                .append(Json(Json::Array(_marks.begin(), _marks.end())).write());
        if (!_onlineParams.empty())
            text.append(",\"" + std::string(kParametersKey) + "\":").append(Json::fromTexts(_onlineParams).write());
        text += '}';
        const std::string& cipher = encipherer.encipher(text, key);
        kept = {std::move(plainFields),
                std::move(mails),
                _marks,
                _onlineParams,
                key,
                platform::encodeBase64(cipher),
                std::numeric_limits<std::int64_t>::max()};
        for (StoredMail& mail : _mails)
            kept.firstExpiry = std::min<std::int64_t>(kept.firstExpiry, unixtime(mail["eptime"]));
    }
    Setting::saveSafe(entryName(), kept.text);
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
