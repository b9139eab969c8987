#include "Core/Player/SafeStore.h"

#include <cmath>
#include <cstdlib>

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
    plainEntries[entryName()] = encipherer.encipher(Json::fromTexts(storeCache).write(), AppConfig::current().storeKey);
    if (!KeyValueStore::current->put(plainEntries)) return false;
    g_written = storeCache;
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
