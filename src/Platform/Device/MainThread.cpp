#include "Platform/Device/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queuedTasks;
std::function<void()> wakeMainLoop;

}  // namespace

void postToMainThread(std::function<void()> task) {
    const std::scoped_lock lock(queueMutex);
    queuedTasks.push_back(std::move(task));
    if (wakeMainLoop) wakeMainLoop();
}

bool runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(queueMutex);
        tasks.swap(queuedTasks);
    }
    for (const auto& task : tasks) task();
    return !tasks.empty();
}

void setWakeUp(std::function<void()> wakeUp) {
    const std::scoped_lock lock(queueMutex);
    wakeMainLoop = std::move(wakeUp);
}

}  // namespace platform
