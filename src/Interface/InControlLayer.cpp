/*
 * Shows the game's settings as sliders and buttons and applies each change as it is made.
 * spanOf(), captionOf() and store() are the three sides of one slider: its range and start, its
 * label, and where its value goes. Buttons toggle a setting and then have all titles rewritten
 * from the stored state, so the texts carry no state of their own. Everything is tied together by
 * index: slider rows by SliderRow, and buttons by the order in which addButtons() adds them and
 * titles() names them.
 */
#include "Interface/InControlLayer.h"

#include <algorithm>
#include <cmath>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Interface/SaveTransfer.h"
#include "Interface/UIDefine.h"
#include "Platform/Strings.h"

using platform::Label;

namespace {

// These values index the sliders and their labels and, added to kFirstSliderTag, form the tags by
// which a change finds its row.
enum SliderRow { kBattlePace, kTimeAway, kPotentialRate };
constexpr int kFirstSliderTag = 10;
constexpr float kSliderPitch = 70;

struct Span {
    float minimum, maximum, value, step;
};

/// Ten, or what a running bonus allows above that.
int highestPotentialRate() {
    constexpr int kUsual = 10;
    constexpr int kHighest = 20;
    // The bonus counts only while its seconds last. Its rate is then held between 10 and 20: 8
    // gives 10, 15 gives 15 and 50 gives 20.
    const auto& lasting = Player::si()->lasting_tasks;
    return lasting[Lasting::kPotentialBonusSeconds] > 0
               ? std::clamp(lasting[Lasting::kPotentialBonusRate], kUsual, kHighest)
               : kUsual;
}

// The braces fill Span in order: minimum, maximum, value, step. Rows other than the first two get
// the potential rate's range.
Span spanOf(int row) {
    const auto real = [](int value) { return static_cast<float>(value); };
    const int allowance = Player::si()->bgmt;
    // A step of the keyboard moves each as far as its label shows; the time away by a tenth of its range.
    if (row == kBattlePace) return {0.3F, 2.6F, Setting::getBattleSep(), 0.1F};
    // A negative stored time stands for the whole allowance. With an allowance of 600, -1 starts
    // the slider at 600, while 0 leaves it at 0.
    if (row == kTimeAway)
        return {0, real(allowance), real(Setting::getBackTime() >= 0 ? Setting::getBackTime() : allowance), 0};
    return {1, real(highestPotentialRate()), real(Setting::getQianBei()), 1};
}

// The time is held in seconds and shown in minutes, so 90 reads 1.5. The rate is rounded the same
// way as in store(), so the label shows the number that is saved: 3.6 reads 4.
std::string captionOf(int row, float value) {
    if (row == kBattlePace) return platform::format("战斗文字间隔:%.1f秒", value);
    return row == kTimeAway ? platform::format("后台有效时间:%.1f分", value / 60)
                            : platform::format("潜能倍数:%.0f倍", std::nearbyint(value));
}

void store(int row, float value) {
    constexpr float kLeastSecondsAway = 6;
    if (row == kBattlePace) {
        Setting::setBattleSep(value);
        // Read back through Setting, so the running game uses the value that Setting reports, not
        // the slider's raw one. The potential rate below is handled alike.
        Vesk::BatSepTime = Setting::getBattleSep();
    } else if (row == kTimeAway) {
        // Anything under 6 seconds, a tenth of a minute, is saved as 0.
        Setting::setBackTime(value < kLeastSecondsAway ? 0 : saturate(value));
    } else {
        Setting::setQianBei(saturate(std::nearbyint(value)));
        Player::si()->potential_rate = Setting::getQianBei();
    }
}

// The order is that of the button indices, so a new button needs its title at the same place. Two
// player switches say what is hidden, so their titles read "on" while the switch is off.
std::array<std::string, InControlLayer::kButtons> titles() {
    const auto onOrOff = [](const std::string& name, bool on) { return name + (on ? "(开)" : "(关)"); };
    return {"关闭",
            Setting::getThemeId() > 0 ? "主题(复古)" : "主题(经典)",
            onOrOff("常亮", Setting::getKeepScreen() != 0),
            onOrOff("顶部", !Player::si()->getSwitch(PSwitch::kHideTopBar)),
            onOrOff("横屏", DataSync::isShowInLandspace()),
            "发送存档",
            "接受存档",
            onOrOff("显示名称", !Player::si()->getSwitch(PSwitch::kHideMapNames)),
            "备份(iCloud)",
            "恢复存档"};
}

void flip(PSwitch which) {
    Player::si()->setSwitch(which, !Player::si()->getSwitch(which));
}

}  // namespace

