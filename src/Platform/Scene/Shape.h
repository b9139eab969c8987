#pragma once

#include <variant>

#include "Platform/Scene/Node.h"

namespace platform {

using Polygon = std::vector<Vec2>;

/// Vector drawing in the node's own coordinates; later figures draw over earlier ones. Upright edges land on whole
/// pixels and slanted ones are smoothed.
class Shape : public Node {
public:
    void fillRect(const Rect& rect, Color color);
    /// The polygon need not be convex.
    void fillPolygon(Polygon points, Color color);
    void fillCircle(Vec2 centre, float radius, int segments, Color color);

    /// A line of that width, cut square at its two ends.
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    /// The closed outline through the points.
    void drawPolygon(const Polygon& points, float width, Color color);
    void drawCircle(Vec2 centre, float radius, int segments, float width, Color color);

protected:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) const override;

private:
    /// An upright line keeps one thickness in pixels wherever it lies.
    struct Rule {
        Rect area;
        bool horizontal;
    };
    struct Figure {
        std::variant<Rect, Rule, std::vector<Polygon>> geometry;
        Color color;
    };

    void addFigure(Figure figure);

    std::vector<Figure> m_figures;
};

}  // namespace platform
