#include "Platform/Widgets/MessagePanel.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/BuiltInFont.h"
#include "Platform/Scene/Font.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Shape.h"
#include "Platform/Strings.h"

namespace platform {
namespace {

constexpr float kFontSize = 16;
/// Smaller than this, a Chinese character cannot be read.
constexpr float kSmallestFontSize = 9;
/// The built-in font is drawn in whole screen pixels for each of its own: two where there is room, else one.
constexpr float kBuiltInScale = 2;
/// Wider lines are hard to follow from one to the next.
constexpr float kWidestText = 560;
constexpr float kMargin = 20;
constexpr float kGap = 16;
constexpr Size kButton{96, 32};
constexpr Color kButtonFace{214, 214, 208, 255};
constexpr Color kButtonEdge{120, 120, 116, 255};

/// A face at one size: a font size in points, or for the built-in font the screen pixels across one of its own.
struct Lettering {
    MessageFace face;
    float size;

    bool builtIn() const { return face == MessageFace::kBuiltIn; }
    float lineHeight() const { return builtIn() ? kBuiltInCellHeight * size : kLinePitch * size; }

    float width(std::u32string_view line) const {
        if (!builtIn()) return textWidth(line, size);
        return line.empty() ? 0 : (static_cast<float>(line.size()) * kBuiltInCellWidth - 1) * size;
    }

    std::vector<std::u32string> wrap(std::u32string_view text, float room) const {
        if (!builtIn()) return breakLines(text, room / size);
        // The last cell of a line needs no gap after it.
        const float cells = std::floor((room + size) / (kBuiltInCellWidth * size));
        return breakLines(text, std::max(cells, 1.0F), [](char32_t) { return 1.0F; });
    }

    /// The lines as a node whose top-left corner is its anchor.
    Node::Ptr draw(const std::vector<std::u32string>& lines) const {
        Node::Ptr node;
        if (builtIn()) {
            node = builtInText(lines);
        } else {
            std::u32string text;
            for (const std::u32string& line : lines) text += (text.empty() ? U"" : U"\n") + line;
            node = std::make_shared<Label>(fromCodePoints(text), size);
        }
        node->setAnchor({0, 1});
        return node;
    }

private:
    /// Each row of pixels that a glyph lights, as one rectangle.
    Node::Ptr builtInText(const std::vector<std::u32string>& lines) const {
        auto shape = std::make_shared<Shape>();
        float widest = 0;
        for (const std::u32string& line : lines) widest = std::max(widest, width(line));
        const float height = static_cast<float>(lines.size()) * lineHeight();
        shape->setSize({widest, height});
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const float top = height - static_cast<float>(row) * lineHeight();
            for (std::size_t column = 0; column < lines[row].size(); ++column) {
                const BuiltInGlyph& glyph = builtInGlyph(lines[row][column]);
                const float left = static_cast<float>(column) * kBuiltInCellWidth * size;
                for (int y = 0; y < kBuiltInGlyphHeight; ++y) {
                    for (int x = 0; x < kBuiltInGlyphWidth;) {
                        const auto lit = [&](int at) { return (glyph[y] >> (kBuiltInGlyphWidth - 1 - at) & 1) != 0; };
                        if (!lit(x)) {
                            ++x;
                            continue;
                        }
                        const int start = x;
                        while (x < kBuiltInGlyphWidth && lit(x)) ++x;
                        shape->fillRect(
                            {left + static_cast<float>(start) * size, top - static_cast<float>(y + 1) * size,
                             static_cast<float>(x - start) * size, size},
                            kBlack);
                    }
                }
            }
        }
        return shape;
    }
};

/// The text with what the face cannot draw put as a question mark; the built-in font writes "…" as three dots.
std::u32string drawable(std::string_view text, MessageFace face) {
    std::u32string shown;
    for (const char32_t character : toCodePoints(text)) {
        if (face == MessageFace::kBuiltIn) {
            if (character == U'…')
                shown += U"...";
            else
                shown += character == U'\n' || hasBuiltInGlyph(character) ? character : U'?';
        } else {
            shown += character <= U' ' || hasGlyph(character) ? character : U'?';
        }
    }
    return shown;
}

struct Layout {
    Lettering lettering;
    std::vector<std::u32string> lines;

