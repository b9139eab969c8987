#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game's one source of chance, so that a run can be repeated from its seed. For the main thread only.
namespace platform {

/// Restarts the source from `seed` and drops any scripted rolls. Unseeded, it starts differently in every run.
void seedRandom(std::uint32_t seed);

/// The next 32 random bits.
std::uint32_t random32();

/// `random32() % limit`: a number from 0 to `limit` - 1. It is 0, and nothing is rolled, when `limit` is below 1.
int randomBelow(long long limit);

/// True that many times in a hundred. It always rolls once.
bool chance(int percent);

/// Makes random32() give these values next, in order, before it goes on by itself.
void scriptRandom(const std::vector<std::uint32_t>& rolls);

/// How many scripted rolls have not been used yet.
std::size_t scriptedRollsLeft();

/// Letters and digits nobody can predict, for ids and tokens. Independent of the seed, and safe on any thread.
std::string secureToken(std::size_t length);

}  // namespace platform
