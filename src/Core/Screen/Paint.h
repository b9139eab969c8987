#pragma once

#include <memory>
#include <string>

#include "Platform/Scene/Geometry.h"

namespace platform {
class Texture;
}

/// Which point of a text stands at the place that it is drawn at.
enum class Align { kLeft = 0, kCentre = 1, kRight = 2, kMiddle = 3 };

/// A brush or pen of the emulated screen. Each operation takes logical pixels and queues one node.
class Paint {
public:
    using Image = std::shared_ptr<const platform::Texture>;

    void drawRect(float x, float y, float w, float h, float radius) const;
    void drawCircle(float x, float y, float radius) const;
    void drawLine(float x1, float y1, float x2, float y2) const;
    /// Always solid, and long enough to cover the pixel of its apex, the third point.
    void drawTriangle(float x1, float y1, float x2, float y2, float x3, float y3) const;

    /// A whole picture from its top-left corner; a negative `tint` is none.
    static void drawBitmap(const Image& image, float x, float y, float scaleX, float scaleY, int tint);
    /// A part of a picture, both rectangles in logical pixels.
    static void drawBitmap(const Image& image, const platform::Rect& source, const platform::Rect& target, int tint);

    /// One label, wrapped when `maxWidth` is above 0. Returns its right edge.
    float drawText(const std::string& text, float x, float y, Align align = Align::kLeft, int maxWidth = 0) const;
    /// The text as one column.
    void drawVertText(const std::string& text, float x, float y, Align align) const;
    float testStrWidth(const std::string& text) const;

    platform::Color color;
    bool fill = true;     ///< Shapes are solid, not outlines.
    float lineWidth = 0;  ///< In the scene's units.
    float textSize = 0;   ///< In logical pixels.
};