InControlLayer::InControlLayer() {
    const Dz& layout = *Dz::si();
    const float width = 0.9F * size().width * layout.uiScale;
    const float height = size().height * layout.controlPanelHeight * layout.uiScale;
    placePanel({width, height});
    const float margin = width / 20 / layout.uiScale;
    const float edge = layout.isLandscape ? 0.3F * margin : margin;
    const auto title = m_panel->add<Label>("游戏性", 32 * m_unit);
    title->setPosition({width / 2, height - title->size().height / 2 - edge});
    // The sliders go first, because the place below their last row is where the buttons start.
    // Titles and states follow, as they need the buttons to exist.
    addButtons(addSliders(title->boundingBox().y - kSliderPitch * m_unit / 2 - edge, margin), margin);
    showTitles();
    applyRestoreSwitch();
    // This platform has no link from one device to another.
    for (const int button : {kSend, kReceive}) setBtnStateAtIndex(button, SBtnState::kDisabled);
}

float InControlLayer::addSliders(float top, float margin) {
    const auto [width, height] = m_panel->size();
    for (int row = 0; row < kSliders; ++row) {
        const float y = top - kSliderPitch * m_unit * row;
        const Span span = spanOf(row);
        const auto slider = m_panel->add<platform::Slider>("sliderback.png", "sliderfore.png", "sliderpoint.png");
        // Scales with the panel's shorter side: 450 gives 0.9.
        slider->setScale(std::min(width, height) / 500);
        slider->setTag(kFirstSliderTag + row);
        slider->setRange(span.minimum, span.maximum);
        slider->setValue(span.value);
        slider->setStep(span.step);
        m_sliders[row] = slider;
        // Attached after the range, value and step are set, so filling in a slider does not store
        // anything.
        slider->onChanged = [this](platform::Slider& changed) { mutliSliderValueChanged(changed); };

        m_sliderLabels[row] = m_panel->add<Label>(captionOf(row, slider->value()), 24 * m_unit);
        m_sliderLabels[row]->setAnchor({0, 0.5F});
        m_sliderLabels[row]->setPosition({margin, y});
        // Measured from the first row's label for all rows, so in landscape the sliders line up
        // whatever their own labels' widths.
        const float besideLabel =
            margin + m_sliderLabels.front()->boundingBox().maxX() + slider->boundingBox().width / 2;
        slider->setPosition({Dz::si()->isLandscape ? besideLabel : 0.72F * width, y});
    }
    return top - kSliderPitch * m_unit * kSliders;
}

void InControlLayer::addButtons(float top, float margin) {
    const auto [width, height] = m_panel->size();
    const bool landscape = Dz::si()->isLandscape;
    const int columns = landscape ? 5 : 3;
    const float em = (landscape ? height : width) / 15 * Dz::si()->uiScale;
    const float gap = landscape ? margin : 1.2F * margin;
    // Margins and gaps come off before the width is divided. In portrait at scale 1, a panel 576
    // wide has margins of 28.8 and gaps of 34.56, which leaves three buttons of 149.76 each.
    const platform::Size button{(width - 2 * margin - gap * (columns - 1)) / columns, 1.7F * em};
    const float fontSize = 0.3F * button.height;
    const float firstRow = top - (landscape ? 0.3F : 0.4F) * button.height;

    // The close button is added first, so it has the lowest index although it stands at the
    // bottom, 1.3 times as wide as the others.
    addButton(*m_panel, "", {width / 2, (landscape ? margin / 4 : margin) + button.height / 2},
              {1.3F * button.width, button.height}, fontSize);
    // A place is the button's index less one. In portrait, place 4 falls in the second column of
    // the second row.
    for (int place = 0; place < kButtons - 1; ++place) {
        const platform::Vec2 centre{margin + button.width / 2 + (button.width + gap) * (place % columns),
                                    firstRow - (em / 2 + button.height) * (place / columns)};
        addButton(*m_panel, "", centre, button, fontSize);
    }
}

