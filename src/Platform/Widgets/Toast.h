#pragma once

#include <string>

namespace platform {

/// How long a notice stays unless the player acts first.
inline constexpr float kToastSeconds = 3;

/// Shows a notice over the scene for that long, or until the next key or touch, in place of any earlier one. It takes
/// no touches itself.
void presentToast(const std::string& text, float seconds = kToastSeconds);

}  // namespace platform
