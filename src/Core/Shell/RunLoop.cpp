#include "Core/Shell/RunLoop.h"

#include <map>
#include <memory>
#include <set>

#include "Core/Screen/Video.h"
#include "Core/Shell/Vesk.h"

namespace {

constexpr int kFirstReuseId = 12000;
constexpr int kReuseIdCount = 128;
constexpr int kFirstAutomaticId = 16300;

struct Entry {
    /// Shared, so that a callback outlives its own removal until it returns.
    std::shared_ptr<RunLoop::Callback> function;
    float interval = 0;
    float accumulated = 0;
};

std::map<int, Entry> g_callbacks;
std::set<int> g_reuseIdsOut;
int g_nextAutomaticId = kFirstAutomaticId;

void call(const Entry& entry, float value) {
    const auto held = entry.function;
    (*held)(value);
}

void advance(Entry& entry, float dt) {
    // Frame times that add up to the interval on paper may fall short of it in their last bits.
    constexpr float kSlack = 1e-4F;
    if (entry.interval <= 0) return call(entry, dt);
    entry.accumulated += dt;
    if (entry.accumulated + kSlack < entry.interval) return;
    entry.accumulated -= entry.interval;
    call(entry, entry.interval);
}

}  // namespace

void RunLoop::RunEngineClock(float dt) {
    Vesk::WFT = dt;
    for (auto entry = g_callbacks.begin(); entry != g_callbacks.end();) {
        const auto following = std::next(entry);
        const bool isLast = following == g_callbacks.end();
        const int nextId = isLast ? 0 : following->first;
        advance(entry->second, dt);
        entry = isLast ? g_callbacks.end() : g_callbacks.lower_bound(nextId);
    }
    Video::VideoVisit();
}

int RunLoop::AddRunLoopCallBack(Callback fn) {
    return fn ? AddRunLoopCallBack(std::move(fn), g_nextAutomaticId++) : -1;
}

int RunLoop::AddRunLoopCallBack(Callback fn, int id) {
    return AddRunLoopCallBack(std::move(fn), id, 0.0F, false);
}

int RunLoop::AddRunLoopCallBack(Callback fn, int id, float interval, bool runNow) {
    if (!fn) return -1;
    const Entry entry{std::make_shared<Callback>(std::move(fn)), interval};
    g_callbacks.emplace(id, entry);
    if (runNow) call(entry, 0);
    return id;
}

bool RunLoop::RemoveCallBack(int id) {
    g_reuseIdsOut.erase(id);
    const auto removed = g_callbacks.extract(id);
    if (removed) call(removed.mapped(), -1);
    return !removed.empty();
}

bool RunLoop::runCallBack(int id) {
    const auto entry = g_callbacks.find(id);
    if (entry == g_callbacks.end()) return false;
    call(entry->second, Vesk::FRAME_TIME / 1000.0F);
    return true;
}

bool RunLoop::hasCallBack(int id) {
    return g_callbacks.contains(id);
}

int RunLoop::count() {
    return static_cast<int>(g_callbacks.size());
}

int RunLoop::GetReuseId() {
    for (int id = kFirstReuseId; id < kFirstReuseId + kReuseIdCount; ++id)
        if (g_reuseIdsOut.insert(id).second) return id;
    return -1;
}
