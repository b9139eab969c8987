#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// A message from another player.
struct GHMsg {
    /// The sender's account id and user name.
    std::string from;
    std::string fname;
    /// The text and the subject.
    std::string msg;
    std::string sub;
    int extra = 0;
    /// When it was sent, in Unix seconds.
    int time = 0;
};

/// The texts of the messages by which players marry and part.
namespace MarriageWord {
inline constexpr const char* kProposal = "jh";
inline constexpr const char* kConsent = "tyjh";
inline constexpr const char* kRefusal = "jjjh";
inline constexpr const char* kDivorce = "lh";
}  // namespace MarriageWord

/// A row of the guild list, or of a guild's member list.
struct GHUnit {
    std::string id;
    std::string name;
    /// A guild's words about itself.
    std::string bref;
    /// A guild's number of members; a member's age.
    int count = 0;
    /// A member's rank x 10000 + level.
    int level = 0;
    /// A member's sex code; see Online::sexTitle().
    int sex = 0;
};

/// A row of a damage ranking.
struct RankUnit {
    static constexpr int kSectFactor = 10;

    /// The visitor id, in the player's own row only.
    std::string uid;
    std::string name;
    /// The player's level and build number.
    int ulv = 0;
    int bud = 0;
    int hurt = 0;
    /// Sect x 10 + sex, + 2 when married.
    int sexcl = 0;
    /// The challenge's number.
    int fbh = 0;
};

/// A mail as the mailbox lists it.
struct MailUnit {
    static constexpr int kDeleted = -1;
    static constexpr int kOpened = 0;
    static constexpr int kWithAttachment = 1;
    static constexpr int kNotice = 9;

    /// The title cut to what a row has room for; "???" when it is not UTF-8.
    std::string getShortTitleStr() const;

    int id = 0;
    std::string title;
    int type = kOpened;
    /// Counts by item id or reward kind.
    std::map<int, int> award;
    /// When it was written and when it expires, in Unix seconds.
    int cttime = 0;
    int eptime = 0;
};

/// The community: accounts, guilds, marriage, mails, rankings and cloud copies of the save. Every operation returns at
/// once; one that asks the service reports through its continuation after the local state has been updated.
class Online {
public:
    /// Told (true, "") on success and (false, the text to show) on failure. May be empty.
    using Completion = std::function<void(bool ok, const std::string& message)>;

    // Accounts

    static constexpr int kRegistrationFee = 10000;
    /// In characters. A longer id is a visitor id.
    static constexpr std::size_t kLongestAccountId = 10;

    /// Creates an account and takes the fee, which the caller has made sure the hero has. It does not log in.
    static void registe(const std::string& name, const std::string& password, const std::string& email,
                        Completion done);
    /// Logs in, and takes over the account's guild if it has one.
    static void login(const std::string& name, const std::string& password, const std::string& email, Completion done);
    /// Stops counting as logged in; the service is not told.
    static void logout();
    /// Deletes the account, whose password the player gives again. While logged out it does nothing and never calls
    /// back.
    static void dropUser(const std::string& password, Completion done);
    /// The service cannot reset a password: this does nothing and never calls back.
    static void forgotPass(const std::string& /*email*/, const Completion& /*done*/) {}
    /// Whether the player counts as logged in.
    static bool autoLogin();
    /// Whether an account id is stored, which a logout does not forget.
    static bool hasAccout();

    /// Cooldowns: above 0 means allowed, otherwise it is minus the seconds left.
    static int canregiste();
    static int canlogout();
    static int canJoinGroup();
    static int canSendMarrir();

    // Guilds

    static constexpr int kFoundingFee = 100000;
    static constexpr int kAnySex = -1;

    /// Receives the whole loaded list and the failure's text, which is empty on success.
    using GroupsCallback = std::function<void(const std::vector<GHUnit>& rows, const std::string& failure)>;

    /// The loaded rows: guilds for a player outside one, otherwise the members of his own.
    static inline std::vector<GHUnit> loadGroups;
    /// Whether the last page has been loaded.
    static inline bool nomore = false;
    /// When the last page was asked for, and with which filter.
    static inline int lastReqTime = 0;
    static inline int lastReqMerbSex = kAnySex;
    /// The row the player chose, to join or to propose to.
    static inline int perpareJoinIndex = -1;

