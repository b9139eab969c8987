#pragma once

#include <string>
#include <string_view>

namespace platform {

/// From one line of text to the next, in ems, whatever the font's own metrics.
inline constexpr float kLinePitch = 1.2F;
/// From the top of a line to its baseline, in ems.
inline constexpr float kLineAscent = 0.93F;

/// The unhinted advance of a character in ems: exactly 1 for a Chinese one or a tab, 0 for other controls.
float glyphAdvance(char32_t character);

/// Whether the system font or its fallback has a glyph for the character.
bool hasGlyph(char32_t character);

/// The width of a text's widest line at a font size.
float textWidth(std::u32string_view text, float fontSize);
float textWidth(std::string_view text, float fontSize);

}  // namespace platform
