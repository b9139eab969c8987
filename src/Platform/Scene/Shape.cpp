/*
 * Records figures in the node's coordinates and replays them in order at each draw. Rectangles and
 * level or plumb lines stay rectangles, so they can be fitted to whole pixels, while everything
 * else becomes polygons. A figure may consist of several outlines filled together, whose direction
 * decides whether they join or cut a hole.
 */
#include "Platform/Scene/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Scene/Canvas.h"

namespace platform {
namespace {

// The points run anticlockwise from angle 0: four segments of radius 10 about the origin give (10,
// 0), (0, 10), (-10, 0) and (0, -10). Without segments the polygon is empty.
Polygon circlePoints(Vec2 centre, float radius, int segments) {
    Polygon points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

/// The rectangle that a line covers, anticlockwise like a circle's points, so that overlaps add up instead of
/// cancelling.
Polygon strokePoints(Vec2 from, Vec2 to, float width) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // Two equal points have no direction, and the division below would be by zero.
    if (length <= 0) return {};
    const Vec2 left = Vec2{-along.y, along.x} * (width / 2 / length);
    return {from - left, to - left, to + left, from + left};
}

/// Rounds a line's thickness by itself, where rounding its two edges would make equal lines look unequal.
Rect withEvenThickness(Rect area, bool horizontal) {
    float& start = horizontal ? area.y : area.x;
    float& thickness = horizontal ? area.height : area.width;
    // At least one pixel, so that a thin line does not vanish when scaled down.
    const float rounded = std::max(1.0F, std::round(thickness));
    // Keeps the line's middle as near as whole pixels allow. A thickness of 1.4 gives one pixel at
    // 10 when starting at 10.2, and one at 11 when starting at 10.7; rounding both edges would
    // give two pixels and one.
    start = std::floor(start + (thickness - rounded) / 2 + 0.5F);
    thickness = rounded;
    return area;
}

}  // namespace

void Shape::addFigure(Figure figure) {
    m_figures.push_back(std::move(figure));
    invalidate();
}

void Shape::fillRect(const Rect& rect, Color color) {
    addFigure({rect, color});
}

void Shape::fillPolygon(Polygon points, Color color) {
    addFigure({std::vector<Polygon>{std::move(points)}, color});
}

void Shape::fillCircle(Vec2 centre, float radius, int segments, Color color) {
    fillPolygon(circlePoints(centre, radius, segments), color);
}

void Shape::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Polygon stroke = strokePoints(from, to, width);
    if (stroke.empty() || width <= 0) return;
    if (from.x == to.x || from.y == to.y) {
        // Points 0 and 2 are opposite corners of the stroke, so they span the whole rectangle.
        addFigure({Rule{Rect::between(stroke[0], stroke[2]), from.y == to.y}, color});
    } else {
        fillPolygon(stroke, color);
    }
}

void Shape::drawPolygon(const Polygon& points, float width, Color color) {
    constexpr int kJointSegments = 8;
    std::vector<Polygon> pieces;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point joins back to the first. Repeated points give an empty stroke, leaving
        // only the joint.
        pieces.push_back(strokePoints(points[i], points[(i + 1) % points.size()], width));
        // Square-ended strokes leave a wedge open on the outside of a corner; a small disc fills
        // it.
        pieces.push_back(circlePoints(points[i], width / 2, kJointSegments));
    }
    // As one figure the overlapping pieces are filled together, so a translucent outline is not
    // darker at its joints.
    addFigure({std::move(pieces), color});
}

void Shape::drawCircle(Vec2 centre, float radius, int segments, float width, Color color) {
    Polygon hole = circlePoints(centre, std::max(radius - width / 2, 0.0F), segments);
    // Turned round, the hole's winding of -1 cancels the outer circle's 1, leaving the middle
    // empty. When half the width reaches the radius, the hole shrinks to a point and a full disc
    // remains.
    std::ranges::reverse(hole);
    addFigure({std::vector{circlePoints(centre, radius + width / 2, segments), std::move(hole)}, color});
}

void Shape::draw(Canvas& canvas, const Transform& toPixels, float opacity) const {
    for (const Figure& figure : m_figures) {
        const Color color = figure.color.faded(opacity);
        if (const auto* rect = std::get_if<Rect>(&figure.geometry)) {
            canvas.fillRect(toPixels.apply(*rect), color);
        } else if (const auto* rule = std::get_if<Rule>(&figure.geometry)) {
            canvas.fillRect(withEvenThickness(toPixels.apply(rule->area), rule->horizontal), color);
        } else {
            // A copy, because the stored points must stay in the node's coordinates for the next
            // draw.
            auto outlines = std::get<std::vector<Polygon>>(figure.geometry);
            for (Polygon& outline : outlines)
                for (Vec2& point : outline) point = toPixels.apply(point);
            canvas.fillPolygons(outlines, color);
        }
    }
}

}  // namespace platform
