#pragma once

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Scene/Geometry.h"
#include "Platform/Scene/InputEvents.h"

namespace platform {

class Action;
class Canvas;

/// One element of the retained scene. The origin is the lower-left corner and y grows upward.
///
/// Nodes live in `std::shared_ptr`s and a parent owns its children. The scene holds a node while calling it, so a node
/// may remove itself inside its own touch callback, timer or action. Constructors may add children and start timers.
class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;
    using TimerFunction = std::function<void(float seconds)>;
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // --- The tree ---

    /// Takes the child from any earlier parent. Children draw over their parent, by z order and then as added.
    void addChild(Ptr child, int zOrder = 0);
    /// Makes a node of type T and adds it as a child.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Destroys the node unless someone else holds it.
    void removeFromParent();
    void removeAllChildren();
    void removeChildrenIf(const std::function<bool(const Node&)>& condition);
    /// The first child with that tag; null when there is none.
    Ptr childByTag(int tag) const;
    const std::vector<Ptr>& children() const { return m_children; }
    Node* parent() const { return m_parent; }
    /// Whether the node hangs under the running scene.
    bool isRunning() const;
    /// Whether it is running and neither it nor any ancestor is hidden.
    bool isShown() const;
    /// How many nodes exist; for leak checks.
    static int liveCount();

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Whatever the node's maker wants to keep with it.
    const std::any& userData() const { return m_userData; }
    void setUserData(std::any data) { m_userData = std::move(data); }

    // --- Placement and look ---

    /// Where the anchor stands in the parent (for a `Layer`: where its lower-left corner stands).
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { change(m_position, position); }
    /// The point about which the node is placed and scaled, as fractions of its size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { change(m_anchor, anchor); }
    /// The size before scaling.
    Size size() const { return m_size; }
    void setSize(Size size) { change(m_size, size); }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { change(m_scale, scale); }
    void setScale(float scale) { setScale(Vec2{scale, scale}); }
    /// From 0 to 255; it fades the node's children too.
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    /// Cuts off whatever the node and its children draw outside its own size.
    void setClipping(bool clips) { change(m_clips, clips); }

    /// The scaled extent in the parent's coordinates.
    Rect boundingBox() const;
    /// From this node's coordinates to the scene's.
    Transform toScene() const;
    /// A point of the scene in this node's coordinates.
    Vec2 toLocal(Vec2 scenePoint) const { return toScene().undo(scenePoint); }

    // --- Time. Timers and actions advance only while the node is running, and end with it. ---

    /// Calls `function` with the frame time in every frame. Each of these returns an id for `unschedule`.
    int scheduleEachFrame(TimerFunction function);
    /// Calls it with the interval every `interval` seconds, at most once a frame.
    int schedule(TimerFunction function, float interval);
    /// The same, with the first call after `firstDelay` seconds.
    int schedule(TimerFunction function, float interval, float firstDelay);
    int scheduleOnce(TimerFunction function, float delay);
    void unschedule(int id);
    /// Plays the action on this node; `unschedule` with the returned id stops it.
    int runAction(Action action);

    // --- Input. It goes to the shown nodes that asked for it, topmost first, until one takes it. ---

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// True swallows the touch: this node alone then gets its moves and its end.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    /// True swallows a key press: this node alone then gets its release.
    virtual bool onKey(const KeyEvent& /*event*/) { return false; }
    /// The mouse wheel turned by `notches` (positive away from the user); true swallows it.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }

    /// Draws the node and its children; `parentToPixels` leads from the parent's coordinates to the canvas.
    void render(Canvas& canvas, const Transform& parentToPixels, float parentOpacity) const;

protected:
    /// Draws the node's own content, whose coordinates `toPixels` turns into the canvas's.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toPixels*/, float /*opacity*/) const {}
    /// Whether `position` names the lower-left corner, leaving the anchor to scaling alone.
    virtual bool isPlacedByCorner() const { return false; }

    /// Asks for a new frame, if the node is part of the picture.
    void invalidate() const;
    /// Sets a value that the picture depends on.
    template <typename T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidate();
    }

private:
    Transform toParent() const;

    Node* m_parent = nullptr;
    std::vector<Ptr> m_children;
    std::any m_userData;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    int m_opacity = 255;
    bool m_visible = true;
    bool m_clips = false;
    bool m_touchEnabled = false;
    bool m_hasTimers = false;

    /// Counts its owner among the live nodes.
    struct Census {
        Census();
        ~Census();
    } m_census;
};

}  // namespace platform
