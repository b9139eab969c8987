/*
 * Builds the settings page and shares its touches between the buttons, the scroll view and the
 * version line. `buildContent` places the description first, hangs the buttons below or beside it,
 * and then centres the page or lets it scroll. A touch goes to the buttons first, and
 * `m_isTouching` then decides who gets its moves. The flags `hasrate` and `lookhelp` outlast the
 * layer, so the reward is given once and the help badge goes once help has been opened.
 */
#include "Interface/SettingLayer.h"

#include <algorithm>
#include <array>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Interface/InControlLayer.h"
#include "Interface/PopupLayer.h"
#include "Interface/Popups.h"
#include "Interface/StreetLayer.h"
#include "Interface/UIDefine.h"

using platform::Label;
using platform::Size;
using platform::Vec2;

namespace {

// The order is shared with `kTitles`, with the buttons in `m_btns` and with the switch in
// `onBtnUpInsideAtIndex`.
enum ButtonIndex { kFeedback, kRate, kHelp, kOptions, kJoinChat, kClose };
constexpr std::array kTitles{"意见反馈", "评价我们", "攻略", "游戏性", "一键入群", "关闭"};

constexpr const char* kDescription =
    "雁岭台是一款融合了MUD(Multi-User Dungeon )要素的开放剧情武侠RPG (Role Play Game)。"
    "由于在无意间触发了远古大陆雁岭台的时空转换装置，你被传送到东方的一片神秘大陆，以后的故事就在这片大陆上展开。\n"
    "注意：卸载游戏存档很可能丢失，谨慎操作。";

/// Upright, the buttons stand in rows under the description; in landscape, in a column beside it.
struct Layout {
    explicit Layout(Size windowSize) : window(windowSize) {}

    // Upright, a window 640 wide with a `uiScale` of 1 has a margin of 32 and buttons about 171
    // wide, with middles near 117, 320 and 523. The close button stands apart from the grid, in
    // the middle of the window.
    Vec2 centreOf(int index, float descriptionBottom) const {
        constexpr int kColumns = 3;
        const float step = button.height + em / 2;
        const float top = landscape ? 0.9F * window.height : descriptionBottom - 1.5F * button.height;
        if (index == kClose)
            return {window.width / 2, top - (landscape ? 6.8F * button.height + 0.75F * em : 2 * (button.height + em))};
        if (landscape) return {(window.width + button.width) / 2, top - step * index};
        return {margin + button.width / 2 + (button.width + margin) * (index % kColumns),
                top - step * (index / kColumns)};
    }

    // Members are initialised in the order of declaration, and the later ones are computed from
    // the earlier, so the order must stay.
    Size window;
    bool landscape = Dz::si()->isLandscape;
    float shortSide = std::min(window.width, window.height);
    float margin = window.width / 20 / Dz::si()->uiScale;
    float em = shortSide / 19 * Dz::si()->uiScale;
    Size button{landscape ? (window.height - 3 * margin) / 2.5F : (window.width - 4 * margin) / 3, 2.1F * em};
};

std::string versionLine() {
    const std::string version =
        DataSync::isXianshang() ? GameCenter::getShortVersion() : GameCenter::getVersion() + "测试版";
    const std::string& number = AppConfig::current().groupNumber;
    const std::string group = DataSync::online_getString("qqqun", number.empty() ? "" : "玩家群：" + number);
    // An empty group takes its tab with it.
    return "版本：" + version + (group.empty() ? "" : "\t" + group);
}

void rate() {
    constexpr int kFirstRatingReward = 50;
    if (Setting::getInt("hasrate", 0) == 0) {
        // The flag is set along with the reward, so a second rating earns nothing, though the
        // rating page opens each time.
        Setting::saveInt(1, "hasrate");
        addSaturating(Player::si()->money, kFirstRatingReward);
    }
    GameCenter::showEvalet(true);
}

}  // namespace

void openSettings(platform::Node& parent) {
    parent.add<SettingLayer>();
}

SettingLayer::SettingLayer() {
    add<platform::ColorLayer>(Video::VideoBgColorWithId(Setting::getThemeId()));
    const float fontSize = 24 * std::min(size().width, size().height) / 640;
    m_versionLabel = add<Label>(versionLine(), fontSize, platform::Color{0, 0, 0, 120});
    m_versionLabel->setPosition(
        {size().width / (Dz::si()->isLandscape ? 5 : 2), m_versionLabel->size().height + Dz::si()->sideInset});
    // Its touches come through this layer, after the buttons have had them.
    m_scrollView = add<platform::ScrollView>(size());
    m_scrollView->setTouchEnabled(false);
    buildContent();
}

