/*
 * Builds a dimmed backdrop and a white box with title, message and buttons, then fits the box to
 * its texts when setAlert() supplies them. The constructor fixes the width and the places of the
 * buttons, and layOut() changes only the height. Touches and keys both end in
 * onBtnUpInsideAtIndex(), which reports the choice and removes the alert.
 */
#include "Interface/AlertLayer.h"

#include <algorithm>

#include "Interface/UIDefine.h"

using platform::KeyCode;
using platform::Size;

namespace {

constexpr float kTitleSize = 32;
constexpr float kMessageSize = 24;

/// Wraps the message in the room, in smaller type where it would run over the buttons.
void fitMessage(platform::Label& message, Size room) {
    constexpr float kSmallestSize = 10;
    message.setFixedWidth(room.width);
    // Tries 24, 23 and so on down to 10, before scaling. A message still too high at 10 keeps that
    // size.
    for (float size = kMessageSize; size >= kSmallestSize; --size) {
        message.setFontSize(size * Dz::si()->unit());
        if (message.size().height <= room.height) return;
    }
}

}  // namespace

AlertLayer::AlertLayer(int buttonCount) {
    const Dz& layout = *Dz::si();
    const float scale = layout.uiScale;
    // This height is provisional, as layOut() replaces it. The buttons are placed from the lower
    // edge, so they stay right when it changes.
    const Size box{size().width * 0.8F * scale, size().height * 0.6F * scale};
    add<platform::ColorLayer>(platform::Color{0, 0, 0, 150});
    m_boxLayer = add<platform::ColorLayer>(platform::kWhite, box);
    m_titleLabel = m_boxLayer->add<platform::Label>("", kTitleSize * layout.unit());
    m_contentLabel = m_boxLayer->add<platform::Label>("", kMessageSize * layout.unit(), platform::Color{0, 0, 0, 210});

    const float gap = (layout.isLandscape ? box.height / 26 : box.width / 20) / scale;
    // Two buttons share the width with three gaps. In portrait at scale 1, a box 512 wide has gaps
    // of 25.6 and buttons 217.6 wide, centred at 134.4 and 377.6.
    const Size button{(box.width - 3 * gap) / 2, 2 * scale * (layout.isLandscape ? box.height / 10 : box.width / 15)};
    const float leftX = buttonCount == 1 ? box.width / 2 : gap + button.width / 2;
    const float y = gap + button.height / 2;
    if (buttonCount > 0) addButton(*m_boxLayer, "取消", {leftX, y}, button, button.height * 0.3F);
    if (buttonCount > 1) addButton(*m_boxLayer, "知道了", {box.width - leftX, y}, button, button.height * 0.3F);
}

void AlertLayer::setAlert(const std::string& title, const std::string& message, const char* left, const char* right) {
    m_titleLabel->setText(title);
    m_contentLabel->setText(message);
    // Must follow both setText() calls, because it measures the labels.
    layOut();
    if (isButton(0) && left != nullptr) m_btns[0].content->setText(left);
    if (isButton(1)) {
        if (right != nullptr) m_btns[1].content->setText(right);
        p_hiddenRightBtn(right == nullptr);
    }
    popIn(*m_boxLayer);
}

void AlertLayer::layOut() {
    const Dz& layout = *Dz::si();
    const float width = m_boxLayer->size().width;
    const float gap = (layout.isLandscape ? size().height : width) / 20 / layout.uiScale;
    const float titleHeight = m_titleLabel->size().height;
    const float withoutMessage = 6 * gap + titleHeight + 2 * layout.uiScale * width / 17;
    const float tallest = size().height * 0.8F * layout.uiScale;
    // The message may use one gap beyond the space left over before its type shrinks. With tallest
    // 768, withoutMessage 254 and gap 26 it gets 540.
    fitMessage(*m_contentLabel, {width - 2 * gap, tallest - withoutMessage + gap});

    const float messageHeight = m_contentLabel->size().height;
    const float height = std::min(withoutMessage + messageHeight, tallest);
    m_boxLayer->setSize({width, height});
    m_boxLayer->setPosition({(size().width - width) / 2, (size().height - height) / 2});
    m_titleLabel->setPosition({width / 2, height - titleHeight / 2 - gap});
    m_contentLabel->setPosition({width / 2, height - titleHeight - 3 * gap - messageHeight / 2});
}

// Needs two buttons, as at() throws otherwise. The right button keeps its contentPos while hidden,
// so the left one's place can be mirrored from it: 512 - 377.6 = 134.4.
void AlertLayer::p_hiddenRightBtn(bool hide) {
    const platform::Vec2 right = m_btns.at(1).contentPos;
    const float width = m_boxLayer->size().width;
    setBtnStateAtIndex(1, hide ? SBtnState::kHidden : SBtnState::kNormal);
    moveButton(0, {hide ? width / 2 : width - right.x, right.y});
}

void AlertLayer::onBtnUpInsideAtIndex(int index) {
    if (!isButton(index)) return;
    // The callback runs while the alert is still in place; removal comes last, as it may destroy
    // this layer.
    if (m_callback) m_callback(index, 0);
    removeFromParent();
}

bool AlertLayer::onKey(const platform::KeyEvent& event) {
    if (moveFocusWithKey(event)) return true;
    // A hidden right button is not enabled, so Enter falls to the left one. Keys that match
    // nothing are swallowed too, which keeps them from whatever lies below.
    const bool hasRight = isButton(1) && m_btns[1].enabled;
    if (event.code == KeyCode::Enter || event.code == KeyCode::Space) pressWithKey(hasRight ? 1 : 0, event);
    if (event.code == KeyCode::Escape) pressWithKey(0, event);
    return true;
}
