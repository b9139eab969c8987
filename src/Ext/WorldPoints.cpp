/*
 * Registers nothing: the call has an empty body and no effect.
 */
#include "Ext/Points.h"

void ext::registerWorldPoints() {}
