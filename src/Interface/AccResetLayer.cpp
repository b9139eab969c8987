/*
 * Takes an e-mail address, checks it, sends the request and shows the outcome in the middle of the
 * panel. After a success the remaining button closes the form; after a failure it submits again.
 */
#include "Interface/AccResetLayer.h"

#include "Interface/Popups.h"
#include "Interface/UIDefine.h"
#include "Online/Online.h"
#include "Platform/Scene/Director.h"

void openAccountReset() {
    platform::Director::instance().runningScene()->add<AccResetLayer>();
}

AccResetLayer::AccResetLayer()
    : FormLayer("重置密码", {{"邮箱", "请输入邮箱", 32, Field::kEmail}}, "发送邮件",
                Dz::si()->designSize.height * Dz::si()->accountPanelHeight * Dz::si()->uiScale) {}

void AccResetLayer::submitLogic() {
    m_message->setText(emailFault(textOf(0)));
    if (!m_message->text().empty()) return;
    m_rows.front().box->setEnabled(false);
    // The answer may arrive after the form has closed, so the weak pointer is tested before any
    // member is touched.
    Online::forgotPass(textOf(0), [this, alive = weak_from_this()](bool ok, const std::string& reason) {
        if (!alive.expired()) showResult(ok, reason);
    });
}

void AccResetLayer::showResult(bool ok, const std::string& reason) {
    inCenterTipsMode(ok ? "发送成功，请去邮箱中重置！" : reason);
    modeWithRightBtn(ok ? Mode::kClose : Mode::kRetry);
}

void AccResetLayer::inCenterTipsMode(const std::string& text) {
    centreMessage(true);
    m_message->setText(text);
    m_btns[kAction].content->setText("再次输入");
}

// A retry keeps the button's present text, so inCenterTipsMode() must have set it before.
void AccResetLayer::modeWithRightBtn(Mode mode) {
    m_isFinished = mode == Mode::kClose;
    m_rows.front().box->setEnabled(!m_isFinished);
    offerAction(m_isFinished ? "知道了" : m_btns[kAction].content->text(), m_isFinished);
}

void AccResetLayer::onBtnUpInsideAtIndex(int index) {
    if (index == kAction) notifyObserver(index);
    if (index == kCancel || m_isFinished) return close();
    submitLogic();
}
