#include "Platform/Sdl/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>

#include "Platform/Scene/BoundedCache.h"
#include "Platform/Scene/Font.h"
#include "Platform/Scene/Raster.h"
#include "Platform/Sdl/Images.h"

namespace platform {
namespace {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;
using PatternHandle = Handle<FcPattern, FcPatternDestroy>;

// SDL_ttf takes whole points only. At this many, one dot per inch is one step of the em.
constexpr int kPoints = 72 / kEmStepsPerPixel;
// So large that rounding an advance to whole pixels loses nothing.
constexpr int kMeasuringEm = 1000;
constexpr std::size_t kAdvanceCacheBytes = 64 << 10;

/// The installed font that fontconfig finds closest to the description; null when there is none.
FontHandle openFont(FcConfig* config, const char* description) {
    const PatternHandle wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const PatternHandle found(FcFontMatch(config, wanted.get(), &result));
    FcChar8* file = nullptr;
    int face = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &face);
    FontHandle font(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kPoints, face));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

/// The system font and its fallbacks: DejaVu for the signs that the first lacks, Symbola for the pictographs that
/// players put in their names.
class Typefaces {
public:
    Typefaces() {
        TTF_Init();
        const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        m_fonts = {openFont(config.get(), "Noto Sans CJK SC:lang=zh-cn"), openFont(config.get(), "DejaVu Sans"),
                   openFont(config.get(), "Symbola")};
    }
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;
    ~Typefaces() {
        m_fonts = {};
        TTF_Quit();
    }

    /// The first font that has the character; null when none does.
    TTF_Font* having(char32_t character) const {
        const auto found = std::ranges::find_if(
            m_fonts, [&](const FontHandle& font) { return font && TTF_GlyphIsProvided32(font.get(), character) != 0; });
        return found != m_fonts.end() ? found->get() : nullptr;
    }

    /// The font that draws the character, if only as its mark for a missing glyph, set to that size.
    TTF_Font* sizedFor(char32_t character, int stepsAcross, int stepsDown) const {
        TTF_Font* font = having(character);
        if (font == nullptr) font = m_fonts.front().get();
        return font != nullptr && TTF_SetFontSizeDPI(font, kPoints, stepsAcross, stepsDown) == 0 ? font : nullptr;
    }

private:
    std::array<FontHandle, 3> m_fonts;
};

const Typefaces& typefaces() {
    static const Typefaces loaded;
    return loaded;
}

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

/// What only joins or styles the pictures beside it: the joiners, variation selectors and skin tones. Glyphs are laid
/// one by one, so a joined picture shows as its parts side by side, and these take no room.
bool isModifier(char32_t character) {
    return character == 0x200C || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F) ||
           (character >= 0x1F3FB && character <= 0x1F3FF) || (character >= 0xE0100 && character <= 0xE01EF);
}

bool isInvisible(char32_t character) {
    return isControl(character) || isModifier(character);
}

/// Ideographs, their punctuation and the full-width forms.
bool isFullWidth(char32_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF01 && character <= 0xFF60);
}

float measureAdvance(char32_t character) {
    constexpr int kSteps = kMeasuringEm * kEmStepsPerPixel;
    TTF_Font* font = typefaces().sizedFor(character, kSteps, kSteps);
    int advance = kMeasuringEm / 2;
    if (font != nullptr) TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringEm;
}

/// The smallest rectangle round the pixels that are not clear.
PixelRect inkedPart(const Texture& texture) {
    SDL_Rect inked{};
    for (int y = 0; y < texture.pixelHeight(); ++y) {
        for (int x = 0; x < texture.pixelWidth(); ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (texture.pixels()[y * texture.pixelWidth() + x].a != 0) SDL_UnionRect(&inked, &pixel, &inked);
        }
    }
    return {inked.x, inked.y, inked.w, inked.h};
}

}  // namespace

float glyphAdvance(char32_t character) {
    if (isFullWidth(character) || character == U'\t') return 1;
    if (isInvisible(character)) return 0;
    static BoundedCache<char32_t, float> cache(kAdvanceCacheBytes);
    return cache.get(
        character, [&] { return measureAdvance(character); }, [](float) { return 0; });
}

bool hasGlyph(char32_t character) {
    return typefaces().having(character) != nullptr;
}

bool hasChineseFont() {
    return hasGlyph(U'雁');
}

GlyphImage renderGlyph(char32_t character, int emStepsAcross, int emStepsDown) {
    TTF_Font* font = isInvisible(character) ? nullptr : typefaces().sizedFor(character, emStepsAcross, emStepsDown);
    if (font == nullptr) return {};
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    const TexturePtr cell = surface ? textureOf(*surface) : nullptr;
    const PixelRect inked = cell ? inkedPart(*cell) : PixelRect{};
    if (inked.empty()) return {};

    // The cell grows to the left and upward for a glyph that reaches out of it.
    int leftmost = 0;
    int highest = 0;
    TTF_GlyphMetrics32(font, character, &leftmost, nullptr, nullptr, &highest, nullptr);
    return {std::make_shared<Texture>(inked.width, inked.height, resample(*cell, inked, inked.width, inked.height)),
            inked.x + std::min(leftmost, 0), inked.y - std::max(highest, TTF_FontAscent(font))};
}

}  // namespace platform
