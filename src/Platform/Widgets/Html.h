#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A heading, a paragraph or a list's item.
struct HtmlBlock {
    /// A stretch of text, which is a link when it has a target.
    struct Run {
        std::string text;
        std::string target;

        bool operator==(const Run&) const = default;
    };

    /// 1-6 for a heading, otherwise 0.
    int heading = 0;
    /// How many lists it lies in.
    int depth = 0;
    /// What stands before an item, such as "•" or "2.".
    std::string marker;
    std::vector<Run> runs;
};

/// The readable text of a page, with its white space collapsed. Any bytes will do; the far end of an absurdly long or
/// deep page is left out.
std::vector<HtmlBlock> readHtml(std::string_view html);

}  // namespace platform
