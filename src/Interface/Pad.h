#pragma once

#include <optional>

#include "Platform/Scene/Geometry.h"
#include "Platform/Scene/InputEvents.h"

/// The ten keys of the pad, by `PadKey`: what they are called, where they stand and what presses them.
namespace pad {

const char* labelOf(int key);
/// The name of the keyboard's key that presses it.
const char* shortcutOf(int key);
/// Its place in the scene: under the screen, or in landscape at the two lower corners.
platform::Rect placeOf(int key);
/// The pad's key that a key of the keyboard presses, if any.
std::optional<int> keyPressedBy(platform::KeyCode code);

}  // namespace pad
