/*
 * Fills one shared form with the rows, title and action button that suit its type, checks the
 * entries and sends the request. Every request passes through await, which locks the form behind a
 * progress text and gives back the continuation that shows the outcome. That outcome sets the
 * mode, which decides whether the next press of the action button returns to the rows or closes
 * the form.
 */
#include "Interface/SignLayer.h"

#include "Online/UserConfig.h"
#include "Platform/Scene/Director.h"

namespace {

// Positions in the list that fieldsOf gives, so both must change together. Two numbers are shared:
// row 1 is the password or the guild's brief, row 0 the name or, for a deletion, the password.
enum RowIndex { kName, kPassword, kConfirmation, kEmail, kBrief = kPassword, kPasswordAlone = kName };

}  // namespace

void openSignLayer(InputLayerType type) {
    platform::Director::instance().runningScene()->add<SignLayer>(type);
}

std::vector<FormLayer::Field> SignLayer::fieldsOf(InputLayerType type) {
    const Field password{"密码", "密码", 16, Field::kPassword};
    if (type == InputLayerType::kCreateGuild) return {{"名称", "公会名称", 16}, {"简介", "介绍", 16}};
    if (type == InputLayerType::kDeleteAccount) return {password};
    std::vector<Field> fields{{"用户", "用户名", 16}, password};
    if (type == InputLayerType::kRegister)
        fields.insert(fields.end(), {{"确认", "确认密码", 20, Field::kPassword}, {"邮箱", "邮箱", 30, Field::kEmail}});
    return fields;
}

SignLayer::SignLayer(InputLayerType type)
    : FormLayer(titleStr[static_cast<int>(type)], fieldsOf(type), rightBtnStr[static_cast<int>(type)]), m_type(type) {
    if (type == InputLayerType::kDeleteAccount) {
        m_rows[kPasswordAlone].box->focus();
        return;
    }
    if (type != InputLayerType::kCreateGuild) m_rows[kName].box->setText(UserConfig::getInstance()._userName);
    // Starts in the first row still to fill: the password when a user name was remembered.
    m_rows[textOf(kName).empty() ? kName : kPassword].box->focus();
}

void SignLayer::inCenterTipsMode(bool on, const std::string& text) {
    // Rearranges only on a change, so the step from progress to result merely swaps the text.
    if (on != std::exchange(m_isCentred, on)) {
        centreMessage(on);
        m_message->setColor(platform::kBlack);
        if (!on) modeWithRightBtn(Mode::kSubmit);
    }
    m_message->setText(text);
}

void SignLayer::modeWithRightBtn(Mode mode) {
    m_mode = mode;
    if (mode == Mode::kSubmit) return offerAction(rightBtnStr[static_cast<int>(m_type)], false);
    offerAction(mode == Mode::kClose ? "知道了" : "返回", true);
}

Online::Completion SignLayer::await(const std::string& progress, const std::string& success) {
    inCenterTipsMode(true, progress);
    for (const int button : {kCancel, kAction}) setBtnStateAtIndex(button, SBtnState::kDisabled);
    return [this, alive = weak_from_this(), success](bool ok, const std::string& reason) {
        // The layer may be gone when the reply comes, so this must be tested before any member is
        // used.
        if (alive.expired()) return;
        // A login refused until the account is activated by mail also counts as final. The reason
        // is compared word for word.
        const bool isFinal = ok || (m_type == InputLayerType::kLogin && reason == "请去邮箱激活帐号");
        inCenterTipsMode(true, ok ? success : reason);
        modeWithRightBtn(isFinal ? Mode::kClose : Mode::kReturn);
    };
}

std::string SignLayer::signFault() const {
    if (textOf(kName).empty()) return "请填写用户名";
    if (textOf(kPassword).empty()) return "请填写密码";
    // The login form has no rows 2 and 3, so the check must stop before they are read.
    if (m_type == InputLayerType::kLogin) return {};
    return textOf(kPassword) != textOf(kConfirmation) ? "二次密码不一致" : emailFault(textOf(kEmail));
}

void SignLayer::signLogic() {
    if (const std::string fault = signFault(); !fault.empty()) return m_message->setText(fault);
    if (m_type == InputLayerType::kLogin)
        return Online::login(textOf(kName), textOf(kPassword), "", await("登录中...", "登录成功"));
    // await runs before the call itself, so the form is locked by the time the request goes out.
    Online::registe(textOf(kName), textOf(kPassword), textOf(kEmail), await("注册中...", "注册成功，请去邮箱中激活！"));
}

void SignLayer::createLogic() {
    if (textOf(kName).empty()) return m_message->setText("请填写公会名");
    Online::createGroup(textOf(kName), textOf(kBrief), true, await("创建中...", "创建公会成功！"));
}

void SignLayer::deleteLogic() {
    if (textOf(kPasswordAlone).empty()) return m_message->setText("请填写密码");
    // Logged out meanwhile, no reply would come.
    if (!Online::autoLogin()) return m_message->setText("请先登录");
    Online::dropUser(textOf(kPasswordAlone), await("处理中...", "删除成功"));
}

void SignLayer::onBtnUpInsideAtIndex(int index) {
    if (index == kCancel) return close();
    switch (m_mode) {
        case Mode::kSubmit:
            if (m_type == InputLayerType::kCreateGuild) return createLogic();
            return m_type == InputLayerType::kDeleteAccount ? deleteLogic() : signLogic();
        case Mode::kReturn: return inCenterTipsMode(false, "");
        case Mode::kClose: notifyObserver(index); return close();
    }
}
