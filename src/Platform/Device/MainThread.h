#pragma once

#include <functional>

// How other threads hand work to the thread that runs the game.
namespace platform {

/// Queues `task` for the next runPostedTasks(). Safe on any thread.
void postToMainThread(std::function<void()> task);

/// Runs the tasks queued so far, in order; those they post wait for the next call. True if there were any.
bool runPostedTasks();

/// Sets what is called, on the posting thread, after each post, so that a sleeping main loop wakes. May be empty.
void setWakeUp(std::function<void()> wakeUp);

}  // namespace platform
