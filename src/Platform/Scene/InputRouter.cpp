#include "Platform/Scene/InputRouter.h"

#include <algorithm>
#include <ranges>

#include "Platform/Scene/Director.h"
#include "Platform/Scene/TextField.h"

namespace platform {
namespace {

void collectListeners(const Node::Ptr& node, std::vector<Node::Ptr>& listeners) {
    if (!node || !node->isVisible()) return;
    for (const Node::Ptr& child : node->children() | std::views::reverse) collectListeners(child, listeners);
    if (node->isTouchEnabled()) listeners.push_back(node);
}

/// The shown nodes that take input, topmost first. The list holds them, as a callback may take any out of the scene.
std::vector<Node::Ptr> listeners() {
    std::vector<Node::Ptr> found;
    collectListeners(Director::instance().runningScene(), found);
    return found;
}

/// The first listener that swallows what `offer` offers it; null when none does.
template <typename Offer>
Node::Ptr offerToListeners(Offer offer) {
    for (const Node::Ptr& node : listeners())
        if (node->isRunning() && offer(*node)) return node;
    return nullptr;
}

bool isUnderModalLayer(const Node& node) {
    for (const Node::Ptr& above : listeners()) {
        if (above.get() == &node) break;
        if (dynamic_cast<const Layer*>(above.get()) != nullptr) return true;
    }
    return false;
}

Node::Ptr stillRunning(const std::weak_ptr<Node>& node) {
    Node::Ptr held = node.lock();
    return held && held->isRunning() ? held : nullptr;
}

}  // namespace

void InputRouter::touchBegan(const Touch& touch) {
    Director::instance().dismissAtInput();
    m_touches[touch.id] = {offerToListeners([&](Node& node) { return node.onTouchBegan(touch); }), touch};
}

void InputRouter::touchMoved(const Touch& touch) {
    const auto held = m_touches.find(touch.id);
    if (held == m_touches.end()) return;
    held->second.touch = touch;
    if (const Node::Ptr node = stillRunning(held->second.node)) node->onTouchMoved(touch);
}

void InputRouter::touchEnded(const Touch& touch) {
    const auto held = m_touches.extract(touch.id);
    if (!held) return;
    if (const Node::Ptr node = stillRunning(held.mapped().node)) node->onTouchEnded(touch);
}

void InputRouter::wheel(Vec2 location, float notches) {
    offerToListeners([&](Node& node) { return node.onWheel(location, notches); });
}

void InputRouter::keyPressed(KeyCode code, bool repeat) {
    if (const auto field = focusedField(); field && offerToField(*field, code)) return;
    if (repeat) return;
    Director::instance().dismissAtInput();
    m_keys[code] = offerToListeners([&](Node& node) { return node.onKey({code, true}); });
}

void InputRouter::keyReleased(KeyCode code) {
    const auto held = m_keys.extract(code);
    if (!held) return;
    if (const Node::Ptr node = stillRunning(held.mapped())) node->onKey({code, false});
}

void InputRouter::releaseAll() {
    while (!m_keys.empty()) keyReleased(m_keys.begin()->first);
    for (const auto& [id, held] : std::exchange(m_touches, {}))
        if (const Node::Ptr node = stillRunning(held.node)) node->onTouchCancelled(held.touch);
}

bool InputRouter::offerToField(TextField& field, KeyCode code) {
    if (field.isComposing()) return true;
    if (code == KeyCode::Enter || code == KeyCode::Escape) return false;
    const bool movesOn =
        code == KeyCode::Tab || code == KeyCode::BackTab || code == KeyCode::Up || code == KeyCode::Down;
    if (!movesOn) {
        field.edit(code);
    } else if (field.onNavigationKey) {
        field.onNavigationKey(code);
    }
    return true;
}

std::shared_ptr<TextField> InputRouter::focusedField() const {
    std::shared_ptr<TextField> field = m_focus.lock();
    return field && field->isShown() && !isUnderModalLayer(*field) ? field : nullptr;
}

void InputRouter::setFocus(const std::shared_ptr<TextField>& field) {
    const std::shared_ptr<TextField> previous = std::exchange(m_focus, field).lock();
    if (previous == field) return;
    if (previous) previous->onFocusChanged();
    if (field) field->onFocusChanged();
}

}  // namespace platform