    Size text() const {
        float widest = 0;
        for (const std::u32string& line : lines) widest = std::max(widest, lettering.width(line));
        return {widest, static_cast<float>(lines.size()) * lettering.lineHeight()};
    }
    Size panel() const {
        const Size used = text();
        return {std::max(used.width, kButton.width) + 2 * kMargin, used.height + kGap + kButton.height + 2 * kMargin};
    }
};

Layout layOutText(std::u32string_view text, Lettering lettering, Size room) {
    const float width = std::clamp(room.width - 2 * kMargin, lettering.size, kWidestText);
    return {lettering, lettering.wrap(text, width)};
}

/// The largest size at which the text fits the room's height, no smaller than the face allows.
Layout shrunkToFit(std::u32string_view text, MessageFace face, Size room) {
    const bool builtIn = face == MessageFace::kBuiltIn;
    Layout layout = layOutText(text, {face, builtIn ? kBuiltInScale : kFontSize}, room);
    if (builtIn) return layout.panel().height > room.height ? layOutText(text, {face, 1}, room) : layout;
    // A smaller font takes fewer lines as well as lower ones, so one step down by the share of the height is enough
    // more often than not; a second pass catches the rest.
    for (int pass = 0; pass < 2 && layout.panel().height > room.height; ++pass) {
        const float share = room.height / layout.panel().height;
        layout = layOutText(text, {face, std::max(kSmallestFontSize, layout.lettering.size * share)}, room);
    }
    return layout;
}

/// Keeps the lines that fit the room's height, the last of them ending in an ellipsis to tell that more was cut.
void dropLinesBelow(Layout& layout, Size room, MessageFace face) {
    const float free = room.height - (kGap + kButton.height + 2 * kMargin);
    const auto fitting = static_cast<std::size_t>(std::max(1.0F, std::floor(free / layout.lettering.lineHeight())));
    if (layout.lines.size() <= fitting) return;
    layout.lines.resize(fitting);
    const std::u32string ellipsis = face == MessageFace::kBuiltIn ? U"..." : U"…";
    std::u32string& last = layout.lines.back();
    last.resize(last.size() > ellipsis.size() ? last.size() - ellipsis.size() : 0);
    last += ellipsis;
}

Layout fittedText(const FatalMessage& message, Language language, MessageFace face, Size room) {
    const auto attempt = [&](std::size_t longestName) {
        return shrunkToFit(drawable(message.in(language, longestName), face), face, room);
    };
    const auto fits = [&](const Layout& layout) { return layout.panel().height <= room.height; };
    Layout layout = attempt(FatalMessage::kWhole);
    if (fits(layout)) return layout;
    // The longest names that still let it fit, found by halving.
    constexpr std::size_t kShortestName = 9;
    std::size_t fitting = kShortestName;
    std::size_t tooLong = message.longestName();
    if (tooLong <= fitting) {
        dropLinesBelow(layout, room, face);
        return layout;
    }
    Layout best = attempt(fitting);
    while (tooLong - fitting > 1 && fits(best)) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        Layout tried = attempt(middle);
        if (fits(tried)) {
            fitting = middle;
            best = std::move(tried);
        } else {
            tooLong = middle;
        }
    }
    dropLinesBelow(best, room, face);
    return best;
}

std::shared_ptr<Shape> buttonShape(const Rect& place) {
    constexpr float kEdge = 1;
    auto shape = std::make_shared<Shape>();
    shape->fillRect(place, kButtonEdge);
    shape->fillRect({place.x + kEdge, place.y + kEdge, place.width - 2 * kEdge, place.height - 2 * kEdge}, kButtonFace);
    return shape;
}

}  // namespace

MessagePanel layOutMessage(const FatalMessage& message, Language language, MessageFace face, Size room) {
    if (face == MessageFace::kBuiltIn) language = Language::kEnglish;
    const Layout layout = fittedText(message, language, face, room);
    const Size panel = layout.panel();
    auto root = std::make_shared<Node>();
    root->setSize(panel);
    auto paper = std::make_shared<Shape>();
    paper->fillRect({0, 0, panel.width, panel.height}, kMessagePaper);
    root->addChild(paper);

    const Rect button{(panel.width - kButton.width) / 2, kMargin, kButton.width, kButton.height};
    root->addChild(buttonShape(button));
    const Lettering captionLettering{face, face == MessageFace::kBuiltIn ? kBuiltInScale : kFontSize};
    const std::u32string captionText = drawable(wordsOf(FatalText::kClose, language), face);
    const Node::Ptr caption = captionLettering.draw({captionText});
    caption->setAnchor({0.5F, 0.5F});
    caption->setPosition(button.centre());
    root->addChild(caption);

    const Node::Ptr text = layout.lettering.draw(layout.lines);
    text->setPosition({kMargin, panel.height - kMargin});
    root->addChild(text);
    return {root, button};
}

}  // namespace platform
