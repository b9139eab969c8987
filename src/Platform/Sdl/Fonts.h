#pragma once

#include "Platform/Scene/Texture.h"

namespace platform {

/// Glyphs come in sizes of whole quarter pixels.
inline constexpr int kEmStepsPerPixel = 4;

/// A character in white.
struct GlyphImage {
    TexturePtr ink;  ///< Null for a blank.
    int left = 0;    ///< From the pen to the picture's left edge.
    int top = 0;     ///< From the baseline down to the picture's top edge, so mostly negative.
};

/// Draws a character with an em that many quarter pixels wide and high.
GlyphImage renderGlyph(char32_t character, int emStepsAcross, int emStepsDown);

/// Whether the machine has a font for Chinese text.
bool hasChineseFont();

}  // namespace platform
