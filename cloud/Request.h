#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "cloud/Database.h"

namespace cloud {

/// Thrown by a command that will not do what is asked; the text is for the player. Nothing is changed.
struct Refusal {
    std::string desc;
};

/// Which rows of a list are wanted.
struct Page {
    int size;
    int skipped;
};

/// One command, inside its transaction. Each reader refuses a field that is missing or malformed.
struct Request {
    /// A well-formed line of `shortest` to `longest` characters, which the player knows as `label`.
    std::string text(const char* field, int shortest, int longest, const std::string& label) const;
    int number(const char* field, int lowest, int highest = std::numeric_limits<int>::max()) const;
    Page page() const;
    /// The stored form of the visitor id in `field`, by which the service knows a game (cloud/Visitors.h).
    std::string visitor(const char* field = "uid") const;
    /// The visitor id as the game sent it, for a reply that quotes it back to that game; never stored.
    std::string visitorAsSent() const;
    /// The id and name of the account that the visitor is logged in to; it must be "userid" where that is given.
    Json account() const;

    Transaction& db;
    const Json& fields;
    std::int64_t now;
    /// Where the request came from, for counting failed logins; empty where addresses are not told apart.
    std::string address = {};
};

inline void require(bool condition, const std::string& otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// The data of a command that has nothing to tell.
inline Json done() {
    return Json::Object{};
}

// The commands; each answers the reply's "data". docs/cloud.md describes them.

Json registerAccount(const Request& request);
Json logIn(const Request& request);
Json dropAccount(const Request& request);

Json listGuilds(const Request& request);
Json foundGuild(const Request& request);
Json joinGuild(const Request& request);
Json quitGuild(const Request& request);
Json updateMember(const Request& request);
/// Takes an account out of its guild, passing the lead on or dissolving the guild.
void removeMember(Transaction& db, const Json& accountId);

Json relayMessage(const Request& request);
Json fetchMails(const Request& request);

Json storeSave(const Request& request);
Json fetchSave(const Request& request);
Json storeDamage(const Request& request);
Json fetchRanking(const Request& request);

}  // namespace cloud
