#pragma once

#include <string>

#include "Core/Toolkit/Prompts.h"

/// What the hero has done in the underworld, and the scenes that its parts share.
namespace underworld {

/// Where the hunt for the escaped ghosts stands.
namespace Hunt {
constexpr int kNotTaken = 0;
constexpr int kTaken = 1;
constexpr int kAllCaught = 127;
constexpr int kRewarded = 143;
}  // namespace Hunt

/// The hunt's state, without the mark of the judge's brush that shares its slot.
int hunt();
void setHunt(int state);
/// Whether the hunt has been taken and not yet rewarded.
bool isHunting();
bool isEscapedGhost(int npc);
bool isCaught(int ghost);
/// Whether the hunt is on and that ghost is still at large.
bool isWanted(int ghost);
void markCaught(int ghost);

bool isJudge(int npc);
bool hasBeatenJudge(int judge);
void markJudgeBeaten(int judge);

bool isTorturer(int npc);
/// Whether every torturer from the first to `last` has been beaten.
bool hasBeatenTorturers(int last);
void markTorturerBeaten(int torturer);

bool isPoetReturned();
void markPoetReturned();

bool knows(int skill);
/// Teaches a skill and tells of it after `delay` seconds. Nothing happens when it is known or no slot is free.
void teach(int skill, float delay = 0);
/// One line on the whole screen, for a moment.
void narrate(const std::string& line, UI::Step then);

}  // namespace underworld
