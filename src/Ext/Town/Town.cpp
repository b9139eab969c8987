#include "Ext/Town/Town.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "Core/Combat/Battle.h"
#include "Core/Menus/StatusPages.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Interface/Golbal.h"
#include "Platform/Strings.h"

namespace {

std::deque<UI::Step> g_waitingScenes;
bool g_watchingForFreeMap = false;
std::optional<std::string> g_bagTip;

void playWaitingScene() {
    const bool free = LREventListener::isTopEvnetResponder() && LREventListener::isEnabled() &&
                      !town::isSceneRunning() && !VeskTemp::isBgTimeAdding && Golbal::curTips == 0;
    if (!free || g_waitingScenes.empty()) return;
    const UI::Step scene = std::move(g_waitingScenes.front());
    g_waitingScenes.pop_front();
    scene();
}

}  // namespace

void Qixiazhen::init() {
    temp_qxz_data.fill(0);
    temp_qxz_data[TownTemp::kCaseOpenedAt] = -town::kSecondsBetweenCases;
    g_waitingScenes.clear();
    town::forgetWatchCheck();

    for (int stair = town::kFirstStair; stair <= town::kLastStair; ++stair) HFZ_calc_louti_canopen(stair, false);
    if (!HFZ_get_npcshow(NpcId::kHuHeifeng)) town::saved(Ud::kStrongholdProgress) = 0;
}

int town::fameIndex() {
    return UI::ReputationRank(hero().puren[Puren::kFame]);
}

void town::addFame(int amount) {
    addSaturating(hero().puren[Puren::kFame], amount);
}

int town::rollStrength(int percent) {
    return -(percent + platform::randomBelow(31));
}

void town::remark(const std::string& text) {
    UI::RepaintMap();
    UI::DrawTalk(text);
}

void town::offerMenu(std::vector<std::string> entries, std::function<void(int)> onChoice, int initial) {
    constexpr int kInset = 12;
    const int rows = static_cast<int>(entries.size());
    const int width = platform::characterCount(entries.front()) * Video::SMALL_LINE_H + kInset;
    const int x = std::min(world().hitX, Video::kWidth - width);
    auto onClosed = [onChoice = std::move(onChoice)](int key, int index) {
        UI::RepaintMap();
        if (key & Key::kConfirm) onChoice(index);
    };
    UIUtils::ShowCVMenu(Indicator::kBox, kInset, std::move(entries), rows, x, UIUtils::kCentred, width,
                        std::move(onClosed), initial);
}

void town::tipOverBag(std::string text, bool saveFirst) {
    if (std::exchange(g_bagTip, std::move(text))) return;
    UI::PauseKeys(0.1F, [saveFirst](int) {
        if (saveFirst) Vesk::WriteSave();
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
    if (g_waitingScenes.empty() || std::exchange(g_watchingForFreeMap, true)) return;
    const auto look = [](int timer) {
        playWaitingScene();
        g_watchingForFreeMap = !g_waitingScenes.empty();
        if (!g_watchingForFreeMap) RunLoop::RemoveCallBack(timer);
    };
    Vesk::VeskDelay(kLookEvery, look, 0);
}
