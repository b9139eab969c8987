/*
 * Renders the running scene into a canvas that records text instead of pixels, and returns the
 * lines still visible at the end. Each character is reduced to one point, its middle, and an
 * opaque rectangle drawn later removes the points under it. The result therefore depends on the
 * draw calls arriving in painting order, back to front.
 */
#include "drive/ScreenReader.h"

#include <algorithm>

#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Font.h"

namespace drive {
namespace {

using platform::Color;
using platform::Rect;
using platform::Size;
using platform::Vec2;

/// A canvas that keeps only the text.
class TextCanvas : public platform::Canvas {
public:
    explicit TextCanvas(const platform::Transform& sceneToPixels) : m_sceneToPixels(sceneToPixels) {}

    void fillRect(const Rect& area, Color color) override {
        // A translucent fill leaves the text beneath it readable, so only a fill with the alpha of
        // `kBlack` hides points.
        if (color.a != platform::kBlack.a) return;
        const Rect painted = area.intersection(clip());
        for (Drawn& drawn : m_drawn)
            std::erase_if(drawn.uncovered, [&](Vec2 point) { return painted.contains(point); });
    }
    void fillPolygons(const std::vector<std::vector<Vec2>>& /*outlines*/, Color /*color*/) override {}
    void drawTexture(const platform::Texture& /*texture*/, const Rect& /*part*/, const Rect& /*area*/,
                     Color /*tint*/) override {}

    void drawText(std::u32string_view line, Vec2 baseline, Size em, Color color) override {
        constexpr float kMiddleAboveBaseline = 0.38F;
        if (color.a == 0) return;
        Drawn drawn{{std::u32string(line)}};
        for (const char32_t character : line) {
            const float advance = platform::glyphAdvance(character) * em.width;
            const Vec2 centre{baseline.x + advance / 2, baseline.y - kMiddleAboveBaseline * em.height};
            // The stored centre goes back to scene coordinates, while `uncovered` stays in pixels
            // to match the rectangles in `fillRect`.
            drawn.line.centres.push_back(m_sceneToPixels.undo(centre));
            // A space gets a centre, so that `centres` matches the text index for index, but does
            // not count as visible: a line of blanks is dropped.
            if (character != U' ' && clip().contains(centre)) drawn.uncovered.push_back(centre);
            baseline.x += advance;
        }
        m_drawn.push_back(std::move(drawn));
    }

    std::vector<ShownLine> shownLines() const {
        std::vector<ShownLine> lines;
        // One visible character is enough to keep the whole line, hidden characters included.
        for (const Drawn& drawn : m_drawn)
            if (!drawn.uncovered.empty()) lines.push_back(drawn.line);
        return lines;
    }

private:
    struct Drawn {
        ShownLine line;
        std::vector<Vec2> uncovered;  ///< The middles, in pixels, of the characters that can still be seen.
    };

    platform::Transform m_sceneToPixels;
    std::vector<Drawn> m_drawn;
};

}  // namespace

std::vector<ShownLine> readScreen() {
    const platform::Director& director = platform::Director::instance();
    TextCanvas canvas(director.sceneToWindow(director.frameSize()));
    director.render(canvas, director.frameSize());
    return canvas.shownLines();
}

}  // namespace drive
