#include "Core/Toolkit/PendingCall.h"

#include <utility>

#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"

void PendingCall::schedule(float seconds, std::function<void()> call) {
    cancel();
    m_timer = Vesk::VeskDelay(seconds, [this, call = std::move(call)](int) {
        // The id is free again, and may be another timer's by the time of a cancel.
        m_timer = -1;
        call();
    });
}

void PendingCall::cancel() {
    if (m_timer >= 0) RunLoop::RemoveCallBack(std::exchange(m_timer, -1));
}
