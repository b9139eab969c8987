#pragma once

#include <atomic>
#include <map>
#include <string>
#include <string_view>

#include "Platform/Net/Envelope.h"
#include "cloud/Database.h"
#include "cloud/Newcomers.h"
#include "cloud/Room.h"

namespace cloud {

/// A mail from the operator.
struct Mail {
    std::string title;
    /// Counts by item id or reward kind; without any the mail is a notice.
    std::map<int, int> attachments;
    /// An account id or a game's code (cloud/Visitors.h); empty for everybody.
    std::string to;
    int days = 7;
};

/// The community service without its network: bodies of requests in, bodies of replies out. Safe on any thread.
class Service {
public:
    static constexpr std::size_t kLargestRequest = 512 << 10;

    /// Opens or creates the database. When the disk fails it tries again at every request, which it refuses until it
    /// succeeds; a database that a later version has written throws a `DatabaseError`, and missing tables by which
    /// names are compared a `std::runtime_error`. Below the marks of `reserve` on its file system it takes nothing new,
    /// and then writes nothing. At most `newcomersAnHour` new accounts, and as many new games, come within an hour from
    /// all networks together.
    explicit Service(const std::filesystem::path& database, platform::EnvelopeKeys keys = {},
                     const Reserve& reserve = {}, int newcomersAnHour = kNewcomersAnHour);
    /// The same, measuring its room with `room`.
    Service(const std::filesystem::path& database, platform::EnvelopeKeys keys, Room room,
            int newcomersAnHour = kNewcomersAnHour);

    /// Answers a form that carries one enciphered command. Failed logins and newcomers are counted by the networks of
    /// `address`, the client's numeric address; where it is empty, they are not, and all failed logins count as from
    /// one address.
    std::string answerCommand(std::string_view form, const std::string& address = {});
    /// Answers an update check with the time, the lowest version and the parameters.
    std::string answerUpdateCheck();
    /// The plain reply that refuses a request.
    static std::string refusal(const std::string& desc);

    /// An empty value goes back to the service's default. Throws a `std::runtime_error` below the last mark.
    void setParameter(const std::string& name, const std::string& value);
    /// Throws a `std::runtime_error` when it names an account that does not exist, or is neither an account id nor a
    /// game's code, or below the reserve.
    void sendMail(const Mail& mail);

private:
    /// Brings the database up to date the first time that it can be opened.
    void prepare();
    /// Begins a transaction that writes, and answers what the room left allows it.
    Allowance roomFor(Transaction& db) const;

    Database m_database;
    Room m_room;
    platform::EnvelopeKeys m_keys;
    int m_newcomersAnHour;
    std::atomic<bool> m_prepared = false;
};

}  // namespace cloud
