#pragma once

// NpcId, ItemId, SkillId, SectId and RegionId, generated from the `key` columns in content/.
#include "Content/Ids.h"