void InControlLayer::applyRestoreSwitch() {
    // A negative value leaves both buttons as they are. 0 hides both, 1 hides the backup and puts
    // the restore button in its place, and 2 or more shows the backup dimmed beside a usable
    // restore button.
    const int offered = DataSync::online_getInt("icudsync", 0, true);
    if (offered >= 0) setBtnStateAtIndex(kBackUp, offered > 1 ? SBtnState::kDisabled : SBtnState::kHidden);
    if (offered == 0) setBtnStateAtIndex(kRestore, SBtnState::kHidden);
    // Hiding a button leaves its contentPos alone, so the place can still be read here.
    if (offered == 1) moveButton(kRestore, m_btns[kBackUp].contentPos);
}

// Changes only texts, so buttons that were dimmed or hidden stay so. Needs all buttons to have
// been added.
void InControlLayer::showTitles() {
    int index = 0;
    for (const std::string& title : titles()) m_btns[index++].content->setText(title);
}

std::vector<platform::FocusStop> InControlLayer::focusStops() {
    std::vector<platform::FocusStop> stops;
    for (int row = 0; row < kSliders; ++row) {
        const std::shared_ptr<platform::Slider> slider = m_sliders[row];
        stops.push_back({
            // The row with its label, and high enough for the thumb.
            .area = [slider, label = m_sliderLabels[row]]() -> std::optional<platform::Rect> {
                const platform::Rect track = slider->boundingBox();
                const platform::Rect caption = label->boundingBox();
                const float height = std::max(caption.height, 2.8F * track.height);
                // Runs from the label's left edge to half the row's height past the track. With a
                // caption 30 high at x 20 and a track 20 high ending at 500, the height is 56 and
                // the width 508.
                const platform::Rect row{caption.x, track.centre().y - height / 2,
                                         track.maxX() + height / 2 - caption.x, height};
                return slider->parent()->toScene().apply(row);
            },
            .adjust = [slider](int step) { slider->step(step); },
        });
    }
    for (int index = kClose + 1; index < kButtons; ++index) stops.push_back(buttonStop(index));
    // Close has the lowest index but stands at the bottom, so the focus reaches it last.
    stops.push_back(buttonStop(kClose));
    return stops;
}

void InControlLayer::mutliSliderValueChanged(platform::Slider& slider) {
    const int row = slider.tag() - kFirstSliderTag;
    // Ignores a slider whose tag lies outside the rows, which would otherwise index past the
    // arrays.
    if (row < 0 || row >= kSliders) return;
    m_sliderLabels[row]->setText(captionOf(row, slider.value()));
    store(row, slider.value());
}

void InControlLayer::onSendLogic() {
    transfer::send(*this);
}

void InControlLayer::onBtnUpInsideAtIndex(int index) {
    notifyObserver(index);
    // Cases that return leave the titles alone; those that break have changed a setting and go on
    // to showTitles(). Closing returns at once, since the layer may be gone after its removal.
    switch (index) {
        case kClose: return removeFromParent();
        case kSend: return transfer::offerToSend(*this, [this] { onSendLogic(); });
        case kReceive: return transfer::receive(*this);
        case kRestore: return transfer::offerToRestore(*this);
        // An even theme number becomes 1 and an odd one 0, so 0 and 1 alternate and 2 goes to 1.
        case kTheme: Setting::setThemeId(Setting::getThemeId() % 2 == 0 ? 1 : 0); break;
        case kLandscape: DataSync::setShowInLandspace(!DataSync::isShowInLandspace()); break;
        case kTopBar: flip(PSwitch::kHideTopBar); break;
        case kKeepScreen:
            Setting::setKeepScreen(Setting::getKeepScreen() == 0 ? 1 : 0);
            // Passes the new setting on at once, after it has been stored.
            GameCenter::setScreenLockEnable(Setting::getKeepScreen() != 0);
            break;
        case kMapNames:
            flip(PSwitch::kHideMapNames);
            UI::RepaintAll();
            break;
        default: return;
    }
    showTitles();
    // These two settings are only stored here, so the player is told that they take effect after a
    // restart.
    if (index == kTheme || index == kLandscape) transfer::showNotice(*this, "重启软件后生效");
}
