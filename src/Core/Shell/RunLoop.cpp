#include "Core/Shell/RunLoop.h"

#include <map>
#include <memory>
#include <set>

#include "Core/Screen/Video.h"
#include "Core/Shell/Vesk.h"

namespace {

/// The first of the reusable ids, and of the automatic ones.
constexpr int reuseIndexBase = 12000;
constexpr int noIndexBase = 16300;
constexpr int kReuseIdCount = 128;

struct Entry {
    /// Shared, so that a callback outlives its own removal until it returns.
    std::shared_ptr<RunLoop::Callback> function;
    float interval = 0;
    /// The seconds gathered towards the next call.
    float curTicks = 0;
};

std::map<int, Entry> callbacks;
/// Those that are handed out.
std::set<int> reuseIds;
int curIndexBase = noIndexBase;

void call(const Entry& entry, float value) {
    const auto held = entry.function;
    (*held)(value);
}

void advance(Entry& entry, float dt) {
    // Frame times that add up to the interval on paper may fall short of it in their last bits.
    constexpr float kSlack = 1e-4F;
    if (entry.interval <= 0) return call(entry, dt);
    entry.curTicks += dt;
    if (entry.curTicks + kSlack < entry.interval) return;
    entry.curTicks -= entry.interval;
    call(entry, entry.interval);
}

}  // namespace

void RunLoop::RunEngineClock(float dt) {
    Vesk::WFT = dt;
    for (auto entry = callbacks.begin(); entry != callbacks.end();) {
        const auto following = std::next(entry);
        const bool isLast = following == callbacks.end();
        const int nextId = isLast ? 0 : following->first;
        advance(entry->second, dt);
        entry = isLast ? callbacks.end() : callbacks.lower_bound(nextId);
    }
    Video::VideoVisit();
}

int RunLoop::AddRunLoopCallBack(Callback fn) {
    return fn ? AddRunLoopCallBack(std::move(fn), curIndexBase++) : -1;
}

int RunLoop::AddRunLoopCallBack(Callback fn, int id) {
    return AddRunLoopCallBack(std::move(fn), id, 0.0F, false);
}

int RunLoop::AddRunLoopCallBack(Callback fn, int id, float interval, bool runNow) {
    if (!fn) return -1;
    const Entry entry{std::make_shared<Callback>(std::move(fn)), interval};
    callbacks.emplace(id, entry);
    if (runNow) call(entry, 0);
    return id;
}

bool RunLoop::RemoveCallBack(int id) {
    reuseIds.erase(id);
    const auto removed = callbacks.extract(id);
    if (removed) call(removed.mapped(), -1);
    return !removed.empty();
}

bool RunLoop::runCallBack(int id) {
    const auto entry = callbacks.find(id);
    if (entry == callbacks.end()) return false;
    call(entry->second, Vesk::FRAME_TIME / 1000.0F);
    return true;
}

bool RunLoop::hasCallBack(int id) {
    return callbacks.contains(id);
}

int RunLoop::count() {
    return static_cast<int>(callbacks.size());
}

int RunLoop::GetReuseId() {
    for (int id = reuseIndexBase; id < reuseIndexBase + kReuseIdCount; ++id)
        if (reuseIds.insert(id).second) return id;
    return -1;
}
