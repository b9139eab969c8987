/*
 * Turns key events into moves of the focus and calls on the stops, and draws a frame about the
 * focused stop. handle() chooses the target by next() or nearest() and hands it to moveTo(), which
 * tells the old and the new stop. follow() runs in each frame and around these steps, to adopt a
 * stop that took the focus by itself and to place the frame anew. m_current and m_pressed are
 * indices into m_stops, or kNone.
 */
#include "Platform/Widgets/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Layer.h"

namespace platform {
namespace {

constexpr Color kFrameColor{30, 110, 220, 255};

bool isArrow(KeyCode code) {
    return code == KeyCode::Up || code == KeyCode::Down || code == KeyCode::Left || code == KeyCode::Right;
}

bool isPress(KeyCode code) {
    return code == KeyCode::Enter || code == KeyCode::Space;
}

/// Forward in the order: what lies right of or below.
int directionOf(KeyCode code) {
    return code == KeyCode::Down || code == KeyCode::Right || code == KeyCode::Tab ? 1 : -1;
}

}  // namespace

FocusRing::FocusRing() {
    scheduleEachFrame([this](float) { follow(); });
}

// Indices past the new end become kNone; others stay, even if a different stop now lies there, and
// onFocus is not called. With the focus at 3, four new stops keep it and three lose it.
void FocusRing::setStops(std::vector<FocusStop> stops) {
    m_stops = std::move(stops);
    if (m_current >= std::ssize(m_stops)) m_current = kNone;
    if (m_pressed >= std::ssize(m_stops)) m_pressed = kNone;
    follow();
}

// The range test also turns away kNone, so callers can pass m_current as it is.
bool FocusRing::isAvailable(int index) const {
    if (index < 0 || index >= std::ssize(m_stops)) return false;
    const FocusStop& stop = m_stops[index];
    return !stop.isAvailable || stop.isAvailable();
}

bool FocusRing::isShown(int index) const {
    return isAvailable(index) && m_stops[index].area && m_stops[index].area().has_value();
}

bool FocusRing::handle(const KeyEvent& event) {
    // A stop may have taken the focus by itself since the last frame, and the key must act on that
    // one.
    follow();
    if (!event.pressed) {
        if (!isPress(event.code) || m_pressed == kNone) return false;
        // The release goes to the stop where the key went down, even if the focus has moved on
        // since.
        if (const auto& press = m_stops[std::exchange(m_pressed, kNone)].press) press(false);
        return true;
    }
    if (isPress(event.code)) {
        if (!isAvailable(m_current) || !m_stops[m_current].press) return false;
        m_pressed = m_current;
        m_stops[m_current].press(true);
        return true;
    }
    // A stop with adjust keeps Left and Right for itself; Up and Down still leave it.
    const bool sideways = event.code == KeyCode::Left || event.code == KeyCode::Right;
    if (sideways && isAvailable(m_current) && m_stops[m_current].adjust) {
        m_stops[m_current].adjust(directionOf(event.code));
        return true;
    }
    if (event.code == KeyCode::Tab || event.code == KeyCode::BackTab) {
        moveTo(next(directionOf(event.code)));
        return true;
    }
    if (!isArrow(event.code)) return false;
    // Without a stop that way, or without a focused one in sight, the arrow falls back to the
    // order and goes round at its ends.
    const int nearby = nearest(event.code);
    moveTo(nearby != kNone ? nearby : next(directionOf(event.code)));
    return true;
}

// With no focus, the start lies just outside the order, so of 4 stops forward tries 0 first and
// backward 3. Adding count keeps the remainder from being negative: back from 0 gives -1, then 3.
// The focused stop is tried last, so it is returned if no other is available.
int FocusRing::next(int direction) const {
    const int count = static_cast<int>(m_stops.size());
    int index = m_current != kNone ? m_current : direction > 0 ? -1 : count;
    for (int tried = 0; tried < count; ++tried) {
        index = ((index + direction) % count + count) % count;
        if (isAvailable(index)) return index;
    }
    return kNone;
}

int FocusRing::nearest(KeyCode arrow) const {
    if (!isShown(m_current)) return kNone;
    const Rect from = *m_stops[m_current].area();
    const bool sideways = arrow == KeyCode::Left || arrow == KeyCode::Right;
    // Down counts as forward in the order but y grows upwards, hence the turned sign for vertical
    // arrows.
    const float sign = static_cast<float>(directionOf(arrow)) * (sideways ? 1.0F : -1.0F);
    int best = kNone;
    float bestScore = std::numeric_limits<float>::max();
    for (int index = 0; index < std::ssize(m_stops); ++index) {
        if (index == m_current || !isShown(index)) continue;
        const Rect to = *m_stops[index].area();
        const Vec2 shift = to.centre() - from.centre();
        const float ahead = sign * (sideways ? shift.x : shift.y);
        const float aside = std::abs(sideways ? shift.y : shift.x);
        // Sideways only along a row; up and down to the next row, at the nearest place in it.
        const bool inRow = to.y < from.maxY() && from.y < to.maxY();
        if (ahead <= 0 || (sideways && !inRow)) continue;
        // Distance aside weighs double: for Down, a stop 50 below and 30 aside scores 110 and
        // loses to one 100 straight below. On a tie the earlier stop wins.
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = index;
        }
    }
    return best;
}

