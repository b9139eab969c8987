#pragma once

// DialogId, generated from the `key` column of content/text/dialogs.tsv.
#include "Content/DialogIds.h"
