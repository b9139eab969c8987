#pragma once

#include "Core/Shell/Points.h"

/// Where the people's tables hand over to the community.
namespace points::people {

/// The strength to which the hero's kills have pushed a sect's leader, with `isLeader` set for one; `fallback` for
/// anybody else. Unfilled: `fallback`, and nobody is a leader.
inline points::Point<float(int npc, bool* isLeader, float fallback)> leaderStrength{
    [](int, bool*, float fallback) { return fallback; }};

}  // namespace points::people
