#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Widgets/FocusRing.h"
#include "Platform/Widgets/ScrollView.h"

namespace platform {

struct HtmlBlock;

/// Shows the headings, paragraphs, lists and links of http and https pages. It runs no script and loads nothing else.
class WebView : public ScrollView {
public:
    using Callback = std::function<void(WebView& view, const std::string& url)>;

    WebView(Size size, float fontSize);

    /// Fetches a page and shows it, or why it cannot. Not for use inside the view's own constructor.
    void loadUrl(const std::string& url);
    bool canGoBack() const { return m_history.size() > 1; }
    /// Returns to the previous page, at the place where it was left.
    void goBack();
    /// A stop for each link of the page in its order, in sight only while all of it is; the focus scrolls to it, and a
    /// press follows it. They lapse when another page comes.
    std::vector<FocusStop> linkStops();

    /// The keys are its owner's, who knows the rest of the stops.
    bool onKey(const KeyEvent& /*event*/) override { return false; }

    // Each may be empty.

    /// False keeps a page from being loaded.
    std::function<bool(WebView& view, const std::string& url)> onShouldStartLoading;
    Callback onDidFinishLoading;
    Callback onDidFailLoading;

protected:
    void onTap(Vec2 point) override;

private:
    struct Visit {
        std::string url;
        float offset = 0;
    };
    struct Link {
        Rect area;
        std::string target;
    };

    void fetch();
    void show(const std::vector<HtmlBlock>& blocks);
    /// Lays a block out from `top` downward and answers its bottom.
    float addBlock(const HtmlBlock& block, float top);

    float m_fontSize;
    /// The last is the present page.
    std::vector<Visit> m_history;
    std::vector<Link> m_links;
    /// Counts the fetches, so that only the latest is shown.
    int m_fetches = 0;
};

}  // namespace platform
