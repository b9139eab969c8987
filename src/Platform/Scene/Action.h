#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Platform/Scene/Geometry.h"

namespace platform {

class Node;

/// A change of a node over time, played by `Node::runAction`. Each copy plays on its own.
class Action {
public:
    /// Brings the node to where it belongs at `progress`, which runs from 0 to exactly 1.
    using Step = std::function<void(Node& node, float progress)>;

    Action(float seconds, Step step) : m_seconds(seconds), m_step(std::move(step)) {}

    float seconds() const { return m_seconds; }
    void apply(Node& node, float progress) { m_step(node, progress); }

private:
    float m_seconds;
    Step m_step;
};

namespace actions {

Action moveTo(float seconds, Vec2 position);
Action fadeTo(float seconds, int opacity);
Action scaleTo(float seconds, Vec2 scale);
/// Does nothing for a while.
Action pause(float seconds);
/// Calls a function, which may be empty.
Action call(std::function<void()> function);
Action removeSelf();
/// All at once, lasting as long as the longest.
Action together(std::vector<Action> parts);
Action sequence(std::vector<Action> parts);
/// Overshoots the goal a little and settles back on it.
Action easeBackOut(Action inner);

}  // namespace actions
}  // namespace platform