    /// Loads a page and sends the refresh key. A page already loaded only sends the key, and does not call back.
    static void getGroups(int page, int pageSize, int sex, int minimumAge, GroupsCallback done = {});
    static void clearLoadList();
    static int getLoadGroupCount();
    /// A row's id, name and right-hand column; empty when there is no such row.
    static std::string getGroupId(int row);
    static std::string getGroupTitle(int row);
    static std::string getGroupRightTitle(int row);
    /// Whether the row is the player himself.
    static bool isSelfId(int row);
    /// The word for a member's sex code in the list.
    static std::string sexTitle(int code);

    static bool hasGroup();
    static std::string myGroupName();
    static bool isGroupAdmin();
    /// Founds a guild and takes the fee, which the caller has made sure the hero has.
    static void createGroup(const std::string& name, const std::string& brief, bool flag, Completion done);
    /// Joins a guild. Success empties the loaded list, so take what you need of it first.
    static void joinGroup(const std::string& groupId, Completion done);
    static void quitGroup(Completion done);
    /// Forgets the guild on this device.
    static void data_quitGroup();
    /// Tells the guild the hero's present age, sex code and level.
    static void uploadSelfInGroupDetail();

    // Messages and marriage

    /// The messages waiting to be shown, oldest first.
    static inline std::deque<GHMsg> handleMessageList;
    /// Completions for a device with a messaging service of its own.
    static inline Completion imSendMessageComplete;
    static inline Completion imLoginComplete;

    /// Takes an incoming message; messages are shown one at a time, in order, while no tip is open.
    static void handleMessage(GHMsg message);
    /// Lets the oldest waiting message through if no tip is open. Call it whenever a tip closes.
    static void canShowMsg();
    /// Acts on a message whose turn has come.
    static void receiveMessage(const GHMsg& message);
    /// Its handlers. Each ignores a message that does not suit the hero's state.
    static void marrirRequest(const GHMsg& message);
    static void marrirAgreeOrReject(const GHMsg& message, bool consent);
    static void marrirDivorce(const GHMsg& message);

    /// Sends a message to the account `to`.
    static void sendMessage(const std::string& msg, const std::string& sub, const std::string& to,
                            Completion done = {});
    static bool canSendMessage() { return true; }
    /// Starts the cooldown between proposals.
    static void sendOnceMarrirMsg();
    /// The spouse's user name, or failing that the account id.
    static std::string consortName();
    /// Ends the marriage on this device.
    static void data_marrirDivorce();

    // Cloud copies of the save

    /// Uploads the stored save once the hero has reached level 30.
    static void backsaveToCloudIfneed();
    /// Fetches the save of a visitor id or an account id; on success the continuation's text is the save string.
    static void getBacksave(const std::string& id, Completion done);
    /// Fetches the spouse's save into its slot.
    static void downloadConsortSaveAppend();
    /// Does nothing: the spouse reads the ordinary cloud copy.
    static void uploadSaveAppend() {}

    // Mails

    using MailCountCallback = std::function<void(bool ok, int unread, const std::string& message)>;
    using MailsCallback = std::function<void(const std::vector<MailUnit>& mails, const std::string& message)>;

    /// The list that getMails() built last.
    static inline std::vector<MailUnit> allMails;

    /// Counts the unread mails: at once, or with `refresh` after fetching.
    static void getMailsCount(bool refresh, MailCountCallback done);
    /// Lists the mails that are not deleted: at once, or with `refresh` after fetching.
    static void getMails(bool refresh, MailsCallback done);
    /// Marks the stored mail as opened or as deleted; the service is not told.
    static void setMailReaded(int id, bool deleted);

    // Damage rankings

    /// The page last fetched for each challenge.
    static inline std::map<int, std::vector<RankUnit>> m_ranksMap;
    /// The hero's place under the challenge's number, and the time of the fetch under that number + 1000.
    static inline std::map<int, int> m_playerRankNos;

    /// Uploads the damage of a fight, after which the challenge's ranking is fetched anew.
    static void setMTTDHurt(int challenge, int damage, Completion done);
    /// Makes the challenge's ranking ready in the two maps; one fetched within the hour is used again at once.
    static void getMTTDRank(int challenge, int page, Completion done);

    // Services to the rest of the game

    /// Shows a modal alert that counts as an open tip. A button that is null is left out. `onButton`, which may be
    /// empty, receives the button's index and the alert's tag.
    static void showAlert(const std::string& title, const std::string& text, const char* firstButton,
                          const char* secondButton, std::function<void(int button, int tag)> onButton = {});
    /// Whether the community's keeper stands on the map.
    static bool showNPC();
    /// Usage statistics.
    static void event(const std::string& name, const std::string& value);
    static void beginLogPageView(const std::string& page);
    static void endLogPageView(const std::string& page);
};
