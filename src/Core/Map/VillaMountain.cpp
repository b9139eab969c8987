/*
 * Plays the climb of the villa's mountain as a chain of full-screen texts, where a key press
 * starts the next step. Wandering leads back to the summit until the hero cancels or meets the
 * bandit king. Beating him, or owning the villa already, opens the way into the valley.
 */
#include "Core/Combat/Battle.h"
#include "Core/Map/Gathering.h"
#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"

namespace {

/// Fills the screen with a row of the dialog table until a key of `mask`.
void narrate(int row, Continuation next, int mask = Key::kAny) {
    UI::ShowDialog2(row);
    Vesk::VeskWaitAnyKey(std::move(next), 1, mask);
}

void enterValley(int /*key*/) {
    // Set before the load, because loading patches the rows by the hero's state.
    Player::si()->lasting_tasks[Lasting::kOwnsVilla] = 1;
    KTLR::Map::si()->arriveAt(MapId::kVillaStreet);
}

void settleFight(int /*result*/) {
    Battle::DeleteBattle();
    // The outcome is read from the king's hit points, not from the result passed in; above 0 he is
    // unbeaten and the villa is not won.
    if (NPC::NPC_attrib[NpcId::kMountainKing].hp > 0) return UI::RepaintMap();
    narrate(DialogId::kBanditKingYields, enterValley);
}

void meetBanditKing() {
    const auto fight = [](int) { Battle::start(NpcId::kMountainKing, ImageId::kMountainKing, false, 1, settleFight); };
    narrate(DialogId::kBanditKingAppears, [fight](int) { narrate(DialogId::kBanditKingGrabs, fight); });
}

void standOnSummit(int /*key*/) {
    KTLR::Map::si()->p_once_pashan();
}

void wander(int key) {
    constexpr int kSureFootChance = 50;
    constexpr int kBanditChance = 30;
    // Two separate rolls: 50 in 100 slip, then 30 in 100 of the rest meet the king, which makes
    // 50% slips, 15% meetings and 35% quiet returns to the summit.
    if (platform::randomBelow(100) >= kSureFootChance) return narrate(DialogId::kSummitSlip, standOnSummit);
    if (platform::randomBelow(100) < kBanditChance) return meetBanditKing();
    standOnSummit(key);
}

void setOut() {
    if (Player::si()->lasting_tasks[Lasting::kOwnsVilla] != 0)
        return narrate(DialogId::kValleyInSight, [](int) { narrate(DialogId::kStewardWelcomes, enterValley); });
    narrate(DialogId::kClimbStart, [](int key) {
        if (gathering::isNimbleEnough(*Player::si())) return standOnSummit(key);
        narrate(DialogId::kClimbFall, UI::ThenRepaintMap);
    });
}

}  // namespace

void KTLR::Map::entry_garden() {
    UI::Ask(UI::readDialogText(DialogId::kClimbQuestion), setOut, {}, UI::kCentredQuestion);
}

void KTLR::Map::p_once_pashan() {
    const auto choose = [](int key) {
        if (key & Key::kCancel) return UI::RepaintMap();
        // Every arrow leads to the same wandering; the direction has no effect.
        narrate(DialogId::kSummitFootprints, wander);
    };
    narrate(DialogId::kSummitExits, choose, Key::kArrows | Key::kCancel);
}
