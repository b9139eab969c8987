#pragma once

#include <string>

/// The player's settings and save slots. What goes to the enciphered store reaches the disk with the next full save;
/// what goes to the plain store is written at once.
class Setting {
public:
    static constexpr int kCurrentSlot = 0;
    static constexpr int kSpouseSlot = 1;
    static constexpr int kLegacySlot = 2;

    /// The key of a slot in the enciphered store.
    static std::string slotKey(int slot);
    /// Puts a save string into a slot of the enciphered store.
    static bool save(const std::string& text, int slot);
    /// The save string in a slot; empty when there is none.
    static std::string get(int slot);

    /// Any entry of the enciphered store.
    static std::string getSafe(const std::string& key);
    static bool saveSafe(const std::string& key, const std::string& text);

    /// Any entry of the plain store. The setters answer whether it reached the disk.
    static std::string getStr(const std::string& key);
    static bool saveStr(const std::string& key, const std::string& text);
    static int getInt(const std::string& key, int defaultValue);
    static bool saveInt(int value, const std::string& key);

    /// The potential multiplier; 1 at first.
    static int getQianBei();
    static bool setQianBei(int multiplier);
    /// Seconds between battle turns; 0.6 at first.
    static float getBattleSep();
    static bool setBattleSep(float seconds);
    /// The most seconds away that are credited: -1 when not chosen, 0 for none.
    static int getBackTime();
    static bool setBackTime(int seconds);
    static int getThemeId();
    static bool setThemeId(int theme);
    /// 1 keeps the screen on.
    static int getKeepScreen();
    static bool setKeepScreen(int keepOn);
    static int getAdTimes();
    static bool setAdTimes(int times);
    static std::string getVisiterId();
    static bool settVisiterId(const std::string& id);

    /// The running build's number.
    static std::string getBuild();
    /// With type 1, alerts that this version can no longer be used.
    static void showChangeToNew(int type);
};
