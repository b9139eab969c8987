#pragma once

#include <string>

#include "Core/Shell/Continuation.h"
#include "Core/Shell/Points.h"

/// Where a fight hands over to the regions and the community.
namespace points::fights {

/// The hooks that the regions give a fight. Each says what it answers when nobody has filled it.
struct RegionHooks {
    /// Whether a region has arranged the running fight against one of the tables' people and settles it itself; such a
    /// fight writes nothing back to its opponent's rows. Unfilled: none has.
    points::Point<bool()> arranged{[] { return false; }};
    /// Settles a fight against the generated opponent or an arranged one, then calls `done`. Unfilled: calls `done`.
    points::Point<void(int opponent, int result, const Continuation& done)> settleArranged{
        [](int, int result, const Continuation& done) { done(result); }};
    /// The name of the generated opponent. Unfilled: none.
    points::Point<std::string()> generatedName{[] { return std::string(); }};
    /// Whether a fight against `npc` neither kills the hero nor pays loot. Unfilled: it is an ordinary fight.
    points::Point<bool(int npc)> harmless{[](int) { return false; }};
    /// Settles a region's kill in place of the usual reward, then calls `done`; false when no region claims it.
    /// Unfilled: none does.
    points::Point<bool(int npc, const Continuation& done)> claimsKill{[](int, const Continuation&) { return false; }};
    /// Notes a win over `npc` for the regions' stories, before the loot is handed out. Unfilled: nothing is noted.
    points::Point<void(int npc)> won{[](int) {}};
    /// Puts a hero who is bound for the underworld at its gate; false for any other. Unfilled: nobody is.
    points::Point<bool()> enterUnderworld{[] { return false; }};
    /// Plays the opponent's own turn when that is due; false when he is to act as usual. Unfilled: he acts as usual.
    points::Point<bool(int npc, int step)> opponentTurn{[](int, int) { return false; }};
    /// The judge's brush, aimed at `target`: true when a region's story takes the stroke. Unfilled: none does.
    points::Point<bool(int target, int npc)> brushStroke{[](int, int) { return false; }};
    /// Whether the hero holds any copy of hero card `card`, which sharpens his aim or his dodge. Unfilled: none.
    points::Point<bool(int card)> cardHeld{[](int) { return false; }};
};
inline RegionHooks regions;

/// The hooks that the community's activities give a fight. Each says what it answers when nobody has filled it.
struct CommunityHooks {
    /// Scores a fight against a daily challenge's boss, won or lost; false when `npc` is none. Unfilled: none is.
    points::Point<bool(int npc)> challengeEnded{[](int) { return false; }};
    /// Settles a kill of the activities in place of the usual reward, then calls `done`; false when none claims it.
    /// Unfilled: none does.
    points::Point<bool(int npc, const Continuation& done)> claimsKill{[](int, const Continuation&) { return false; }};
    /// After a won fight against a sect's leader that counts: adds his drop to the loot. Unfilled: nothing is added.
    points::Point<void()> leaderDrop{[] {}};
    /// Both fighters have been copied; a challenge's boss is made ready. Unfilled: nothing changes.
    points::Point<void()> fightersCopied{[] {}};
    /// Whether the hero may try to flee. Unfilled: he may.
    points::Point<bool()> mayFlee{[] { return true; }};
    /// Rolls whether an opponent who could recover by breathing does. Unfilled: he does.
    points::Point<bool(int npc)> opponentBreathes{[](int) { return true; }};
    /// Whether the fight is over although both still stand. Unfilled: it is not.
    points::Point<bool()> roundsRunOut{[] { return false; }};
    /// Whether the service and the clock may be trusted; a refusal is a tip that ends in `name`, after which `done`
    /// runs. Unfilled: they may not, and nothing is said.
    points::Point<bool(const std::string& name, const Continuation& done)> serviceReachable{
        [](const std::string&, const Continuation&) { return false; }};
};
inline CommunityHooks community;

/// The special moves that a boss of the activities adds to his list, by his NPC id; the handler receives how many of
/// his moves are in effect. Without one a boss has his usual moves.
inline points::Handlers<int, void(int inEffect)> bossMoves;

}  // namespace points::fights
