#pragma once

#include <cstdint>

#include "Interface/ButtonLayer.h"
#include "Platform/Device/Notifications.h"

class StatusBar;

/// Posted when the settings screen has closed.
inline constexpr const char* kSettingsClosedNotification = "vknotif_settingscene_closed";

/// The one lasting touch layer: it hosts the game, shows the pad and the status bar, and drives the game's clocks.
/// Its buttons are the `PadKey`s.
class StreetLayer : public ButtonLayer {
public:
    /// Builds the layer and starts the game.
    StreetLayer();

    /// Shows the time-away popup in place of any earlier one; its button credits the time.
    void showPopup(const std::string& title, const std::string& message);

    void onBtnUpInsideAtIndex(int index) override;
    void onTouchMoved(const platform::Touch& /*touch*/) override {}
    void onTouchEnded(const platform::Touch& touch) override;
    bool onKey(const platform::KeyEvent& event) override;

private:
    void buildPad();
    void onSettingClose();
    void onMailCallback();

    /// Runs the game's clock, and keeps the fly key in step with the fight.
    void updateGameTime(float dt);
    /// Repeats a held or latched walking key.
    void updateKey(float dt) const;
    /// The game tick.
    static void updateSep5s(float dt);
    /// Asks for mail at five past the hour, and when it has not for an hour.
    void mailCheckUpdate();
    /// Pays whatever an old save is owed for lost skills.
    static void onceTipsLogic(float dt);
    /// Credits the time away.
    static void popupCallback(int button, int tag);

    std::int64_t m_lastMailTime = 0;
    std::shared_ptr<StatusBar> m_statusBar;
    platform::Subscription m_settingsClosed;
    platform::Subscription m_mailChanged;
};
