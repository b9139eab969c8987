/*
 * Turns outlines into runs of equally covered pixels, and pictures into pictures of another size.
 * For outlines, the edges are collected once, each pixel row is sampled along several scan lines,
 * and the places where coverage changes are sorted and summed into runs. For pictures, the source
 * shares of each new column and row are worked out separately and then multiplied together pixel
 * by pixel. Nothing is kept between calls.
 */
#include "Platform/Scene/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "Platform/Scene/Texture.h"

namespace platform {
namespace {

// A fully covered scan line adds 1 to a pixel, so a full row sums to this number, which `finish`
// scales to `kFullCoverage`.
constexpr int kScansPerRow = 4;

// Halves round up: 2.5 gives 3 and -0.5 gives 0. NaN and huge values are dealt with first, since
// converting them to int would be undefined.
int nearestPixel(float coordinate) {
    constexpr float kFar = 1e6F;
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::floor(std::clamp(coordinate, -kFar, kFar) + 0.5F));
}

// A side of an outline with `top` at the strictly smaller y; `winding` is 1 if the outline ran
// towards larger y and -1 if not.
struct Edge {
    Vec2 top;
    Vec2 bottom;
    int winding;
};

std::vector<Edge> edgesOf(const std::vector<std::vector<Vec2>>& outlines) {
    std::vector<Edge> edges;
    for (const std::vector<Vec2>& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 to = outline[(i + 1) % outline.size()];
            // Level edges cross no scan line and would divide by zero in `scan`. One sum tests all
            // four coordinates, as a single NaN or infinity spoils it.
            if (!std::isfinite(from.x + from.y + to.x + to.y) || from.y == to.y) continue;
            edges.push_back(from.y < to.y ? Edge{from, to, 1} : Edge{to, from, -1});
        }
    }
    return edges;
}

/// The coverage of one row of pixels, kept as the places where it changes, so that a wide span costs no more than a
/// narrow one.
class RowCoverage {
public:
    explicit RowCoverage(const PixelRect& bounds)
        : m_left(static_cast<float>(bounds.x)), m_right(static_cast<float>(bounds.x + bounds.width)) {}

    void scan(std::span<const Edge> edges, float y) {
        m_crossings.clear();
        for (const Edge& edge : edges) {
            // The lower end is excluded, so a corner where one edge ends and the next begins is
            // crossed once, not twice.
            if (y < edge.top.y || y >= edge.bottom.y) continue;
            const float along = (y - edge.top.y) / (edge.bottom.y - edge.top.y);
            m_crossings.emplace_back(std::lerp(edge.top.x, edge.bottom.x, along), edge.winding);
        }
        std::ranges::sort(m_crossings);
        int winding = 0;
        for (const auto& [x, turn] : m_crossings) {
            // Only leaving and returning to zero marks a boundary. Crossings at 2 (+1), 4 (+1), 6
            // (-1) and 8 (-1) give one span from 2 to 8.
            if (winding == 0) addBoundary(x, 1);
            winding += turn;
            if (winding == 0) addBoundary(x, -1);
        }
    }

    /// Appends the row's runs and starts a new row.
    void finish(int y, std::vector<CoverageRun>& runs) {
        // Once sorted, the changes add up from left to right to the coverage of each pixel. If all
        // four scans cover 2.25 to 5.5, pixel 2 gets 12, pixels 3 and 4 get 16 and pixel 5 gets 8.
        std::ranges::sort(m_changes);
        float covered = 0;
        for (std::size_t i = 0; i + 1 < m_changes.size(); ++i) {
            covered += m_changes[i].second;
            const int length = m_changes[i + 1].first - m_changes[i].first;
            const int coverage = std::min(nearestPixel(covered * kFullCoverage / kScansPerRow), kFullCoverage);
            // Changes at the same pixel give length 0 and merely accumulate; coverage that rounds
            // to nothing is dropped.
            if (length > 0 && coverage > 0) runs.push_back({m_changes[i].first, y, length, coverage});
        }
        m_changes.clear();
    }

private:
    void addBoundary(float x, float direction) {
        // A span wholly outside collapses onto one side, where its start and end cancel out.
        x = std::clamp(x, m_left, m_right);
        const float pixel = std::floor(x);
        // The change is split over two pixels: a start at 2.25 adds 0.75 at pixel 2 and the other
        // 0.25 at pixel 3, from where coverage is full.
        m_changes.emplace_back(static_cast<int>(pixel), direction * (pixel + 1 - x));
        m_changes.emplace_back(static_cast<int>(pixel) + 1, direction * (x - pixel));
    }

