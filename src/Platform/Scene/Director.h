#pragma once

#include <memory>
#include <string>

#include "Platform/Scene/Layer.h"

namespace platform {

class InputRouter;
class Scheduler;

/// How the design resolution is laid on a window of other proportions.
enum class FitPolicy {
    ExactFit,  ///< Stretched to fill it.
    ShowAll,   ///< Whole and undistorted, with bars at two sides.
};

/// Runs the scene: its coordinates, its frames and its input.
class Director {
public:
    static Director& instance();

    /// The size that the window opened with. Resizing scales the picture and leaves this alone.
    Size frameSize() const { return m_frameSize; }
    /// Called by whoever opens the window, before the launch.
    void setFrameSize(Size size);
    /// The size of the scene's coordinate space: the design resolution, or the frame's size until one is set.
    Size winSize() const { return m_designSize; }
    void setDesignResolution(Size size, FitPolicy policy);
    /// The smallest window in which the picture can still be read; of no size until the application sets it.
    Size smallestWindow() const { return m_smallestWindow; }
    void setSmallestWindow(Size size) { m_smallestWindow = size; }

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }

    /// Makes this the scene that is drawn and touched; null shows nothing.
    void runScene(std::shared_ptr<Scene> scene);
    const std::shared_ptr<Scene>& runningScene() const { return m_scene; }
    /// The layer over every scene, for toasts.
    Node& overlay() { return *m_overlay; }
    /// The tag of a child of the overlay that the next key or touch takes away.
    static constexpr int kGoneAtInput = 1;
    /// Takes away the overlay's children that wait only for the player to act.
    void dismissAtInput();

    /// Seconds from one frame to the next.
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// While stopped no frame runs, and so no timer and no action.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// Asks the main loop to end the program, with status 0 and without going to the background first.
    void requestExit() { m_exitRequested = true; }
    bool isExitRequested() const { return m_exitRequested; }

    // --- For the main loop ---

    /// Advances the timers and actions by one frame.
    void runFrame(float seconds);
    /// Whether the picture changed since it was last drawn.
    bool needsRedraw() const { return m_needsRedraw; }
    void invalidate() { m_needsRedraw = true; }
    void markDrawn() { m_needsRedraw = false; }
    /// Draws the scene on a canvas of that many pixels.
    void render(Canvas& canvas, Size pixels) const;
    /// From the scene's coordinates to those of a window of that size, whose origin is its top-left corner.
    Transform sceneToWindow(Size window) const;

    InputRouter& input() { return *m_input; }
    Scheduler& scheduler() { return *m_scheduler; }
    bool isRoot(const Node& node) const { return &node == m_scene.get() || &node == m_overlay.get(); }

private:
    Director();
    ~Director();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<InputRouter> m_input;
    std::shared_ptr<Scene> m_scene;
    std::shared_ptr<Node> m_overlay;
    std::string m_title;
    Size m_frameSize{640, 1136};
    Size m_designSize = m_frameSize;
    Size m_smallestWindow;
    FitPolicy m_policy = FitPolicy::ExactFit;
    float m_frameInterval = 1.0F / 60;
    bool m_animating = true;
    bool m_needsRedraw = true;
    bool m_exitRequested = false;
};

}  // namespace platform
