#pragma once

#include <string_view>
#include <vector>

#include "Platform/Scene/Geometry.h"

namespace platform {

class Texture;

/// What a scene is drawn on. Coordinates are pixels from the top-left corner.
class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    /// Called before each frame, with the window's size.
    virtual void beginFrame(Size /*pixels*/) {}
    virtual void fillRect(const Rect& area, Color color) = 0;
    /// Fills what the outlines enclose, by the non-zero winding rule.
    virtual void fillPolygons(const std::vector<std::vector<Vec2>>& outlines, Color color) = 0;
    virtual void drawTexture(const Texture& texture, const Rect& part, const Rect& area, Color tint) = 0;
    /// One line of text, from a point on its baseline, with an em of that size.
    virtual void drawText(std::u32string_view line, Vec2 baseline, Size em, Color color) = 0;

    /// Nothing is drawn outside this rectangle.
    const Rect& clip() const { return m_clip; }
    virtual void setClip(const Rect& area) { m_clip = area; }

private:
    Rect m_clip;
};

}  // namespace platform
