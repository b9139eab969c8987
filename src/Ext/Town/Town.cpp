/*
 * Holds what the town's subjects share: the reset on entering the world, fame, opponent strength,
 * talk boxes and a queue of scenes. Scenes brought about by the game tick wait in that queue until
 * the map has the screen and the keys, and a single timer looks for that moment while any are
 * left.
 */
#include "Ext/Town/Town.h"

#include <deque>
#include <optional>
#include <utility>

#include "Core/Combat/Battle.h"
#include "Core/Menus/StatusPages.h"
#include "Core/Screen/Golbal.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

std::deque<UI::Step> g_waitingScenes;
bool g_watchingForFreeMap = false;
std::optional<std::string> g_bagTip;

void playWaitingScene() {
    const bool free = LREventListener::isTopEvnetResponder() && LREventListener::isEnabled() &&
                      !town::isSceneRunning() && !VeskTemp::isBgTimeAdding && Golbal::curTips == 0;
    if (!free || g_waitingScenes.empty()) return;
    // Taken off the queue before it runs, since a scene may queue another; left at the front, it
    // could be played again from within itself.
    const UI::Step scene = std::move(g_waitingScenes.front());
    g_waitingScenes.pop_front();
    scene();
}

}  // namespace

void Qixiazhen::init() {
    town::temp_qxz_data.fill(0);
    // Dated one full interval before second 0, so the wait between cases has already passed at the
    // start.
    town::temp_qxz_data[TownTemp::kCaseOpenedAt] = -town::kSecondsBetweenCases;
    g_waitingScenes.clear();
    // The scene that would have cleared this mark may just have been dropped with the queue.
    town::forgetWatchCheck();

    for (int stair = town::kFirstStair; stair <= town::kLastStair; ++stair) town::HFZ_calc_louti_canopen(stair, false);
    if (!HFZ_get_npcshow(NpcId::kHuHeifeng)) town::saved(Ud::kStrongholdProgress) = 0;
}

int town::fameIndex() {
    return UI::ReputationRank(hero().puren[Puren::kFame]);
}

void town::addFame(int amount) {
    addSaturating(hero().puren[Puren::kFame], amount);
}

// For 75 this gives -75 to -105.
int town::rollStrength(int percent) {
    constexpr int kSpread = 30;
    return -(percent + platform::randomBelow(kSpread + 1));
}

void town::remark(const std::string& text) {
    UI::RepaintMap();
    UI::DrawTalk(text);
}

void town::thank(const std::string& thanks, const std::string& reward) {
    // Left to wrap, the two take three rows, of which a talk box shows only the last.
    UI::RepaintMap();
    UI::DrawTalkRows(thanks, "你被奖励了：" + reward);
}

void town::narrateSlowly(std::vector<std::string> pages, UI::Step then) {
    constexpr int kTextSize = 9;
    constexpr float kSecondsPerPage = 1.5F;
    const auto onEnd = [then = std::move(then)](int) { then(); };
    UI::DrawLikeDead(std::move(pages), onEnd, true, kTextSize, kSecondsPerPage);
}

void town::tipOverBag(std::string text, bool saveFirst) {
    // A tip already stored means that a pause is running, so this call only swaps the text. The
    // first call of a batch therefore decides about saving.
    if (std::exchange(g_bagTip, std::move(text))) return;
    UI::PauseKeys(0.1F, [saveFirst](int) {
        if (saveFirst) Vesk::WriteSave();
        // Emptying the store lets the next tip start a pause of its own.
        UI::DrawTip(std::exchange(g_bagTip, std::nullopt).value_or(""), UI::ThenRefresh);
    });
}

bool town::isSceneRunning() {
    return Battle::sBattle != nullptr || RunLoop::hasCallBack(ClockId::kNarration);
}

void town::whenMapIsFree(UI::Step scene) {
    constexpr float kLookEvery = 0.5F;
    g_waitingScenes.push_back(std::move(scene));
    playWaitingScene();
    // The flag is touched only when something is still waiting, and an earlier true means the
    // timer already runs.
    if (g_waitingScenes.empty() || std::exchange(g_watchingForFreeMap, true)) return;
    const auto look = [](int timer) {
        playWaitingScene();
        // Worked out after playing, so a scene queued meanwhile keeps this same timer alive.
        g_watchingForFreeMap = !g_waitingScenes.empty();
        if (!g_watchingForFreeMap) RunLoop::RemoveCallBack(timer);
    };
    Vesk::VeskDelay(kLookEvery, look, 0);
}
