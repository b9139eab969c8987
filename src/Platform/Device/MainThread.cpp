#include "Platform/Device/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_tasks;
std::function<void()> g_wakeUp;

}  // namespace

void postToMainThread(std::function<void()> task) {
    const std::scoped_lock lock(g_mutex);
    g_tasks.push_back(std::move(task));
    if (g_wakeUp) g_wakeUp();
}

bool runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(g_mutex);
        tasks.swap(g_tasks);
    }
    for (const auto& task : tasks) task();
    return !tasks.empty();
}

void setWakeUp(std::function<void()> wakeUp) {
    const std::scoped_lock lock(g_mutex);
    g_wakeUp = std::move(wakeUp);
}

}  // namespace platform
