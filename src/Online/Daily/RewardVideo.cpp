// The shadow-play booth in the first town, which pays whoever watches its show to the end.
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Online/Daily/NetTaskExt.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

/// Negative once the wait for the next reward is over.
int secondsToWait() {
    // The sum is made in 64 bits and narrowed at the end. With the default of 1800, a reward taken
    // 600 seconds ago leaves 1200 to wait.
    return saturate(std::int64_t{Player::si()->ud[Ud::kVideoRewardTime]} - SafeStore::secondsOfNow() +
                    DataSync::online_getInt("rwadsep", 1800));
}

void showBooth(bool open) {
    KTLR::Map& map = *KTLR::Map::si();
    // Looks for the opposite picture and swaps it. If the booth already shows the wanted state, or
    // the map has none, nothing changes.
    const auto booth = std::ranges::find(map.elements, open ? ImageId::kShowClosed : ImageId::kShowOpen);
    if (booth != map.elements.end()) *booth = open ? ImageId::kShowOpen : ImageId::kShowClosed;
}

/// So much for each of the hero's levels, and up to `spread` more.
std::int64_t rollByLevel(const char* parameter, int byDefault, int spread) {
    // Keeps the reward worthwhile at low levels: level 3 at 60 a level would give 180 and gets
    // 256, while level 10 gets 600.
    constexpr std::int64_t kLeast = 256;
    const std::int64_t perLevel =
        std::int64_t{DataSync::online_getInt(parameter, byDefault)} + platform::randomBelow(spread + 1);
    return std::max(kLeast, Player::si()->GetPlayerLevel() * perLevel);
}

std::string payViewer(Player& hero) {
    constexpr int kGemPercent = 69;
    const std::int64_t potential = rollByLevel("adreward_pot", 51, 20);
    const std::int64_t experience = rollByLevel("adreward_exp", 45, 25);
    // Rolls from 31 to 99 win, which is 69 out of 100.
    const bool winsGem = platform::randomBelow(100) >= 100 - kGemPercent;
    if (winsGem) addSaturating(hero.bs, 1);
    addSaturating(hero.potential, potential);
    addSaturating(hero.exp, experience);
    return platform::format("感谢观看视频，你被奖励了：\n%s%d点潜能，%d点经验", winsGem ? "1个宝石，" : "", potential,
                            experience);
}

void startVideo() {
    // Noted before the video starts, because Ad_GetRewardCallback measures the viewing time from
    // here.
    NetTaskExt::beginShowAdTime = SafeStore::secondsOfNow();
    GameCenter::showOnceReward();
}

}  // namespace

bool NetTaskExt::Can_ShowRewardAd() {
    // Uses the two separate checks, which answer silently; the combined one would put up a tip
    // whenever the booth is merely being drawn.
    return GameCenter::canShowReward() && secondsToWait() < 0 && p_checkLocalTime() && p_checkNetwork();
}

void NetTaskExt::Show_RewardAd() {
    if (!p_checkLocalTimeAndNetwork("无法领取奖励", {})) return;
    if (!GameCenter::canShowReward()) return UI::Say("暂没有奖励，请稍候再来");
    // Rounds up to whole minutes: 60 seconds are announced as 1 minute and 61 as 2.
    if (const int wait = secondsToWait(); wait > 0)
        return UI::Say(platform::format("请%d分钟后再来领取奖励", (wait - 1) / 60 + 1));
    UI::Ask("观看视频后领取奖励", startVideo, {}, {.x = 0, .y = 22, .centreH = true});
}

bool NetTaskExt::Ad_DidloadCallback(int /*unused*/) {
    const bool open = Can_ShowRewardAd();
    showBooth(open);
    return open;
}

void NetTaskExt::Ad_GetRewardCallback(int watched) {
    constexpr int kGlanceSeconds = 2;
    if (watched == 0) return UI::Say("观看完视频即可领取奖励");
    // A video reported as watched within two seconds of its start pays nothing, and the wait for
    // the next reward does not begin.
    if (SafeStore::secondsOfNow() - beginShowAdTime <= kGlanceSeconds) return UI::Say("你好像什么也没看。");
    // Closes the booth and starts the new wait before paying, so the next reward is already timed
    // from this one.
    showBooth(false);
    Player::si()->ud[Ud::kVideoRewardTime] = SafeStore::secondsOfNow();
    task::countReward();
    UI::Say(payViewer(*Player::si()));
}
