/*
 * Runs the stone-carrying errand between two foremen: talkAtQuarry hands out a stone and fixes the
 * wage, talkAtBuildingSite takes the stone and pays. They share the kStone slots of the quest
 * state, where kStoneActive marks a load under way.
 */
#include <cstdint>

#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

// Both bounds are inclusive: heroes with 1000 and with 30000 experience still get work.
constexpr int kLeastExperience = 1000;
constexpr int kMostExperience = 30000;
constexpr int kSecondsBetweenLoads = 240;

/// The wage starts at `least` and rises with every load, faster for the clever and the lucky.
void raiseWage(int& wage, int least, int spread) {
    const Player& hero = *Player::si();
    // With savvy 30 and bliss 10 merit is 20, so a spread of 10 adds 1 to 30 per load. A wage of 0
    // first becomes `least`, 40 for experience, and the second load then pays 41 to 70.
    const std::int64_t merit = (std::int64_t{hero.GetSavvy()} + hero.bliss) / 2;
    wage = wage < least ? least : saturate(std::int64_t{wage} + 1 + platform::randomBelow(merit + spread));
}

}  // namespace

void quests::talkAtQuarry() {
    Player& hero = *Player::si();
    if (hero.exp < kLeastExperience) return UI::Say(DialogId::kStoneTooGreen);
    if (hero.exp > kMostExperience) return UI::Say(DialogId::kStoneTooFamous);
    if (state(TempTask::kStoneActive) == 1) return UI::Say(DialogId::kStoneNotDelivered);
    // The very first load is exempt from the wait, since no earlier one started the count.
    if (state(TempTask::kStonesIssued) > 0 && state(TempTask::kStoneSeconds) < kSecondsBetweenLoads)
        return UI::Say(DialogId::kStoneNotNeeded);
    // Comes last of the checks because it changes the bag; when it fails, no errand state has been
    // touched.
    if (!hero.GainOneItem(ItemId::kStone)) return UI::Say(DialogId::kStoneBagFull);

    state(TempTask::kStoneActive) = 1;
    ++state(TempTask::kStonesIssued);
    state(TempTask::kStoneSeconds) = 0;
    raiseWage(state(TempTask::kStoneExp), 40, 10);
    raiseWage(state(TempTask::kStonePotential), 20, 5);
    UI::Say(DialogId::kStoneHandedOut);
}

void quests::talkAtBuildingSite() {
    if (state(TempTask::kStoneActive) == 0) return UI::Say(DialogId::kStoneSiteIdle);
    // Cleared before the stone is looked for, so a hero who lost it gets no pay but can ask the
    // quarry for another.
    state(TempTask::kStoneActive) = 0;
    Player& hero = *Player::si();
    const int slot = hero.ExistItem(ItemId::kStone, 1);
    if (slot < 0) return UI::Say(DialogId::kStoneLost);

    hero.LosePackage(slot, 1);
    const int experience = state(TempTask::kStoneExp);
    // Widened before multiplying, so the product is not cut to int before addSaturating caps the
    // total.
    const std::int64_t potential = std::int64_t{state(TempTask::kStonePotential)} * hero.potential_rate;
    addSaturating(hero.exp, experience);
    addSaturating(hero.potential, potential);
    const std::string wage =
        platform::format("%s%d%s%d%s", task::award, experience, task::award_exp, potential, task::award_potential);
    UI::Say(DialogId::kStoneDelivered, [wage] { UI::Say(wage); });
}
