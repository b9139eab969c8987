#include "Interface/PopupLayer.h"

#include <functional>

#include "Interface/UIDefine.h"

PopupLayer::PopupLayer(const std::string& url) : ColorLayer(platform::kWhite) {
    setTouchEnabled(true);
    const float unit = Dz::si()->unit();
    const float width = size().width;
    const float barBottom = size().height - 56 * unit;
    const auto addButton = [&](const char* title, float x, std::function<void()> onClick) {
        auto button = add<platform::Button>(title, 17 * unit, platform::Size{70 * unit, 46 * unit},
                                            platform::Button::Skin{"menubg.png", "menubg-sel.png", {14, 14, 1, 1}});
        button->setPosition({x, barBottom + 28 * unit});
        button->onClick = std::move(onClick);
        return button;
    };
    add<platform::Label>("帮助", 26 * unit, platform::Color{0, 0, 0, 210})
        ->setPosition({width / 2, size().height - 22 * unit});
    add<ColorLayer>(platform::Color{0, 0, 0, 40}, platform::Size{width, unit})->setPosition({0, barBottom});
    addButton("关闭", width - 75 * unit, [this] { removeFromParent(); });
    m_backButton = addButton("返回", 75 * unit, [this] { m_webView->goBack(); });
    m_backButton->setEnabled(false);

    m_webView = add<platform::WebView>(platform::Size{width, barBottom}, 24 * unit);
    m_webView->onShouldStartLoading = std::bind_front(&PopupLayer::onWebViewShouldStartLoading, this);
    m_webView->onDidFinishLoading = std::bind_front(&PopupLayer::onWebViewDidFinishLoading, this);
    m_webView->onDidFailLoading = std::bind_front(&PopupLayer::onWebViewDidFailLoading, this);
    m_webView->loadUrl(url);
}

void PopupLayer::onWebViewDidFinishLoading(platform::WebView& view, const std::string& /*url*/) {
    m_backButton->setEnabled(view.canGoBack());
}

bool PopupLayer::onKey(const platform::KeyEvent& event) {
    if (event.pressed && event.code == platform::KeyCode::Left) m_webView->goBack();
    if (event.pressed && event.code == platform::KeyCode::Escape) removeFromParent();
    return true;
}
