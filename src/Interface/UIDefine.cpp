/*
 * Chooses the measures of the interface from the window's shape and looks up texts in a language
 * file. setAspectRatio matches the window to one of three ratio families, takes that family's
 * design size and panel heights, and hands the size to the director.
 */
#include "Interface/UIDefine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Platform/Scene/Director.h"
#include "Platform/Storage/Files.h"

using platform::Size;

namespace {

// Without LANG, or with any other language, the English file is used.
const char* stringsFile() {
    const char* locale = std::getenv("LANG");
    const std::string_view language = locale != nullptr ? locale : "";
    return language.starts_with("ja") ? "jp.plist" : language.starts_with("zh") ? "zh-Hans.plist" : "en.plist";
}

}  // namespace

Dz* Dz::si() {
    static Dz layout;
    return &layout;
}

void Dz::setAspectRatio(Size window) {
    constexpr float kMostStretch = 0.06F;
    frameAspect = window.height / window.width;
    frameSize = window;
    isLandscape = window.width > window.height;
    const float ratio = std::max(frameAspect, 1 / frameAspect);
    const auto distance = [ratio](float family) { return std::abs(ratio - family); };
    // The nearest family wins: 1280 by 800 has a ratio of 1.6, which is 0.1 from 1.5 and 0.175
    // from 1.775, so it gets 960 by 640. isLandscape must be set by now, as oriented reads it.
    if (distance(1.333F) < distance(1.5F)) {
        switchTo1_333Ratio(window);
    } else if (distance(1.5F) < distance(1.775F)) {
        switchTo1_5Ratio(window);
    } else {
        switchTo1_775Ratio(window);
    }
    // For 1280 by 800 the aspects 0.625 and 0.667 differ by 0.042, below 0.06, so the picture is
    // stretched to fill the window.
    const bool fits = std::abs(frameAspect - designSize.height / designSize.width) < kMostStretch;
    platform::Director::instance().setDesignResolution(
        designSize, fits ? platform::FitPolicy::ExactFit : platform::FitPolicy::ShowAll);
}

Size Dz::oriented(float longSide, float shortSide) const {
    return isLandscape ? Size{longSide, shortSide} : Size{shortSide, longSide};
}

void Dz::switchTo1_333Ratio(Size /*window*/) {
    designSize = oriented(2048, 1536);
    keyHeight = 180;
    uiScale = 0.9F;
    accountPanelHeight = isLandscape ? 0.65F : 0.5F;
    controlPanelHeight = isLandscape ? 0.9F : 0.85F;
}

void Dz::switchTo1_5Ratio(Size /*window*/) {
    designSize = oriented(960, 640);
    keyHeight = 110;
    accountPanelHeight = isLandscape ? 0.8F : 0.35F;
    controlPanelHeight = isLandscape ? 0.9F : 0.8F;
}

void Dz::switchTo1_775Ratio(Size window) {
    designSize = window;
    keyHeight = -1;
    accountPanelHeight = isLandscape ? 0.8F : 0.3F;
    controlPanelHeight = isLandscape ? 0.9F : 0.7F;
    const double aspect = static_cast<double>(window.width) / window.height;
    // Landscape 2400 by 1080 gives 2.22 and portrait 1080 by 2400 gives 0.45; both count as
    // ultra-wide.
    ultraWide = aspect > 2.1 || aspect < 0.47;
    if (ultraWide) sideInset = isLandscape ? 72 : 111;
}

// Reads the file at the first lookup and keeps it. A missing key gives an empty text.
std::string Dz::getStringByKey(const std::string& key) {
    if (!strings) strings = platform::readPlist(stringsFile());
    const auto found = strings->find(key);
    return found != strings->end() ? found->second : "";
}
