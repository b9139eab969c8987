/*
 * Turns a place on a track into a number and back. Touches, steps and changes of range all pass
 * through setValue, which clamps the number and then moves the thumb and the edge of the filled
 * picture to match. Touches and steps call onChanged afterwards, while setValue itself stays
 * silent.
 */
#include "Platform/Widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Sprite.h"

namespace platform {

Slider::Slider(const std::string& trackFile, const std::string& filledFile, const std::string& thumbFile) {
    const auto track = add<Sprite>(loadTexture(trackFile));
    track->setAnchor({0, 0});
    // The picture sits in a clipping node, so a narrower node cuts it off instead of squeezing it.
    m_filled = add<Node>();
    m_filled->setClipping(true);
    m_filled->add<Sprite>(loadTexture(filledFile))->setAnchor({0, 0});
    m_thumb = add<Sprite>(loadTexture(thumbFile));
    // Must come before setValue, which places the thumb by this size.
    setSize(track->size());
    setAnchor({0.5F, 0.5F});
    setTouchEnabled(true);
    setValue(m_minimum);
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void Slider::setValue(float value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    // On a track 200 wide, 4 in a range of 0 to 10 gives x = 80. An empty range gives 0 instead of
    // dividing by zero.
    const float x = m_maximum > m_minimum ? size().width * (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    m_filled->setSize({x, size().height});
    m_thumb->setPosition({x, size().height / 2});
}

void Slider::step(int direction) {
    constexpr float kStepsInRange = 10;
    const float step = m_step > 0 ? m_step : (m_maximum - m_minimum) / kStepsInRange;
    if (step <= 0) return;
    // With a minimum of 0 and steps of 0.1, a step up from 0.34 rounds to 3 steps, adds one and
    // gives 0.4.
    setValue(m_minimum + step * (std::round((m_value - m_minimum) / step) + static_cast<float>(direction)));
    if (onChanged) onChanged(*this);
}

bool Slider::onTouchBegan(const Touch& touch) {
    // Wherever the thumb can be, with a little to spare for a finger.
    const Size thumb = m_thumb->size();
    const Rect reach{-thumb.width / 2, size().height / 2 - 0.7F * thumb.height, size().width + thumb.width,
                     1.4F * thumb.height};
    if (size().width <= 0 || !reach.contains(toLocal(touch.location))) return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    // A finger beyond the track's ends gives a number outside the range, which setValue clamps.
    setValue(std::lerp(m_minimum, m_maximum, toLocal(touch.location).x / size().width));
    if (onChanged) onChanged(*this);
}

}  // namespace platform
