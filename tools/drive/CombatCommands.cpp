/*
 * Starts fights with a chosen character and plays them to a wanted end. The commands share
 * Battle::sBattle, which is set while a fight lasts and null otherwise. A turn is a wait for the
 * narration to finish, then an attack by key, repeated until the fight is gone.
 */
#include "Core/Combat/Battle.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/NpcFight.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Res/Res.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Vesk.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Keys.h"

namespace drive {
namespace {

constexpr int kMostTurns = 5000;

/// The figure with which a character stands on the current map, or else on the first that has him.
int figureOf(int npc) {
    // The first slot that matches wins. A character on no map gets the front entry of
    // NPC_taofan_images.
    const KTLR::Map& here = *KTLR::Map::si();
    for (int slot = 0; slot < here.slotCount(); ++slot) {
        if (EventCode::npcOf(here.eventAt(slot)) == npc) return here.elementAt(slot);
    }
    for (int map = 0; map < Res::string_count[TextTable::kMapEvents]; ++map) {
        const std::vector<int> events = MapInfo::GetMapEvent(map);
        for (std::size_t slot = 0; slot < events.size(); ++slot) {
            if (EventCode::npcOf(events[slot]) == npc) return MapInfo::GetMapElem(map)[slot];
        }
    }
    return NPC::NPC_taofan_images.front();
}

/// Lets the narration run; true when the command menu has opened, false when the fight is over.
bool awaitTurn(Driver& driver) {
    // A disabled listener means that the narration still runs. The limit turns a stuck fight into
    // a Failure instead of an endless loop.
    for (int lines = 0; Battle::sBattle && !LREventListener::isEnabled(); ++lines) {
        if (lines == kMostTurns) throw Failure("the hero's turn does not come");
        driver.wait(Vesk::BatSepTime);
    }
    driver.settle();
    return Battle::sBattle && uibattle::curShowMainMenu;
}

/// Attacks in every turn; `beforeTurn` may tip the scales.
void finish(Driver& driver, const std::function<void(Battle&)>& beforeTurn = {}) {
    for (int turn = 0; turn < kMostTurns; ++turn) {
        // The hook runs again before each wait, because a blow may have changed the figures since
        // the last turn.
        if (beforeTurn && Battle::sBattle) beforeTurn(*Battle::sBattle);
        if (!awaitTurn(driver)) return;
        driver.run("key cancel\nkey confirm");
    }
    throw Failure("the fight does not end");
}

void decide(Driver& driver, int winner) {
    if (!Battle::sBattle) throw Failure("there is no fight");
    finish(driver, [winner](Battle& battle) {
        Fighter& survivor = battle.fighters[winner];
        // Assignment goes from right to left, so the limit and the current value both end up at
        // kHpMax.
        survivor[Bat::kHp] = survivor[Bat::kHpLimit] = survivor[Bat::kHpMax];
        battle.setHp(Battle::other(winner), Bat::kHp, 0);
    });
}

}  // namespace

void addCombatCommands(Driver& driver) {
    for (const auto& [name, enter] : {std::pair{"fight", &UI::EnterBattle}, std::pair{"spar", &UI::EnterTryBattle}}) {
        // The init capture copies the function pointer, because the pairs are gone after the loop
        // while the command stays with the driver.
        driver.addCommand(name, [&driver, enter = enter](Arguments& arguments) {
            UI::npc_id = arguments.id(kCharacters);
            UI::npc_name = NPC::NPC_names[UI::npc_id];
            UI::npc_image_id = figureOf(UI::npc_id);
            enter(UI::npc_id);
            driver.settle();
        });
    }
    driver.addCommand("turn", [&](Arguments&) {
        if (!awaitTurn(driver)) throw Failure("the fight is over");
    });
    driver.addCommand("finish", [&](Arguments&) { finish(driver); });
    driver.addCommand("win", [&](Arguments&) { decide(driver, Battle::kHero); });
    driver.addCommand("lose", [&](Arguments&) { decide(driver, Battle::kOpponent); });
    driver.addField("battle", [] { return Battle::sBattle ? "1" : "0"; });
}

}  // namespace drive
