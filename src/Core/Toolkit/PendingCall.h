#pragma once

#include <functional>

/// A screen's one delayed call, which the screen takes back when it closes.
class PendingCall {
public:
    /// Replaces the call that is waiting, if any. This object must stay where it is until it is made or cancelled.
    void schedule(float seconds, std::function<void()> call);
    void cancel();

private:
    int m_timer = -1;
};
