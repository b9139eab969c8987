#pragma once

#include "Platform/Scene/Label.h"
#include "Platform/Scene/Layer.h"

/// The clock and the game's date, the battery and the mark of unread mail.
class StatusBar : public platform::Node {
public:
    StatusBar();

    /// Reads the clocks, the battery and the hero's display switches again.
    void batteryUpdate();
    /// Shows the mark while there is unread mail.
    void updateMailIcon();
    /// A tap on the date switches between the year's number and its cyclic name.
    void onTap(platform::Vec2 location);

private:
    void layOut();

    Ptr m_battery;
    Ptr m_batteryBar;
    Ptr m_mailIcon;
    std::shared_ptr<platform::Label> m_statusLabel;
};
