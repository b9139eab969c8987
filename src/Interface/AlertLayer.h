#pragma once

#include <functional>

#include "Interface/ButtonLayer.h"

/// A modal box with a title, a message and up to two buttons. A button reports to `m_callback`, and then the alert
/// removes itself. Whoever shows one counts it with `Golbal`.
class AlertLayer : public ButtonLayer {
public:
    explicit AlertLayer(int buttonCount);

    /// Sets the texts and pops the box in. Without `right` the left button stands alone in the middle.
    void setAlert(const std::string& title, const std::string& message, const char* left, const char* right = nullptr);
    /// Hides the second of two buttons and centres the first, or puts both back.
    void p_hiddenRightBtn(bool hide);

    void onBtnUpInsideAtIndex(int index) override;
    /// Enter presses the button with the keyboard's focus, or else the last, and Escape the first.
    bool onKey(const platform::KeyEvent& event) override;

    /// Receives the button's index, and a tag that is always 0.
    std::function<void(int button, int tag)> m_callback;

private:
    /// Makes the box as high as its texts need, and centres it.
    void layOut();

    std::shared_ptr<platform::ColorLayer> m_boxLayer;
    std::shared_ptr<platform::Label> m_titleLabel;
    std::shared_ptr<platform::Label> m_contentLabel;
};
