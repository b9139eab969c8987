#pragma once

#include "Interface/FormLayer.h"

/// The form for a forgotten password. The service has no such command, so no menu opens it and no answer comes.
class AccResetLayer : public FormLayer {
public:
    enum class Mode { kClose = 1, kRetry = 2 };

    AccResetLayer();

    /// Checks the address and asks for the mail.
    void submitLogic();
    /// Shows how the request went, and offers to close or to send it again.
    void showResult(bool ok, const std::string& reason);
    /// Shows a text in place of the edit box.
    void inCenterTipsMode(const std::string& text);
    void modeWithRightBtn(Mode mode);

    void onBtnUpInsideAtIndex(int index) override;

private:
    bool m_isFinished = false;
};
