#include <algorithm>
#include <cmath>

#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Vesk.h"
#include "Ext/Town/Casino.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

namespace {

constexpr int kFirstSymbolImage = 21000;
constexpr int kSymbols = 5;
constexpr int kReels = 5;
constexpr int kCell = 20;
/// The offset at which a reel's middle symbol stands in the middle of the window.
constexpr float kRestingOffset = 12;
constexpr float kFullSpeed = 5;

/// Tenths of the stake, by symbol and by how many of it are shown.
constexpr int kPayTable[kSymbols][kReels + 1] = {
    {0, 0, 4, 30, 100, 400}, {0, 0, 5, 40, 120, 500}, {0, 0, 0, 10, 30, 80},
    {0, 0, 0, 4, 15, 50},    {0, 0, 3, 30, 90, 250},
};

float acceleration() {
    return Vesk::WFT * 12;
}

struct Reel {
    void turn() {
        offset += speed;
        if (offset <= kCell) return;
        offset -= kCell;
        bottom = std::exchange(middle, std::exchange(top, platform::randomBelow(kSymbols)));
    }

    /// Slows to a creep, and so never runs past its resting place.
    void brake() {
        const float loss = acceleration() / 2;
        speed = speed > 2 * loss + 1 ? speed - loss : 1;
    }

    bool canRest() const { return speed < 1.5F && std::abs(offset - kRestingOffset) <= 1; }

    int top = platform::randomBelow(kSymbols);
    int middle = 0;
    int bottom = platform::randomBelow(kSymbols);
    float offset = kRestingOffset;
    float speed = acceleration();
};

class FruitMachine : public CasinoGame {
public:
    explicit FruitMachine(int stake) : CasinoGame(kFruitMachine, stake) {}

private:
    void start() override { m_nextToStop = 0; }

    void askToStop() override {
        if (m_phase == Phase::kRunning && m_reels.front().speed >= kFullSpeed) m_phase = Phase::kStopping;
    }

    void advance() override {
        if (m_nextToStop == kReels) return pay(prize());
        if (m_phase == Phase::kStopping) m_reels.at(m_nextToStop).brake();
        for (Reel& reel : m_reels) {
            if (m_phase == Phase::kRunning && reel.speed < kFullSpeed) reel.speed += acceleration();
            reel.turn();
        }
        if (m_phase == Phase::kStopping && m_reels.at(m_nextToStop).canRest()) m_reels.at(m_nextToStop++).speed = 0;
    }

    /// The commonest symbol pays; of two pairs, the one with the lower number.
    std::int64_t prize() const {
        std::array<int, kSymbols> shown{};
        for (const Reel& reel : m_reels) ++shown.at(reel.middle);
        const auto commonest = std::ranges::max_element(shown);
        return std::int64_t{stake()} * kPayTable[commonest - shown.begin()][*commonest] / 10;
    }

    void draw() const override {
        constexpr int kLeft = (Video::kWidth - kReels * kCell) / 2;
        constexpr int kTop = 20;
        constexpr int kBottom = kTop + 2 * kCell;
        float x = kLeft + 2;
        for (const Reel& reel : m_reels) {
            float y = reel.offset;
            for (const int symbol : {reel.top, reel.middle, reel.bottom}) {
                Video::VideoDrawImage(Res::loadimage(kFirstSymbolImage + symbol), x, y);
                y += kCell;
            }
            x += kCell;
        }
        Video::VideoClearRect(0, 0, Video::kWidth, kTop);
        Video::VideoClearRect(0, kBottom, Video::kWidth, Video::kHeight - kBottom);
        Video::VideoDrawRectangle(kLeft, kTop, kReels * kCell, kBottom - kTop);
        const std::string purse = platform::format("金钱:%d  赌注:%d", town::hero().money, stake());
        Video::DrawText(purse, Video::kWidth / 2, 6, kTextSize, Align::kCentre);
        Video::DrawText(status(m_phase == Phase::kRunning ? duchang_looptip : duchang_wating), Video::kWidth / 2, 66,
                        kTextSize, Align::kCentre);
    }

    std::array<Reel, kReels> m_reels;
    int m_nextToStop = 0;
};

}  // namespace

void town::Duchang_laohuji(int stake) {
    CasinoGame::open(FruitMachine(stake));
}
