#pragma once

namespace UI {

/// Starts a fight to the death with an NPC, unless a region runs that fight its own way.
void EnterBattle(int npc);

/// Starts a spar, provided that both the hero and the NPC have at least half their health.
void EnterTryBattle(int npc);

}  // namespace UI
