/*
 * Sizes a new layer to the window with its anchor at the centre, and paints a colour layer as one
 * faded rectangle.
 */
#include "Platform/Scene/Layer.h"

#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Director.h"

namespace platform {

Layer::Layer() {
    setAnchor({0.5F, 0.5F});
    setSize(Director::instance().winSize());
}

void ColorLayer::draw(Canvas& canvas, const Transform& toPixels, float opacity) const {
    canvas.fillRect(toPixels.apply(Rect{0, 0, size().width, size().height}), m_color.faded(opacity));
}

}  // namespace platform
