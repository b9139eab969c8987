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
    void updateGameTime(float dt);
    void updateKey(float dt) const;
    static void updateSep5s(float dt);
    void mailCheckUpdate();
    static void onceTipsLogic(float dt);
    static void popupCallback(int button, int tag);

    std::int64_t m_lastMailTime = 0;
    std::shared_ptr<StatusBar> m_statusBar;
    platform::Subscription m_settingsClosed;
    platform::Subscription m_mailChanged;
};
