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

bool fits(const Layout& layout, Size room) {
    return layout.panel().height <= room.height;
}

/// The layout for the largest value from `least` up to but not including `most` that fits the room, found by halving,
/// since a larger value never takes less room; that for `least` when none does.
template <typename LayOut>
Layout largestFitting(std::size_t least, std::size_t most, const LayOut& layOut, Size room) {
    Layout best = layOut(least);
    while (most - least > 1 && fits(best, room)) {
        const std::size_t middle = least + (most - least) / 2;
        Layout tried = layOut(middle);
        if (fits(tried, room)) {
            least = middle;
            best = std::move(tried);
        } else {
            most = middle;
        }
    }
    return best;
}

/// The largest size at which the text fits the room's height, no smaller than the face allows.
Layout shrunkToFit(std::u32string_view text, MessageFace face, Size room) {
    if (face == MessageFace::kBuiltIn) {
        Layout layout = layOutText(text, {face, kBuiltInScale}, room);
        return fits(layout, room) ? layout : layOutText(text, {face, 1}, room);
    }
    Layout layout = layOutText(text, {face, kFontSize}, room);
    if (fits(layout, room)) return layout;
    // In steps of half a point from the smallest size.
    constexpr float kStep = 0.5F;
    const auto steps = static_cast<std::size_t>((kFontSize - kSmallestFontSize) / kStep);
    return largestFitting(
        0, steps,
        [&](std::size_t step) {
            return layOutText(text, {face, kSmallestFontSize + static_cast<float>(step) * kStep}, room);
        },
        room);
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
    Layout layout = attempt(FatalMessage::kWhole);
    if (fits(layout, room)) return layout;
    // Shorter than this, a name says too little to be worth its room.
    constexpr std::size_t kShortestName = 9;
    if (message.longestName() > kShortestName)
        layout = largestFitting(kShortestName, message.longestName(), attempt, room);
    dropLinesBelow(layout, room, face);
    return layout;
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
