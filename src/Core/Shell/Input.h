#pragma once

#include <array>

#include "Core/Shell/Keys.h"

/// Turns the pad's key codes into key bits for the responder stack.
class Input {
public:
    enum class KeyEvent { kPressed, kReleased };

    /// The code of each key, in the order up, down, left, right, fast left, fast right, confirm, cancel, fly.
    static inline std::array<int, 9> KEY_CODE_KB{};
    /// The key bits sent last; some screens poll or clear it.
    static inline int inputstatus = 0;
    /// Key handling is on.
    static inline bool Running = false;

    /// Switches key handling on, with the default key table.
    static void InitInput();
    /// Restores the default key table.
    static void VeskDefaultKey();
    /// Delivers the bits of the `PadKey` `code`, held for `value` seconds; an unknown code repeats the last bits.
    static void VeskProcessKey(int code, float value);

    /// Keys are pushed by the pad, so there is nothing to take in or to pump.
    static void onKey(int /*code*/, KeyEvent /*event*/) {}
    static void ProcessMsg() {}
};
