#include "Interface/AlertLayer.h"

#include <algorithm>

#include "Interface/UIDefine.h"
#include "Platform/Scene/Action.h"

using platform::KeyCode;
using platform::Size;

AlertLayer::AlertLayer(int buttonCount) {
    const Dz& layout = *Dz::si();
    const float scale = layout.uiScale;
    const Size box{size().width * 0.8F * scale, size().height * 0.6F * scale};
    add<platform::ColorLayer>(platform::Color{0, 0, 0, 150});
    m_boxLayer = add<platform::ColorLayer>(platform::kWhite, box);
    m_titleLabel = m_boxLayer->add<platform::Label>("", 32 * layout.unit());
    m_contentLabel = m_boxLayer->add<platform::Label>("", 24 * layout.unit(), platform::Color{0, 0, 0, 210});

    const float gap = (layout.isLandscape ? box.height / 26 : box.width / 20) / scale;
    const Size button{(box.width - 3 * gap) / 2, 2 * scale * (layout.isLandscape ? box.height / 10 : box.width / 15)};
    const float leftX = buttonCount == 1 ? box.width / 2 : gap + button.width / 2;
    const float y = gap + button.height / 2;
    if (buttonCount > 0) addButton(*m_boxLayer, "取消", {leftX, y}, button, button.height * 0.3F);
    if (buttonCount > 1) addButton(*m_boxLayer, "知道了", {box.width - leftX, y}, button, button.height * 0.3F);
}

void AlertLayer::setAlert(const std::string& title, const std::string& message, const char* left, const char* right) {
    const float scale = Dz::si()->uiScale;
    const float width = m_boxLayer->size().width;
    const float gap = (Dz::si()->isLandscape ? size().height : width) / 20 / scale;
    m_titleLabel->setText(title);
    m_contentLabel->setText(message);
    m_contentLabel->setFixedWidth(width - 2 * gap);

    const float titleHeight = m_titleLabel->size().height;
    const float messageHeight = m_contentLabel->size().height;
    const float height = std::min(6 * gap + messageHeight + titleHeight + 2 * scale * width / 17, size().height * 0.8F * scale);
    m_boxLayer->setSize({width, height});
    m_boxLayer->setPosition({(size().width - width) / 2, (size().height - height) / 2});
    m_titleLabel->setPosition({width / 2, height - titleHeight / 2 - gap});
    m_contentLabel->setPosition({width / 2, height - titleHeight - 3 * gap - messageHeight / 2});

    if (!m_btns.empty() && left != nullptr) m_btns.front().content->setText(left);
    if (m_btns.size() > 1) {
        if (right != nullptr) m_btns.back().content->setText(right);
        p_hiddenRightBtn(right == nullptr);
    }
    m_boxLayer->setScale(0.9F);
    m_boxLayer->runAction(platform::actions::easeBackOut(platform::actions::scaleTo(0.3F, {1, 1})));
}

void AlertLayer::p_hiddenRightBtn(bool hide) {
    const platform::Vec2 right = m_btns.at(1).contentPos;
    const float width = m_boxLayer->size().width;
    setBtnStateAtIndex(1, hide ? SBtnState::kHidden : SBtnState::kNormal);
    moveButton(0, {hide ? width / 2 : width - right.x, right.y});
}

void AlertLayer::onBtnUpInsideAtIndex(int index) {
    if (m_callback) m_callback(index, 0);
    removeFromParent();
}

bool AlertLayer::onKey(const platform::KeyEvent& event) {
    const bool hasRight = m_btns.size() > 1 && m_btns.back().enabled;
    if (event.code == KeyCode::Enter || event.code == KeyCode::Space) pressWithKey(hasRight ? 1 : 0, event);
    if (event.code == KeyCode::Escape) pressWithKey(0, event);
    return true;
}
