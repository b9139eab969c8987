/*
 * Reads and writes settings in two stores: SafeStore behind getSafe and saveSafe, and
 * KeyValueStore behind getStr and saveStr. The named settings and the save slots go through the
 * first, the numbers among them as decimal text by way of number() and setNumber(). getInt and
 * saveInt belong to the second store, so a key written with one pair is not found by the other.
 */
#include "Core/Player/Setting.h"

#include <cmath>

#include "Core/Player/DataSync.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Platform/Strings.h"

using platform::KeyValueStore;

namespace {

// A stored value outside the range of int is brought to the nearest limit instead of wrapping.
int number(const char* key, int defaultValue) {
    return saturate(SafeStore::getIntForKey(key, defaultValue));
}
bool setNumber(const char* key, int value) {
    return Setting::saveSafe(key, std::to_string(value));
}

}  // namespace

// A slot number other than the current and spouse ones falls to "veskmain". The "-test" ending
// keeps saves apart by what isXianshang() answers; save and get both build their key here, so they
// agree.
std::string Setting::slotKey(int slot) {
    std::string key = "veskmain";
    if (slot == kCurrentSlot) key = "vesknewmain";
    if (slot == kSpouseSlot) key = "veskappend";
    return DataSync::isXianshang() ? key : key + "-test";
}

bool Setting::save(const std::string& text, int slot) {
    return saveSafe(slotKey(slot), text);
}
std::string Setting::get(int slot) {
    return getSafe(slotKey(slot));
}
std::string Setting::getSafe(const std::string& key) {
    return SafeStore::getStringForKey(key, "");
}

// True says that the text was handed to the store, not that it is on disk.
bool Setting::saveSafe(const std::string& key, const std::string& text) {
    SafeStore::setStringWithKey(key, text);
    return true;
}

std::string Setting::getStr(const std::string& key) {
    return KeyValueStore::current->get(key).value_or("");
}
bool Setting::saveStr(const std::string& key, const std::string& text) {
    return KeyValueStore::current->put({{key, text}});
}
// A missing entry and an empty one both give the default, while a stored "0" counts as a value.
int Setting::getInt(const std::string& key, int defaultValue) {
    return getStr(key).empty() ? defaultValue : platform::leadingInteger(getStr(key));
}
// The value comes before the key here, the reverse of saveStr.
bool Setting::saveInt(int value, const std::string& key) {
    return saveStr(key, std::to_string(value));
}

int Setting::getQianBei() {
    return number("qianbei", 1);
}
bool Setting::setQianBei(int multiplier) {
    return setNumber("qianbei", multiplier);
}
// Stored in whole thousandths: 600 reads as 0.6 seconds, and setting 1.5 stores 1500.
float Setting::getBattleSep() {
    return number("battleSep", 600) / 1000.0F;
}
bool Setting::setBattleSep(float seconds) {
    return setNumber("battleSep", saturate(seconds * 1000));
}
int Setting::getBackTime() {
    return number("backtime", -1);
}
bool Setting::setBackTime(int seconds) {
    return setNumber("backtime", seconds);
}
int Setting::getThemeId() {
    return number("thmid", 0);
}
bool Setting::setThemeId(int theme) {
    return setNumber("thmid", theme);
}
int Setting::getKeepScreen() {
    return number("keepscreen", 0);
}
bool Setting::setKeepScreen(int keepOn) {
    return setNumber("keepscreen", keepOn);
}
int Setting::getAdTimes() {
    return number("adtttims", 0);
}
bool Setting::setAdTimes(int times) {
    return setNumber("adtttims", times);
}
std::string Setting::getVisiterId() {
    return getSafe("visiterid");
}
bool Setting::settVisiterId(const std::string& id) {
    return saveSafe("visiterid", id);
}
// An empty answer from GameCenter is replaced, so the result is not empty.
std::string Setting::getBuild() {
    const std::string build = GameCenter::getBuild();
    return build.empty() ? "118" : build;
}
void Setting::showChangeToNew(int type) {
    GameCenter::showChangeToNew(type);
}
