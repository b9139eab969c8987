#pragma once

#include <string>
#include <vector>

#include "Core/Toolkit/Prompts.h"

namespace UI {

/// An entry of a menu, and what choosing it does.
struct Option {
    std::string word;
    Step onChosen;
};

/// A menu beside whatever the hero faces, its cursor on `initial`. When it closes the world is repainted, and then the
/// chosen option runs, or `onLeft`.
void OfferBeside(std::vector<Option> options, int initial = 0, Step onLeft = {});

}  // namespace UI
