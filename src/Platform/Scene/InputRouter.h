#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/Node.h"

namespace platform {

class TextField;

/// Hands touches, keys and typed text to the nodes of the running scene.
class InputRouter {
public:
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void wheel(Vec2 location, float notches);

    /// `repeat` marks the keyboard's own repetition of a held key.
    void keyPressed(KeyCode code, bool repeat = false);
    void keyReleased(KeyCode code);
    /// Ends every touch and lets go of every key, for when the window no longer hears of their release.
    void releaseAll();

    /// The field that typed text goes to; null when there is none, or it is hidden or under a modal layer.
    std::shared_ptr<TextField> focusedField() const;
    void setFocus(const std::shared_ptr<TextField>& field);
    bool hasFocus(const TextField& field) const { return m_focus.lock().get() == &field; }

private:
    struct HeldTouch {
        std::weak_ptr<Node> node;
        Touch touch;
    };

    /// Whether the field keeps the key to itself.
    bool offerToField(TextField& field, KeyCode code);

    std::map<int, HeldTouch> m_touches;
    std::map<KeyCode, std::weak_ptr<Node>> m_keys;
    std::weak_ptr<TextField> m_focus;
};

}  // namespace platform
