#include <optional>

#include "Core/Res/Res.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Town/Casino.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

namespace {

constexpr int kFirstFaceImage = 21013;
constexpr std::array kIdleFaces{1, 2, 3};

class Dice : public CasinoGame {
public:
    explicit Dice(int stake) : CasinoGame(kDice, stake) {}

private:
    enum class Bet { kBig, kSmall, kTriple };

    /// The bet is asked for once, and stands for the rest of the visit.
    void prepare() override {
        if (m_bet) return play();
        // The menu lies above the dice on the stack, so they outlive it.
        const auto onClosed = [this](int key, int index) {
            if (!(key & Key::kConfirm)) return showFrame();
            m_bet = static_cast<Bet>(index);
            play();
        };
        UIUtils::ShowCVMenu(Indicator::kBox, 12, {"大", "小", "围骰"}, 3, 60, UIUtils::kCentred, 40, onClosed);
    }

    void start() override { m_framesUntilStoppable = 30 + platform::randomBelow(60); }

    void askToStop() override {
        if (m_framesUntilStoppable < 0) pay(std::int64_t{stake()} * odds());
    }

    void advance() override {
        if (m_framesUntilStoppable >= 0) --m_framesUntilStoppable;
        for (int& face : m_faces) face = 1 + platform::randomBelow(6);
    }

    int odds() const {
        constexpr int kTripleOdds = 35;
        constexpr int kEvenOdds = 2;
        constexpr int kLeastBigSum = 11;
        const auto [a, b, c] = m_faces;
        const bool triple = a == b && b == c;
        if (m_bet == Bet::kTriple) return triple ? kTripleOdds : 0;
        // Three equal faces are a win for either of the even bets, whatever their sum.
        if (triple) return kEvenOdds;
        const Bet winner = a + b + c >= kLeastBigSum ? Bet::kBig : Bet::kSmall;
        return m_bet == winner ? kEvenOdds : 0;
    }

    void draw() const override {
        float x = 50;
        for (const int face : m_phase != Phase::kIdle || showsResult() ? m_faces : kIdleFaces) {
            Video::VideoDrawImage(Res::loadimage(kFirstFaceImage + face - 1), x, 38);
            x += 22;
        }
        const std::string purse = platform::format("金钱:%d 赌注:%d", town::hero().money, stake());
        Video::DrawText(purse, Video::kWidth / 2, 10, kTextSize, Align::kCentre);
        Video::DrawText(status(duchang_looptip), Video::kWidth / 2, 64, kTextSize, Align::kCentre);
    }

    std::optional<Bet> m_bet;
    std::array<int, 3> m_faces = kIdleFaces;
    int m_framesUntilStoppable = 0;
};

}  // namespace

void town::Duchang_zhitouzi(int stake) {
    CasinoGame::open(Dice(stake));
}
