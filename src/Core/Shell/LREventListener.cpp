/*
 * Keeps the responders in a vector whose back is the top of the stack. An ordinary key must pass
 * the enable switch and the global mask, then the top entry's own mask and repeat step, before its
 * function runs. A pop takes the entry off first and calls it afterwards, so a closing responder
 * already sees the stack without itself.
 */
#include "Core/Shell/LREventListener.h"

#include <memory>
#include <vector>

#include "Core/Shell/Vesk.h"

namespace {

/// The first automatic id.
constexpr int baseSysIndex = 3999;
/// A key that stands for more seconds than this is a tap.
constexpr float kLongestHold = 100;

struct Entry {
    int id;
    /// Shared, so that a responder outlives its own pop until it returns.
    std::shared_ptr<LREventListener::Responder> function;
    int mask;
    float step;
    float held = 0;
};

std::vector<Entry> g_stack;
int curSysIndex = baseSysIndex;
bool keyEnable = true;
int canRespondKeys = Key::kAny;

int push(LREventListener::Responder fn, int id, int mask, float step) {
    if (!fn) return 0;
    g_stack.push_back({id, std::make_shared<LREventListener::Responder>(std::move(fn)), mask, step});
    return id;
}

void call(const Entry& entry, int key) {
    // `entry` may lie inside `g_stack`, which a push or pop during the call can move or shrink, so
    // nothing may read it once the function has started.
    const auto held = entry.function;
    (*held)(key);
}

void deliver(Entry& entry, int key, float seconds) {
    if ((key & entry.mask) == 0) return;
    if (entry.step > 0) {
        entry.held += seconds;
        // With a step of 0.5, two deliveries of 0.3 seconds give 0.3, which waits, then 0.6, which
        // calls and carries 0.1 over. A tap resets the sum instead, or its surplus would let later
        // held keys straight through.
        if (entry.held <= entry.step) return;
        entry.held = seconds > kLongestHold ? 0 : entry.held - entry.step;
    }
    call(entry, key);
}

}  // namespace

int LREventListener::PushEventResponder(Responder fn, float step) {
    return PushEventResponderAndMask(std::move(fn), Key::kAny, step);
}

int LREventListener::PushEventResponderWithID(Responder fn, int id, float step) {
    return push(std::move(fn), id, Key::kAny, step);
}

int LREventListener::PushEventResponderAndMask(Responder fn, int mask, float step) {
    // Testing here as well keeps an empty function from using up an id.
    return fn ? push(std::move(fn), curSysIndex++, mask, step) : 0;
}

int LREventListener::PushAndDraw(Responder fn, int mask, float step) {
    const int id = PushEventResponderAndMask(std::move(fn), mask, step);
    if (id != 0) call(g_stack.back(), Key::kFirstDraw);
    return id;
}

bool LREventListener::PopEventResponder() {
    return depth() > 1 && FocusPopEventResponder();
}

bool LREventListener::FocusPopEventResponder() {
    if (g_stack.empty()) return false;
    const Entry top = std::move(g_stack.back());
    g_stack.pop_back();
    call(top, Key::kRemoved);
    return true;
}

bool LREventListener::PopEventResponderToId(int id) {
    if (id < 1) return false;
    while (curEventResponderId() != id && PopEventResponder()) continue;
    return true;
}

bool LREventListener::PopEventResponderContainToId(int id) {
    if (!PopEventResponderToId(id)) return false;
    // If `id` was not found, one responder is left by now and this pop refuses to remove it.
    PopEventResponder();
    return true;
}

void LREventListener::KeyTirgger(int key, float value) {
    if (key == Key::kRefresh) {
        // By index: a responder may push or pop while it redraws.
        for (int i = 0; i < depth(); ++i) deliver(g_stack[i], key, value);
    } else if (keyEnable && (key & canRespondKeys) != 0 && !g_stack.empty()) {
        deliver(g_stack.back(), key, value);
    }
}

void LREventListener::setEnable(bool enable) {
    keyEnable = enable;
}

bool LREventListener::isEnabled() {
    return keyEnable;
}

void LREventListener::setKeyMask(int mask) {
    canRespondKeys = mask;
}

int LREventListener::curEventResponderId() {
    return g_stack.empty() ? 0 : g_stack.back().id;
}

bool LREventListener::isTopEvnetResponder() {
    return !g_stack.empty() && curEventResponderId() == Vesk::mainLRLisionId;
}

int LREventListener::depth() {
    return static_cast<int>(g_stack.size());
}
