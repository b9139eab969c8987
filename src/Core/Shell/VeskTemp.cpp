/*
 * Advances the game by one tick of five seconds, whether called by the clock or repeated to credit
 * time away. `TimerFunc` counts the time first, then lets the regions run, and then sees to
 * revivals, the potential rate and regeneration. Its counters live in `task::temp_tasks_data` and
 * in static fields, so every call goes on where the last one stopped. Regeneration has to stay
 * last, because a battle ends the function just before it.
 */
#include "Core/Shell/VeskTemp.h"

#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/ShellPoints.h"
#include "Core/Shell/Vesk.h"

namespace {

constexpr int kTick = VeskTemp::kTickSeconds;

void countPlayedTime(Player& hero) {
    constexpr int kMinute = 60;
    auto& counters = task::temp_tasks_data;
    for (const int slot :
         {TempTask::kVillainSeconds, TempTask::kStoneSeconds, TempTask::kPlaySeconds, TempTask::kMinuteSeconds})
        addSaturating(counters[slot], kTick);
    addSaturating(VeskTemp::once_game_time, kTick);
    if (counters[TempTask::kMinuteSeconds] < kMinute) return;
    addSaturating(hero.played_time, 1);
    // Subtracting the minute instead of clearing the counter carries any surplus over to the next
    // one.
    counters[TempTask::kMinuteSeconds] -= kMinute;
    shell::minute(kMinute);
}

void saveWhenDue() {
    constexpr int kFirstSaveSeconds = 300;
    addSaturating(Vesk::longNoSaveToFileTime, kTick);
    // The counter is not set back here: from 300 seconds on, `autosave` is called at every tick
    // until the counter is cleared elsewhere.
    if (Vesk::longNoSaveToFileTime >= kFirstSaveSeconds) DataSync::autosave();
}

/// The altars' lords and guards stay dead, and so does the villain; the two townsfolk numbered among them return.
void reviveNextNpc(KTLR::Map& map) {
    constexpr int kFirstSkipped = NpcId::kAzureDragonLord;
    constexpr int kLastSkipped = NpcId::kVillain;
    int& npc = VeskTemp::a;
    // On reaching the skipped range, the check revives the two townsfolk without asking
    // `mayRevive`, and jumps behind the villain.
    if (npc >= kFirstSkipped && npc <= kLastSkipped) {
        for (const int returning : {NpcId::kMatchmaker, NpcId::kOldSteward}) map.setNpcAlive(returning, true);
        npc = kLastSkipped + 1;
    }
    if (map.isNpcDead(npc) && shell::mayRevive(npc)) map.setNpcAlive(npc, true);
    npc = (npc + 1) % NPC::kCount;
}

/// The multiplier that the player chose, as far as it is allowed: above ten only while a timed bonus runs.
void updatePotentialRate(Player& hero) {
    constexpr int kUsualLimit = 10;
    constexpr int kHighestLimit = 20;
    int limit = kUsualLimit;
    // The bonus still counts in the tick that uses up its time: with 3 seconds left and a rate of
    // 15, this tick allows 15 and the next one 10. A rate of 25 is cut to 20.
    if (int& secondsLeft = hero.lasting_tasks[Lasting::kPotentialBonusSeconds]; secondsLeft > 0) {
        secondsLeft = std::max(secondsLeft - kTick, 0);
        const int bonus = hero.lasting_tasks[Lasting::kPotentialBonusRate];
        if (bonus != 0) limit = std::min(bonus, kHighestLimit);
    }
    hero.potential_rate = std::min(Setting::getQianBei(), limit);
}

void regenerate(Player& hero) {
    constexpr int kBeyondDead = -1000;
    hero.hp_full = hero.GetHPMax();
    // Food and water are taken after the recovery, so the last unit of each still pays for one.
    // Without either, nothing recovers.
    if (hero.food >= 1 && hero.water >= 1) {
        // An aptitude of 35 restores 3 points. A value already above its limit is left as it is,
        // not lowered.
        const auto restore = [gain = hero.GetAptitude() / 10](int& value, int limit) {
            if (value < limit) value = std::min(saturate(std::int64_t{value} + gain), limit);
        };
        if (hero.hp < kBeyondDead) hero.hp = 0;
        // `hp` is filled before `hp_max` grows, so it reaches the raised maximum at a later
        // regeneration at the earliest.
        restore(hero.hp, hero.hp_max);
        restore(hero.hp_max, hero.hp_full);
        restore(hero.fp, hero.fp_level);
        restore(hero.mp, hero.mp_level);
    }
    if (hero.food > 0) --hero.food;
    if (hero.water > 0) --hero.water;
}

}  // namespace

void VeskTemp::TimerFunc() {
    constexpr int kRegenerationSeconds = 16;
    Player& hero = *Player::si();
    countPlayedTime(hero);
    if (!isBgTimeAdding) saveWhenDue();
    addSaturating(task::temp_tasks_data[TempTask::kFreeRunningSeconds], kTick);

    shell::tick(kTick);

    for (int check = 0; check < 2; ++check) reviveNextNpc(*Vesk::sMap);
    updatePotentialRate(hero);

    int& sinceRegeneration = task::temp_tasks_data[TempTask::kRegenSeconds];
    // A battle halts this counter without clearing it. Outside battle the counter runs 5, 10, 15,
    // 20, so the limit of 16 is passed at every fourth tick, which is every 20 seconds.
    if (Battle::sBattle != nullptr) return;
    sinceRegeneration += kTick;
    if (sinceRegeneration < kRegenerationSeconds) return;
    regenerate(hero);
    sinceRegeneration = 0;
}
