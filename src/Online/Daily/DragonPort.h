#pragma once

#include "Core/Res/Ids.h"

namespace daily {

/// The three dock hands, the coolie and the chief have ids in a row.
constexpr bool isOfDragonPort(int npc) {
    return npc >= NpcId::kDockMinion1 && npc <= NpcId::kGoldenDragonChief;
}

}  // namespace daily
