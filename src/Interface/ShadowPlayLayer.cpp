/*
 * Plays a five-second shadow puppet scene and reports whether it ran to its end. A table of beats
 * holds both puppets' poses; each frame adds to the elapsed time, blends the current beat's poses
 * with the next beat's and draws both puppets anew over a backdrop that is drawn once. The run
 * ends through finish, called by the frame clock or by the close button. playRewardVideo and
 * finish must stay paired, as the one adds the tip that the other removes.
 */
#include "Interface/ShadowPlayLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Core/Screen/Golbal.h"
#include "Core/Shell/GameCenter.h"
#include "Interface/Popups.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Shape.h"
#include "Platform/Strings.h"

using platform::Color;
using platform::Shape;
using platform::Vec2;

namespace {

constexpr platform::Size kStage{160, 100};
constexpr float kGround = 14;
constexpr Color kNight{24, 18, 14, 255};
constexpr Color kCloth{244, 219, 160, 255};
constexpr Color kFarHills{222, 190, 128, 255};
constexpr Color kShadow{44, 26, 18, 255};
constexpr Color kRod{44, 26, 18, 70};

/// A puppet's place and joints. Angles are in degrees from straight ahead, positive upward.
struct Pose {
    // x and lift are in stage units. A lift of 0 stands the hip 22 above the ground, the length of
    // a leg; a negative one crouches.
    float x, lift, spine, arm, sword, frontLeg, backLeg;
};

struct Beat {
    const char* caption;
    Pose swordsman, bandit;
};

/// The puppets move from each beat's poses to the next's, under the caption of the one they leave.
constexpr float kBeatSeconds = 1;
constexpr auto kBeats = std::to_array<Beat>({
    {"月黑风高，雁岭道上有人拦路", {-5, 0, 88, -60, -40, -70, -110}, {135, 0, 95, 20, 110, -75, -105}},
    {"那强人不由分说，抡刀便砍", {45, 0, 90, -20, 25, -75, -105}, {115, 0, 100, 70, 140, -65, -110}},
    {"好剑客！横剑一架，纵身而起", {56, -4, 105, 35, 60, -45, -125}, {92, -3, 62, 15, 25, -45, -130}},
    {"一招「雁落平沙」，当头刺下", {66, 30, 70, 75, 130, -10, -160}, {104, 0, 100, 30, 80, -70, -110}},
    {"欲知后事如何，且听下回分解", {78, -6, 58, 0, -4, -35, -145}, {128, -7, 140, 110, 170, -25, -60}},
    {"", {74, 0, 90, -55, -30, -78, -102}, {136, -19, 176, 170, 185, 8, -4}},
});
// Six beats make five moves, so the scene lasts 5 seconds. The last beat is only a pose to arrive
// at: its caption is never shown.
constexpr float kSeconds = kBeatSeconds * (kBeats.size() - 1);

// Eases the share before blending, so that the puppets slow to a halt at each beat: 0.25 becomes
// 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 stay as they are.
Pose between(const Pose& from, const Pose& to, float share) {
    const float eased = share * share * (3 - 2 * share);
    Pose pose{};
    // A joint added to Pose must be listed here too, or it stays 0 in every drawn frame.
    for (float Pose::*joint :
         {&Pose::x, &Pose::lift, &Pose::spine, &Pose::arm, &Pose::sword, &Pose::frontLeg, &Pose::backLeg})
        pose.*joint = std::lerp(from.*joint, to.*joint, eased);
    return pose;
}

struct Build {
    float facing;  ///< 1 to the right, -1 to the left.
    float girth;
    float blade;
    float hatBrim;
};
constexpr Build kSwordsman{1, 3.5F, 1.2F, 10};
constexpr Build kBandit{-1, 6, 3, 2.5F};

// Works outward from the hip to the neck, head and hand. Each angle is measured from the level and
// not from the limb before it, so a bent spine carries the arm along without turning it. The
// facing flips only the horizontal part: an arm at 20 degrees points up and ahead for both
// puppets.
void drawPuppet(Shape& shape, const Pose& pose, const Build& build) {
    const auto toward = [&](float degrees, float length) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        return Vec2{build.facing * std::cos(angle), std::sin(angle)} * length;
    };
    const Vec2 hip{pose.x, kGround + 22 + pose.lift};
    const Vec2 neck = hip + toward(pose.spine, 19);
    const Vec2 head = neck + toward(pose.spine, 5);
    const Vec2 hand = neck + toward(pose.arm, 16);
    const Vec2 across = toward(pose.spine - 90, 1);
    for (const Vec2 held : {neck, hand}) shape.drawLine(held, {held.x - 14 * build.facing, 0}, 0.5F, kRod);

