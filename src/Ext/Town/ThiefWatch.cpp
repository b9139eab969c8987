/*
 * Runs the night watch at the Wang house as a small state machine kept in the hero's saved slots.
 * Talking to the master starts the watch and later collects the reward, while the game tick counts
 * seconds and brings on noises. A noise waits for a free screen, is narrated, and may lead to a
 * fight whose result decides whether the thief is caught or the door closes on the hero.
 */
#include "Core/Combat/Battle.h"
#include "Core/Npc/Task.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;

namespace {

/// The values of `Ud::kThiefWatchState`.
enum Watch : int { kPaid = -2, kOnWatch = -1, kIdle = 0, kThiefCaught = 1 };

/// A noise has been heard, and its narration is waiting for the screen or playing.
bool g_checkUnderWay = false;

bool isHired() {
    return town::YW_gj_ms_state(House::kWang);
}

bool isInHouse() {
    return world().mapId == MapId::kWangMansion;
}

// Each change made here restarts the clock, so time spent in the old state does not count towards
// the new one.
void enter(Watch state) {
    saved(Ud::kThiefWatchState) = state;
    saved(Ud::kThiefWatchSeconds) = 0;
}

void afterThief(int result, const Continuation& leaveBattle) {
    const bool caught = result >= Wulin::kWon;
    if (caught) saved(Ud::kThiefWatchState) = kThiefCaught;
    town::YW_set_gj_ms_state(House::kWang, caught);
    // State and door are already stored by now, so a defeat keeps its consequences although this
    // returns early. A result between lost and won also closes the door, but leaves the battle
    // normally.
    if (result <= Wulin::kLost) return Battle::sBattle->PlayerDeadProcess();
    if (leaveBattle) leaveBattle(0);
    UI::Tell(caught ? "飞贼被抓住了，快交给王进财吧。" : "看来你不是那贼人的对手，我还是另请高明吧。");
}

void fightThief() {
    Wulin::GenLurenNpcToBattle(rollStrength(85), "飞贼", ImageId::kMaskedMan, Wulin::kAnySect, afterThief);
    Battle::start(Wulin::wl_npc_id, ImageId::kMaskedMan);
}

void narrateNoise(bool thief) {
    // The hero may have walked out while the scene was waiting. The mark must be dropped even
    // then, or no later noise could start.
    if (!isInHouse()) return forgetWatchCheck();
    const int cause = thief ? DialogId::kWatchThiefAppears : DialogId::kWatchOnlyCat;
    narrateSlowly({UI::readDialogText(DialogId::kWatchNoise), UI::readDialogText(cause)}, [thief] {
        forgetWatchCheck();
        if (thief) return fightThief();
        UI::RepaintMap();
    });
}

/// Every noise is likelier than the last to be the thief, but he never disturbs an exercise.
void hearNoise() {
    constexpr int kChancePerCheck = 15;
    saved(Ud::kThiefWatchSeconds) = 0;
    addSaturating(saved(Ud::kThiefWatchChecks), 1);
    // The first check gives 15, the fourth 60. The product is taken in 64 bits because the
    // saturating counter may be large enough to overflow an int.
    const int likelihood = saturate(std::int64_t{kChancePerCheck} * saved(Ud::kThiefWatchChecks));
    const bool thief = hero().auto_mode == AutoMode::kNone && chance(likelihood);
    // Set before queueing, because a free map plays the scene at once and that scene may already
    // clear the mark.
    g_checkUnderWay = true;
    whenMapIsFree([thief] { narrateNoise(thief); });
}

}  // namespace

void town::forgetWatchCheck() {
    g_checkUnderWay = false;
}

void Qixiazhen::YW_a_talk(int /*unused*/) {
    const int state = saved(Ud::kThiefWatchState);
    if (!isHired() || state < kIdle) return task::CommonDialog();
    if (state == kIdle) {
        enter(kOnWatch);
        return UI::Say(DialogId::kWatchRequest);
    }
    // Only a caught thief gets this far; the reward is 1200 to 1699 experience.
    const int exp = 1200 + platform::randomBelow(500);
    addSaturating(hero().exp, exp);
    enter(kPaid);
    thank("太好了，我命下人将贼人扭送县衙，这点心意请您收下。", platform::format("%d点实战经验", exp));
}

bool Qixiazhen::YW_a_must_in_room() {
    if (!isHired() || !isInHouse() || saved(Ud::kThiefWatchState) != kOnWatch) return false;
    UI::DrawTip(UI::readDialogText(DialogId::kWatchCannotLeave));
    return true;
}

void Qixiazhen::YW_a_time(int seconds) {
    constexpr int kSecondsBetweenChecks = 30;
    constexpr int kSecondsBetweenWatches = 1800;
    if (!isHired()) return;
    int& waited = saved(Ud::kThiefWatchSeconds);
    addSaturating(waited, seconds);
    const int state = saved(Ud::kThiefWatchState);
    if (state >= kIdle || waited < (state == kPaid ? kSecondsBetweenWatches : kSecondsBetweenChecks)) return;
    if (state == kPaid) enter(kIdle);
    // If the hero is away, or a battle or check is running, the seconds are not reset, so a due
    // check on watch comes at the first tick that allows it.
    if (isInHouse() && !Battle::sBattle && !g_checkUnderWay) hearNoise();
}
