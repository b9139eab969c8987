/*
 * Renders the director's scene through an SdlCanvas into a surface in memory. capture() records,
 * flushes and only then copies the surface, since queued draw calls have not reached its pixels
 * before the flush.
 */
#include "Platform/Sdl/Offscreen.h"

#include <SDL_image.h>

#include <optional>

#include "Platform/Scene/Director.h"
#include "Platform/Sdl/Images.h"
#include "Platform/Sdl/SdlCanvas.h"

namespace platform {

// Members are destroyed from the last to the first: the canvas with its textures, then the
// renderer they belong to, then the surface it draws on.
struct Offscreen::Target {
    SurfaceHandle surface;
    RendererHandle renderer;
    std::optional<SdlCanvas> canvas;
};

Offscreen::Offscreen(Size pixels) : m_target(std::make_unique<Target>()), m_pixels(pixels) {
    m_target->surface.reset(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGB888));
    m_target->renderer.reset(SDL_CreateSoftwareRenderer(m_target->surface.get()));
    // Without a renderer the canvas stays empty, which turns record() and flush() into no-ops and
    // makes capture() return null.
    if (m_target->renderer) m_target->canvas.emplace(*m_target->renderer);
}

// Defaulted here because unique_ptr can delete a Target only where the type is complete.
Offscreen::~Offscreen() = default;

void Offscreen::record() {
    if (auto& canvas = m_target->canvas) Director::instance().render(*canvas, m_pixels);
}

void Offscreen::flush() {
    if (m_target->canvas) SDL_RenderFlush(m_target->renderer.get());
}

TexturePtr Offscreen::capture() {
    record();
    flush();
    return m_target->canvas ? textureOf(*m_target->surface) : nullptr;
}

bool Offscreen::savePng(const std::string& file) {
    const TexturePtr picture = capture();
    return picture && IMG_SavePNG(surfaceOver(*picture).get(), file.c_str()) == 0;
}

}  // namespace platform
