#pragma once

#include "Interface/ButtonLayer.h"
#include "Platform/Widgets/ScrollView.h"

/// The screen behind the pad's settings key: what the game is, its version, and the way to the guide and the options.
/// A tap on the version shows and copies the game's code, by which the operator can send it a mail.
class SettingLayer : public ButtonLayer {
public:
    SettingLayer();

    void onBtnUpInsideAtIndex(int index) override;
    bool onTouchBegan(const platform::Touch& touch) override;
    void onTouchMoved(const platform::Touch& touch) override;
    bool onWheel(platform::Vec2 location, float notches) override;
    bool onKey(const platform::KeyEvent& event) override;

protected:
    /// The buttons, each scrolled into sight as the focus comes to it.
    std::vector<platform::FocusStop> focusStops() override;

private:
    void buildContent();
    void toggleVersion();
    void openHelp();

    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<platform::Label> m_versionLabel;
};
