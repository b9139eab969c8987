#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/Geometry.h"

namespace drive {

/// A line of text on the screen.
struct ShownLine {
    std::u32string text;
    /// The middle of each character, in the scene's coordinates.
    std::vector<platform::Vec2> centres;
};

/// The lines that the running scene draws, in the order it draws them, without those that are wholly cut off or
/// painted over.
std::vector<ShownLine> readScreen();

}  // namespace drive
