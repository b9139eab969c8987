/*
 * Shows a web page under a title bar and keeps the keyboard's focus in step with the pages as they
 * load. Each load that starts pushes the focused stop on `m_followedFrom`; going back pops it into
 * `m_focusToCome`, and the end of the load spends it. The focus ring joins the scene with the
 * first key press, and until then loading a page sets no focus.
 */
#include "Interface/PopupLayer.h"

#include <functional>
#include <utility>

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
    m_closeButton = addButton("关闭", width - 75 * unit, [this] { removeFromParent(); });
    m_backButton = addButton("返回", 75 * unit, [this] { goBack(); });
    // There is nothing to go back to until a load ends and `canGoBack` says otherwise.
    m_backButton->setEnabled(false);

    m_webView = add<platform::WebView>(platform::Size{width, barBottom}, 24 * unit);
    m_webView->onShouldStartLoading = std::bind_front(&PopupLayer::onWebViewShouldStartLoading, this);
    m_webView->onDidFinishLoading = std::bind_front(&PopupLayer::onWebViewDidFinishLoading, this);
    m_webView->onDidFailLoading = std::bind_front(&PopupLayer::onWebViewDidFailLoading, this);
    // The handlers must be set before this, since the first load also goes through them.
    m_webView->loadUrl(url);
}

namespace {

// These must match the order in which `focusStops` lists the stops.
enum StopIndex { kBack, kClose, kFirstLink };

// The stop refers to the button and does not own it, so it must not outlive it.
platform::FocusStop buttonStop(platform::Button& button) {
    return {
        .area = [&button]() -> std::optional<platform::Rect> {
            return button.parent()->toScene().apply(button.boundingBox());
        },
        .isAvailable = [&button] { return button.isTouchEnabled(); },
        .press = [&button](bool down) { button.press(down); },
    };
}

}  // namespace

bool PopupLayer::onWebViewShouldStartLoading(platform::WebView& /*view*/, const std::string& /*url*/) {
    m_followedFrom.push_back(m_focusRing->current());
    m_focusToCome = platform::FocusRing::kNone;
    return true;
}

void PopupLayer::onWebViewDidFinishLoading(platform::WebView& view, const std::string& /*url*/) {
    m_backButton->setEnabled(view.canGoBack());
    // The links it was on are gone.
    m_focusRing->setStops(focusStops());
    // Taken and cleared in one step, so that a later load does not use the same stop again.
    const int followed = std::exchange(m_focusToCome, platform::FocusRing::kNone);
    // Until a key is pressed here, the frame is not shown, and the first arrow is to find the first link.
    if (m_focusRing->parent() == nullptr) return m_focusRing->moveTo(platform::FocusRing::kNone);
    // The stop is an index from an earlier visit, so it is used only if it is a link and in sight
    // now.
    const bool inSight = followed >= kFirstLink && m_focusRing->isShown(followed);
    m_focusRing->moveTo(inSight ? followed : nextLinkInSight(kFirstLink - 1, 1));
}

void PopupLayer::goBack() {
    // The left arrow also comes here, whatever the state of the back button, and `back` needs a
    // stop to be there.
    if (!m_webView->canGoBack()) return;
    m_focusToCome = m_followedFrom.back();
    m_followedFrom.pop_back();
    m_webView->goBack();
}

std::vector<platform::FocusStop> PopupLayer::focusStops() {
    std::vector<platform::FocusStop> stops{buttonStop(*m_backButton), buttonStop(*m_closeButton)};
    const std::vector<platform::FocusStop> links = m_webView->linkStops();
    stops.insert(stops.end(), links.begin(), links.end());
    return stops;
}

// `from` itself is not looked at, so it may lie just outside the links at either end.
int PopupLayer::nextLinkInSight(int from, int direction) const {
    for (int index = from + direction; index >= kFirstLink && index < m_focusRing->stopCount(); index += direction)
        if (m_focusRing->isShown(index)) return index;
    return platform::FocusRing::kNone;
}

void PopupLayer::moveAlongPage(int direction) {
    const int current = m_focusRing->current();
    // With three links at stops 2 to 4 and the focus on no link, Down starts from 1 and tries 2
    // first, while Up starts from 5 and tries 4 first.
    const int from = current >= kFirstLink ? current : direction > 0 ? kFirstLink - 1 : m_focusRing->stopCount();
    const int next = nextLinkInSight(from, direction);
    if (next != platform::FocusRing::kNone) return m_focusRing->moveTo(next);
    m_webView->scrollStep(direction);
}

bool PopupLayer::onKey(const platform::KeyEvent& event) {
    using platform::KeyCode;
    // This gives the ring the parent that `onWebViewDidFinishLoading` looks for.
    if (event.pressed) addChild(m_focusRing);
    m_focusRing->setStops(focusStops());
    // A release goes to the ring alone, so Escape and the arrows act once, on the press.
    if (!event.pressed) {
        m_focusRing->handle(event);
    } else if (event.code == KeyCode::Escape) {
        removeFromParent();
    } else if (event.code == KeyCode::Left) {
        goBack();
    } else if (event.code == KeyCode::Up || event.code == KeyCode::Down) {
        moveAlongPage(event.code == KeyCode::Down ? 1 : -1);
    } else {
        m_focusRing->handle(event);
    }
    return true;
}
