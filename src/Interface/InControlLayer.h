#pragma once

#include <array>

#include "Interface/PanelLayer.h"
#include "Platform/Widgets/Slider.h"

/// The options: the pace of fights, the time away that counts, the potential multiplier, the look, and the restore.
class InControlLayer : public PanelLayer {
public:
    enum Button {
        kClose,
        kTheme,
        kKeepScreen,
        kTopBar,
        kLandscape,
        kSend,
        kReceive,
        kMapNames,
        kBackUp,
        kRestore,
        kButtons
    };

    InControlLayer();

    /// Stores a slider's value and shows it in its label.
    void mutliSliderValueChanged(platform::Slider& slider);
    /// Starts sending the save, once the player has agreed to the cost.
    void onSendLogic();

    void onBtnUpInsideAtIndex(int index) override;

protected:
    /// The sliders, which the left and right arrows move, and then the buttons as they stand, the close button last.
    std::vector<platform::FocusStop> focusStops() override;

private:
    static constexpr int kSliders = 3;

    /// Answers the y under the last row.
    float addSliders(float top, float margin);
    void addButtons(float top, float margin);
    void applyRestoreSwitch();
    void showTitles();

    std::array<std::shared_ptr<platform::Slider>, kSliders> m_sliders;
    std::array<std::shared_ptr<platform::Label>, kSliders> m_sliderLabels;
};
