#pragma once

#include "cloud/Networks.h"
#include "cloud/Request.h"

// Each network of a client's address may bring only so many new accounts and new games within an hour, and all of
// them together only so many, so that nobody fills the database from the networks he holds. Where addresses are not
// counted, nothing is limited.
namespace cloud {

/// A game lets one player register once in half an hour. So a family makes a few accounts in an hour, and an internet
/// café of thirty seats where everybody registers twice stays within the ceiling of one line or one IPv4 address; a
/// customer's /56 has room for two such cafés, and a school's /48, or an IPv4 /24, for four computer rooms of thirty.
inline constexpr Ceilings kAccountsAnHour{.line = 60, .home = 120, .site = 240, .address = 60, .block = 240};
/// A game first stores a copy of its save when its hero reaches level 30, after many hours of play: a café whose every
/// seat got there in the same hour stays within the ceiling of its line, and a school of four such rooms within that
/// of its /48 or its /24. A game that sends a damage to a ranking before it stores a save is counted then, once.
inline constexpr Ceilings kNewGamesAnHour{.line = 30, .home = 60, .site = 120, .address = 30, .block = 120};
/// What all networks together may bring of each within an hour, unless the operator says otherwise: more than a
/// community of this game sees come in an hour, while it holds a flood from many networks to 24,000 accounts a day.
inline constexpr int kNewcomersAnHour = 1000;

/// Counts an attempt to register against the networks of its address and all of them, refused while any of them has
/// made too many accounts within the hour, in which case it is not counted. Whatever refuses the registration after
/// this, its count stays once it is committed.
void countRegistration(const Request& request);

/// Stores a copy of a save; a visitor id that the service has seen in neither a save nor a ranking is a newcomer,
/// refused while a network of its address, or all networks, brought too many within the hour.
Json storeSaveOfNewcomer(const Request& request);
/// Stores a damage in a ranking, its visitor id counted as for a save.
Json storeDamageOfNewcomer(const Request& request);

}  // namespace cloud
