/*
 * Keeps a small display next to the game's frame: real time and game date as text, a battery gauge
 * and a mail mark. The constructor builds the nodes, places them once and then has the text and
 * gauge refreshed every 15 seconds; the mail mark is asked for only through updateMailIcon. A tap
 * near the text flips a switch kept with the hero, which each refresh reads.
 */
#include "Interface/StatusBar.h"

#include <algorithm>
#include <array>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/GameCenter.h"
#include "Interface/UIDefine.h"
#include "Online/Online.h"
#include "Platform/Device/Clock.h"
#include "Platform/Scene/Sprite.h"
#include "Platform/Strings.h"

namespace {

// The part of the battery picture that the charge fills, in the picture's own units. The bar is a
// child of the picture and so scales with it.
constexpr platform::Rect kGauge{9, 8, 74, 36};

// Stems repeat every 10 years and branches every 12, so a name returns after 60: years 1 and 61
// are both 甲子, year 12 is 乙亥. A year below 1 counts as 1, which keeps the index from going
// negative.
std::string cyclicYearName(int year) {
    constexpr std::array kStems{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    constexpr std::array kBranches{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    const int number = std::max(year, 1) - 1;
    return std::string(kStems[number % kStems.size()]) + kBranches[number % kBranches.size()];
}

std::string statusText(const Player& hero) {
    const GameDate date = hero.getDate();
    const platform::CalendarTime now = platform::localCalendar();
    const std::string year =
        hero.getSwitch(PSwitch::kCyclicYear) ? cyclicYearName(date.year) : std::to_string(date.year);
    std::string text = platform::format("%02d:%02d\n%s年%d月", now.hour, now.minute, year, date.month);
    if (DataSync::isXianshang()) return text;
    return text + platform::format("\n%s | %s | %s", GameCenter::getVersion(), DataSync::local_gameCode(),
                                   GameCenter::getChannel());
}

}  // namespace

StatusBar::StatusBar() {
    const float unit = Dz::si()->unit();
    m_battery = add<platform::Sprite>(platform::loadTexture("battery.png"));
    m_battery->setScale(0.4F * unit);
    m_batteryBar = m_battery->add<platform::ColorLayer>(platform::kBlack, kGauge.size());
    m_batteryBar->setPosition({kGauge.x, kGauge.y});
    m_mailIcon = add<platform::Sprite>(platform::loadTexture("mail.png"));
    m_mailIcon->setScale(0.4F * unit);
    m_statusLabel = add<platform::Label>("", 20 * unit);
    // Measures the pictures, so their scales must be set before.
    layOut();
    updateMailIcon();
    batteryUpdate();
    schedule([this](float) { batteryUpdate(); }, 15);
}

// In landscape the parts hang down the right edge from the frame's top; in portrait they stand in
// a row above it.
void StatusBar::layOut() {
    const Dz& layout = *Dz::si();
    const float unit = layout.unit();
    const float top = Video::gameFrame.maxY();
    const platform::Size battery = m_battery->boundingBox().size();
    const platform::Size mail = m_mailIcon->boundingBox().size();
    const float right = layout.designSize.width - (layout.isLandscape ? 20 : 8) * unit;
    if (layout.isLandscape) {
        const float batteryBottom = top - 10 * unit - battery.height;
        m_battery->setPosition({right - battery.width / 2, batteryBottom + battery.height / 2});
        m_mailIcon->setPosition({right - battery.width / 2, batteryBottom - 10 * unit - mail.height / 2});
        m_statusLabel->setAnchor({1, 1});
        m_statusLabel->setAlignment(platform::TextAlign::Right);
        m_statusLabel->setPosition({right, batteryBottom - 20 * unit - mail.height});
    } else {
        const float bottom = top + 18 * unit;
        m_battery->setPosition({right - battery.width / 2, bottom + battery.height / 2});
        m_mailIcon->setPosition({right - battery.width - 10 * unit - mail.width / 2, bottom + battery.height / 2});
        m_statusLabel->setAnchor({0, 0});
        m_statusLabel->setPosition({8 * unit, bottom});
    }
}

void StatusBar::batteryUpdate() {
    const bool shown = !Player::si()->getSwitch(PSwitch::kHideTopBar);
    // A negative level hides the battery: -1 when the whole bar is switched off, or a negative
    // reading, which leaves the text in place. A level of 0.5 makes the bar 37 wide.
    const float level = shown ? GameCenter::getBattery() : -1;
    m_statusLabel->setVisible(shown);
    m_battery->setVisible(level >= 0);
    if (shown) m_statusLabel->setText(statusText(*Player::si()));
    if (level >= 0) m_batteryBar->setSize({level * kGauge.width, kGauge.height});
}

void StatusBar::updateMailIcon() {
    Online::getMailsCount(false, [this](bool, int unread, const std::string&) { m_mailIcon->setVisible(unread > 0); });
}

void StatusBar::onTap(platform::Vec2 location) {
    constexpr float kReach = 20;
    const platform::Rect box = m_statusLabel->boundingBox();
    // The text's box grows by 20 to the right, above and below, but not to the left: a box at x 8
    // and 90 wide takes taps from 8 to 118.
    if (!platform::Rect{box.x, box.y - kReach, box.width + kReach, box.height + 2 * kReach}.contains(location)) return;
    Player& hero = *Player::si();
    hero.setSwitch(PSwitch::kCyclicYear, !hero.getSwitch(PSwitch::kCyclicYear));
    batteryUpdate();
}
