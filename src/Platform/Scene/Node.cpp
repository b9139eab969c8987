/*
 * Keeps the node tree and derives placement, timers and drawing from it. Children stay sorted by z
 * order, so rendering walks them as they stand, handing down the combined transform, opacity and
 * clip. Whether a node runs is found by climbing to the topmost ancestor and asking the director,
 * and changes request a new frame only in that case. Timers live in the director's scheduler under
 * the node's address, so a dying node has to take them out.
 */
#include "Platform/Scene/Node.h"

#include <algorithm>

#include "Platform/Scene/Action.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Scheduler.h"

namespace platform {
namespace {

int g_liveNodes = 0;

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

}  // namespace

Node::Census::Census() {
    ++g_liveNodes;
}

Node::Census::~Census() {
    --g_liveNodes;
}

int Node::liveCount() {
    return g_liveNodes;
}

Node::~Node() {
    // Children held elsewhere outlive this node, so their plain back pointers must not keep its
    // address.
    for (const Ptr& child : m_children) child->m_parent = nullptr;
    if (m_hasTimers) scheduler().removeAllOf(*this);
}

void Node::addChild(Ptr child, int zOrder) {
    if (!child) return;
    // Leaving the old parent first also makes adding a child to the same parent again a move, not
    // a duplicate; `child` keeps it alive meanwhile.
    child->removeFromParent();
    child->m_parent = this;
    child->m_zOrder = zOrder;
    // The first place after all equal z orders: with 0, 0, 1 present, a new 0 goes in at index 2.
    const auto place = std::ranges::upper_bound(m_children, zOrder, {}, [](const Ptr& node) { return node->m_zOrder; });
    m_children.insert(place, std::move(child));
    invalidate();
}

void Node::removeFromParent() {
    // The parent may hold the last reference, so `this` can be gone once the call returns.
    if (m_parent != nullptr) m_parent->removeChildrenIf([this](const Node& child) { return &child == this; });
}

void Node::removeAllChildren() {
    removeChildrenIf([](const Node&) { return true; });
}

void Node::removeChildrenIf(const std::function<bool(const Node&)>& condition) {
    // The removed die last, so that their destructors find the tree whole.
    std::vector<Ptr> removed;
    std::erase_if(m_children, [&](const Ptr& child) {
        if (!condition(*child)) return false;
        child->m_parent = nullptr;
        removed.push_back(child);
        return true;
    });
    if (!removed.empty()) invalidate();
}

Node::Ptr Node::childByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::tag);
    return found != m_children.end() ? *found : nullptr;
}

bool Node::isRunning() const {
    return m_parent != nullptr ? m_parent->isRunning() : Director::instance().isRoot(*this);
}

bool Node::isShown() const {
    return m_visible && (m_parent != nullptr ? m_parent->isShown() : isRunning());
}

void Node::invalidate() const {
    if (isRunning()) Director::instance().invalidate();
}

void Node::setOpacity(int opacity) {
    change(m_opacity, std::clamp(opacity, 0, 255));
}

Transform Node::toParent() const {
    // With size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the pivot is (50,
    // 25) and the node's origin lands at (100, 50). Placed by corner, the pivot stands at (250,
    // 125) and the origin at (150, 75).
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    const Vec2 pivotInParent = isPlacedByCorner() ? m_position + pivot : m_position;
    return {m_scale, pivotInParent - Vec2{pivot.x * m_scale.x, pivot.y * m_scale.y}};
}

Rect Node::boundingBox() const {
    return toParent().apply(Rect{0, 0, m_size.width, m_size.height});
}

Transform Node::toScene() const {
    return m_parent != nullptr ? m_parent->toScene().after(toParent()) : toParent();
}

int Node::scheduleEachFrame(TimerFunction function) {
    return schedule(std::move(function), 0);
}

int Node::schedule(TimerFunction function, float interval) {
    return schedule(std::move(function), interval, interval);
}

int Node::schedule(TimerFunction function, float interval, float firstDelay) {
    m_hasTimers = true;
    return scheduler().add(*this, std::move(function), {.interval = interval, .firstDelay = firstDelay});
}

int Node::scheduleOnce(TimerFunction function, float delay) {
    m_hasTimers = true;
    return scheduler().add(*this, std::move(function), {.interval = delay, .firstDelay = delay, .once = true});
}

void Node::unschedule(int id) {
    // The scheduler looks at the id alone, so an id from another node stops that node's timer.
    scheduler().remove(id);
}

int Node::runAction(Action action) {
    // The function needs its own id, known only after scheduling. It is shared and filled in
    // below, before the first call, because adding a timer never runs it.
    const auto id = std::make_shared<int>();
    *id = scheduleEachFrame([this, id, action = std::move(action), elapsed = 0.0F](float seconds) mutable {
        constexpr float kSlack = 1e-4F;
        elapsed += seconds;
        // The slack absorbs rounding in the summed frame times. It also ends an action of zero
        // seconds in its first frame, before the division below.
        const bool over = elapsed + kSlack >= action.seconds();
        // Stopping only marks the timer until the frame's sweep, so this function and its captures
        // survive the last step.
        if (over) unschedule(*id);
        action.apply(*this, over ? 1 : elapsed / action.seconds());
    });
    return *id;
}

void Node::render(Canvas& canvas, const Transform& parentToPixels, float parentOpacity) const {
    if (!m_visible || m_opacity == 0) return;
    const Transform toPixels = parentToPixels.after(toParent());
    const float opacity = parentOpacity * static_cast<float>(m_opacity) / 255;
    const Rect outerClip = canvas.clip();
    // Intersecting means a nested clip can only narrow the outer one; the outer clip is put back
    // below for the siblings.
    if (m_clips) canvas.setClip(outerClip.intersection(toPixels.apply(Rect{0, 0, m_size.width, m_size.height})));
    draw(canvas, toPixels, opacity);
    for (const Ptr& child : m_children) child->render(canvas, toPixels, opacity);
    if (m_clips) canvas.setClip(outerClip);
}

}  // namespace platform
