/*
 * Lays out a wrapped label, sizes a backdrop around it and puts both in the Director's overlay,
 * where a sequence of actions holds, fades and removes them.
 */
#include "Platform/Widgets/Toast.h"

#include <algorithm>

#include "Platform/Scene/Action.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Label.h"

namespace platform {

void presentToast(const std::string& text, float seconds) {
    constexpr Color kBackdrop{40, 40, 40, 225};
    constexpr float kFadeSeconds = 0.3F;

    Director& director = Director::instance();
    const Size window = director.winSize();
    // Taken from the shorter side, so turning the window keeps the text's size: 520 gives 20.
    const float em = std::min(window.width, window.height) / 26;
    const auto label = std::make_shared<Label>(text, em, kWhite);
    label->setMaxLineWidth(window.width * 0.8F);
    label->setAlignment(TextAlign::Centre);

    // Measured after the line width is set, since wrapping decides the label's height.
    const Size size{label->size().width + 2 * em, label->size().height + em};
    director.overlay().removeAllChildren();
    const auto box = director.overlay().add<ColorLayer>(kBackdrop, size);
    box->setTag(Director::kGoneAtInput);
    box->setPosition({(window.width - size.width) / 2, window.height / 10});
    box->addChild(label);
    label->setPosition({size.width / 2, size.height / 2});
    box->runAction(
        actions::sequence({actions::pause(seconds), actions::fadeTo(kFadeSeconds, 0), actions::removeSelf()}));
}

}  // namespace platform
