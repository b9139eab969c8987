#include <algorithm>

#include "Core/Screen/Video.h"
#include "Platform/Scene/Font.h"
#include "Platform/Strings.h"

float Video::VideoDrawString(const std::string& text, float x, float y, float size, float width) {
    float right = 0;
    for (const std::string& line : SplitString(text, static_cast<int>(width), size)) {
        right = std::max(right, DrawFittedText(line, x + 1, y, size, width - 1));
        y += static_cast<int>(size + 1);
    }
    return right;
}

float Video::VideoDrawStringSingleLine(const std::string& text, float x, float y, Font font) {
    const int size = font == Font::kLarge ? largeFnt : font == Font::kMini ? miniFnt : smallFnt;
    return VideoDrawStringSingleLine(text, x, y, font == Font::kSmallInverse ? Ink::kBackground : Ink::kForeground,
                                     size, Align::kLeft);
}

float Video::VideoDrawStringSingleLine(const std::string& text, float x, float y, std::uint32_t color, float size,
                                       Align align) {
    if (color > Ink::kForeground) colorBrush.color = colorOf(color);
    Paint& brush = color == Ink::kBackground ? bgBrush : color == Ink::kForeground ? fgBrush : colorBrush;
    brush.textSize = size;
    return brush.drawText(text, x, y, align);
}

float Video::DrawFittedText(const std::string& text, float x, float y, float size, float room, std::uint32_t color,
                            Align align) {
    const float width = platform::textWidth(text, size);
    const float fitted = width > room ? size * room / width : size;
    return VideoDrawStringSingleLine(text, x, y + (size - fitted) * platform::kLinePitch / 2, color, fitted, align);
}

float Video::DrawCutText(const std::string& text, float x, float y, float size, float room) {
    int count = platform::characterCount(text);
    while (count > 0 && platform::textWidth(platform::firstCharacters(text, count), size) > room) --count;
    return DrawText(platform::firstCharacters(text, count), x, y, size);
}

void Video::VideoDrawStringVertLine(const std::string& text, float x, float y, bool foreground, float size,
                                    Align align) {
    Paint& brush = foreground ? fgBrush : bgBrush;
    brush.textSize = size;
    brush.drawVertText(text, x, y, align);
}

namespace {

/// Marks that close what stands before them. A reader takes a line that begins with one for a misprint.
bool closesWhatPrecedes(char32_t character) {
    static constexpr std::u32string_view kClosingMarks = U"，。、；：？！…」』）》〉】〕”’,.;:?!)]";
    return kClosingMarks.find(character) != std::u32string_view::npos;
}

/// Marks that open what follows them. A line that ends with one leaves it hanging.
bool opensWhatFollows(char32_t character) {
    static constexpr std::u32string_view kOpeningMarks = U"「『（《〈【〔“‘([";
    return kOpeningMarks.find(character) != std::u32string_view::npos;
}

/// Moves a break back past the closing marks that would begin the next line, so that each stays with the character
/// it follows, and past the opening marks that would end this one, so that each goes down with what it opens; a
/// line keeps at least its first character.
std::size_t breakBeforeMarks(std::u32string_view all, std::size_t start, std::size_t next) {
    while (next > start + 1 && (closesWhatPrecedes(all[next]) || opensWhatFollows(all[next - 1]))) --next;
    return next;
}

}  // namespace

std::vector<std::string> Video::SplitString(const std::string& text, int maxWidth, float size) {
    const std::u32string characters = platform::toCodePoints(text);
    const std::u32string_view all = characters;
    std::vector<std::string> lines;
    std::size_t start = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back(platform::fromCodePoints(all.substr(start, end - start)));
        start = next;
    };
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i] == U'\n') {
            endLine(i, i + 1);
        } else if (i > start && platform::textWidth(all.substr(start, i - start), size) >= maxWidth) {
            const std::size_t next = breakBeforeMarks(all, start, i - 1);
            endLine(next, next);
        }
    }
    endLine(all.size(), all.size());
    return lines;
}

std::string Video::ToVertString(const std::string& text) {
    if (!platform::isValidUtf8(text)) return {};
    std::u32string column;
    for (const char32_t character : platform::toCodePoints(text)) column += {character, U'\n'};
    return platform::fromCodePoints(column);
}
