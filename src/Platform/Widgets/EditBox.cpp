/*
 * Keeps one line of text as code points with a cursor index into it, and rebuilds the picture in
 * refresh() after a change of text, cursor, composition or looks. Typed, pasted and set text all
 * pass through insertText(), where accepts() judges each character. Text still being composed
 * stays apart in m_composition and is drawn at the cursor, so text() does not include it. The
 * cursor stays between 0 and m_text.size(), which the substr() and erase() calls rely on.
 */
#include "Platform/Widgets/EditBox.h"

#include <algorithm>

#include "Platform/Device/Desktop.h"
#include "Platform/Scene/Font.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Layer.h"
#include "Platform/Scene/Sprite.h"
#include "Platform/Strings.h"

namespace platform {
namespace {

constexpr float kFontShare = 0.6F;     // of the box's height
constexpr float kPaddingShare = 0.2F;  // of the box's height
constexpr float kPlaceholderOpacity = 0.4F;

}  // namespace

EditBox::EditBox(Size size, const std::string& backgroundFile) {
    setSize(size);
    setAnchor({0.5F, 0.5F});
    setTouchEnabled(true);
    add<NineSlice>(backgroundFile, size)->setAnchor({0, 0});

    const float padding = size.height * kPaddingShare;
    m_field = add<Node>();
    m_field->setPosition({padding, 0});
    m_field->setSize({size.width - 2 * padding, size.height});
    m_field->setClipping(true);
    m_label = m_field->add<Label>("", size.height * kFontShare);
    m_label->setAnchor({0, 0.5F});
    m_caret = m_field->add<ColorLayer>(m_color);
    m_underline = m_field->add<ColorLayer>(m_color);
    refresh();
}

std::string EditBox::text() const {
    return fromCodePoints(m_text);
}

// The old text and cursor go first: the length limit counts what m_text still holds, and the
// cursor must not point past its end.
void EditBox::setText(const std::string& text) {
    m_text.clear();
    m_cursor = 0;
    insertText(text);
}

void EditBox::setPlaceholder(std::string placeholder) {
    m_placeholder = std::move(placeholder);
    refresh();
}

void EditBox::setPassword(bool password) {
    m_password = password;
    refresh();
}

void EditBox::setTextColor(Color color) {
    m_color = color;
    m_caret->setColor(color);
    m_underline->setColor(color);
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    if (!enabled) blur();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!Rect{0, 0, size().width, size().height}.contains(toLocal(touch.location))) return false;
    m_cursor = m_text.size();
    focus();
    refresh();
    return true;
}

// The limit counts code points. Outside e-mail mode the control characters are refused, up to
// U+001F and from U+007F to U+009F, so a pasted line break is dropped.
bool EditBox::accepts(char32_t character) const {
    if (m_maxLength > 0 && std::ssize(m_text) >= m_maxLength) return false;
    if (m_email) return character > U' ' && character < 0x7F;
    return character >= U' ' && (character < 0x7F || character > 0x9F);
}

// A refused character is skipped and the rest still goes in. With a limit of 5, "abc" and the
// cursor at 1, inserting "xyz" gives "axybc" with the cursor at 3.
void EditBox::insertText(const std::string& text) {
    m_composition.clear();
    for (const char32_t character : toCodePoints(text))
        if (accepts(character)) m_text.insert(m_cursor++, 1, character);
    refresh();
}

void EditBox::setComposition(const std::string& text) {
    m_composition = toCodePoints(text);
    refresh();
}

void EditBox::edit(KeyCode key) {
    switch (key) {
        case KeyCode::Left: m_cursor -= m_cursor > 0 ? 1 : 0; break;
        case KeyCode::Right: m_cursor = std::min(m_cursor + 1, m_text.size()); break;
        case KeyCode::Home: m_cursor = 0; break;
        case KeyCode::End: m_cursor = m_text.size(); break;
        // With the cursor at the end, erase() removes nothing, so no test is needed as for
        // Backspace.
        case KeyCode::Delete: m_text.erase(m_cursor, 1); break;
        case KeyCode::Paste: insertText(desktop().clipboard()); break;
        case KeyCode::Backspace:
            if (m_cursor > 0) m_text.erase(--m_cursor, 1);
            break;
        default: break;
    }
    refresh();
}

// Drops a half-composed text whether the focus comes or goes; the refresh() behind it also shows
// or hides the caret.
void EditBox::onFocusChanged() {
    setComposition("");
}

// Masks its own copy, so m_text keeps the real characters, while refresh() measures the dots and
// sets the caret among them.
std::u32string EditBox::shown(std::u32string text) const {
    if (m_password) std::ranges::fill(text, U'•');
    return text;
}

void EditBox::refresh() {
    const std::u32string head = shown(m_text.substr(0, m_cursor));
    const std::u32string composed = shown(m_composition);
    const std::u32string all = head + composed + shown(m_text.substr(m_cursor));
    m_label->setText(all.empty() ? m_placeholder : fromCodePoints(all));
    m_label->setColor(all.empty() ? m_color.faded(kPlaceholderOpacity) : m_color);

    const float em = m_label->fontSize();
    const float stroke = std::max(em / 14, 1.0F);
    const float headWidth = textWidth(head, em);
    // In a field 200 wide, with a stroke of 2 and the caret at 250, the text shifts by -52 and the
    // caret ends exactly at the field's right edge.
    const float caretX = headWidth + textWidth(composed, em);
    // Text longer than the box slides left to keep the caret in view.
    const float left = std::min(0.0F, m_field->size().width - stroke - caretX);
    const float bottom = (size().height - em) / 2;
    m_label->setPosition({left, size().height / 2});
    m_caret->setPosition({left + caretX, bottom});
    m_caret->setSize({stroke, em});
    m_caret->setVisible(hasFocus());
    m_underline->setPosition({left + headWidth, bottom - stroke});
    m_underline->setSize({caretX - headWidth, stroke});
}

}  // namespace platform
