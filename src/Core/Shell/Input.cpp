/*
 * Looks a pad code up in a nine-entry table and passes on the key bit at the same position, so the
 * table and `kBits` must keep one order.
 */
#include "Core/Shell/Input.h"

#include <algorithm>

#include "Core/Shell/LREventListener.h"

void Input::InitInput() {
    Running = true;
    inputstatus = 0;
    VeskDefaultKey();
}

void Input::VeskDefaultKey() {
    KEY_CODE_KB = {PadKey::kUp,        PadKey::kDown,    PadKey::kLeft,   PadKey::kRight, PadKey::kFastLeft,
                   PadKey::kFastRight, PadKey::kConfirm, PadKey::kCancel, PadKey::kFly};
}

void Input::VeskProcessKey(int code, float value) {
    constexpr std::array kBits{Key::kUp,        Key::kDown,    Key::kLeft,   Key::kRight, Key::kFastLeft,
                               Key::kFastRight, Key::kConfirm, Key::kCancel, Key::kFly};
    const auto* found = std::ranges::find(KEY_CODE_KB, code);
    // With the default table, code 2 is found at index 0 and gives `Key::kUp`.
    if (found != KEY_CODE_KB.end()) inputstatus = kBits.at(found - KEY_CODE_KB.begin());
    LREventListener::KeyTirgger(inputstatus, value);
}
