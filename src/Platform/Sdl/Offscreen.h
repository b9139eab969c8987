#pragma once

#include <memory>
#include <string>

#include "Platform/Scene/Texture.h"

namespace platform {

/// A window that nobody sees: the running scene, drawn in memory by the software renderer.
class Offscreen {
public:
    explicit Offscreen(Size pixels);
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen();

    /// Turns the scene into draw calls without carrying them out yet.
    void record();
    /// Carries out the recorded calls.
    void flush();

    /// Draws the scene and answers the picture; null when there is no memory for it.
    TexturePtr capture();
    /// Draws the scene into a PNG file; false when it could not be written.
    bool savePng(const std::string& file);

private:
    struct Target;

    std::unique_ptr<Target> m_target;
    Size m_pixels;
};

}  // namespace platform
