#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "cloud/Database.h"
#include "cloud/Room.h"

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
    /// The client's numeric address, by whose networks failed logins and newcomers are counted; empty where addresses
    /// are not told apart.
    std::string address = {};
    /// What the free space of the disk allowed when the command took its turn to write.
    Allowance allowance = Allowance::kAnything;
    /// The most new accounts, and the most new games, that all networks together may bring within an hour.
    int newcomersAnHour = std::numeric_limits<int>::max();
};

inline void require(bool condition, const std::string& otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// Refuses while a count holds: `newest` is the "at" of the newest of the rows that reach its limit, null when they do
/// not, and a row counts for `seconds`. The `words` have a %d for the minutes left.
void refuseWhileCounted(const Request& request, const Json& newest, std::int64_t seconds, const char* words);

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
