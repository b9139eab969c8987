#pragma once

#include <cstdint>
#include <string>

#include "Core/Toolkit/Screen.h"

/// What the casino's games share: the stake, the keys between plays, the status line and a step for every frame.
class CasinoGame {
public:
    enum Kind : int { kFruitMachine, kPrizeWheel, kDice };

    /// Shows `game` until the player leaves it.
    template <typename Game>
    static void open(Game game) {
        constexpr int kKeys = Key::kConfirmOrCancel | Key::kLeft | Key::kRight | Key::kRefresh;
        const Kind kind = game.m_kind;
        OpenScreen(std::move(game), kKeys, 1.0F);
        startFrames(kind);
    }

    virtual ~CasinoGame() = default;

    void onKey(int key);
    void onClosed() const;

protected:
    enum class Phase { kIdle, kRunning, kStopping };

    static constexpr const char* duchang_looptip = "[确定]停止";
    static constexpr const char* duchang_wating = "等待中...";
    static constexpr float kTextSize = 8;

    CasinoGame(Kind kind, int stake);

    /// The player wants to play and can pay. A game that has a question first calls `play` once it is answered.
    virtual void prepare() { play(); }
    /// A play begins; its stake is paid.
    virtual void start() = 0;
    /// The player has pressed confirm during a play.
    virtual void askToStop() {}
    /// Moves a play on by one drawn frame.
    virtual void advance() = 0;
    /// Paints the cleared screen.
    virtual void draw() const = 0;

    /// Takes the stake and starts a play.
    void play();
    /// Advances a running play and redraws.
    void showFrame();
    /// Ends the play and pays its prize.
    void pay(std::int64_t prize);
    /// `whileRunning` during a play, else the prize or what to do next.
    std::string status(const char* whileRunning) const;
    int stake() const { return m_stake; }
    bool showsResult() const { return m_showsResult; }

    Phase m_phase = Phase::kIdle;

private:
    static void startFrames(Kind kind);
    void onIdleKey(int key);

    Kind m_kind;
    int m_stake;
    int m_stakeLimit;
    bool m_showsResult = false;
    std::int64_t m_prize = 0;
};
