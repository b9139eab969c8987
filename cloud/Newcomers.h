#pragma once

#include "cloud/Request.h"

// One address may bring only so many new accounts and new games within an hour, so that nobody fills the database
// from one machine. Where addresses are not counted, nothing is limited.
namespace cloud {

/// A game lets one player register once in half an hour, so a family makes a few accounts in an hour, and an internet
/// café of thirty seats where everybody registers twice stays within this.
inline constexpr int kAccountsAnHour = 60;
/// A game first stores a copy of its save when its hero reaches level 30, after many hours of play: a café whose every
/// seat got there in the same hour would stay within this.
inline constexpr int kNewGamesAnHour = 30;

/// Refuses a registration while its address has made too many accounts within the hour.
void refuseCrowdedRegistration(const Request& request);
/// Refuses it as above, or counts it as made.
void countRegistration(const Request& request);

/// Stores a copy of a save; a visitor id that has none yet is a newcomer, refused while its address has brought too
/// many within the hour.
Json storeSaveOfNewcomer(const Request& request);

}  // namespace cloud
