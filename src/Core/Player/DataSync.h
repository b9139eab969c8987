#pragma once

#include <functional>
#include <optional>
#include <string>

/// The online parameters that tune the game from afar, the full save, and a few facts about the device.
class DataSync {
public:
    /// Whether a fresh set of parameters has arrived in this run.
    static inline bool isOnlineNewest = false;
    /// The save received from another device.
    static inline std::string save;

    /// Writes the time stamp, the user configuration and the hero to the disk; false when the hero was refused or the
    /// write failed.
    static bool saveAllData();
    /// The timer's save: the same, but a save that differs from the last one written only in what a still game changes
    /// by itself (the minutes played, the food and water that run down, and the time of the save) waits until that one
    /// is five minutes old, so that a still game is quiet.
    static bool autosave();
    /// Tells the player, without stopping the game, when writing the store begins to fail and when it works again,
    /// whichever write it was; for the store to call after each.
    static void tellOfWriting(bool written);

    /// A parameter, even an empty one; the default only when it is absent.
    static std::string app_parmas(const std::string& key, const std::string& defaultValue);
    /// A parameter; the default when it is absent or empty and, with `onlyIfNewest`, until a fresh set has arrived.
    static std::string online_getString(const std::string& key, const std::string& defaultValue,
                                        bool onlyIfNewest = false);
    /// The same as a number; a text that is none reads 0.
    static int online_getInt(const std::string& key, int defaultValue, bool onlyIfNewest = false);
    /// Notes whether the parameters are fresh, and applies them if so.
    static void onlineComplete(bool fresh);
    /// Applies the parameters that the game caches: the switched-off special moves and the highest level.
    static void doOnlineGetNewsestPorcess();
    static bool isUseVskParam();

    /// True on the production server, false on a test server, which has saves of its own.
    static bool isXianshang();
    static bool isGuanwang() { return true; }
    /// The id by which the community service knows this installation: a key that only the two know, never shown.
    static std::string local_visiterId();
    /// The code by which a player names this installation to the operator, made from the id one way.
    static std::string local_gameCode();
    /// Copies the text to the clipboard.
    static void copyText(const std::string& text);
    static std::string Device_Model();
    /// Above 0 when there is a network.
    static int networkConnetType();
    /// Shows a toast.
    static void showHUD(const std::string& text, float seconds);
    /// Whether the landscape layout is chosen; it takes effect at the next start. Until the player has chosen, the
    /// layout in use, which follows the display.
    static bool isShowInLandspace();
    /// The layout the player chose, landscape or not; nothing until he has.
    static std::optional<bool> landscapeChoice();
    static void setShowInLandspace(bool landscape);

    /// A save string as it is kept in the cloud, and back; decoding gives an empty text when it fails.
    static std::string encode_backsave(const std::string& text);
    static std::string decode_backsave(const std::string& text);

    using SendProgress = std::function<void(bool ok, int percent, const std::string& message)>;
    using ReceiveProgress = std::function<void(bool ok, int percent, int version, const std::string& data)>;
    /// This platform cannot pass a save from device to device: these do nothing and never call back.
    static void send(int /*version*/, const std::string& /*data*/, const SendProgress& /*progress*/) {}
    static void stopSend() {}
    static void recive(const ReceiveProgress& /*progress*/) {}
    static void stopRecive() {}
};
