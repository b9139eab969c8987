#pragma once

#include <string>

namespace platform {

/// Shows a notice over the scene for a few seconds, in place of any earlier one. It takes no touches.
void presentToast(const std::string& text);

}  // namespace platform
