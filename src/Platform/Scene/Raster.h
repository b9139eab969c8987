#pragma once

#include <compare>
#include <vector>

#include "Platform/Scene/Geometry.h"

// Turning polygons and pictures into pixels. We do it ourselves so that every renderer gives the same sharp picture.
namespace platform {

class Texture;

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    friend auto operator<=>(const PixelRect&, const PixelRect&) = default;
};

/// Rounds each edge to the nearest pixel, so that rectangles that touch still do.
PixelRect snapToPixels(const Rect& area);

inline constexpr int kFullCoverage = 16;

/// Pixels of one row that a polygon covers equally.
struct CoverageRun {
    int x;
    int y;
    int length;
    int coverage;  ///< From 1 to `kFullCoverage`.
};

/// What the outlines enclose within `bounds`, by the non-zero winding rule.
std::vector<CoverageRun> rasterize(const std::vector<std::vector<Vec2>>& outlines, const PixelRect& bounds);

/// A part of a picture at another size. Each new pixel is the average of the area it covers, which keeps enlarged
/// pixel art crisp at any factor and reduced pictures free of shimmer.
std::vector<Color> resample(const Texture& texture, const PixelRect& part, int width, int height);

}  // namespace platform
