#pragma once

#include "Platform/Sdl/Handles.h"

namespace platform {

/// Hands an event of the mouse, a touch screen or the keyboard to the scene; any other event is ignored.
void routeInput(const SDL_Event& event, SDL_Window& window);

/// Switches the input method on while a text field has the focus, and off otherwise.
void syncTextInput(SDL_Window& window);

}  // namespace platform
