#pragma once

#include <map>
#include <string>
#include <vector>

/// Posted whenever the stored mails may have changed.
inline constexpr const char* kMailNotification = "vknotif_mail_callback";

/// A mail as the service sent it: "id", "type", "title", "award", "cttime" and "eptime".
using StoredMail = std::map<std::string, std::string>;

/// What is kept between runs about the player's life in the community. Times are seconds of the corrected clock.
class UserConfig {
public:
    /// The one configuration, loaded from the enciphered store on first use.
    static UserConfig& getInstance();
    /// The Unix time of a local "year-month-day hour:minute:second" without daylight saving; 0 for any other text.
    static int unixtime(const std::string& date);

    /// Whether the configuration stored on the disk, if there is one, deciphers with the configuration key.
    static bool canDecipher();

    /// Reads the enciphered store's entry; a missing or damaged one leaves every field as it is.
    void load();
    /// Drops expired mails and writes the configuration into the enciphered store, which is not itself saved.
    void saveToFile();

    /// Drops the expired mails.
    void checkMails();
    /// Marks the mails of that id as opened or as deleted.
    void setMailReaded(int id, bool deleted);

    /// Remembers the two texts joined as a mark; only the 20 newest are kept.
    void addMarkUsed(const std::string& first, const std::string& second);
    bool hasMark(const std::string& first, const std::string& second) const;

    /// Whether the player counts as logged in.
    bool _autoLogin = false;
    std::string _userId;
    std::string _userName;
    std::string _email;
    std::string _dvid;

    /// Empty or "0" outside a guild.
    std::string _groupId;
    std::string _groupName;
    std::string _groupBref;
    /// How many members the guild has.
    int _groupHasin = 0;
    /// The player's rank in the guild.
    int _groupConfim = 0;

    /// The spouse's user name.
    std::string _consortName;

    int _lastRegistTime = 0;
    int _lastLoginTime = 0;
    int _lastJoinGroupTime = 0;
    int _lastMarrirTime = 0;

    /// The most mails kept. The service's mails last a week unless its operator says otherwise, so a player has a few
    /// dozen; the bound only keeps a service that sends without end from filling the memory and the save.
    static constexpr std::size_t kMostMails = 2000;
    /// Oldest first.
    std::vector<StoredMail> _mails;
    std::vector<std::string> _marks;
    std::map<std::string, std::string> _onlineParams;

    /// Only loaded and saved.
    int _reserved11 = 0;
    std::string _reserved14;
    std::string _reserved15;
    std::string _reserved19;
};
