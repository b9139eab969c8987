/*
 * Builds a button from two pictures in the same place, of which one shows at a time, and a title
 * above them. Touches and keys both change the look through `showPressed` and then call `onClick`.
 */
#include "Platform/Widgets/Button.h"

#include "Platform/Scene/Sprite.h"

namespace platform {

Button::Button(const std::string& title, float fontSize, Size size, const Skin& skin)
    : m_normal(add<NineSlice>(skin.normalFile, size, skin.stretched)),
      m_pressed(add<NineSlice>(skin.pressedFile, size, skin.stretched)),
      m_title(add<Label>(title, fontSize)) {
    m_normal->setAnchor({0, 0});
    m_pressed->setAnchor({0, 0});
    setSize(size);
    setAnchor({0.5F, 0.5F});
    // Comes after `setSize`, since it places the title by the button's size.
    setEnabled(true);
}

void Button::setEnabled(bool enabled) {
    constexpr int kDimmed = 102;
    setTouchEnabled(enabled);
    m_title->setOpacity(enabled ? 255 : kDimmed);
    showPressed(!enabled);
}

bool Button::isUnder(const Touch& touch) const {
    return isTouchEnabled() && Rect{0, 0, size().width, size().height}.contains(toLocal(touch.location));
}

void Button::showPressed(bool pressed) {
    constexpr float kRaised = 4;
    m_normal->setVisible(!pressed);
    m_pressed->setVisible(pressed);
    // In a button 60 high the title sits at 34, and at 30 when pressed.
    m_title->setPosition({size().width / 2, size().height / 2 + (pressed ? 0 : kRaised)});
}

bool Button::onTouchBegan(const Touch& touch) {
    if (isUnder(touch)) showPressed(true);
    return isUnder(touch);
}

void Button::press(bool down) {
    showPressed(down || !isTouchEnabled());
    if (!down && isTouchEnabled() && onClick) onClick();
}

void Button::onTouchEnded(const Touch& touch) {
    showPressed(!isTouchEnabled());
    // Called last, so that a look the handler sets, as by disabling the button, stays.
    if (isUnder(touch) && onClick) onClick();
}

}  // namespace platform
