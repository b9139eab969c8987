#pragma once

#include <functional>

#include "Core/Shell/Keys.h"

/// The stack of key responders. Keys go to the top one alone; `Key::kRefresh` goes to all, bottom to top.
class LREventListener {
public:
    /// Receives key bits, or a negative value once it has left the stack. It may pop itself while it runs.
    using Responder = std::function<void(int)>;

    /// Pushes `fn` without calling it and returns its id; 0 for an empty function. With a `step`, every tap
    /// arrives but a held key only once in that many seconds.
    static int PushEventResponder(Responder fn, float step = 0);
    /// The same under the caller's id.
    static int PushEventResponderWithID(Responder fn, int id, float step = 0);
    /// The same for the keys in `mask` only; that goes for the refresh too.
    static int PushEventResponderAndMask(Responder fn, int mask, float step = 0);
    /// Opens a screen: pushes `fn`, then calls it with `Key::kFirstDraw`. Returns its id.
    static int PushAndDraw(Responder fn, int mask = Key::kAny, float step = 0);

    /// Pops the top responder, unless it is the only one, and then calls it with -1.
    static bool PopEventResponder();
    /// Pops the top responder even when it is the only one.
    static bool FocusPopEventResponder();
    /// Pops until `id` is on top or one responder is left; false for an id below 1.
    static bool PopEventResponderToId(int id);
    /// Pops up to and including `id`, but never the last responder; false for an id below 1.
    static bool PopEventResponderContainToId(int id);

    /// Delivers `key`, which stands for `value` seconds of holding.
    static void KeyTirgger(int key, float value = Key::kTapSeconds);
    /// Switches the delivery of every key but the refresh.
    static void setEnable(bool enable);
    static bool isEnabled();
    /// Lets only the keys in `mask` through to the top responder; the refresh is not affected.
    static void setKeyMask(int mask);

    /// The id on top; 0 on an empty stack.
    static int curEventResponderId();
    /// Whether the map has the keys.
    static bool isTopEvnetResponder();
    /// How many responders the stack holds.
    static int depth();
};
