#pragma once

#include <list>

#include "Platform/Scene/Node.h"

namespace platform {

/// The timers of all nodes, run in the order they were started.
class Scheduler {
public:
    struct Timing {
        float interval = 0;  ///< 0 is every frame.
        float firstDelay = 0;
        bool once = false;
    };

    /// A timer added during a frame first runs in the next one.
    int add(Node& owner, Node::TimerFunction function, Timing timing);
    void remove(int id);
    void removeAllOf(const Node& owner);
    void runFrame(float seconds);
    /// How many timers wait; for leak checks.
    int count() const;

private:
    struct Timer {
        int id;
        Node* owner;  ///< Null once the timer is stopped; it is swept away after the frame.
        Node::TimerFunction function;
        Timing timing;
        double untilDue;
    };

    static void advance(Timer& timer, float seconds);
    void sweep();

    std::list<Timer> m_timers;
    int m_nextId = 1;
};

}  // namespace platform
