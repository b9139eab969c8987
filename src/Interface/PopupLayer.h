#pragma once

#include <string>

#include "Platform/Scene/Layer.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/FocusRing.h"
#include "Platform/Widgets/WebView.h"

/// The help page: a web page over the whole window, with a back and a close button.
class PopupLayer : public platform::ColorLayer {
public:
    explicit PopupLayer(const std::string& url);

    /// Every page may load; the stop with the focus is remembered, for the way back.
    bool onWebViewShouldStartLoading(platform::WebView& view, const std::string& url);
    /// Once the keys have been used here, the focus goes to the link that was followed from the page, when coming
    /// back to it, or else to the first link in sight.
    void onWebViewDidFinishLoading(platform::WebView& view, const std::string& url);
    /// The view shows the reason itself, and the way back stays open.
    void onWebViewDidFailLoading(platform::WebView& view, const std::string& url) {
        onWebViewDidFinishLoading(view, url);
    }

    /// Escape closes the page and the left arrow goes back. Tab goes round the buttons and the links, Up and Down go
    /// to the next link in sight or else scroll, and Enter follows the link with the focus.
    bool onKey(const platform::KeyEvent& event) override;

private:
    /// The back and the close button, and then the links of the page.
    std::vector<platform::FocusStop> focusStops();
    void moveAlongPage(int direction);
    /// The next link in sight after the stop `from` in that direction; none when there is none.
    int nextLinkInSight(int from, int direction) const;
    void goBack();

    std::shared_ptr<platform::WebView> m_webView;
    std::shared_ptr<platform::Button> m_backButton;
    std::shared_ptr<platform::Button> m_closeButton;
    std::shared_ptr<platform::FocusRing> m_focusRing = std::make_shared<platform::FocusRing>();
    /// For each page of the web view's history, the stop that led to it from the page before.
    std::vector<int> m_followedFrom;
    /// Where the focus goes when the page that is loading has come.
    int m_focusToCome = platform::FocusRing::kNone;
};
