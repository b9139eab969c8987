#pragma once

// NpcId, ItemId, SkillId, SectId and RegionId, generated from the `key` columns in content/, each with its `kCount`;
// and TableSize, the length of every other table, as the content makes it or as a rule fixes it.
#include "Content/Ids.h"
