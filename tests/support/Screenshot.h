/*
 * Keeps one capture of the window and the scene-to-window transform taken beside it, so later
 * colour lookups all read that same picture.
 */
#pragma once

#include "Core/Screen/Video.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Texture.h"
#include "Platform/Sdl/Offscreen.h"
#include "drive/Driver.h"

/// The window as it shows now, read at logical points of the emulated screen.
class Screenshot {
public:
    explicit Screenshot(const drive::Driver& driver)
        : m_toWindow(platform::Director::instance().sceneToWindow(driver.options().window)),
          m_picture(platform::Offscreen(driver.options().window).capture()) {}

    platform::Color at(float x, float y) const {
        const platform::Vec2 pixel = m_toWindow.apply(Video::toHolder(x, y));
        // Pixels are indexed row by row: at a width of 640, pixel (3, 2) is entry 2 * 640 + 3 =
        // 1283.
        return m_picture->pixels().at(static_cast<int>(pixel.y) * m_picture->pixelWidth() + static_cast<int>(pixel.x));
    }

private:
    platform::Transform m_toWindow;
    platform::TexturePtr m_picture;
};
