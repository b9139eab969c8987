/*
 * Moves a content node up and down inside a clipped view and draws a bar that shows where it
 * stands. The content's own y position is the record of the offset, and drags, the wheel, keys and
 * reveal all change it through scrollTo, which clamps it and places the bar. A touch notes where
 * it began, then either becomes a drag or is handed to onTap in the content's coordinates.
 */
#include "Platform/Widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Layer.h"

namespace platform {
namespace {

// As shares of the view's height.
constexpr float kTapSlack = 0.012F;
constexpr float kNotch = 0.12F;
constexpr float kKeyStep = 0.4F;
constexpr float kBarWidth = 0.006F;

}  // namespace

ScrollView::ScrollView(Size size) : m_content(add<Node>()), m_bar(add<ColorLayer>(Color{0, 0, 0, 70})) {
    setSize(size);
    setTouchEnabled(true);
    setOverflow(0);
}

void ScrollView::setOverflow(float overflow) {
    m_overflow = std::max(overflow, 0.0F);
    setClipping(m_overflow > 0);
    m_bar->setVisible(m_overflow > 0);
    // Clamps the present offset to the new overflow, so shorter content is not left pushed out of
    // range, and redraws the bar.
    scrollTo(offset());
}

void ScrollView::scrollTo(float offset) {
    m_content->setPosition({0, std::clamp(offset, 0.0F, m_overflow)});
    const auto [width, height] = size();
    // With a height of 300 and an overflow of 100 the share is 0.75: the bar is 225 high, its foot
    // at 75 for offset 0 and at 0 for offset 100.
    const float share = height / (height + m_overflow);
    m_bar->setSize({kBarWidth * height, share * height});
    m_bar->setPosition({width - 2 * kBarWidth * height, share * (m_overflow - this->offset())});
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    m_grabbedAt = point.y;
    m_grabbedOffset = offset();
    m_dragged = false;
    return Rect{0, 0, size().width, size().height}.contains(point);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float moved = toLocal(touch.location).y - m_grabbedAt;
    // Once past the slack the touch stays a drag, even if the finger comes back, so it cannot end
    // as a tap.
    m_dragged = m_dragged || std::abs(moved) > kTapSlack * size().height;
    if (m_dragged) scrollTo(m_grabbedOffset + moved);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!m_dragged) onTap(m_content->toLocal(touch.location));
}

bool ScrollView::onWheel(Vec2 /*location*/, float notches) {
    scrollTo(offset() - notches * kNotch * size().height);
    return true;
}

bool ScrollView::onKey(const KeyEvent& event) {
    if (event.code != KeyCode::Up && event.code != KeyCode::Down) return false;
    // The release is swallowed too, but scrolls nothing.
    if (event.pressed) scrollStep(event.code == KeyCode::Up ? -1 : 1);
    return true;
}

void ScrollView::scrollStep(int direction) {
    scrollTo(offset() + static_cast<float>(direction) * kKeyStep * size().height);
}

void ScrollView::reveal(const Rect& area) {
    const Rect shown = toScene().apply(Rect{0, 0, size().width, size().height});
    if (area.maxY() > shown.maxY()) {
        // The areas are in scene units, and the division by the scale turns their distance into
        // the view's own.
        scrollTo(offset() - (area.maxY() - shown.maxY()) / toScene().scale.y);
    } else if (area.y < shown.y) {
        scrollTo(offset() + (shown.y - area.y) / toScene().scale.y);
    }
}

bool ScrollView::isInSight(const Rect& area) const {
    return toScene().apply(Rect{0, 0, size().width, size().height}).contains(area);
}

}  // namespace platform
