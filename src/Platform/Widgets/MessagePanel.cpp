#include "Platform/Widgets/MessagePanel.h"

#include <algorithm>

#include "Platform/Scene/Font.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Shape.h"

namespace platform {
namespace {

constexpr float kFontSize = 16;
/// Smaller than this, a Chinese character cannot be read.
constexpr float kSmallestFontSize = 9;
/// Wider lines are hard to follow from one to the next.
constexpr float kWidestText = 560;
constexpr float kMargin = 20;
constexpr float kGap = 16;
constexpr Size kButton{96, 32};
constexpr Color kPaper{242, 242, 238, 255};
constexpr Color kButtonFace{214, 214, 208, 255};
constexpr Color kButtonEdge{120, 120, 116, 255};

struct Layout {
    std::shared_ptr<Label> text;
    Size panel;
};

Layout layOutText(const std::string& message, float fontSize, Size room) {
    auto text = std::make_shared<Label>(message, fontSize);
    text->setMaxLineWidth(std::clamp(room.width - 2 * kMargin, fontSize, kWidestText));
    const Size used = text->size();
    return {text,
            {std::max(used.width, kButton.width) + 2 * kMargin, used.height + kGap + kButton.height + 2 * kMargin}};
}

std::shared_ptr<Shape> buttonShape(const Rect& place) {
    constexpr float kEdge = 1;
    auto shape = std::make_shared<Shape>();
    shape->fillRect(place, kButtonEdge);
    shape->fillRect({place.x + kEdge, place.y + kEdge, place.width - 2 * kEdge, place.height - 2 * kEdge}, kButtonFace);
    return shape;
}

}  // namespace

MessagePanel layOutMessage(const std::string& message, const std::string& buttonText, Size room) {
    Layout layout = layOutText(message, kFontSize, room);
    // A smaller font takes fewer lines as well as lower ones, so one step down by the share of the height is enough
    // more often than not; a second pass catches the rest.
    for (int pass = 0; pass < 2 && layout.panel.height > room.height; ++pass) {
        const float share = room.height / layout.panel.height;
        const float fontSize = std::max(kSmallestFontSize, layout.text->fontSize() * share);
        layout = layOutText(message, fontSize, room);
    }
    const Size panel = layout.panel;
    auto root = std::make_shared<Node>();
    root->setSize(panel);
    auto paper = std::make_shared<Shape>();
    paper->fillRect({0, 0, panel.width, panel.height}, kPaper);
    root->addChild(paper);

    const Rect button{(panel.width - kButton.width) / 2, kMargin, kButton.width, kButton.height};
    root->addChild(buttonShape(button));
    auto caption = std::make_shared<Label>(buttonText, kFontSize);
    caption->setPosition(button.centre());
    root->addChild(caption);

    layout.text->setAnchor({0, 1});
    layout.text->setPosition({kMargin, panel.height - kMargin});
    root->addChild(layout.text);
    return {root, button};
}

}  // namespace platform
