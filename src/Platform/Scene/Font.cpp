#include "Platform/Scene/Font.h"

#include <algorithm>

#include "Platform/Strings.h"

namespace platform {

float textWidth(std::u32string_view text, float fontSize) {
    float widest = 0;
    float ems = 0;
    for (const char32_t character : text) {
        ems = character == U'\n' ? 0 : ems + glyphAdvance(character);
        widest = std::max(widest, ems);
    }
    return widest * fontSize;
}

float textWidth(std::string_view text, float fontSize) {
    return textWidth(toCodePoints(text), fontSize);
}

}  // namespace platform
