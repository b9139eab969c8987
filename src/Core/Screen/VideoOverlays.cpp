/*
 * Draws short-lived figures and texts above the screen as scene nodes under `lpmem`, and passes
 * requests for forms and alerts on to the screen functions. Each node gets its whole life as one
 * action sequence that ends by removing it, so callers keep no handle and have nothing to free.
 */
#include "Core/Res/Res.h"
#include "Core/Screen/ScreenPoints.h"
#include "Core/Screen/Video.h"
#include "Platform/Scene/Action.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Sprite.h"

namespace actions = platform::actions;

namespace {

// Opacity out of 255. Neither a hiding figure nor a tip fades to 0: both stop here and vanish when
// their node is removed.
constexpr int kFaint = 50;

// One end of a morph; `stretch` is relative to the figure's natural size, so kSliver is a tenth as
// wide and three times as high.
struct FigureLook {
    platform::Vec2 stretch;
    int opacity;
};
constexpr FigureLook kSliver{{0.1F, 3}, kFaint};
constexpr FigureLook kWhole{{1, 1}, 255};

void morphFigure(const Video::Image& image, int x, int y, FigureLook from, FigureLook to, Continuation cont) {
    constexpr float kSeconds = 0.2F;
    const float natural = Video::SCALE / Res::PngScale;
    const auto figure = Video::lpmem->add<platform::Sprite>(image);
    // The anchor is centred across the width and at one end of the height, so that point stays at
    // (x, y) while the figure stretches.
    figure->setAnchor({0.5F, 0});
    figure->setPosition(Video::toHolder(x, y));
    figure->setScale(from.stretch * natural);
    figure->setOpacity(from.opacity);
    figure->runAction(actions::sequence(
        {actions::together({actions::scaleTo(kSeconds, to.stretch * natural), actions::fadeTo(kSeconds, to.opacity)}),
         actions::call([cont = std::move(cont)] {
             // Runs before the sprite is removed; an empty continuation is skipped.
             if (cont) cont(0);
         }),
         actions::removeSelf()}));
}

}  // namespace

void Video::ot_VideoRunNPCShowAnimate(const Image& image, int x, int y, Continuation cont) {
    morphFigure(image, x, y, kSliver, kWhole, std::move(cont));
}

void Video::ot_VideoRunNPCHideAnimate(const Image& image, int x, int y, Continuation cont) {
    morphFigure(image, x, y, kWhole, kSliver, std::move(cont));
}

void Video::ot_VideoTipAnimateFadeOut(const std::string& text, float size, float x, float y, float toX, float toY,
                                      TipColor kind, float seconds) {
    const std::uint32_t color = kind == TipColor::kRed ? 0xFF0000 : kind == TipColor::kGreen ? 0x00FF00 : 0;
    const auto label = lpmem->add<platform::Label>(text, SCALE * size, colorOf(color));
    label->setPosition(toHolder(x, y));
    label->runAction(actions::sequence(
        {actions::together({actions::moveTo(seconds, toHolder(toX, toY)), actions::fadeTo(seconds, kFaint)}),
         actions::removeSelf()}));
}

void Video::VideoLoginOrRegiste(AccountForm form) {
    screen::openAccountForm(form);
}

void Video::VideoCreateGroup() {
    screen::openGuildForm();
}

void Video::VideoShowTips(const std::string& text) {
    screen::showAlert(*platform::Director::instance().runningScene(), "补偿", text, "知道了", nullptr, {});
}
