#pragma once

#include "Platform/Scene/Node.h"

namespace platform {

/// A node of the scene's size, placed by its lower-left corner and scaled about its centre. Once its touches are
/// enabled it is modal: unless told otherwise it swallows every touch, key and turn of the wheel.
class Layer : public Node {
public:
    Layer();

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    bool onKey(const KeyEvent& /*event*/) override { return true; }
    bool onWheel(Vec2 /*location*/, float /*notches*/) override { return true; }

protected:
    bool isPlacedByCorner() const override { return true; }
};

/// The root of a tree that the director can run.
class Scene : public Layer {};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color) : m_color(color) {}
    ColorLayer(Color color, Size size) : m_color(color) { setSize(size); }

    Color color() const { return m_color; }
    void setColor(Color color) { change(m_color, color); }

protected:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) const override;

private:
    Color m_color;
};

}  // namespace platform