// Expects kNone or an index within the stops. m_current changes before the callbacks, so they
// already see the new focus. A stop with a focus of its own must give it up in onFocus(false), or
// follow() makes it current again.
void FocusRing::moveTo(int index) {
    if (index == m_current) return;
    const int left = std::exchange(m_current, index);
    if (left != kNone && m_stops[left].onFocus) m_stops[left].onFocus(false);
    if (isAvailable(index) && m_stops[index].onFocus) m_stops[index].onFocus(true);
    follow();
}

// Looks at the siblings from this node onwards, which come later in the parent's children; only a
// visible Layer that takes touches counts.
bool FocusRing::isCovered() const {
    if (parent() == nullptr) return false;
    const auto& siblings = parent()->children();
    const auto above = std::ranges::find_if(siblings, [this](const Ptr& node) { return node.get() == this; });
    return std::any_of(above, siblings.end(), [](const Ptr& node) {
        return node->isVisible() && node->isTouchEnabled() && dynamic_cast<const Layer*>(node.get()) != nullptr;
    });
}

// Sets m_current directly, without onFocus calls. If several stops claim the focus, the last one
// wins.
void FocusRing::follow() {
    for (int index = 0; index < std::ssize(m_stops); ++index)
        if (m_stops[index].hasOwnFocus && isAvailable(index) && m_stops[index].hasOwnFocus()) m_current = index;
    std::optional<Rect> frame;
    if (isShown(m_current) && !m_stops[m_current].hasOwnFocus && !isCovered()) {
        const Rect area = *m_stops[m_current].area();
        frame = Rect::between(toLocal({area.x, area.y}), toLocal({area.maxX(), area.maxY()}));
    }
    change(m_frame, frame);
}

void FocusRing::draw(Canvas& canvas, const Transform& toPixels, float opacity) const {
    if (!m_frame) return;
    const Rect box = toPixels.apply(*m_frame);
    // A twentieth of the shorter side, but at least 3 pixels: a box of 200 by 100 gets a line of
    // 5, wholly outside it.
    const float line = std::max(3.0F, std::round(0.05F * std::min(box.width, box.height)));
    const Rect outer{box.x - line, box.y - line, box.width + 2 * line, box.height + 2 * line};
    const Color color = kFrameColor.faded(opacity);
    canvas.fillRect({outer.x, outer.y, outer.width, line}, color);
    canvas.fillRect({outer.x, outer.maxY() - line, outer.width, line}, color);
    // The sides leave out the corners, which would otherwise be painted twice and look denser when
    // the colour is translucent.
    canvas.fillRect({outer.x, outer.y + line, line, outer.height - 2 * line}, color);
    canvas.fillRect({outer.maxX() - line, outer.y + line, line, outer.height - 2 * line}, color);
}

}  // namespace platform
