/*
 * Checks how the HTML reader turns a page into blocks of readable text, and how a link is resolved
 * against the page that holds it. The blocks are written out as a small outline, so that headings,
 * list depth, markers and links can be compared as one string.
 */
#include "Platform/Widgets/Html.h"

#include <gtest/gtest.h>

#include "Platform/Net/Http.h"

namespace {

/// A block a line: a "#" for each level of a heading, a ">" for each list round it, and links as [text](target).
std::string outline(std::string_view html) {
    std::string text;
    for (const platform::HtmlBlock& block : platform::readHtml(html)) {
        text += std::string(block.heading, '#') + std::string(block.depth, '>') + block.marker;
        for (const auto& run : block.runs)
            text += run.target.empty() ? run.text : "[" + run.text + "](" + run.target + ")";
        text += '\n';
    }
    return text;
}

TEST(HtmlTest, KeepsTheReadableText) {
    // The second case runs spaces and line ends together and starts a line at the break. The third
    // leaves list items unclosed, and the outer numbering must go on at 2 after the inner list.
    const std::pair<const char*, const char*> cases[] = {
        {"<title>t</title><style>p{}</style><h2>拜师</h2><script>x</script>", "##拜师\n"},
        {"<p> a\n  <b>b</b> &lt;<a href=x.html>c</a>!<br>d<p>e", "a b <[c](x.html)!\nd\ne\n"},
        {"<ol><li>a<ul><li>b</ul><li><p>c</ol>d", ">1.a\n>>•b\n>2.c\nd\n"},
        {"", ""},
    };
    for (const auto& [html, expected] : cases) EXPECT_EQ(outline(html), expected);

    // Thirty thousand unclosed elements must neither exhaust the stack nor lose the text before
    // them; what lies at the bottom is given up.
    std::string abyss = "top";
    for (int i = 0; i < 30000; ++i) abyss += "<i>";
    EXPECT_EQ(outline(abyss + "bottom"), "top\n");
}

TEST(HtmlTest, LinksLeadOnlyToTheWeb) {
    const std::pair<const char*, const char*> cases[] = {
        {"b.html", "http://host/help/b.html"},
        {"../time", "http://host/time"},
        {"https://other/", "https://other/"},
        {"file:///etc/passwd", ""},
        {"ftp://host/x", ""},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(platform::resolveWebAddress("http://host/help/a.html", link), expected);
}

}  // namespace
