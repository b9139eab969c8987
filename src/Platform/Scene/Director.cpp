#include "Platform/Scene/Director.h"

#include <algorithm>

#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/InputRouter.h"
#include "Platform/Scene/Scheduler.h"

namespace platform {
namespace {

/// The factor that makes `inner` as large as fits inside `outer`.
float fittingScale(Size inner, Size outer) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes that other statics hold come back to the scheduler while the process ends.
    static Director& director = *new Director;
    return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_input(std::make_unique<InputRouter>()),
      m_overlay(std::make_shared<Node>()) {}

Director::~Director() = default;

void Director::setFrameSize(Size size) {
    m_frameSize = size;
    setDesignResolution(size, FitPolicy::ExactFit);
}

void Director::setDesignResolution(Size size, FitPolicy policy) {
    m_designSize = size;
    m_policy = policy;
    invalidate();
}

void Director::dismissAtInput() {
    m_overlay->removeChildrenIf([](const Node& child) { return child.tag() == kGoneAtInput; });
}

void Director::runScene(std::shared_ptr<Scene> scene) {
    m_scene.swap(scene);
    invalidate();
}

void Director::runFrame(float seconds) {
    if (m_animating) m_scheduler->runFrame(seconds);
}

Transform Director::sceneToWindow(Size window) const {
    Vec2 scale{m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height};
    scale = scale * fittingScale(m_frameSize, window);
    if (m_policy == FitPolicy::ShowAll) scale.x = scale.y = fittingScale(m_designSize, window);
    const Size shown{m_designSize.width * scale.x, m_designSize.height * scale.y};
    return {{scale.x, -scale.y}, {(window.width - shown.width) / 2, (window.height + shown.height) / 2}};
}

void Director::render(Canvas& canvas, Size pixels) const {
    const Rect window{0, 0, pixels.width, pixels.height};
    canvas.beginFrame(pixels);
    canvas.setClip(window);
    canvas.fillRect(window, kBlack);
    const Transform toPixels = sceneToWindow(pixels);
    canvas.setClip(toPixels.apply(Rect{0, 0, m_designSize.width, m_designSize.height}));
    if (m_scene) m_scene->render(canvas, toPixels, 1);
    m_overlay->render(canvas, toPixels, 1);
}

}  // namespace platform
