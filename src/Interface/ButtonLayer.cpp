/*
 * Turns touches and keys into button presses. Both go through hold(), which marks one button as
 * held, and release(), which clears that mark and calls onBtnUpInsideAtIndex(). The held button is
 * kept in m_touchIndex and m_isTouching, and setBtnStateAtIndex() keeps the look of a button in
 * step with whether it can be used. Indices follow the order in which buttons were added.
 */
#include "Interface/ButtonLayer.h"

#include "Platform/Scene/Action.h"
#include "Platform/Scene/Sprite.h"

using platform::Vec2;

namespace {

/// How far a button's text stands above its middle until it is pressed.
constexpr Vec2 kRaised{0, 6};

}  // namespace

void ButtonLayer::popIn(Node& box) {
    box.setScale(0.9F);
    box.runAction(platform::actions::easeBackOut(platform::actions::scaleTo(0.3F, {1, 1})));
}

// The reference returned holds only until the next button is added, since the vector may then move
// its elements.
SBtn& ButtonLayer::addButton(Node& parent, const std::string& text, Vec2 centre, platform::Size size, float fontSize) {
    constexpr platform::Rect kStretched{14, 14, 1, 1};
    constexpr platform::Color kTextColor{45, 45, 45, 255};
    SBtn& button = m_btns.emplace_back();
    button.normalBg = parent.add<platform::NineSlice>("menubg.png", size, kStretched);
    button.pressedBg = parent.add<platform::NineSlice>("menubg-sel.png", size, kStretched);
    button.pressedBg->setVisible(false);
    button.content = parent.add<platform::Label>(text, fontSize, kTextColor);
    moveButton(static_cast<int>(m_btns.size()) - 1, centre);
    return button;
}

// Puts the text in its raised place, which is the look of an unpressed button. An index out of
// range throws.
void ButtonLayer::moveButton(int index, Vec2 centre) {
    SBtn& button = m_btns.at(index);
    button.contentPos = centre;
    button.normalBg->setPosition(centre);
    button.pressedBg->setPosition(centre);
    button.content->setPosition(centre + kRaised);
}

// The dot is placed by the text as it stands now and does not follow later changes, so set the
// text and place first.
void ButtonLayer::addBadge(int index, float scale) {
    SBtn& button = m_btns.at(index);
    const platform::Rect text = button.content->boundingBox();
    button.badge = button.content->parent()->add<platform::Sprite>(platform::loadTexture("redpoint.png"));
    button.badge->setScale(scale);
    button.badge->setPosition({text.maxX() + 4, text.maxY()});
}

void ButtonLayer::setBtnStateAtIndex(int index, SBtnState state) {
    constexpr int kDimmed = 102;
    if (!isButton(index)) return;
    SBtn& button = m_btns[index];
    const bool normal = state == SBtnState::kNormal;
    // Only normal and pressed buttons are enabled. A disabled one shows the pressed background
    // with its text at 102 of 255, or 40 percent; a hidden one shows nothing.
    button.enabled = normal || state == SBtnState::kPressed;
    button.normalBg->setVisible(normal);
    button.pressedBg->setVisible(!normal && state != SBtnState::kHidden);
    button.content->setVisible(state != SBtnState::kHidden);
    button.content->setOpacity(state == SBtnState::kDisabled ? kDimmed : 255);
    button.content->setPosition(normal ? button.contentPos + kRaised : button.contentPos);
}

Vec2 ButtonLayer::buttonCentre(int index) const {
    const SBtn& button = m_btns.at(index);
    return button.normalBg->parent()->toScene().apply(button.contentPos);
}

// Tests the point in the space of each button's own parent. Where buttons overlap, the lowest
// enabled index wins.
int ButtonLayer::buttonAt(Vec2 location) const {
    for (int index = 0; isButton(index); ++index) {
        const SBtn& button = m_btns[index];
        if (button.enabled && button.touchRect().contains(button.normalBg->parent()->toLocal(location))) return index;
    }
    return kNone;
}

void ButtonLayer::hold(int index) {
    // kNone ends here too, so a finger that slides from a button into a gap still holds that
    // button.
    if (!isButton(index) || !m_btns[index].enabled) return;
    // A button disabled or hidden while held must not be turned back to normal here.
    if (isButton(m_touchIndex) && m_btns[m_touchIndex].enabled) setBtnStateAtIndex(m_touchIndex, SBtnState::kNormal);
    m_touchIndex = index;
    m_isTouching = true;
    setBtnStateAtIndex(index, SBtnState::kPressed);
}

void ButtonLayer::release() {
    // Both fields are cleared before the handler runs, so a second release, or one from inside the
    // handler, does nothing.
    if (!std::exchange(m_isTouching, false)) return;
    const int index = std::exchange(m_touchIndex, kNone);
    if (!m_btns[index].enabled) return;
    setBtnStateAtIndex(index, SBtnState::kNormal);
    if (const Ptr badge = std::exchange(m_btns[index].badge, nullptr)) badge->removeFromParent();
    // Stays last, because the handler may remove this layer.
    onBtnUpInsideAtIndex(index);
}

// Say one key holds button 0 and another then presses button 1: button 0 acts at once and 1 is
// held. Letting the first key go does nothing, as 0 is no longer held; letting the second go makes
// 1 act.
void ButtonLayer::pressWithKey(int index, const platform::KeyEvent& event) {
    // Quick fingers press the next key before the last is up; the last must not be lost.
    if (event.pressed || index == m_touchIndex) release();
    if (event.pressed) hold(index);
}

// The stop keeps the index and looks the button up each time, as a reference would break when
// m_btns grows.
platform::FocusStop ButtonLayer::buttonStop(int index) {
    return {
        .area = [this, index]() -> std::optional<platform::Rect> {
            const SBtn& button = m_btns.at(index);
            return button.normalBg->parent()->toScene().apply(button.touchRect());
        },
        .isAvailable = [this, index] { return m_btns.at(index).enabled && m_btns[index].content->isShown(); },
        .press =
            [this, index](bool down) {
                pressWithKey(index, {platform::KeyCode::Enter, down});
            },
    };
}

std::vector<platform::FocusStop> ButtonLayer::focusStops() {
    std::vector<platform::FocusStop> stops;
    for (int index = 0; isButton(index); ++index) stops.push_back(buttonStop(index));
    return stops;
}

bool ButtonLayer::moveFocusWithKey(const platform::KeyEvent& event) {
    if (!m_focusRing) m_focusRing = std::make_shared<platform::FocusRing>();
    // Over whatever was added since.
    if (event.pressed) addChild(m_focusRing);
    // Stops are gathered anew at each key event, so buttons or boxes added since are included.
    m_focusRing->setStops(focusStops());
    return m_focusRing->handle(event);
}

bool ButtonLayer::onTouchBegan(const platform::Touch& touch) {
    hold(buttonAt(touch.location));
    return true;
}

void ButtonLayer::onTouchMoved(const platform::Touch& touch) {
    // A touch that began on no button holds nothing, so sliding onto one does not press it.
    if (m_isTouching) hold(buttonAt(touch.location));
}

void ButtonLayer::onTouchEnded(const platform::Touch& /*touch*/) {
    release();
}
