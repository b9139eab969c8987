#pragma once

// MoveId, generated from the `key` column of content/special_moves.tsv, with kNone and kCount.
#include "Content/MoveIds.h"
