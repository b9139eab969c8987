#pragma once

#include <string>

#include "Platform/Scene/Layer.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/WebView.h"

/// The help page: a web page over the whole window, with a back and a close button.
class PopupLayer : public platform::ColorLayer {
public:
    explicit PopupLayer(const std::string& url);

    bool onWebViewShouldStartLoading(platform::WebView& /*view*/, const std::string& /*url*/) { return true; }
    void onWebViewDidFinishLoading(platform::WebView& view, const std::string& url);
    /// The view shows the reason itself, and the way back stays open.
    void onWebViewDidFailLoading(platform::WebView& view, const std::string& url) {
        onWebViewDidFinishLoading(view, url);
    }

    /// Escape closes the page, and the left arrow goes back.
    bool onKey(const platform::KeyEvent& event) override;

private:
    std::shared_ptr<platform::WebView> m_webView;
    std::shared_ptr<platform::Button> m_backButton;
};
