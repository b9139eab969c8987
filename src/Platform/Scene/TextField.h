#pragma once

#include <functional>
#include <string>

#include "Platform/Scene/Node.h"

namespace platform {

/// A node that text can be typed into. While one has the focus, only Enter and Escape reach the other nodes, and
/// neither does during a composition.
class TextField : public Node {
public:
    /// Gets Tab, Shift+Tab, Up and Down while the field has the focus, to move it on; they do nothing without it.
    std::function<void(KeyCode key)> onNavigationKey;

    /// Takes the focus from whichever field has it. Not for use inside a constructor.
    void focus();
    void blur();
    bool hasFocus() const;

    /// Typed, pasted or composed text arrives.
    virtual void insertText(const std::string& text) = 0;
    /// The input method's unfinished text changed.
    virtual void setComposition(const std::string& text) = 0;
    virtual bool isComposing() const = 0;
    /// An editing key was pressed.
    virtual void edit(KeyCode key) = 0;
    virtual void onFocusChanged() = 0;
};

}  // namespace platform
