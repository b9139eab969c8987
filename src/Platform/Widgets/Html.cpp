/*
 * Parses a page with Gumbo and flattens its tree into a list of text blocks. Reader walks the tree
 * depth first: a Context passed down by value tells each text its heading, list and link, while
 * the one open block, m_block, gathers runs across elements. Block elements close it before and
 * after their content; inline ones let it run on.
 */
#include "Platform/Widgets/Html.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kLongestPage = 96 << 10;
// Bounds the recursion of visit() and visitElement(); elements nested deeper are left out with all
// they hold.
constexpr int kDeepest = 64;

constexpr std::array kUnread{GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE};
constexpr std::array kBlocks{GUMBO_TAG_P,  GUMBO_TAG_DIV, GUMBO_TAG_BR,  GUMBO_TAG_HR,         GUMBO_TAG_UL,
                             GUMBO_TAG_OL, GUMBO_TAG_LI,  GUMBO_TAG_TR,  GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_SECTION,
                             GUMBO_TAG_DT, GUMBO_TAG_DD,  GUMBO_TAG_PRE, GUMBO_TAG_NAV};

bool isAmong(std::span<const GumboTag> tags, GumboTag tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

/// What an element hands down to those inside it.
struct Context {
    int nesting = 0;
    int heading = 0;
    int depth = 0;
    std::string target;
    /// The count of the ordered list whose items these are; null in any other.
    int* items = nullptr;
};

class Reader {
public:
    std::vector<HtmlBlock> read(const GumboNode& root) {
        visit(root, {});
        // Text after the last block element is still in the open block and would be lost without
        // this.
        endBlock();
        return std::move(m_blocks);
    }

private:
    void visit(const GumboNode& node, const Context& context) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) addText(node.v.text.text, context);
        if (node.type == GUMBO_NODE_ELEMENT && context.nesting < kDeepest && !isAmong(kUnread, node.v.element.tag))
            visitElement(node.v.element, context);
    }

    // The context is a copy, so changes reach the children but not the siblings. Only the item
    // count is shared, by a pointer to the local variable of the enclosing list's call, which
    // outlasts the visits to its items.
    void visitElement(const GumboElement& element, Context context) {
        const GumboTag tag = element.tag;
        const bool isHeading = tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6;
        const bool isBlock = isHeading || isAmong(kBlocks, tag);
        if (isBlock) endBlock();

        int items = 0;
        ++context.nesting;
        if (isHeading) context.heading = tag - GUMBO_TAG_H1 + 1;
        if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
            ++context.depth;
            context.items = tag == GUMBO_TAG_OL ? &items : nullptr;
        }
        // Set after endBlock(), which may have replaced m_block. In an item that opens with a
        // paragraph the marker waits, since endBlock() leaves a block without runs alone; a second
        // paragraph there gets none.
        if (tag == GUMBO_TAG_LI)
            m_block.marker = context.items != nullptr ? std::to_string(++*context.items) + "." : "•";
        const GumboAttribute* href = tag == GUMBO_TAG_A ? gumbo_get_attribute(&element.attributes, "href") : nullptr;
        if (href != nullptr) context.target = href->value;

        for (void* child : std::span(element.children.data, element.children.length))
            visit(*static_cast<const GumboNode*>(child), context);
        if (isBlock) endBlock();
        // An item without text would otherwise pass its marker on to the next block.
        if (tag == GUMBO_TAG_LI) m_block.marker.clear();
        // Cells are no blocks, so a row stays together with a blank between its cells.
        if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) m_blankOwed = true;
    }

    // Going by bytes is sound for UTF-8, where these blanks never occur inside a longer character.
    // A blank is only owed until more text comes, so it vanishes at either end of a block. It
    // joins the run before: "one" and a linked "two" become "one " and "two", and the link does
    // not start with a blank.
    void addText(std::string_view text, const Context& context) {
        for (const char byte : text) {
            if (std::string_view(" \t\n\f\r").find(byte) != std::string_view::npos) {
                m_blankOwed = true;
                continue;
            }
            std::vector<HtmlBlock::Run>& runs = m_block.runs;
            if (std::exchange(m_blankOwed, false) && !runs.empty()) runs.back().text += ' ';
            if (runs.empty() || runs.back().target != context.target) runs.push_back({"", context.target});
            runs.back().text += byte;
            m_block.heading = context.heading;
            m_block.depth = context.depth;
        }
    }

    void endBlock() {
        if (!m_block.runs.empty()) m_blocks.push_back(std::exchange(m_block, {}));
    }

    std::vector<HtmlBlock> m_blocks;
    HtmlBlock m_block;
    bool m_blankOwed = false;
};

// The default options suit the release, since the parse changes only max_errors and so uses the
// same allocator.
void destroy(GumboOutput* output) {
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

}  // namespace

std::vector<HtmlBlock> readHtml(std::string_view html) {
    // Each error that the library kept would hold a copy of all the tags open at the time.
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    // Gumbo's tree points into the text it parsed, so this copy is declared before the output and
    // outlives it.
    const std::string page(html.substr(0, kLongestPage));
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&options, page.data(), page.size()), destroy);
    return Reader().read(*output->root);
}

}  // namespace platform
