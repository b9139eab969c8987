#pragma once

#include <string>

namespace platform {

/// What the game asks of the desktop around its window. This base class is the desktop of a run without a window:
/// it keeps a private clipboard, has no battery and opens nothing.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

    virtual std::string clipboard() const { return m_clipboard; }
    virtual void setClipboard(const std::string& text) { m_clipboard = text; }

    /// Hands an address from the settings to the user's browser, mail or chat program; false when nothing opened it.
    virtual bool openLink(const std::string& /*address*/) { return false; }

    /// Keeps the screen saver away, or lets it start again.
    virtual void setKeepScreenOn(bool /*keepOn*/) {}

    /// The battery's charge from 0 to 1; below 0 on a machine without one.
    virtual float batteryLevel() const { return -1; }

    /// Whether somebody sits at a keyboard, so that its keys are worth naming on the screen.
    virtual bool hasKeyboard() const { return false; }

    /// Shows a short notice over everything for that many seconds, or until a key or touch.
    void showToast(const std::string& text, float seconds = 3);

    /// How far a line of text of that size reaches below its baseline.
    float fontDescent(float size) const;

private:
    std::string m_clipboard;
};

/// The desktop of this run.
Desktop& desktop();

/// Makes `replacement` the desktop; null goes back to the windowless one.
void setDesktop(Desktop* replacement);

}  // namespace platform