    for (const float leg : {pose.frontLeg, pose.backLeg}) {
        shape.drawLine(hip, hip + toward(leg, 22), 3.5F, kShadow);
        // Starts 1 short of the leg's end to close the joint. A leg at -70 gives a foot at 10
        // degrees, almost level.
        shape.drawLine(hip + toward(leg, 21), hip + toward(leg, 21) + toward(leg + 80, 5), 2.5F, kShadow);
    }
    const Vec2 waist = across * build.girth;
    shape.fillPolygon({neck + waist, hip + waist, hip + waist + toward(pose.frontLeg + 8, 14),
                       hip - waist + toward(pose.backLeg - 8, 14), hip - waist, neck - waist},
                      kShadow);
    shape.fillCircle(head, 4.5F, 20, kShadow);
    const Vec2 brow = head + toward(pose.spine, 2);
    shape.fillPolygon({brow + across * build.hatBrim, head + toward(pose.spine, 8), brow - across * build.hatBrim},
                      kShadow);
    shape.drawLine(neck, neck + toward(pose.spine + 125, 14), 3, kShadow);
    shape.fillPolygon(
        {neck + toward(pose.arm + 90, 1.5F), hand, hand + toward(pose.arm - 130, 6), neck + toward(pose.arm - 90, 3)},
        kShadow);
    shape.drawLine(hand - toward(pose.sword, 4), hand + toward(pose.sword, 24), build.blade, kShadow);
    shape.drawLine(hand + toward(pose.sword + 60, 4), hand + toward(pose.sword - 60, 4), 1.2F, kShadow);
}

void drawBackdrop(Shape& shape) {
    shape.fillRect({0, 0, kStage.width, kStage.height}, kCloth);
    shape.fillCircle({128, 80}, 9, 32, {255, 243, 205, 255});
    shape.fillPolygon(
        {{0, 0}, {0, 48}, {18, 70}, {34, 46}, {50, 58}, {78, 30}, {104, 50}, {122, 38}, {146, 62}, {160, 46}, {160, 0}},
        kFarHills);
    for (const Vec2 goose : {Vec2{66, 88}, Vec2{75, 84}, Vec2{85, 87}})
        shape.fillPolygon({goose, goose + Vec2{-3.5F, 2}, goose + Vec2{0, -1.2F}, goose + Vec2{3.5F, 2}}, kShadow);
    shape.fillRect({0, 0, kStage.width, kGround}, kShadow);
}

}  // namespace

void playRewardVideo() {
    Golbal::addTip();
    platform::Director::instance().runningScene()->add<ShadowPlayLayer>();
}

ShadowPlayLayer::ShadowPlayLayer() {
    // The tighter side decides: in 800 by 600 the width allows 4.6 and the height 3.6, so the
    // stage is scaled by 3.6 to 576 by 360.
    const float scale = std::min(0.92F * size().width / kStage.width, 0.6F * size().height / kStage.height);
    const Vec2 centre{size().width / 2, 0.58F * size().height};
    const auto above = [&](float stageUnits) { return centre + Vec2{0, stageUnits * scale}; };
    add<platform::ColorLayer>(kNight);
    const Ptr screen = add<Node>();
    screen->setSize(kStage);
    screen->setAnchor({0.5F, 0.5F});
    screen->setPosition(centre);
    screen->setScale(scale);
    // The swordsman starts at x = -5, outside the stage; clipping keeps him from showing beside
    // the cloth.
    screen->setClipping(true);
    drawBackdrop(*screen->add<Shape>());
    m_stage = screen->add<Node>();

    m_countdown = add<platform::Label>("", 6 * scale, kFarHills);
    m_countdown->setPosition(above(58));
    m_caption = add<platform::Label>("", 8 * scale, kCloth);
    m_caption->setPosition(above(-60));
    addButton(*this, "关闭", above(-81), {44 * scale, 17 * scale}, 6 * scale);
    // Draws the first frame at once, so the labels and m_stage must exist by now.
    advance(0);
    scheduleEachFrame([this](float seconds) { advance(seconds); });
}

void ShadowPlayLayer::advance(float seconds) {
    m_elapsed += seconds;
    // Must come before the table is read: at 5 seconds the beat would be 5, and beat + 1 past the
    // end.
    if (m_elapsed >= kSeconds) return finish(true);
    const auto beat = static_cast<std::size_t>(m_elapsed / kBeatSeconds);
    const float share = m_elapsed / kBeatSeconds - static_cast<float>(beat);
    m_stage->removeAllChildren();
    Shape& puppets = *m_stage->add<Shape>();
    drawPuppet(puppets, between(kBeats[beat].swordsman, kBeats[beat + 1].swordsman, share), kSwordsman);
    drawPuppet(puppets, between(kBeats[beat].bandit, kBeats[beat + 1].bandit, share), kBandit);
    m_caption->setText(kBeats[beat].caption);
    m_countdown->setText(platform::format("皮影戏《雁岭道》  %.0f秒后可领取奖励", std::ceil(kSeconds - m_elapsed)));
}

// removeFromParent may release the layer, so nothing after it may use a member.
void ShadowPlayLayer::finish(bool watched) {
    removeFromParent();
    GameCenter::RewardCallback(0, watched ? 1 : 0);
    Golbal::removeTip();
}

// Escape does what the close button does, unless the focus has taken the key. Every key counts as
// handled, also those that do nothing.
bool ShadowPlayLayer::onKey(const platform::KeyEvent& event) {
    if (!moveFocusWithKey(event) && event.code == platform::KeyCode::Escape) pressWithKey(0, event);
    return true;
}
