/*
 * Draws rectangles, polygons, pictures and text with an SDL renderer. Pictures and glyphs become
 * stamps, textures already scaled to their final size, which are kept in two caches and copied to
 * the screen by press(). beginFrame() sizes those caches, and setClip() sets the pixel area that
 * the drawing methods test against to skip what would not show.
 */
#include "Platform/Sdl/SdlCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Platform/Scene/Font.h"
#include "Platform/Sdl/Fonts.h"

namespace platform {
namespace {

// The caches' budgets, in windows full of pixels. A whole screen must fit, or every frame would make it all anew.
constexpr std::size_t kWindowsOfPictures = 3;
constexpr std::size_t kWindowsOfGlyphs = 2;
// drawTexture() skips a target with a longer side before any resampling.
constexpr int kLargestSide = 8192;
constexpr float kLargestEm = 1024;

SDL_Rect toSdl(const PixelRect& area) {
    return {area.x, area.y, area.width, area.height};
}

// SDL finds no intersection with an empty rectangle, so areas that snap to nothing are skipped as
// well.
bool overlap(const PixelRect& first, const PixelRect& second) {
    const SDL_Rect a = toSdl(first);
    const SDL_Rect b = toSdl(second);
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

// Rounds to the nearest quarter pixel: 12.3 pixels give 49 steps, and anything under an eighth of
// a pixel gives 0, for which drawText() draws nothing. The cap keeps the result at 4096 or less.
int emSteps(float pixels) {
    return pixels > 0 ? static_cast<int>(std::lround(std::min(pixels, kLargestEm) * kEmStepsPerPixel)) : 0;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer) : m_renderer(renderer) {}

void SdlCanvas::beginFrame(Size pixels) {
    // A frame of 1280 by 720 is 3686400 bytes, which allows 11059200 for pictures and 7372800 for
    // glyphs.
    const auto windowBytes = sizeof(Color) * static_cast<std::size_t>(pixels.width * pixels.height);
    m_pictures.setBudget(kWindowsOfPictures * windowBytes);
    m_glyphs.setBudget(kWindowsOfGlyphs * windowBytes);
}

void SdlCanvas::forgetTextures() {
    m_pictures.clear();
    m_glyphs.clear();
}

void SdlCanvas::setClip(const Rect& area) {
    Canvas::setClip(area);
    // SDL does the actual cutting; this copy in whole pixels lets the drawing methods skip hidden
    // work beforehand.
    m_clip = snapToPixels(area);
    const SDL_Rect clip = toSdl(m_clip);
    SDL_RenderSetClipRect(&m_renderer, &clip);
}

void SdlCanvas::useColor(Color color) {
    // An opaque colour replaces what lies beneath it, so it needs no blending.
    SDL_SetRenderDrawBlendMode(&m_renderer, color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&m_renderer, color.r, color.g, color.b, color.a);
}

void SdlCanvas::fillRect(const Rect& area, Color color) {
    const PixelRect pixels = snapToPixels(area);
    if (color.a == 0 || !overlap(pixels, m_clip)) return;
    const SDL_Rect target = toSdl(pixels);
    useColor(color);
    SDL_RenderFillRect(&m_renderer, &target);
}

void SdlCanvas::fillPolygons(const std::vector<std::vector<Vec2>>& outlines, Color color) {
    // Runs are sorted by coverage so that each level needs one colour change and one SDL call,
    // however many runs it has. The slot for coverage 0 is never drawn.
    std::array<std::vector<SDL_Rect>, kFullCoverage + 1> byCoverage;
    for (const CoverageRun& run : rasterize(outlines, m_clip))
        byCoverage.at(run.coverage).push_back({run.x, run.y, run.length, 1});
    for (int coverage = 1; coverage <= kFullCoverage; ++coverage) {
        const std::vector<SDL_Rect>& runs = byCoverage.at(coverage);
        if (runs.empty()) continue;
        useColor(color.faded(static_cast<float>(coverage) / kFullCoverage));
        SDL_RenderFillRects(&m_renderer, runs.data(), static_cast<int>(runs.size()));
    }
}

void SdlCanvas::drawTexture(const Texture& texture, const Rect& part, const Rect& area, Color tint) {
    // Cutting the part to the texture's bounds keeps the source rectangle on pixels that exist.
    const PixelRect source = snapToPixels(part.intersection({0, 0, texture.size().width, texture.size().height}));
    const PixelRect target = snapToPixels(area);
    if (source.empty() || !overlap(target, m_clip) || std::max(target.width, target.height) > kLargestSide) return;
    const auto resize = [&] {
        const Texture resized(target.width, target.height, resample(texture, source, target.width, target.height));
        return makeStamp(&resized, 0, 0);
    };
    // The key holds the texture's id, the source and the target size, but neither position nor
    // tint: a picture that moves or changes colour reuses its stamp, while one that changes size
    // gets another.
    press(m_pictures.get({texture.id(), source, target.width, target.height}, resize, bytesOf), target.x, target.y,
          tint);
}

void SdlCanvas::drawText(std::u32string_view line, Vec2 baseline, Size em, Color color) {
    const int across = emSteps(em.width);
    const int down = emSteps(em.height);
    if (across == 0 || down == 0) return;
    for (const char32_t character : line) {
        const auto render = [&] {
            const GlyphImage glyph = renderGlyph(character, across, down);
            return makeStamp(glyph.ink.get(), glyph.left, glyph.top);
        };
        // Glyphs may reach beyond their em, so the test is generous: one em left of the pen to two
        // right of it, and two above the baseline to one below. With the pen at (100, 100) and an
        // em of 20, that is x from 80 to 140 and y from 60 to 120.
        const Rect reach{baseline.x - em.width, baseline.y - 2 * em.height, 3 * em.width, 3 * em.height};
        const PixelRect pen = snapToPixels({baseline.x, baseline.y, 0, 0});
        if (overlap(snapToPixels(reach), m_clip))
            press(m_glyphs.get({character, across, down}, render, bytesOf), pen.x, pen.y, color);
        // The pen advances for hidden characters too, and in fractions: only the copy in `pen` is
        // snapped, so rounding errors do not add up along the line.
        baseline.x += glyphAdvance(character) * em.width;
    }
}

std::size_t SdlCanvas::bytesOf(const Stamp& stamp) {
    return sizeof(Color) * stamp.place.width * stamp.place.height;
}

// `left` and `top` are the offset from the point given to press(): zero for pictures, the glyph's
// own for text. A blank glyph or a failed texture gives an empty stamp, which press() skips.
SdlCanvas::Stamp SdlCanvas::makeStamp(const Texture* picture, int left, int top) {
    if (picture == nullptr) return {};
    const int width = picture->pixelWidth();
    const int height = picture->pixelHeight();
    // Renderers blend this order of bytes fastest, and would keep a second copy of any other.
    TextureHandle texture(
        SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) return {};
    const int pitch = width * static_cast<int>(sizeof(Color));
    // Both formats take four bytes a pixel, so one pitch serves source and destination.
    std::vector<std::uint32_t> pixels(picture->pixels().size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, picture->pixels().data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                      pixels.data(), pitch);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), pitch);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), {left, top, width, height}};
}

void SdlCanvas::press(const Stamp& stamp, int x, int y, Color tint) {
    if (!stamp.texture) return;
    const SDL_Rect target{x + stamp.place.x, y + stamp.place.y, stamp.place.width, stamp.place.height};
    // SDL keeps these factors on the texture, and a cached stamp is shared by draws of different
    // colours, so they must be set before every copy. Glyphs are white, so multiplying gives them
    // exactly the tint.
    SDL_SetTextureColorMod(stamp.texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(stamp.texture.get(), tint.a);
    SDL_RenderCopy(&m_renderer, stamp.texture.get(), nullptr, &target);
}

}  // namespace platform
