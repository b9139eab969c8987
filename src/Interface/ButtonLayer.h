#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/Label.h"
#include "Platform/Scene/Layer.h"
#include "Platform/Widgets/FocusRing.h"

enum class SBtnState { kNormal = 0, kPressed = 1, kDisabled = 2, kHidden = 3 };

/// A button of a touch layer. Its places are in the coordinates of its nodes' parent.
struct SBtn {
    platform::Node::Ptr normalBg;
    platform::Node::Ptr pressedBg;
    platform::Node::Ptr badge;
    std::shared_ptr<platform::Label> content;
    bool enabled = true;
    platform::Vec2 contentPos;
    int lastState = -1;  ///< Whatever the layer wants to compare against.

    platform::Rect touchRect() const { return normalBg->boundingBox(); }
};

/// A modal layer with buttons. A touch holds one, may slide to another, and acts wherever it is lifted.
class ButtonLayer : public platform::Layer {
public:
    static constexpr int kNone = -1;

    ButtonLayer() { setTouchEnabled(true); }

    /// An index that is no button's is ignored.
    void setBtnStateAtIndex(int index, SBtnState state);
    virtual void onBtnUpInsideAtIndex(int index) = 0;
    /// The middle of a button in the scene.
    platform::Vec2 buttonCentre(int index) const;

    bool onTouchBegan(const platform::Touch& touch) override;
    void onTouchMoved(const platform::Touch& touch) override;
    void onTouchEnded(const platform::Touch& touch) override;

protected:
    /// Lets a box that has just opened spring to its size.
    static void popIn(Node& box);

    bool isButton(int index) const { return index >= 0 && index < std::ssize(m_btns); }
    /// Adds the next button to `parent`, which is this layer or lies inside it.
    SBtn& addButton(Node& parent, const std::string& text, platform::Vec2 centre, platform::Size size, float fontSize);
    void moveButton(int index, platform::Vec2 centre);
    /// Puts a red dot at the top right of a button's text, until the button is first used.
    void addBadge(int index, float scale);

    /// Makes this the held button, if it is an enabled one.
    void hold(int index);
    /// Lets the held button go, and acts on it.
    void release();
    /// Has a key of the keyboard hold and release a button.
    void pressWithKey(int index, const platform::KeyEvent& event);

    /// Moves the keyboard's focus with Tab and the arrows, and presses its button with Enter and Space. False for the
    /// keys it leaves to the layer: Escape, and Enter or Space while the focus is on no button.
    bool moveFocusWithKey(const platform::KeyEvent& event);
    /// Where the focus can go, in the order that Tab follows: every button, by its index, unless a layer says more.
    virtual std::vector<platform::FocusStop> focusStops();
    /// A stop at a button.
    platform::FocusStop buttonStop(int index);

    std::vector<SBtn> m_btns;
    int m_touchIndex = kNone;
    bool m_isTouching = false;

private:
    int buttonAt(platform::Vec2 location) const;

    /// Made when the keyboard is first used.
    std::shared_ptr<platform::FocusRing> m_focusRing;
};
