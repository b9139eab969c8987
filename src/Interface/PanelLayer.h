#pragma once

#include <functional>

#include "Interface/ButtonLayer.h"

/// A white panel in the middle of a dimmed window. Escape presses its first button, and the keyboard's focus goes
/// round the others.
class PanelLayer : public ButtonLayer {
public:
    using Observer = std::function<void(platform::Node& buttonBackground)>;

    /// Pops the panel in.
    void show();
    /// Has `observer` told of a button before it acts.
    void setCallbackFunc(Observer observer) { m_observer = std::move(observer); }

    bool onKey(const platform::KeyEvent& event) override;

protected:
    PanelLayer();

    /// Sizes the panel and centres it.
    void placePanel(platform::Size panel);
    void notifyObserver(int index) const;

    /// How much longer the window's shorter side is than 640.
    const float m_unit;
    std::shared_ptr<platform::ColorLayer> m_panel;

private:
    Observer m_observer;
};
