#include "Ext/Town/Casino.h"

#include <algorithm>

#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;

namespace {

constexpr const char* duchang_welcome = "客官想玩点啥呢？";
constexpr const char* duchang_functip = "[左右]赌注 [确定]开始";
constexpr const char* duchang_moneyless = "金钱不足";

constexpr int kStakeStep = 1000;

}  // namespace

void Qixiazhen::Duchang(int initial) {
    if (DataSync::online_getInt("closeduchang", 1, true) != 0) return task::CommonDialog();
    remark(duchang_welcome);
    UI::OfferBeside({{"水果机", [] { Duchang_laohuji(kStakeStep); }},
                     {"大转盘", [] { Duchang_dazhuanpan(kStakeStep); }},
                     {"掷骰子", [] { Duchang_zhitouzi(kStakeStep); }}},
                    initial);
}

CasinoGame::CasinoGame(Kind kind, int stake)
    : m_kind(kind), m_stake(stake), m_stakeLimit(std::max(DataSync::online_getInt("duzhumax", 5000), 0)) {}

void CasinoGame::startFrames(Kind kind) {
    constexpr float kEveryFrame = 0.01F;
    town::duchuan_trig.at(kind) = true;
    const auto frame = [kind](int timer) {
        UI::Refresh();
        if (!town::duchuan_trig.at(kind)) RunLoop::RemoveCallBack(timer);
    };
    Vesk::VeskDelay(kEveryFrame, frame, 0);
}

void CasinoGame::onKey(int key) {
    if (m_phase == Phase::kIdle) return onIdleKey(key);
    if (key & Key::kConfirm) askToStop();
    if (key & (Key::kConfirm | Key::kRefresh)) showFrame();
}

void CasinoGame::onIdleKey(int key) {
    if (key == Key::kRefresh) return;
    if (key & Key::kCancel) return UI::CloseScreen();
    if (key & Key::kLeft) m_stake = std::max(m_stake - kStakeStep, kStakeStep);
    if (key & Key::kRight) m_stake = std::min(saturate(std::int64_t{m_stake} + kStakeStep), m_stakeLimit);
    if (key & Key::kConfirm) {
        const bool dismissesResult = std::exchange(m_showsResult, false);
        if (!dismissesResult && hero().money >= m_stake) return prepare();
    }
    showFrame();
}

void CasinoGame::play() {
    hero().money -= m_stake;
    m_phase = Phase::kRunning;
    start();
    showFrame();
}

void CasinoGame::showFrame() {
    if (m_phase != Phase::kIdle) advance();
    Video::VideoClear();
    draw();
}

void CasinoGame::onClosed() const {
    town::duchuan_trig.at(m_kind) = false;
}

void CasinoGame::pay(std::int64_t prize) {
    m_phase = Phase::kIdle;
    m_showsResult = true;
    m_prize = prize;
    addSaturating(hero().money, prize);
}

std::string CasinoGame::status(const char* whileRunning) const {
    if (m_phase != Phase::kIdle) return whileRunning;
    if (m_showsResult) return platform::format("奖励了%d金钱", m_prize);
    return hero().money < m_stake ? duchang_moneyless : duchang_functip;
}
