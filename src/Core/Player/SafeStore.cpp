#include "Core/Player/SafeStore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "Core/Player/DataSync.h"
#include "Core/Player/Setting.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Platform/Ciphers.h"
#include "Platform/Device/Clock.h"
#include "Platform/Json.h"
#include "Platform/Net/Http.h"
#include "Platform/Storage/KeyValueStore.h"

using platform::Json;
using platform::KeyValueStore;

namespace {

double g_offset = 0;
bool g_synced = false;
std::map<std::string, std::string> g_written;
double g_writtenAt = 0;

const char* entryName() {
    return DataSync::isXianshang() ? "cqa" : "sfs";
}

/// The entries as the JSON object that is enciphered, kept up to the first entry that has changed and made again from
/// there: the user configuration comes first and is most of the store, and most saves leave it as it was.
class StoreText {
public:
    const std::string& of(const std::map<std::string, std::string>& entries) {
        auto entry = entries.begin();
        auto part = m_parts.begin();
        while (entry != entries.end() && part != m_parts.end() && entry->first == part->key &&
               entry->second == part->value)
            ++entry, ++part;
        m_unchanged = static_cast<std::size_t>(part - m_parts.begin());
        m_text.resize(part == m_parts.begin() ? 1 : std::prev(part)->end);
        m_parts.erase(part, m_parts.end());
        for (; entry != entries.end(); ++entry) {
            if (!m_parts.empty()) m_text += ',';
            appendMember(entry->first, entry->second);
            m_parts.push_back({entry->first, entry->second, m_text.size()});
        }
        return m_text += '}';
    }

    /// How many of the first entries were as they had been at the call before.
    std::size_t unchanged() const { return m_unchanged; }

private:
    /// An entry as it was made, and where its member of the text ends.
    struct Part {
        std::string key;
        std::string value;
        std::size_t end = 0;
    };

    /// A text that the writer leaves as it is between its quotes.
    static bool isPlain(std::string_view text) {
        return std::ranges::none_of(text, [](char letter) {
            return static_cast<unsigned char>(letter) < 0x20 || letter == '"' || letter == '\\';
        });
    }

    /// `"key":"value"` as the whole object writes it. The configuration is Base64, which needs no escapes, so it is
    /// copied without going through the writer.
    void appendMember(const std::string& key, const std::string& value) {
        if (isPlain(key) && isPlain(value)) {
            m_text.append(1, '"').append(key).append("\":\"").append(value).append(1, '"');
            return;
        }
        const std::string object = Json::fromTexts({{key, value}}).write();
        m_text.append(object, 1, object.size() - 2);
    }

    std::vector<Part> m_parts;
    std::string m_text = "{";
    std::size_t m_unchanged = 0;
};

/// The stored entries as a JSON object; anything else when they are absent or do not decipher.
Json storedEntries() {
    const std::string text = platform::DES_CBC_Decrypt(Setting::getStr(entryName()), AppConfig::current().storeKey);
    return Json::parse(text).value_or(Json());
}

}  // namespace

void SafeStore::loadFromFile() {
    for (const auto& [key, value] : storedEntries().textMembers()) storeCache[key] = value;
}

bool SafeStore::canDecipher() {
    return Setting::getStr(entryName()).empty() || storedEntries().isObject();
}

std::string SafeStore::storedString(const std::string& key) {
    return storedEntries()[key].toText();
}

bool SafeStore::saveToFile(std::map<std::string, std::string> plainEntries) {
    // The entries are written in the order of their keys, so a change to the hero's save, which comes after the
    // user configuration, leaves the cipher of all of that as it was.
    static platform::DesEncipherer encipherer(platform::DesEncipherer::Mode::kCbc);
    static StoreText text;
    // Whether the entries last written are those of the text made last.
    static bool writtenAsMade = false;
    plainEntries[entryName()] = encipherer.encipher(text.of(storeCache), AppConfig::current().storeKey);
    const std::size_t unchanged = std::exchange(writtenAsMade, false) ? text.unchanged() : 0;
    if (!KeyValueStore::current->put(std::move(plainEntries))) return false;
    // The entries that were as they had been are written already; only the rest is copied.
    const auto firstChanged = std::next(storeCache.begin(), static_cast<std::ptrdiff_t>(unchanged));
    g_written.erase(unchanged == 0 ? g_written.begin() : g_written.upper_bound(std::prev(firstChanged)->first),
                    g_written.end());
    g_written.insert(firstChanged, storeCache.end());
    writtenAsMade = true;
    g_writtenAt = systemTimeOfNow();
    return true;
}

const std::map<std::string, std::string>& SafeStore::writtenEntries() {
    return g_written;
}
double SafeStore::writtenAt() {
    return g_writtenAt;
}

std::int64_t SafeStore::getIntForKey(const std::string& key, std::int64_t defaultValue) {
    return storeCache.contains(key) ? std::strtoll(storeCache[key].c_str(), nullptr, 10) : defaultValue;
}

void SafeStore::setIntWithKey(const std::string& key, std::int64_t value) {
    storeCache[key] = std::to_string(value);
}
std::string SafeStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return storeCache.contains(key) ? storeCache[key] : defaultValue;
}
void SafeStore::setStringWithKey(const std::string& key, const std::string& value) {
    storeCache[key] = value;
}
void SafeStore::removeItemForKey(const std::string& key) {
    storeCache.erase(key);
}

void SafeStore::initTime() {
    g_offset = std::strtod(Setting::getStr("timevarone").c_str(), nullptr);
}
double SafeStore::timeOfNow() {
    return systemTimeOfNow() + g_offset;
}
int SafeStore::secondsOfNow() {
    return std::max(saturate(timeOfNow()), 0);
}
double SafeStore::systemTimeOfNow() {
    return static_cast<double>(platform::unixTime());
}
double SafeStore::osUptime() {
    return GameCenter::OSUptime();
}
bool SafeStore::isTimeOnline() {
    return g_synced;
}
void SafeStore::setTimeOnline(bool synced) {
    g_synced = synced;
}

void SafeStore::setServerUnixTime(double serverTime) {
    g_offset = serverTime - systemTimeOfNow();
    KeyValueStore::current->put(
        {{"timevarone", std::to_string(g_offset)}, {"timevardouble", std::to_string(osUptime())}});
}

void SafeStore::asycServerTime() {
    constexpr double kEarliestBelievable = 1616638646;
    platform::sendHttp({AppConfig::resolve(AppConfig::current().timePage)}, [](const platform::HttpReply& reply) {
        const double time = std::strtod(reply.body.c_str(), nullptr);
        if (!reply.ok || reply.body.find(' ') == std::string::npos || !std::isfinite(time) ||
            time <= kEarliestBelievable)
            return;
        setTimeOnline(true);
        setServerUnixTime(time);
    });
}
