#include "Platform/Scene/Scheduler.h"

#include <algorithm>
#include <utility>

namespace platform {

int Scheduler::add(Node& owner, Node::TimerFunction function, Timing timing) {
    m_timers.push_back({m_nextId, &owner, std::move(function), timing, timing.firstDelay});
    return m_nextId++;
}

void Scheduler::remove(int id) {
    for (Timer& timer : m_timers)
        if (timer.id == id) timer.owner = nullptr;
}

void Scheduler::removeAllOf(const Node& owner) {
    for (Timer& timer : m_timers)
        if (timer.owner == &owner) timer.owner = nullptr;
}

int Scheduler::count() const {
    return static_cast<int>(std::ranges::count_if(m_timers, [](const Timer& timer) { return timer.owner != nullptr; }));
}

void Scheduler::runFrame(float seconds) {
    const int firstNewId = m_nextId;
    for (Timer& timer : m_timers) {
        if (timer.id >= firstNewId) break;
        if (timer.owner != nullptr && timer.owner->isRunning()) advance(timer, seconds);
    }
    sweep();
}

void Scheduler::advance(Timer& timer, float seconds) {
    // Thirty frames of 1/30 s must make a second, although neither is exact in binary.
    constexpr double kSlack = 1e-5;
    timer.untilDue -= seconds;
    if (timer.untilDue > kSlack) return;

    const float interval = timer.timing.interval;
    timer.untilDue = std::max(timer.untilDue + interval, 0.0);
    const Node::Ptr keepAlive = timer.owner->shared_from_this();
    if (timer.timing.once) timer.owner = nullptr;
    timer.function(interval > 0 ? interval : seconds);
}

void Scheduler::sweep() {
    // A function may own nodes whose destructors come back here, so they die only once the list is whole again.
    std::list<Timer> stopped;
    for (auto timer = m_timers.begin(); timer != m_timers.end();) {
        const auto current = timer++;
        if (current->owner == nullptr) stopped.splice(stopped.end(), m_timers, current);
    }
}

}  // namespace platform
