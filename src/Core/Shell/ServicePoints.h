#pragma once

#include <string>

#include "Core/Shell/Points.h"

namespace service {

/// A row of the guild list: a guild for a player outside one, otherwise a member of his own.
struct GuildRow {
    std::string id;
    std::string title;
    /// What stands right of the title.
    std::string rightTitle;
    /// Whether the row is the player himself.
    bool self = false;
};

/// The community, as the world asks it. Every point answers as a game without a community would while it is not
/// filled in: nobody is logged in, nothing is sent and no list has rows.
struct Community {
    /// Whether the player counts as logged in.
    points::Point<bool()> loggedIn{[] { return false; }};
    /// Whether messages to other players can be sent now.
    points::Point<bool()> canSendMessage{[] { return false; }};
    /// Stops counting as logged in.
    points::Point<void()> logOut{[] {}};
    /// The name of the player's spouse as the community knows it; empty when it knows none.
    points::Point<std::string()> spouseName{[] { return std::string(); }};
    /// Copies the save to the service when a copy is due.
    points::Point<void()> backUpSave{[] {}};
    /// The address of the service, ending in '/'; empty without one.
    points::Point<std::string()> address{[] { return std::string(); }};

    /// The device's messaging reports that it has connected, or that a message went out: `ok` and its text.
    points::Point<void(bool ok, const std::string& text)> chatConnected{[](bool, const std::string&) {}};
    points::Point<void(bool ok, const std::string& text)> messageSent{[](bool, const std::string&) {}};
    /// A message from another player has arrived; `sentAt` is in Unix seconds.
    points::Point<void(const std::string& senderId, const std::string& senderName, const std::string& text,
                       const std::string& subject, int sentAt)>
        messageArrived{[](auto&&...) {}};

    /// Whether the player belongs to a guild, and its name; the name may be empty while it is not known.
    points::Point<bool()> inGuild{[] { return false; }};
    points::Point<std::string()> guildName{[] { return std::string(); }};
    /// Asks for a page of the guild list; when it has come, the list's screen receives the refresh key.
    points::Point<void(int page, int pageSize, int sex, int minimumAge)> loadGuilds{[](int, int, int, int) {}};
    /// Whether the last page has come; the rows loaded so far, and one of them.
    points::Point<bool()> allGuildsLoaded{[] { return true; }};
    points::Point<int()> guildCount{[] { return 0; }};
    points::Point<GuildRow(int row)> guildRow{[](int) { return GuildRow(); }};
};

inline Community community;

/// A rewarded video has ended, watched to its end or not: the daily activities grant its reward. Not handled: nothing
/// is granted.
inline points::Point<void(int watched)> rewardVideoEnded{[](int) {}};

}  // namespace service
