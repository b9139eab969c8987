#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// A small font of the printable ASCII characters that the program draws itself, for where no font file can be
/// opened. Each glyph is five pixels wide and eight high, the last row below the baseline for the tails of g, j, p, q
/// and y; a cell leaves a pixel between glyphs and two between lines.
inline constexpr int kBuiltInGlyphWidth = 5;
inline constexpr int kBuiltInGlyphHeight = 8;
inline constexpr int kBuiltInCellWidth = 6;
inline constexpr int kBuiltInCellHeight = 10;

/// The rows of a glyph from the top, each with its leftmost pixel in the highest of the five low bits.
using BuiltInGlyph = std::array<std::uint8_t, kBuiltInGlyphHeight>;

/// Whether the font has a glyph for the character.
bool hasBuiltInGlyph(char32_t character);
/// The glyph of a printable ASCII character; that of '?' for any other.
const BuiltInGlyph& builtInGlyph(char32_t character);

}  // namespace platform
