#pragma once

#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/Scene/TextField.h"

namespace platform {

class ColorLayer;
class Label;

/// A one-line text entry on a stretched picture, anchored at its centre. A touch gives it the focus; it can be the
/// child of any node.
class EditBox : public TextField {
public:
    EditBox(Size size, const std::string& backgroundFile);

    std::string text() const;
    void setText(const std::string& text);
    /// Shown dimmed while the box is empty.
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string placeholder);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    /// Shows a dot for each character.
    void setPassword(bool password);
    /// Takes only what an e-mail address can hold: visible ASCII.
    void setEmailMode(bool email) { m_email = email; }
    void setTextColor(Color color);
    /// A disabled box loses the focus and takes no touch.
    void setEnabled(bool enabled);

    bool onTouchBegan(const Touch& touch) override;
    void insertText(const std::string& text) override;
    void setComposition(const std::string& text) override;
    bool isComposing() const override { return !m_composition.empty(); }
    void edit(KeyCode key) override;
    void onFocusChanged() override;

private:
    bool accepts(char32_t character) const;
    std::u32string shown(std::u32string text) const;
    void refresh();

    std::shared_ptr<Node> m_field;  ///< Clips the text to the inside of the box.
    std::shared_ptr<Label> m_label;
    std::shared_ptr<ColorLayer> m_caret;
    std::shared_ptr<ColorLayer> m_underline;
    std::u32string m_text;
    std::u32string m_composition;
    std::string m_placeholder;
    std::size_t m_cursor = 0;
    Color m_color = kBlack;
    int m_maxLength = 0;
    bool m_password = false;
    bool m_email = false;
};

}  // namespace platform
