#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Platform/Scene/Node.h"

namespace platform {

/// A place where the keyboard's focus can rest: a button, an edit box, a slider or a link. Any part may be empty.
struct FocusStop {
    /// Where it shows, in the scene; nothing while it is out of sight.
    std::function<std::optional<Rect>()> area;
    /// Whether it can take the focus now; empty for always.
    std::function<bool()> isAvailable;
    /// Enter or Space goes down (true) or comes up (false) on it.
    std::function<void(bool down)> press;
    /// The focus comes to it (true) or leaves it (false).
    std::function<void(bool arrived)> onFocus;
    /// Left or Right on it, as -1 or 1; empty when they move the focus instead.
    std::function<void(int step)> adjust;
    /// Whether it holds the focus by itself, as an edit box that was touched does. Such a stop shows its own focus.
    std::function<bool()> hasOwnFocus;
};

/// The keyboard's way about a layer: Tab and Shift+Tab go round the stops in their order, an arrow goes to the nearest
/// stop that way, and Enter or Space press the stop that has the focus, about which a frame is drawn. Its owner adds
/// it over everything else in the layer, and hands it the keys.
class FocusRing : public Node {
public:
    static constexpr int kNone = -1;

    FocusRing();

    /// Takes the stops afresh; the focus stays at its place in the order.
    void setStops(std::vector<FocusStop> stops);
    /// Acts on a key. False for a key it has no use for, and for Enter and Space while the focus is on no stop that
    /// can be pressed, so that the owner can do what they do there.
    bool handle(const KeyEvent& event);

    int stopCount() const { return static_cast<int>(m_stops.size()); }
    /// The index of the stop with the focus; kNone when there is none.
    int current() const { return m_current; }
    /// Whether the stop is there, available, and in sight.
    bool isShown(int index) const;
    /// Moves the focus to a stop, or away with kNone.
    void moveTo(int index);

protected:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) const override;

private:
    bool isAvailable(int index) const;
    /// The next available stop in that direction of the order, going round; kNone when there is none.
    int next(int direction) const;
    /// The nearest available stop in sight that way, on the screen; kNone when there is none.
    int nearest(KeyCode arrow) const;
    /// Whether a modal layer was opened over it in its owner, and so has the keys.
    bool isCovered() const;
    /// Keeps up with a stop that took the focus by itself, and with the place of the focused one.
    void follow();

    std::vector<FocusStop> m_stops;
    int m_current = kNone;
    int m_pressed = kNone;
    std::optional<Rect> m_frame;  ///< In this node's coordinates.
};

}  // namespace platform
