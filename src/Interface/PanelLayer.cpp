/*
 * Dims the window, lays a white panel over it and reports each key as handled.
 */
#include "Interface/PanelLayer.h"

#include <algorithm>

PanelLayer::PanelLayer() : m_unit(std::min(size().width, size().height) / 640) {
    add<platform::ColorLayer>(platform::Color{0, 0, 0, 150});
    m_panel = add<platform::ColorLayer>(platform::kWhite);
}

void PanelLayer::show() {
    popIn(*m_panel);
}

void PanelLayer::placePanel(platform::Size panel) {
    m_panel->setSize(panel);
    m_panel->setPosition({(size().width - panel.width) / 2, (size().height - panel.height) / 2});
}

void PanelLayer::notifyObserver(int index) const {
    // Calling an empty `std::function` would throw, and a panel may have no observer.
    if (m_observer) m_observer(*m_btns.at(index).normalBg);
}

bool PanelLayer::onKey(const platform::KeyEvent& event) {
    // Escape counts only when the event has not moved the focus.
    if (!moveFocusWithKey(event) && event.code == platform::KeyCode::Escape) pressWithKey(0, event);
    return true;
}
