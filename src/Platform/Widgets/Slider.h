#pragma once

#include <functional>
#include <string>

#include "Platform/Scene/Node.h"

namespace platform {

/// A thumb that is dragged along a track to choose a number. It has the track picture's size, anchored at its centre.
class Slider : public Node {
public:
    /// `filledFile` covers the track up to the thumb.
    Slider(const std::string& trackFile, const std::string& filledFile, const std::string& thumbFile);

    /// A maximum below the minimum is raised to it.
    void setRange(float minimum, float maximum);
    float value() const { return m_value; }
    /// Kept within the range. Only a touch or a step reports to `onChanged`.
    void setValue(float value);
    /// How far a step of the keyboard moves the value; a tenth of the range until set.
    void setStep(float step) { m_step = step; }
    /// Moves the value by a step up (1) or down (-1), to a whole number of steps from the minimum.
    void step(int direction);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

    std::function<void(Slider&)> onChanged;

private:
    Ptr m_filled;
    Ptr m_thumb;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
    float m_step = 0;
};

}  // namespace platform
