#pragma once

#include <algorithm>
#include <ranges>
#include <string>

#include "Core/Screen/Video.h"
#include "Platform/Strings.h"
#include "drive/Driver.h"
#include "drive/ScreenReader.h"

/// How far a text on the screen reaches from side to side, in the scene's coordinates.
struct Extent {
    float left;
    float right;
};

/// The extent of `text` in the topmost visible line that holds it, or of that whole line. A character is taken to be
/// as wide as the step from its centre to its neighbour's, so the line needs two characters at least.
inline Extent extentOf(const std::string& text, bool wholeLine = false) {
    const std::u32string wanted = platform::toCodePoints(text);
    for (const drive::ShownLine& line : drive::readScreen() | std::views::reverse) {
        const std::size_t found = line.text.find(wanted);
        if (found == std::u32string::npos || wanted.empty() || line.centres.size() < 2) continue;
        const std::size_t first = wholeLine ? 0 : found;
        const std::size_t last = wholeLine ? line.centres.size() - 1 : found + wanted.size() - 1;
        const auto step = [&](std::size_t i) {
            const std::size_t other = i + 1 < line.centres.size() ? i + 1 : i - 1;
            return std::abs(line.centres[other].x - line.centres[i].x);
        };
        return {line.centres[first].x - step(first) / 2, line.centres[last].x + step(last) / 2};
    }
    throw drive::Failure("no line holds " + text);
}

/// The middle of `text` in the topmost line that holds it, in the logical pixels of the emulated screen.
inline platform::Vec2 logicalCentreOf(const drive::Driver& driver, const std::string& text) {
    const platform::Vec2 origin = Video::toHolder(0, 0);
    const platform::Vec2 step = Video::toHolder(1, 1) - origin;
    const platform::Vec2 shown = driver.locate(text) - origin;
    return {shown.x / step.x, shown.y / step.y};
}
