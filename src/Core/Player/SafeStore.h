#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The enciphered store that holds the saves and the settings, and the trusted clock of all cooldowns and expiries.
class SafeStore {
public:
    /// The entries. Changes stay in memory until saveToFile().
    static inline std::map<std::string, std::string> storeCache;

    /// Reads the stored entries over those in memory; a missing or unreadable store changes nothing.
    static void loadFromFile();
    /// Whether the stored entries, if there are any, decipher with the store's key.
    static bool canDecipher();
    /// The text stored on the disk under that key, read afresh without changing the entries in memory; empty when
    /// there is none or the store does not decipher.
    static std::string storedString(const std::string& key);
    /// Writes every entry to the disk, in one step with the given entries of the plain store; false when that failed.
    static bool saveToFile(std::map<std::string, std::string> plainEntries = {});
    /// The entries as saveToFile() last wrote them to the disk in this run; none before.
    static const std::map<std::string, std::string>& writtenEntries();
    /// When that was, in the device's Unix time; 0 before.
    static double writtenAt();

    static std::int64_t getIntForKey(const std::string& key, std::int64_t defaultValue);
    static void setIntWithKey(const std::string& key, std::int64_t value);
    static std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    static void setStringWithKey(const std::string& key, const std::string& value);
    static void removeItemForKey(const std::string& key);

    /// Takes up the clock correction of the last run.
    static void initTime();
    /// The device's Unix time, corrected to the server's.
    static double timeOfNow();
    /// timeOfNow() in whole seconds, saturated: the form in which times are stored.
    static int secondsOfNow();
    /// The device's Unix time, uncorrected.
    static double systemTimeOfNow();
    /// Seconds since the device started.
    static double osUptime();
    /// Measures the correction against the server's present time, and stores it.
    static void setServerUnixTime(double serverTime);
    /// Asks the time page, and corrects the clock when it answers.
    static void asycServerTime();
    /// Whether a server has told the time in this run.
    static bool isTimeOnline();
    static void setTimeOnline(bool synced);
};
