#pragma once

namespace platform {

/// The program that the window (or the driver) runs. The director knows the window's size before the launch.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    /// Builds the first scene; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The window was minimised, or the program is about to end.
    virtual void applicationDidEnterBackground() = 0;
    /// The window was restored.
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace platform
