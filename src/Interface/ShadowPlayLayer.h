#pragma once

#include "Interface/ButtonLayer.h"

/// The game's own rewarded video: a few seconds of shadow theatre. It reports to `GameCenter::RewardCallback`, as not
/// watched when it is closed before its end.
class ShadowPlayLayer : public ButtonLayer {
public:
    ShadowPlayLayer();

    void onBtnUpInsideAtIndex(int /*index*/) override { finish(false); }
    bool onKey(const platform::KeyEvent& event) override;

private:
    void advance(float seconds);
    void finish(bool watched);

    float m_elapsed = 0;
    /// Holds the puppets, which are drawn anew in every frame.
    Ptr m_stage;
    std::shared_ptr<platform::Label> m_caption;
    std::shared_ptr<platform::Label> m_countdown;
};
