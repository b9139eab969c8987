/*
 * Runs a casino wheel of eight sectors that pays the stake times the number under the arrow.
 * `start` draws how long full speed lasts; after that `advance` changes the speed, turns the wheel
 * by it and, once it creeps, looks for a place to stop. Stopping sets `m_winner`, and the next
 * `advance` pays. `draw` and `stopAtSectorMiddle` both interpret `m_angle`, so moving the arrow
 * means changing both.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "Core/Screen/Video.h"
#include "Core/Shell/Vesk.h"
#include "Ext/Town/Casino.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSectors = 8;
constexpr float kSectorAngle = 2 * kPi / kSectors;
// In order of growing angle, which is clockwise because y runs down the screen. The mean is 8.1 /
// 8, slightly above 1.
constexpr std::array<float, kSectors> kMultipliers{0.0F, 0.6F, 0.1F, 2.0F, 0.4F, 4.0F, 0.2F, 0.8F};

/// By how much the speed changes in this frame: two degrees at 60 frames a second.
float push() {
    return Vesk::WFT * 0.0349066F * 60;
}

class PrizeWheel : public CasinoGame {
public:
    explicit PrizeWheel(int stake) : CasinoGame(kPrizeWheel, stake) {}

private:
    void start() override {
        m_framesAtFullSpeed = 60 + platform::randomBelow(120);
        m_winner.reset();
    }

    void advance() override {
        if (m_winner) return pay(saturate(kMultipliers.at(*m_winner) * static_cast<float>(stake())));
        if (m_phase == Phase::kRunning) {
            speedUp();
        } else {
            slowDown();
        }
        // The remainder keeps the angle below a full turn, so that whole sectors can be counted
        // from it.
        m_angle = std::fmod(m_angle + m_speed, 2 * kPi);
        if (m_phase == Phase::kStopping && m_speed < 2 * push()) stopAtSectorMiddle();
    }

    void speedUp() {
        constexpr float kFullSpeed = kPi / 10;
        if (m_speed <= kFullSpeed) {
            m_speed += push();
        } else if (--m_framesAtFullSpeed <= 0) {
            m_phase = Phase::kStopping;
        }
    }

    /// The wheel creeps on until a sector's middle comes under the arrow.
    void slowDown() {
        m_speed -= push();
        // A speed of one push less one push would be 0 and leave the wheel standing between
        // middles, so it is set back to one push.
        if (m_speed <= 1e-7F) m_speed = push();
    }

    void stopAtSectorMiddle() {
        constexpr int kUnderArrowUnturned = 5;
        const float turned = std::floor(m_angle / kSectorAngle);
        // The window reaches two pushes to either side and a creeping wheel moves one push a
        // frame, so it cannot jump over a middle.
        if (std::abs(m_angle - (turned + 0.5F) * kSectorAngle) > 2 * push()) return;
        m_speed = 0;
        // Unturned, sector 5 is at the top; each sector turned brings the one before it there.
        // After three, (5 + 8 - 3) % 8 = 2, which pays 0.1 of the stake.
        m_winner = (kUnderArrowUnturned + kSectors - static_cast<int>(turned)) % kSectors;
    }

    void draw() const override {
        constexpr float kCentre = 40;
        constexpr float kRadius = 30;
        constexpr float kLabelRadius = 0.8F * kRadius;
        Video::VideoDrawArc(kCentre, kCentre, kRadius);
        float edge = m_angle;
        for (const float multiplier : kMultipliers) {
            const float middle = edge + kSectorAngle / 2;
            Video::VideoDrawLine(kCentre, kCentre, kCentre + kRadius * std::cos(edge),
                                 kCentre + kRadius * std::sin(edge));
            Video::DrawText(platform::format("%.1f", multiplier), kCentre + kLabelRadius * std::cos(middle),
                            kCentre + kLabelRadius * std::sin(middle), 6, Align::kMiddle);
            edge += kSectorAngle;
        }
        Video::VideoDrawArrow(36, 2, 8, 6, Arrow::kSolid);

        const std::string panel =
            platform::format("金钱:%d \n赌注:%d\n\n", town::hero().money, stake()) + status(duchang_wating);
        float y = 6;
        for (const std::string& line : platform::split(panel, "\n")) {
            Video::DrawFittedText(line, 80, y, kTextSize, 78);
            y += Video::SMALL_LINE_H;
        }
    }

    float m_angle = static_cast<float>(platform::randomBelow(6)) * kPi / 8;
    float m_speed = 0;
    int m_framesAtFullSpeed = 0;
    std::optional<int> m_winner;
};

}  // namespace

void town::Duchang_dazhuanpan(int stake) {
    CasinoGame::open(PrizeWheel(stake));
}