void SettingLayer::buildContent() {
    constexpr float kBottomMargin = 20;
    const Layout layout(size());
    const auto [width, height] = size();
    // A node of its own lets the description and the buttons be shifted together at the end.
    Node& page = *m_scrollView->content().add<Node>();
    const auto description = page.add<Label>(kDescription, 0.9F * layout.em);
    // The width must be set before the height is read below, as wrapping decides how tall the text
    // is.
    description->setMaxLineWidth((layout.landscape ? width / 2 : width) - 2 * layout.margin);
    // This is the highest middle that leaves 20 above the text. In an upright window 960 high, a
    // text of 300 could go up to 790 and stays at 768, while one of 500 is lowered to 690.
    const float highest = height - kBottomMargin - description->size().height / 2;
    description->setPosition(layout.landscape ? Vec2{layout.margin / 2 + width / 4, std::min(0.7F * height, highest)}
                                              : Vec2{width / 2, std::min(0.8F * height, highest)});

    for (int index = 0; index < std::ssize(kTitles); ++index) {
        const Size button =
            index == kClose ? Size{1.5F * layout.button.width, 0.9F * layout.button.height} : layout.button;
        // The description must have its final place by now, since upright the rows hang from its
        // lower edge.
        addButton(page, kTitles[index], layout.centreOf(index, description->boundingBox().y), button,
                  0.3F * layout.button.height);
    }
    if (Setting::getInt("lookhelp", 0) == 0) addBadge(kHelp, 0.4375F * layout.shortSide / 640);

    // The room left under the close button beyond the margin. With its lower edge at 120, 100 is
    // spare and the page moves down by 50; with it at -80, the page stays and the overflow is 100.
    const float spare = m_btns[kClose].touchRect().y - kBottomMargin;
    page.setPosition({0, -std::max(spare, 0.0F) / 2});
    m_scrollView->setOverflow(-spare);
}

void SettingLayer::toggleVersion() {
    const std::string code = DataSync::local_gameCode();
    // The label's own text is the state: if it shows the code, the version line comes back, and
    // otherwise the code is shown and copied.
    if (m_versionLabel->text() == code) return m_versionLabel->setText(versionLine());
    DataSync::copyText(code);
    m_versionLabel->setText(code);
}

void SettingLayer::openHelp() {
    constexpr std::size_t kShortestAddress = 5;
    const std::string about = DataSync::online_getString("about", "");
    // An online address of fewer than five characters counts as none, and the configured page is
    // opened.
    add<PopupLayer>(AppConfig::resolve(about.size() >= kShortestAddress ? about : AppConfig::current().helpPage));
    if (Setting::getInt("lookhelp", 0) == 0) Setting::saveInt(1, "lookhelp");
}

void SettingLayer::onBtnUpInsideAtIndex(int index) {
    switch (index) {
        case kFeedback: return GameCenter::showFeedBack();
        case kRate: return rate();
        case kHelp: return openHelp();
        case kOptions: return add<InControlLayer>()->show();
        case kJoinChat: GameCenter::joinQQGroup(); return;
        // The layer leaves its parent before the notification is posted.
        default: removeFromParent(); return platform::postNotification(kSettingsClosedNotification);
    }
}

bool SettingLayer::onTouchBegan(const platform::Touch& touch) {
    // The buttons must come first, because this call settles `m_isTouching`, which is read below.
    ButtonLayer::onTouchBegan(touch);
    m_scrollView->onTouchBegan(touch);
    // The strip is at least 60 high, so a small label is still easy to hit; it is measured from
    // above the inset.
    const float strip = std::max(60.0F, 2 * m_versionLabel->size().height);
    const float y = touch.location.y - Dz::si()->sideInset;
    if (!m_isTouching && y > 0 && y < strip) toggleVersion();
    return true;
}

void SettingLayer::onTouchMoved(const platform::Touch& touch) {
    m_isTouching ? ButtonLayer::onTouchMoved(touch) : m_scrollView->onTouchMoved(touch);
}

bool SettingLayer::onWheel(Vec2 location, float notches) {
    return m_scrollView->onWheel(location, notches);
}

bool SettingLayer::onKey(const platform::KeyEvent& event) {
    // A key that moves the focus goes no further; after that, Escape and F1 both work the close
    // button.
    if (moveFocusWithKey(event)) return true;
    if (event.code == platform::KeyCode::Escape || event.code == platform::KeyCode::F1) pressWithKey(kClose, event);
    return true;
}

std::vector<platform::FocusStop> SettingLayer::focusStops() {
    std::vector<platform::FocusStop> stops = ButtonLayer::focusStops();
    for (platform::FocusStop& stop : stops)
        stop.onFocus = [this, area = stop.area](bool arrived) {
            if (arrived) m_scrollView->reveal(*area());
        };
    return stops;
}
