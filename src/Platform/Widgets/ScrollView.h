#pragma once

#include "Platform/Scene/Node.h"

namespace platform {

/// A window on content that may be higher than itself, moved by dragging, the wheel and the arrow keys. It is placed
/// by its lower-left corner. With its touches disabled it moves only when told to.
class ScrollView : public Node {
public:
    explicit ScrollView(Size size);

    /// What scrolls. Its top edge lies at y = the view's height, and what overflows hangs below y = 0.
    Node& content() { return *m_content; }
    /// Sets how far the content reaches below y = 0.
    void setOverflow(float overflow);
    /// How far the content has been moved up, from 0 to the overflow.
    float offset() const { return m_content->position().y; }
    void scrollTo(float offset);
    /// Turns a page's worth of a step down (1) or up (-1).
    void scrollStep(int direction);
    /// Scrolls as little as shows the whole of an area of the scene, or as much of it as the view can hold.
    void reveal(const Rect& area);
    /// Whether the whole of an area of the scene lies in sight.
    bool isInSight(const Rect& area) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override {}
    bool onWheel(Vec2 location, float notches) override;
    bool onKey(const KeyEvent& event) override;

protected:
    /// A touch ended where it began, at that point of the content.
    virtual void onTap(Vec2 /*point*/) {}

private:
    Ptr m_content;
    Ptr m_bar;
    float m_overflow = 0;
    float m_grabbedAt = 0;
    float m_grabbedOffset = 0;
    bool m_dragged = false;
};

}  // namespace platform
