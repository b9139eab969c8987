#pragma once

#include <map>
#include <optional>
#include <string>

#include "Platform/Scene/Geometry.h"

/// The layout of the touch layers for the window's proportions, and the localized strings.
class Dz {
public:
    static Dz* si();

    /// Chooses the design resolution and the layout factors for a window, and hands the resolution to the director.
    void setAspectRatio(platform::Size window);
    /// Each takes the values of one family of proportions.
    void switchTo1_333Ratio(platform::Size window);
    void switchTo1_5Ratio(platform::Size window);
    void switchTo1_775Ratio(platform::Size window);

    /// The text of a key in the user's language; empty when there is none.
    std::string getStringByKey(const std::string& key);

    /// How much larger the scene is than one 640 wide upright, or 1136 wide on its side.
    float unit() const { return designSize.width / (isLandscape ? 1136.0F : 640.0F); }

    float frameAspect = 0;  ///< Height over width.
    platform::Size frameSize;
    platform::Size designSize;
    bool isLandscape = false;
    bool ultraWide = false;
    float keyHeight = 0;  ///< -1 leaves it to the pad.
    float uiScale = 1;
    float accountPanelHeight = 0;  ///< As a share of the window's height, like the next.
    float controlPanelHeight = 0;
    float sideInset = 0;

private:
    platform::Size oriented(float longSide, float shortSide) const;

    std::optional<std::map<std::string, std::string>> strings;
};
