#include "Platform/Scene/Action.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Platform/Scene/Node.h"

namespace platform::actions {
namespace {

Vec2 blend(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

int blend(int from, int to, float progress) {
    return static_cast<int>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), progress)));
}

/// Brings one property from whatever it is when the action starts to `goal`.
template <typename T>
Action tween(float seconds, T (Node::*get)() const, void (Node::*set)(T), T goal) {
    return {seconds, [=, start = std::optional<T>()](Node& node, float progress) mutable {
                if (!start) start = (node.*get)();
                (node.*set)(blend(*start, goal, progress));
            }};
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::position, &Node::setPosition, position);
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity, &Node::setOpacity, opacity);
}

Action scaleTo(float seconds, Vec2 scale) {
    return tween<Vec2>(seconds, &Node::scale, &Node::setScale, scale);
}

Action pause(float seconds) {
    return {seconds, [](Node&, float) {}};
}

Action call(std::function<void()> function) {
    return {0, [function = std::move(function)](Node&, float) mutable {
                if (const auto once = std::exchange(function, nullptr)) once();
            }};
}

Action removeSelf() {
    return {0, [](Node& node, float) { node.removeFromParent(); }};
}

Action together(std::vector<Action> parts) {
    float total = 0;
    for (const Action& part : parts) total = std::max(total, part.seconds());
    return {total, [total, parts = std::move(parts)](Node& node, float progress) mutable {
                const float elapsed = progress * total;
                for (Action& part : parts) part.apply(node, elapsed < part.seconds() ? elapsed / part.seconds() : 1);
            }};
}

Action sequence(std::vector<Action> parts) {
    float total = 0;
    for (const Action& part : parts) total += part.seconds();
    auto step = [total, parts = std::move(parts), current = std::size_t{0}, start = 0.0F](Node& node,
                                                                                          float progress) mutable {
        for (; current < parts.size(); ++current) {
            Action& part = parts[current];
            const float elapsed = std::max(progress * total - start, 0.0F);
            if (progress < 1 && elapsed < part.seconds()) {
                part.apply(node, elapsed / part.seconds());
                return;
            }
            part.apply(node, 1);
            start += part.seconds();
        }
    };
    return {total, std::move(step)};
}

Action easeBackOut(Action inner) {
    const float seconds = inner.seconds();
    return {seconds, [inner = std::move(inner)](Node& node, float progress) mutable {
                constexpr float kOvershoot = 1.7F;
                const float left = 1 - progress;
                inner.apply(node, 1 + left * left * (kOvershoot - (kOvershoot + 1) * left));
            }};
}

}  // namespace platform::actions
