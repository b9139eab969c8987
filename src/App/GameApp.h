#pragma once

#include <memory>

#include "Platform/Scene/Application.h"

class StreetLayer;

/// The application: launch, leaving and returning, the update check and the credit of time away.
class GameApp : public platform::Application {
public:
    /// The name of its windows, and their icon among the resources.
    static constexpr const char* kTitle = "GooseRidge";
    static constexpr const char* kIcon = "res/icon.png";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// Asks the service for the time, the lowest allowed version and the online parameters; then offers the time
    /// since the last save. Unless `showAlways`, less than a minute is passed over.
    static void doCheckBanbenNeedSj(bool showAlways);
    /// Offers the time since `leftAt`, the stamp of the last save before the update check went out.
    static void applicationShowTipsIfneed(bool showAlways, int leftAt);

private:
    static void showInbackgroudTimeTip(bool showAlways);

    static inline std::weak_ptr<StreetLayer> m_streetLayer;
};
