#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Node;
}

/// The game's one door to the device it runs on.
class GameCenter {
public:
    /// The scene to which the online code adds its alerts; set at launch.
    static inline platform::Node* rootScene = nullptr;
    /// The corrected time at which the rating page was last opened; 0 until then.
    static inline std::int64_t backforEvalet = 0;
    /// Plays a rewarded video and then calls RewardCallback(). While it is empty no video is ready.
    static inline std::function<void()> rewardPlayer;

    /// The version, such as "1.0.0".
    static std::string getShortVersion();
    /// The version, two blanks and the build number.
    static std::string getVersion();
    static int getIntBuild();
    static std::string getBuild();
    /// How this copy was distributed.
    static std::string getChannel();

    /// The installation's lasting random id of 32 letters and digits.
    static std::string VisiterId();
    /// The same, also put into the settings when they hold none yet.
    static std::string getVisiterId();
    static std::string getPhoneModel();
    /// Above 0 when there is a network.
    static int networkType();
    /// The charge from 0 to 1; negative without a battery.
    static float getBattery();
    /// Seconds since the device started.
    static double OSUptime();
    /// How far the system font reaches below its baseline at that size.
    static float systemFontDescent(float size);

    static void copyToPasteboard(const std::string& text);
    static void showToast(const std::string& text, float seconds);
    /// True keeps the screen on.
    static void setScreenLockEnable(bool keepOn);

    /// Opens the feedback page.
    static void showFeedBack();
    /// Opens the rating page, first noting the time in `backforEvalet` if `stamp` is set.
    static void showEvalet(bool stamp);
    /// Opens the players' chat group, or says that no chat program is set up. Always 1.
    static int joinQQGroup();
    /// Shows where the new version is to be had. Nothing is downloaded or run.
    static void doAppUpdate(const std::string& address, const std::string& title, const std::string& message, int type);
    /// Shows a modal alert on the root scene that counts as an open tip while it stands. A button that is null is left
    /// out. `onButton`, which may be empty, receives the button's index and the alert's tag.
    static void showAlert(const std::string& title, const std::string& text, const char* firstButton,
                          const char* secondButton, std::function<void(int button, int tag)> onButton = {});
    /// With type 1, alerts that this version can no longer be used; the button runs the update check.
    static void showChangeToNew(int type);

    static bool canShowReward();
    /// Starts a rewarded video, if one is ready.
    static void showOnceReward();

    /// AES-ECB with PKCS#7 padding, as Base64.
    static std::string AES_ECBPKCS7EncryptAndBase64Encode(const std::string& text, const std::string& key);
    /// The reverse; empty when the text is malformed.
    static std::string AES_Base64DecodeAndECBPKCS7Decrypt(const std::string& text, const std::string& key);

    /// Usage statistics. They go to the debug log and nowhere else.
    static void event(const std::string& name, const std::string& value);
    static void pageBegin(const std::string& page);
    static void pageEnd(const std::string& page);
    static void exitEvent(const std::string& reason);

    /// The device has no messaging service of its own: messages travel through the community service.
    static bool canSendMessage() { return false; }
    static void onIMLogin(const std::string& /*user*/) {}
    static void onIMSendMessage(const std::string&, const std::string&, const std::string&, const std::string&) {}

    /// Leaderboards, sharing and banners do not exist on this platform.
    static void showLeadboardWithCategory(const std::string& /*board*/) {}
    static void submitScore(long /*score*/, const std::string& /*board*/) {}
    static void socilWithSystem(const std::string& /*text*/, int /*kind*/, float, float, float, float) {}
    static void showAbout() {}
    static void setAdView(void* /*view*/) {}
    static void showAdView(bool /*shown*/) {}
    static void showIns() {}
    static void cancelIns() {}

    /// Calls from the device into the game, on the main thread. A null text is ignored; status 0 is success.
    static void IMConnectCallback(const char* text, int status);
    static void IMSendMessageCallback(const char* text, int status);
    static void IMGetMessageCallback(const char* text, const char* subject, const char* senderId,
                                     const char* senderName, std::int64_t timeMillis);
    /// A rewarded video has ended.
    static void RewardCallback(int first, int watched);
    /// An online parameter; "ha_inland" answers the landscape flag.
    static int OnlineGetInt(const std::string& key, int defaultValue);
};