    float m_left;
    float m_right;
    std::vector<std::pair<float, int>> m_crossings;
    std::vector<std::pair<int, float>> m_changes;
};

/// One source pixel's share in a resampled one.
struct Share {
    int source;
    float weight;
};

// Shrinking 3 pixels to 2 makes a step of 1.5: the first new pixel takes 2/3 of source 0 and 1/3
// of source 1, the second 1/3 of source 1 and 2/3 of source 2. `length` sizes the result and must
// not be negative.
std::vector<std::vector<Share>> sharesAlong(int start, int sourceLength, int length) {
    std::vector<std::vector<Share>> shares(length);
    const double step = static_cast<double>(sourceLength) / length;
    for (int i = 0; i < length; ++i) {
        const double from = i * step;
        // Rounding must not carry the last pixel past the end of the source.
        const double to = std::min(from + step, static_cast<double>(sourceLength));
        for (int source = static_cast<int>(from); source < to; ++source) {
            const double overlap = std::min(source + 1.0, to) - std::max<double>(source, from);
            shares[i].push_back({start + source, static_cast<float>(overlap / step)});
        }
    }
    return shares;
}

Color average(const Texture& texture, const std::vector<Share>& columns, const std::vector<Share>& rows) {
    const auto at = [&](const Share& column, const Share& row) {
        return texture.pixels()[static_cast<std::size_t>(row.source) * texture.pixelWidth() + column.source];
    };
    // A lone source pixel is copied exactly, which also keeps the colour of a transparent one.
    if (columns.size() == 1 && rows.size() == 1) return at(columns[0], rows[0]);

    // Colours count by their alpha, or transparent neighbours would tint the edges.
    std::array<float, 4> sum{};
    for (const Share& row : rows) {
        for (const Share& column : columns) {
            const Color pixel = at(column, row);
            const float weight = row.weight * column.weight * static_cast<float>(pixel.a);
            sum = {sum[0] + weight * static_cast<float>(pixel.r), sum[1] + weight * static_cast<float>(pixel.g),
                   sum[2] + weight * static_cast<float>(pixel.b), sum[3] + weight};
        }
    }
    // With no alpha at all there is no colour to recover, and the division below would be by zero.
    if (sum[3] <= 0) return {0, 0, 0, 0};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F)); };
    return {byte(sum[0] / sum[3]), byte(sum[1] / sum[3]), byte(sum[2] / sum[3]), byte(sum[3])};
}

}  // namespace

// An area from 1.4 to 3.6 becomes 1 to 4, and a neighbour starting at 3.6 starts at 4. A thin area
// may end up with no width.
PixelRect snapToPixels(const Rect& area) {
    const int left = nearestPixel(area.x);
    const int top = nearestPixel(area.y);
    return {left, top, nearestPixel(area.maxX()) - left, nearestPixel(area.maxY()) - top};
}

std::vector<CoverageRun> rasterize(const std::vector<std::vector<Vec2>>& outlines, const PixelRect& bounds) {
    const std::vector<Edge> edges = edgesOf(outlines);
    // The minimum and maximum below need at least one edge.
    if (edges.empty() || bounds.empty()) return {};
    const float top = std::ranges::min(edges, {}, [](const Edge& edge) { return edge.top.y; }).top.y;
    const float bottom = std::ranges::max(edges, {}, [](const Edge& edge) { return edge.bottom.y; }).bottom.y;
    const int end = std::min(nearestPixel(bottom) + 1, bounds.y + bounds.height);

    std::vector<CoverageRun> runs;
    RowCoverage row(bounds);
    // The extra row on either side makes up for rounding: a top at 2.7 rounds to 3, yet row 2 is
    // partly covered.
    for (int y = std::max(nearestPixel(top) - 1, bounds.y); y < end; ++y) {
        for (int scan = 0; scan < kScansPerRow; ++scan)
            row.scan(edges, static_cast<float>(y) + (static_cast<float>(scan) + 0.5F) / kScansPerRow);
        row.finish(y, runs);
    }
    return runs;
}

// `part` must lie within the texture, because its coordinates become pixel indices directly.
std::vector<Color> resample(const Texture& texture, const PixelRect& part, int width, int height) {
    const auto columns = sharesAlong(part.x, part.width, width);
    const auto rows = sharesAlong(part.y, part.height, height);
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (const std::vector<Share>& row : rows)
        for (const std::vector<Share>& column : columns) pixels.push_back(average(texture, column, row));
    return pixels;
}

}  // namespace platform
