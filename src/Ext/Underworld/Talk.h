#pragma once

namespace underworld {

/// A hero who has spoken to one reaper and then to the other is taken.
void talkToReaper(int reaper);
/// The two gate keepers sell the way back.
void talkToGateKeeper();

}  // namespace underworld
