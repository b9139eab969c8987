#pragma once

#include <cstdint>
#include <tuple>

#include "Platform/Scene/BoundedCache.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Raster.h"
#include "Platform/Sdl/Handles.h"

namespace platform {

/// Draws through a renderer, which must outlive it. Pictures and glyphs are made at the size they are shown at and
/// copied pixel for pixel, so every renderer gives the same result.
class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer& renderer);

    void beginFrame(Size pixels) override;
    void fillRect(const Rect& area, Color color) override;
    void fillPolygons(const std::vector<std::vector<Vec2>>& outlines, Color color) override;
    void drawTexture(const Texture& texture, const Rect& part, const Rect& area, Color tint) override;
    void drawText(std::u32string_view line, Vec2 baseline, Size em, Color color) override;
    void setClip(const Rect& area) override;

    /// For when the renderer has lost its textures.
    void forgetTextures();

private:
    /// A texture, and where it lies from the point that it is drawn at.
    struct Stamp {
        TextureHandle texture;
        PixelRect place;
    };

    static std::size_t bytesOf(const Stamp& stamp);
    Stamp makeStamp(const Texture* picture, int left, int top);
    void press(const Stamp& stamp, int x, int y, Color tint);
    void useColor(Color color);

    SDL_Renderer& m_renderer;
    PixelRect m_clip;
    /// By texture, part and shown size.
    BoundedCache<std::tuple<std::uint64_t, PixelRect, int, int>, Stamp> m_pictures;
    /// By character and em.
    BoundedCache<std::tuple<char32_t, int, int>, Stamp> m_glyphs;
};

}  // namespace platform
