/*
 * Lays out a form from a list of fields and gives the layers built on it the means to read, report
 * and close. The constructor sizes the panel from the number of rows, adds the rows and then the
 * two buttons, whose order must match kCancel and kAction. The message label has two places: a
 * line near the top, or the middle of the panel while the rows are hidden. Keys go to the focus
 * first, and what it leaves is turned into a press of the action button or passed to the panel.
 */
#include "Interface/FormLayer.h"

#include <algorithm>
#include <regex>

#include "Core/Screen/Golbal.h"
#include "Interface/UIDefine.h"
#include "Platform/Scene/Font.h"

using platform::Label;

namespace {

// For a window whose shorter side is 640.
constexpr float kPanelWidth = 512;
constexpr float kTitleSize = 34;
constexpr float kTextSize = 26;
constexpr float kCentredTextSize = 32;
constexpr float kBoxHeight = 44;
constexpr float kBoxMargin = 20;

}  // namespace

FormLayer::FormLayer(const std::string& title, const std::vector<Field>& fields, const std::string& action,
                     float leastHeight) {
    const float scale = Dz::si()->uiScale;
    const float width = kPanelWidth * m_unit * scale;
    const float gap = width / 20 / scale;
    const platform::Size button{(width - 3 * gap) / 2, 2 * width / 15 * scale};
    const float titleHeight = platform::kLinePitch * kTitleSize * m_unit;
    const float rowPitch = 1.8F * platform::kLinePitch * kTextSize * m_unit;
    const float height = std::max(2 * titleHeight + rowPitch * fields.size() + 3 * gap + button.height, leastHeight);
    // Comes before the rows, since addRow() reads the panel's width to size each box.
    placePanel({width, height});

    m_panel->add<Label>(title, kTitleSize * m_unit)->setPosition({width / 2, height - 1.5F * titleHeight});
    // m_rows grows with each call, so the first row lies 0.72 of a pitch below the title's space,
    // the second 1.72 and so on.
    for (const Field& field : fields) addRow(field, height - 2 * titleHeight - rowPitch * (m_rows.size() + 0.72F));
    m_message = m_panel->add<Label>("", kTextSize * m_unit, platform::Color{255, 0, 0, 255});
    m_message->setMaxLineWidth(0.9F * width);
    m_message->setAlignment(platform::TextAlign::Centre);

    // Kept because offerAction() moves the button to the middle and later back here. Cancel is its
    // mirror image: at 512 wide they stand at 377.6 and 134.4.
    m_actionCentre = {width - gap - button.width / 2, gap + button.height / 2};
    addButton(*m_panel, "取消", {width - m_actionCentre.x, m_actionCentre.y}, button, 0.3F * button.height);
    addButton(*m_panel, action, m_actionCentre, button, 0.3F * button.height);
    centreMessage(false);
}

void FormLayer::addRow(const Field& field, float y) {
    const auto label = m_panel->add<Label>(field.label, kTextSize * m_unit);
    // The label's left edge ends up 0.3 of its own width from the panel's. At unit 1 a label 50
    // wide spans 15 to 65, and its box runs from 85 to 20 short of the right edge.
    label->setPosition({0.8F * label->size().width, y});
    const float left = label->boundingBox().maxX() + kBoxMargin * m_unit;
    const float width = m_panel->size().width - left - kBoxMargin * m_unit;
    const auto box = m_panel->add<platform::EditBox>(platform::Size{width, kBoxHeight * m_unit}, "editbox.png");
    box->setPosition({left + width / 2, y});
    box->setTextColor({45, 45, 45, 255});
    box->setPlaceholder(field.placeholder);
    box->setMaxLength(field.longest);
    box->setPassword(field.kind == Field::kPassword);
    box->setEmailMode(field.kind == Field::kEmail);
    // The box reports a key only as a press, so there is no matching key-up from here.
    box->onNavigationKey = [this](platform::KeyCode key) { moveFocusWithKey({key, true}); };
    m_rows.push_back({label, box});
}

std::string FormLayer::emailFault(const std::string& address) {
    static const std::regex kAddress(R"([0-9A-Za-z\-_\.]+@[0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?)");
    if (address.empty()) return "请填写email地址";
    return std::regex_match(address, kAddress) ? "" : "请填写正确的email地址";
}

void FormLayer::centreMessage(bool centred) {
    for (const Row& row : m_rows) {
        row.label->setVisible(!centred);
        row.box->setVisible(!centred);
    }
    const auto [width, height] = m_panel->size();
    m_message->setFontSize((centred ? kCentredTextSize : kTextSize) * m_unit);
    m_message->setPosition({width / 2, centred ? height / 2 : height - 0.8F * kTextSize * m_unit});
}

void FormLayer::offerAction(const std::string& title, bool alone) {
    // Hiding cancel also disables it, and onKey() relies on that to give Escape to the action
    // button.
    setBtnStateAtIndex(kCancel, alone ? SBtnState::kHidden : SBtnState::kNormal);
    setBtnStateAtIndex(kAction, SBtnState::kNormal);
    m_btns[kAction].content->setText(title);
    moveButton(kAction, {alone ? m_panel->size().width / 2 : m_actionCentre.x, m_actionCentre.y});
}

void FormLayer::close() {
    // Removal may destroy this form, so no member may be used after it; the tip count is static.
    removeFromParent();
    Golbal::removeTip();
}

std::vector<platform::FocusStop> FormLayer::focusStops() {
    std::vector<platform::FocusStop> stops;
    for (const Row& row : m_rows) {
        // The stops borrow this pointer, and m_rows keeps the box alive. A box hidden behind a
        // centred message is passed over.
        platform::EditBox* box = row.box.get();
        stops.push_back({
            .area = [box]() -> std::optional<platform::Rect> {
                return box->parent()->toScene().apply(box->boundingBox());
            },
            .isAvailable = [box] { return box->isShown() && box->isTouchEnabled(); },
            .onFocus = [box](bool arrived) { arrived ? box->focus() : box->blur(); },
            .hasOwnFocus = [box] { return box->hasFocus(); },
        });
    }
    const std::vector<platform::FocusStop> buttons = PanelLayer::focusStops();
    stops.insert(stops.end(), buttons.begin(), buttons.end());
    return stops;
}

bool FormLayer::onKey(const platform::KeyEvent& event) {
    if (moveFocusWithKey(event)) return true;
    // With cancel hidden, Escape presses the action button, or the keyboard would have no such way
    // to leave.
    const bool isOnlyWayOut = event.code == platform::KeyCode::Escape && !m_btns[kCancel].enabled;
    if (event.code != platform::KeyCode::Enter && !isOnlyWayOut) return PanelLayer::onKey(event);
    pressWithKey(kAction, event);
    return true;
}
