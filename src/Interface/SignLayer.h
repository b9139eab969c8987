#pragma once

#include "Interface/FormLayer.h"
#include "Interface/Popups.h"
#include "Online/Online.h"

/// The form that registers an account, logs in, founds a guild, or deletes the account once its password is given
/// again.
class SignLayer : public FormLayer {
public:
    /// What the action button does.
    enum class Mode { kSubmit = 0, kClose = 1, kReturn = 2 };

    /// By `InputLayerType`.
    static constexpr const char* titleStr[] = {"注册(需1两黄金)", "登录", "创建公会(需10两黄金)", "删除账号"};
    static constexpr const char* rightBtnStr[] = {"注册", "登录", "创建", "删除"};

    explicit SignLayer(InputLayerType type);

    /// Shows the text large in place of the rows, or on the message line of the form.
    void inCenterTipsMode(bool on, const std::string& text);
    void modeWithRightBtn(Mode mode);
    /// Each checks the entries and sends the request: the first to register or log in, the second for a guild, the
    /// third to delete the account.
    void signLogic();
    void createLogic();
    void deleteLogic();

    void onBtnUpInsideAtIndex(int index) override;

private:
    static std::vector<Field> fieldsOf(InputLayerType type);

    std::string signFault() const;
    /// Shows `progress` with both buttons disabled, and answers the continuation that shows the result.
    Online::Completion await(const std::string& progress, const std::string& success);

    InputLayerType m_type;
    Mode m_mode = Mode::kSubmit;
    bool m_isCentred = false;
};
