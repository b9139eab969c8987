#pragma once

#include <functional>
#include <string>

#include "Platform/Scene/Label.h"

namespace platform {

/// A titled button, anchored at its centre, that acts when a touch begins and ends on it.
class Button : public Node {
public:
    /// A picture for each of its two looks, and the middle of both that is stretched.
    struct Skin {
        std::string normalFile;
        std::string pressedFile;
        Rect stretched;
    };

    Button(const std::string& title, float fontSize, Size size, const Skin& skin);

    /// A disabled button is dimmed and takes no touch.
    void setEnabled(bool enabled);

    /// A key goes down on it, or comes up and clicks it.
    void press(bool down);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { showPressed(isUnder(touch)); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { showPressed(false); }

    std::function<void()> onClick;

private:
    bool isUnder(const Touch& touch) const;
    void showPressed(bool pressed);

    Ptr m_normal;
    Ptr m_pressed;
    std::shared_ptr<Label> m_title;
};

}  // namespace platform
