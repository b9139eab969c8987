#pragma once

#include <string>

#include "Core/Shell/Points.h"
#include "Core/Toolkit/MenuType.h"

/// Where the people of the world hand over to the regions, the activities and the community.
namespace people {

/// A region's own talk with anybody, before the world's; true when it has talked. Not handled: false.
inline points::Point<bool(int npc)> regionTalk{[](int) { return false; }};

/// A claim on the talk of somebody whose talk is special, before the world's own: true when it has been taken. Not
/// handled: false.
inline points::Point<bool(int npc)> specialTalkClaim{[](int) { return false; }};

/// The special talks of the regions' and the activities' people, by NPC id, for those whom the world does not answer
/// itself. Somebody without one says nothing.
inline points::Handlers<int, void(int npc)> talks;

/// A fight or a spar that a region, or an activity, runs itself: true when it has taken it over. Not handled: false.
inline points::Point<bool(int npc, bool spar)> regionFight{[](int, bool) { return false; }};
inline points::Point<bool(int npc, bool spar)> activityFight{[](int, bool) { return false; }};

/// A trade that a region runs itself: true when it has taken it over. Not handled: false.
inline points::Point<bool(int npc)> regionTrade{[](int) { return false; }};

/// The last entry of an NPC's menu, by NPC id, for those who serve a region or an activity: its word, empty when it is
/// left out today, and what choosing it does. Anybody else offers what his kind offers.
inline points::Handlers<int, std::string()> serviceWords;
inline points::Handlers<int, void()> services;

/// What the entries of a region's or the community's menus do, by the menu's type; each receives the entry's index.
inline points::Handlers<MenuType, void(int index)> menuEntries;

/// Makes a row of the guild list the chosen one, and answers the word for what can be done with it. Not handled: no
/// word.
inline points::Point<const char*(int row)> guildRowAction{[](int) { return ""; }};

/// The tournament is about to take a sign-up: it forgets a hero who missed the last. Not handled: nothing.
inline points::Point<void()> tournamentSignUp{[] {}};

}  // namespace people
