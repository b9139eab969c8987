#include "Platform/Scene/Label.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Font.h"
#include "Platform/Strings.h"

namespace platform {
namespace {

/// Whether a line may end between the two: not inside a Latin word, and not so as to strand a punctuation mark.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosers = U"，。、；：！？）」』】》”’…,.;:!?)]〕〉· ";
    constexpr std::u32string_view kOpeners = U"（「『【《“‘([〔〈";
    const auto inWord = [](char32_t character) { return character > U' ' && character < 0x7F; };
    return !(inWord(before) && inWord(after)) && kClosers.find(after) == std::u32string_view::npos &&
           kOpeners.find(before) == std::u32string_view::npos;
}

/// How many characters of a paragraph go on its first line; at least one.
std::size_t fittingLength(std::u32string_view paragraph, float maxEms, float (*advance)(char32_t)) {
    constexpr float kSlack = 1e-3F;
    float ems = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        ems += advance(paragraph[i]);
        if (i > 0 && ems > maxEms + kSlack) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

float shareLeftOfLine(TextAlign alignment) {
    if (alignment == TextAlign::Left) return 0;
    return alignment == TextAlign::Centre ? 0.5F : 1;
}

}  // namespace

std::vector<std::u32string> breakLines(std::u32string_view text, float maxEms) {
    return breakLines(text, maxEms, glyphAdvance);
}

std::vector<std::u32string> breakLines(std::u32string_view text, float maxEms, float (*advance)(char32_t)) {
    std::vector<std::u32string> lines;
    while (true) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const std::size_t length = maxEms > 0 ? fittingLength(paragraph, maxEms, advance) : paragraph.size();
        lines.emplace_back(text.substr(0, length));
        if (length == text.size()) return lines;
        text.remove_prefix(length == paragraph.size() ? length + 1 : length);
    }
}

Label::Label(std::string text, float fontSize, Color color)
    : m_text(std::move(text)), m_fontSize(fontSize), m_color(color) {
    setAnchor({0.5F, 0.5F});
    layOut();
}

void Label::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void Label::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
    m_fixedWidth = false;
    layOut();
}

void Label::setFixedWidth(float width) {
    m_maxLineWidth = width;
    m_fixedWidth = width > 0;
    layOut();
}

void Label::layOut() {
    m_lines = breakLines(toCodePoints(m_text), m_fontSize > 0 ? m_maxLineWidth / m_fontSize : 0);
    float width = 0;
    for (const std::u32string& line : m_lines) width = std::max(width, textWidth(line, m_fontSize));
    setSize({m_fixedWidth ? m_maxLineWidth : width, static_cast<float>(m_lines.size()) * kLinePitch * m_fontSize});
    invalidate();
}

void Label::draw(Canvas& canvas, const Transform& toPixels, float opacity) const {
    const Size em{m_fontSize * std::abs(toPixels.scale.x), m_fontSize * std::abs(toPixels.scale.y)};
    float baseline = size().height - kLineAscent * m_fontSize;
    for (const std::u32string& line : m_lines) {
        const float left = (size().width - textWidth(line, m_fontSize)) * shareLeftOfLine(m_alignment);
        if (!line.empty()) canvas.drawText(line, toPixels.apply(Vec2{left, baseline}), em, m_color.faded(opacity));
        baseline -= kLinePitch * m_fontSize;
    }
}

}  // namespace platform
