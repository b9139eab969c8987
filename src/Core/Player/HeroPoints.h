#pragma once

#include <string>

#include "Core/Shell/Points.h"

/// Where the hero's record, his bag and his saves hand over to the regions, the community and the touch layers.
namespace points::hero {

/// The uses of an item that a region answers for; the world tells them apart by the item's row.
enum class SpecialUse { kCardAlbum, kBossClue, kSoup, kCardPack };

/// A region's use of the item in a bag slot, by `SpecialUse`. Without one the item does nothing.
inline points::Handlers<SpecialUse, void(int bagSlot)> itemUses;

/// The hooks that the community gives the record. Each says what it answers when nobody has filled it.
struct CommunityHooks {
    /// The service's parameter under `key`, as it last sent it; `fallback` when it has not. Unfilled: `fallback`.
    points::Point<std::string(const std::string& key, const std::string& fallback)> parameter{
        [](const std::string&, const std::string& fallback) { return fallback; }};
    /// The address of the service, empty when there is none. Unfilled: empty.
    points::Point<std::string()> serviceAddress{[] { return std::string(); }};
    /// Puts what is kept about the player's life in the community into the store with the hero. Unfilled: nothing.
    points::Point<void()> keepConfiguration{[] {}};
    /// The code by which a player names his game in public, made one way from its visitor id so that it gives the key
    /// away to nobody. Unfilled: empty, and no code is shown.
    points::Point<std::string(const std::string& visitorId)> gameCode{[](const std::string&) { return std::string(); }};
};
inline CommunityHooks community;

/// Whether the window's layout is on its side, for a player who has not chosen. Unfilled: it is upright.
inline points::Point<bool()> landscapeLayout{[] { return false; }};

}  // namespace points::hero
