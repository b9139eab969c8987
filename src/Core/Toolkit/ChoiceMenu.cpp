/*
 * Sizes a menu to its longest word, opens it beside what the hero faces, and runs the step that
 * belongs to the answer.
 */
#include "Core/Toolkit/ChoiceMenu.h"

#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

void UI::OfferBeside(std::vector<Option> options, int initial, Step onLeft) {
    constexpr int kInset = 12;
    std::vector<std::string> words;
    int longest = 0;
    for (const Option& option : options) {
        words.push_back(option.word);
        longest = std::max<int>(longest, platform::characterCount(option.word));
    }
    const int rows = static_cast<int>(words.size());
    const int width = longest * Video::SMALL_LINE_H + kInset;
    // Moves the menu left when it would reach past the right edge of the screen.
    const int x = std::min(KTLR::Map::si()->hitX, Video::kWidth - width);
    auto onClosed = [options = std::move(options), onLeft = std::move(onLeft)](int key, int index) {
        // The world is repainted first, so that whatever the step draws is not painted over.
        // `index` is used only on confirm, and an empty step is skipped.
        RepaintMap();
        const Step& next = key & Key::kConfirm ? options.at(index).onChosen : onLeft;
        if (next) next();
    };
    UIUtils::ShowCVMenu(Indicator::kBox, kInset, std::move(words), rows, x, UIUtils::kCentred, width,
                        std::move(onClosed), initial);
}
