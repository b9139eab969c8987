#pragma once

#include <optional>
#include <string>
#include <string_view>

// A game's visitor id is a key that only the game and the service know: it proves that a request comes from that
// game. The service keeps no key, only a hash of it, so that a copy of the database lets nobody act as a game. Where a
// player or the operator must name a game, he names its code, which is made from the hash and so gives the key away
// to nobody.
namespace cloud {

/// What the service stores in the place of a visitor id: 64 hexadecimal digits, of a SHA-256 of the id. A game makes
/// its id of 32 random characters, which leaves nothing to guess from the hash.
std::string storedVisitor(std::string_view visitorId);

/// A game's code, from the stored form of its visitor id: twelve characters in three groups of four, as in
/// "K7QM-3XRT-9FHS", of digits and capital letters that are not easily mistaken for each other (no 0, 1, I or O), the
/// last of which checks the others. An account id has digits only, and at most ten.
std::string codeOfStored(std::string_view storedVisitorId);
/// The same from the visitor id itself.
std::string codeOfVisitor(std::string_view visitorId);

/// A code as `codeOfStored` writes it, from one that may be written in small letters or without its dashes or with
/// blanks between its groups; none when the text is not a code, or its last character does not check the others, as
/// after a typing mistake.
std::optional<std::string> readCode(std::string_view text);

}  // namespace cloud
