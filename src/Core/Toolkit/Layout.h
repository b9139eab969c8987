#pragma once

/// Measures shared by all text screens, in logical pixels.
namespace UI {
constexpr int TITLE_X = 6;
constexpr int SYSTEM_MENU_Y = 2;
constexpr int CURSOR_W = 6;
constexpr int CURSOR_H = 9;
constexpr int CURSOR_BOX_W = 6;
constexpr int CURSOR_CIRCLE_R = 3;
}  // namespace UI
