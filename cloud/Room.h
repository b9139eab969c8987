#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

// The free space of the database's file system, against two marks: below the reserve the service takes nothing new,
// and below the last mark it writes nothing, so that a crowd of newcomers cannot fill the disk.
namespace cloud {

struct Request;

inline constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;

/// The two marks, in bytes free. Without them only a full disk stops the service, as it does a game's own, which has
/// one player.
struct Reserve {
    /// Below this only players whom the service already has write: nothing new is made.
    std::uint64_t newcomers = 0;
    /// Below this nothing is written. It must exceed what one command can add to the disk: its transaction, and the
    /// part of the write-ahead log that a checkpoint then folds into the file.
    std::uint64_t writes = 0;
};

/// The marks of a shared service unless its operator chooses others; docs/cloud.md tells why.
inline constexpr Reserve kSmallHost{.newcomers = 256 * kMebibyte, .writes = 32 * kMebibyte};

/// What the free space allows.
enum class Allowance : std::uint8_t {
    kAnything,
    /// Below the reserve: the writes of players already known.
    kNothingNew,
    /// Below the last mark: only reading.
    kReadingOnly,
};

/// Answers how much room the database has. Each answer is a fresh measurement, one system call, which a command that
/// writes makes once, in its turn to write.
class Room {
public:
    /// The free bytes, or none when they cannot be told.
    using Gauge = std::function<std::optional<std::uint64_t>()>;

    /// The room on the file system that holds `database`. A database in memory, or a file system that cannot be
    /// measured, always has room, and a full disk is then refused as the disk's fault.
    static Room of(const std::filesystem::path& database, const Reserve& reserve);

    Room(Gauge gauge, const Reserve& reserve) : m_gauge(std::move(gauge)), m_reserve(reserve) {}

    Allowance allowance() const;

private:
    Gauge m_gauge;
    Reserve m_reserve;
};

/// The words that refuse a write below the last mark.
inline constexpr const char* kNoRoomToWrite = "服务器的空间快满了，暂时只能查看，请稍后再试";

/// Refuses to `what`, in the player's words, below the reserve. Commands call it where they would make an account, a
/// guild, a message or the first row of a visitor id.
void requireRoomForNew(const Request& request, const char* what);

}  // namespace cloud
