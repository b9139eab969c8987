#pragma once

#include <string>

#include "cloud/Names.h"
#include "cloud/Request.h"

namespace cloud {

/// One kind of name that players choose, such as an account's or a guild's: what the player calls it, how long it may
/// be, and the statements that find a taken one that is the same, or that looks the same by either look (?1 and ?2).
struct NameKind {
    const char* label;
    int longest;
    const char* sameName;
    const char* lookAlike;
};

/// The statements that find an account of the same name, and one whose name looks the same by either look.
inline constexpr const char* kSameAccountName = "SELECT 1 FROM accounts WHERE name = ?";
inline constexpr const char* kLookAlikeAccountName =
    "SELECT 1 FROM accounts WHERE look IN (?1, ?2) OR written_look IN (?1, ?2)";

/// A name that a request gives to a new account, guild or hero on a ranking, with the forms that it is compared by.
struct NewName {
    std::string name;
    std::string folded;
    Looks looks;
};

/// The request's "name", refused for what it holds or for its length. It reads nothing of the database.
NewName newName(const Request& request, const NameKind& kind);

/// Refuses a name that is taken, or that looks like one that is.
void requireUnused(const Request& request, const NameKind& kind, const NewName& name);

}  // namespace cloud
