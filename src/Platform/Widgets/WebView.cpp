/*
 * Fetches a page, has it read into blocks and lays these out as labels from the view's top
 * downward, in the content that ScrollView moves. The last entry of the history is the page to
 * show, and its address is the base for the links on it. Layout collects the links' areas, which
 * then serve both taps and focus stops. The count of fetches ties replies and stops to their page,
 * so late ones do nothing.
 */
#include "Platform/Widgets/WebView.h"

#include <algorithm>

#include "Platform/Net/Http.h"
#include "Platform/Scene/Font.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Layer.h"
#include "Platform/Strings.h"
#include "Platform/Widgets/Html.h"

namespace platform {
namespace {

constexpr Color kTextColor{40, 40, 40, 255};
constexpr Color kHeadingColor{120, 28, 20, 255};
constexpr Color kLinkColor{20, 80, 170, 255};

// In ems.
constexpr float kMargin = 1.2F;
constexpr float kWidestColumn = 36;
constexpr float kIndent = 1.4F;
constexpr float kLineHeight = 1.55F;
constexpr int kMostIndents = 4;

float scaleOf(const HtmlBlock& block) {
    // Headings 1, 2 and 3 give 1.55, 1.3 and 1.05; from 4 on the floor of 1 holds.
    return block.heading == 0 ? 1 : std::max(1.8F - 0.25F * static_cast<float>(block.heading), 1.0F);
}

/// The part of one run that lies on one line.
struct Piece {
    std::u32string text;
    const HtmlBlock::Run* run;
    int line;
    float x;
};

/// Breaks a block's runs into lines of that many ems. Places are in ems too.
std::vector<Piece> flow(const HtmlBlock& block, float lineEms) {
    std::u32string text;
    // Holds the run of each code point in the joined text. The resize below fills just the places
    // that the latest run added.
    std::vector<const HtmlBlock::Run*> runOf;
    for (const HtmlBlock::Run& run : block.runs) {
        text += toCodePoints(run.text);
        runOf.resize(text.size(), &run);
    }
    std::vector<Piece> pieces;
    std::size_t next = 0;
    int line = 0;
    for (const std::u32string& characters : breakLines(text, lineEms)) {
        float x = 0;
        for (const char32_t character : characters) {
            // The index runs on across lines, so it fits only while breakLines hands back all the
            // characters in their order.
            const HtmlBlock::Run* run = runOf[next++];
            // A label has one colour and one place, so a change of run or of line starts a new
            // piece.
            if (pieces.empty() || pieces.back().run != run || pieces.back().line != line)
                pieces.push_back({{}, run, line, x});
            pieces.back().text += character;
            x += glyphAdvance(character);
        }
        ++line;
    }
    return pieces;
}

}  // namespace

WebView::WebView(Size size, float fontSize) : ScrollView(size), m_fontSize(fontSize) {}

void WebView::loadUrl(const std::string& url) {
    // Asked before the history is touched, so a refused page leaves everything as it was.
    if (onShouldStartLoading && !onShouldStartLoading(*this, url)) return;
    // Kept for goBack, which drops the last entry and fetches the one before it with this offset.
    if (!m_history.empty()) m_history.back().offset = offset();
    m_history.push_back({url});
    fetch();
}

void WebView::goBack() {
    if (!canGoBack()) return;
    m_history.pop_back();
    fetch();
}

void WebView::fetch() {
    // The old page stays on screen until the reply comes, but its links no longer answer.
    m_links.clear();
    const Visit visit = m_history.back();
    // The reply may come after the view is gone or another fetch has begun. If two pages are asked
    // for in a row, the first reply carries turn 1, finds the count at 2 and is dropped.
    sendHttp({resolveWebAddress("", visit.url)}, [this, alive = weak_from_this(), visit,
                                                  turn = ++m_fetches](const HttpReply& reply) {
        const Ptr held = alive.lock();
        if (!held || turn != m_fetches) return;
        show(reply.ok ? readHtml(reply.body) : std::vector<HtmlBlock>{{.runs = {{"页面无法打开：" + reply.error}}}});
        // Must follow show, which sets the overflow that the offset is clamped to.
        scrollTo(visit.offset);
        if (const Callback& report = reply.ok ? onDidFinishLoading : onDidFailLoading) report(*this, visit.url);
    });
}

void WebView::show(const std::vector<HtmlBlock>& blocks) {
    content().removeAllChildren();
    float top = size().height;
    for (const HtmlBlock& block : blocks) {
        const float gap = block.heading != 0 ? 0.9F : block.depth > 0 ? 0.25F : 0.5F;
        top = addBlock(block, top - gap * m_fontSize);
    }
    // If the last block ends at -200 and the margin is 24, the overflow is 224. A short page gives
    // a negative number, which setOverflow turns into 0.
    setOverflow(kMargin * m_fontSize - top);
}

float WebView::addBlock(const HtmlBlock& block, float top) {
    const float em = m_fontSize * scaleOf(block);
    // Centres a column of limited width. With a font size of 20, a view 1000 wide gets margins of
    // 140, while one 600 wide falls back to 24.
    const float margin = std::max(kMargin * m_fontSize, (size().width - kWidestColumn * m_fontSize) / 2);
    const float left = margin + kIndent * m_fontSize * static_cast<float>(std::min(block.depth, kMostIndents));
    const auto write = [&](const std::string& text, Color color, Vec2 anchor, float x, int line) {
        const auto label = content().add<Label>(text, em, color);
        label->setAnchor(anchor);
        label->setPosition({x, top - (static_cast<float>(line) + 0.5F) * kLineHeight * em});
        return label->boundingBox();
    };
    // Anchored by its right edge, so the marker hangs in the indent and the text beside it stays
    // aligned.
    if (!block.marker.empty()) write(block.marker + " ", kTextColor, {1, 0.5F}, left, 0);

    int lines = 0;
    // flow counts in ems of this block, so the width is divided by the heading's own size.
    for (const Piece& piece : flow(block, (size().width - margin - left) / em)) {
        const std::string target =
            piece.run->target.empty() ? "" : resolveWebAddress(m_history.back().url, piece.run->target);
        const Color color = !target.empty() ? kLinkColor : block.heading != 0 ? kHeadingColor : kTextColor;
        const Rect area = write(fromCodePoints(piece.text), color, {0, 0.5F}, left + piece.x * em, piece.line);
        // Pieces come in order of their lines, so the last one leaves the number of lines. A block
        // without pieces takes no height.
        lines = piece.line + 1;
        if (target.empty()) continue;
        content().add<ColorLayer>(color, Size{area.width, em / 16})->setPosition({area.x, area.y});
        // The area is in the content's coordinates, as is the point that onTap gets, so scrolling
        // does not upset it.
        m_links.push_back({area, target});
    }
    return top - static_cast<float>(lines) * kLineHeight * em;
}

std::vector<FocusStop> WebView::linkStops() {
    std::vector<FocusStop> stops;
    // The stops carry the count of their own fetch. After another fetch it differs, and they
    // answer with nothing instead of reaching into the new page's links.
    const auto areaOf = [this, page = m_fetches](std::size_t index) -> std::optional<Rect> {
        if (page != m_fetches || index >= m_links.size()) return std::nullopt;
        return content().toScene().apply(m_links[index].area);
    };
    for (std::size_t index = 0; index < m_links.size(); ++index) {
        stops.push_back({
            .area = [this, areaOf, index]() -> std::optional<Rect> {
                const std::optional<Rect> area = areaOf(index);
                // A link out of sight has no area yet stays available, so the focus can still move
                // to it and onFocus can scroll it in.
                return area && isInSight(*area) ? area : std::nullopt;
            },
            .isAvailable = [areaOf, index] { return areaOf(index).has_value(); },
            .press =
                [this, areaOf, index](bool down) {
                    // Follows the link on release. The target is copied because loading clears
                    // m_links, where it is kept.
                    if (!down && areaOf(index)) loadUrl(std::string(m_links[index].target));
                },
            .onFocus =
                [this, areaOf, index](bool arrived) {
                    // With room for the frame about it.
                    const float margin = m_fontSize / 2 * toScene().scale.y;
                    if (const std::optional<Rect> area = arrived ? areaOf(index) : std::nullopt)
                        reveal({area->x, area->y - margin, area->width, area->height + 2 * margin});
                },
        });
    }
    return stops;
}

void WebView::onTap(Vec2 point) {
    const auto link = std::ranges::find_if(m_links, [point](const Link& each) { return each.area.contains(point); });
    if (link != m_links.end()) loadUrl(std::string(link->target));
}

}  // namespace platform
