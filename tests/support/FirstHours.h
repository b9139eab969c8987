#pragma once

#include <string>
#include <vector>

#include "drive/Driver.h"

/// The newcomers of the first hours around 平安镇 and their fights, fought as a player does who has pressed the key
/// for auto attack.
namespace firsthours {

/// At level 1, the hero that the schooling of the first-hour journey makes: two arts at 6. Above it, the guide's
/// disciple of 八卦门 who has studied his seven arts to `level`: the blade and the town's vest bought, force meditated
/// to his limit and the boost at its limit.
void become(drive::Driver& driver, int level);

/// The fights won of `seeds`, each from the hero as he is now, against a fresh `npc`. The constable's villain is drawn
/// to the hero's measure as the one after `villainsBefore` others.
int winsOf(drive::Driver& driver, int npc, int seeds, int villainsBefore = 0);

/// Prints the wins in `seeds` of the heroes of levels 1 to 16 against each of `npcs`, a row for each. Without NPCs, the
/// people of the town and of its houses and the kill quests' first targets.
void printTable(drive::Driver& driver, std::vector<int> npcs, int seeds);

}  // namespace firsthours
