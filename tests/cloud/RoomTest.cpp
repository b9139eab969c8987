/*
 * Checks what the service still accepts as its disk fills up. The fixture gives the service a Room
 * whose measuring function returns a number held by the test, so a test lowers and raises the free
 * space between commands and watches which are refused. Above both marks anything goes, between
 * them nothing new is made, and below the lower one only reads are answered. Refusals are checked
 * by their text and by comparing the contents of the tables before and after. The last test
 * measures a real file system instead.
 */
#include "cloud/Room.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Device/Clock.h"
#include "cloud/Client.h"
#include "cloud/Database.h"
#include "cloud/Service.h"
#include "drive/TemporaryFolder.h"

namespace {

using platform::Json;

// The three amounts below fall on each side of these marks: 1000 is above both, 50 lies between 10
// and 100, and 5 is under both.
constexpr cloud::Reserve kMarks{.newcomers = 100 * cloud::kMebibyte, .writes = 10 * cloud::kMebibyte};
constexpr std::uint64_t kPlenty = 1000 * cloud::kMebibyte;
constexpr std::uint64_t kBelowTheReserve = 50 * cloud::kMebibyte;
constexpr std::uint64_t kBelowTheLastMark = 5 * cloud::kMebibyte;

/// A service whose disk has as much room as the test says, and players whom it knows: ann and bob have accounts,
/// saves and damages, and bob leads a guild.
class RoomTest : public ::testing::Test {
protected:
    // Runs with plenty of room, since entering, the first save, the first damage and the guild
    // would be refused below the reserve. The stepped clock keeps the times independent of the
    // real one.
    RoomTest() {
        platform::useSteppedClock(1767240000);
        for (Client* known : {&ann, &bob}) {
            EXPECT_TRUE(known->enter());
            EXPECT_TRUE(known->may("setsave", {{"cun", "first"}}));
            EXPECT_TRUE(known->may("setmttd", kDamage));
        }
        guild = bob.data("gonghui_new")["id"];
    }

    // The client hands its forms straight to this fixture's service, without a network. It holds a
    // pointer to the fixture and must not outlive it.
    Client player(const std::string& name) {
        return {[this](const std::string& form) { return service.answerCommand(form); }, name};
    }

    /// Every row of every table.
    std::string everything() const {
        // Opened beside the service on the same file, so it sees what has been committed and not
        // what the service may hold in memory.
        cloud::Database file(database);
        cloud::Transaction db(file, cloud::Access::kRead);
        std::string rows;
        // The last table, sqlite_sequence, holds SQLite's AUTOINCREMENT counters, so there a row
        // that was added and deleted again would still leave a trace. A table added to the schema
        // has to be listed here to be compared.
        for (const char* sql :
             {"SELECT * FROM accounts", "SELECT * FROM guilds", "SELECT * FROM members", "SELECT * FROM mails",
              "SELECT * FROM visitor_saves", "SELECT * FROM account_saves", "SELECT * FROM damage",
              "SELECT * FROM damage_counts", "SELECT * FROM parameters", "SELECT * FROM newcomers",
              "SELECT * FROM login_failures", "SELECT * FROM known_addresses", "SELECT * FROM proposals",
              "SELECT * FROM spouses", "SELECT * FROM sqlite_sequence"})
            rows += Json(db.rows(sql)).write() + "\n";
        return rows;
    }

    const Json::Object kDamage{{"fbh", 1}, {"hurt", 90}, {"ulv", 60}, {"sexcl", 0}};
    // The order of the members matters: the folder comes before the service, so it is destroyed
    // after the service has let go of the database in it.
    const drive::TemporaryFolder folder;
    const std::filesystem::path database = folder.path() / "cloud.db";
    // Read anew at each measurement, so assigning to it takes effect on the next command that
    // measures.
    std::uint64_t free = kPlenty;
    // How often the service has asked for the free space.
    int measured = 0;
    // The comma in the lambda counts the call first and then returns the free space. Both
    // variables are declared above, so they are ready however early the service measures.
    cloud::Service service{database, {}, cloud::Room([this] { return ++measured, std::optional(free); }, kMarks)};
    Client ann = player("ann");
    Client bob = player("bob");
    Json guild;
};

TEST_F(RoomTest, BelowTheReserveNothingNewIsMadeWhileKnownPlayersGoOn) {
    free = kBelowTheReserve;
    // Neither of these two has entered, so to the service both are new, unlike ann and bob.
    const Client carl = player("carl");
    const Client newcomer = player("visitor-new");
    struct Refused {
        const Client* client;
        const char* command;
        Json::Object fields;
        // The end of the expected refusal, which names what cannot be done now; the loop puts the
        // common beginning before it.
        const char* what;
    };
    const Refused refused[] = {
        {&carl, "regist", {}, "注册新账号"},
        {&newcomer, "setsave", {{"cun", "new"}, {"userid", 0}}, "保存新来的存档"},
        {&newcomer, "setmttd", kDamage, "记录新来的成绩"},
        {&ann, "gonghui_new", {{"name", "second"}}, "创建公会"},
        {&ann, "vsk_message", {{"ext", Json::Object{{"to", std::to_string(bob.id)}, {"msg", "hi"}}}}, "发送消息"},
        {&ann, "vsk_message", {{"ext", Json::Object{{"to", std::to_string(bob.id)}, {"msg", "jh"}}}}, "发送消息"},
    };
    // Taken before the refusals, so that a command which wrote something and then refused would
    // show as a difference.
    const std::string before = everything();
    for (const auto& [client, command, fields, what] : refused) {
        const Json reply = client->send(command, fields);
        EXPECT_EQ(reply["desc"].toText(), std::string("服务器的空间不多了，暂时不能") + what) << command;
        EXPECT_NE(reply["err"].toInt(), 0) << command;
    }
    // A mail from the operator is new too, but this call reports the refusal by throwing, not in a
    // reply.
    EXPECT_THROW(service.sendMail({.title = "all"}), std::runtime_error);
    EXPECT_EQ(everything(), before);

    // What known players do adds no account, guild, message or visitor id.
    for (const Client* known : {&ann, &bob}) {
        EXPECT_TRUE(known->may("setsave", {{"cun", "second of " + known->name}}));
        EXPECT_TRUE(known->may("setmttd", {{"fbh", 1}, {"hurt", 95}, {"ulv", 61}, {"sexcl", 0}}));
        // A first damage under another fbh is accepted from a player who already has one, though
        // the newcomer's first was refused above.
        EXPECT_TRUE(known->may("setmttd", {{"fbh", 2}, {"hurt", 5}, {"ulv", 61}, {"sexcl", 0}}));
        EXPECT_TRUE(known->may("login"));
        EXPECT_TRUE(known->may("getmail"));
    }
    // Joining, changing and leaving a guild adds no guild, so it goes on. It has to come before
    // bob, who leads this guild, deletes his account below.
    EXPECT_TRUE(ann.may("gonghui_join", {{"groupid", guild}}));
    EXPECT_TRUE(ann.may("gonghui_upuser", {{"level", 31}}));
    EXPECT_TRUE(ann.may("gonghui_quit", {{"groupid", guild}}));
    EXPECT_NO_THROW(service.setParameter("closelogin", "1"));
    // Shows that the save accepted while room was short really replaced "first".
    EXPECT_EQ(ann.data("getsave", {{"userid", ann.id}, {"asker", ann.uid()}})["cun"].toText(), "second of ann");
    EXPECT_TRUE(bob.may("dropuser"));

    // The same commands from the same clients now succeed: a refusal is not remembered, and the
    // room is judged afresh.
    free = kPlenty;
    EXPECT_TRUE(carl.may("regist"));
    EXPECT_TRUE(newcomer.may("setsave", {{"cun", "new"}, {"userid", 0}}));
    EXPECT_TRUE(ann.may("gonghui_new", {{"name", "second"}}));
    EXPECT_NO_THROW(service.sendMail({.title = "all"}));
}

TEST_F(RoomTest, BelowTheLastMarkEveryWriteIsRefusedAndReadsAreAnswered) {
    // Sent while there is room, so that bob's box holds a message whose delivery can be refused
    // below.
    ASSERT_TRUE(ann.tell(bob, "jh"));
    free = kBelowTheLastMark;
    const std::string before = everything();
    // One of each kind of writing command, those that known players could still use below the
    // reserve among them.
    const std::pair<const char*, Json::Object> writes[] = {
        {"regist", {{"name", "carl"}}},
        {"login", {}},
        {"dropuser", {}},
        {"gonghui_new", {{"name", "second"}}},
        {"gonghui_join", {{"groupid", guild}}},
        {"gonghui_quit", {{"groupid", guild}}},
        {"gonghui_upuser", {}},
        {"vsk_message", {{"ext", Json::Object{{"to", std::to_string(bob.id)}, {"msg", "tyjh"}}}}},
        {"setsave", {{"cun", "second"}}},
        {"setmttd", {{"fbh", 1}, {"hurt", 99}, {"ulv", 60}, {"sexcl", 0}}},
    };
    // Forgets the measurements made by the fixture and by the message above. The count expected at
    // the end is 13: the ten commands of the table, then getmail, setParameter and sendMail.
    measured = 0;
    for (const auto& [command, fields] : writes)
        EXPECT_EQ(ann.send(command, fields)["desc"].toText(), cloud::kNoRoomToWrite) << command;
    // The delivery of a message takes it out of the box.
    EXPECT_EQ(bob.send("getmail")["desc"].toText(), cloud::kNoRoomToWrite);
    EXPECT_THROW(service.setParameter("closelogin", "1"), std::runtime_error);
    EXPECT_THROW(service.sendMail({.title = "all"}), std::runtime_error);
    EXPECT_EQ(everything(), before);

    // The save is still the first one, and reading it needs no room. None of the four reads here
    // may measure, or the count below would be too high.
    EXPECT_EQ(ann.data("getsave", {{"userid", ann.id}, {"asker", ann.uid()}})["cun"].toText(), "first");
    EXPECT_EQ(ann.data("getmttd", {{"fbh", 1}})["rank"].toInt(), 1);
    EXPECT_EQ(ann.data("gonghui_list", {{"hasinmin", 0}}).elements().size(), 1U);
    EXPECT_NE(service.answerUpdateCheck().find(R"("err":0)"), std::string::npos);
    // Once for each write, and never for a read.
    EXPECT_EQ(measured, static_cast<int>(std::size(writes)) + 3);

    // The refused getmail left the message in its box, so it is delivered now, once.
    free = kPlenty;
    EXPECT_TRUE(ann.may("setsave", {{"cun", "second"}}));
    EXPECT_EQ(bob.data("getmail").elements().size(), 1U);
}

TEST(RoomOfADiskTest, TheFreeSpaceOfTheDatabasesFileSystemIsMeasured) {
    const drive::TemporaryFolder folder;
    // 2^62 bytes, far more than a real disk has free, so a mark this high is never met; a mark of
    // 1 byte is met by any disk with space left.
    const std::uint64_t huge = std::uint64_t{1} << 62;
    // The database file is never created here: its folder is enough to measure by. Where the
    // folder is missing too, or the database lives in memory, even the huge marks forbid nothing.
    const struct {
        std::filesystem::path database;
        cloud::Reserve marks;
        cloud::Allowance allowance;
    } cases[] = {
        {folder.path() / "cloud.db", {.newcomers = 1, .writes = 1}, cloud::Allowance::kAnything},
        {folder.path() / "cloud.db", {.newcomers = huge, .writes = 1}, cloud::Allowance::kNothingNew},
        {folder.path() / "cloud.db", {.newcomers = huge, .writes = huge}, cloud::Allowance::kReadingOnly},
        // What cannot be measured is left to the disk to refuse.
        {":memory:", {.newcomers = huge, .writes = huge}, cloud::Allowance::kAnything},
        {folder.path() / "missing" / "cloud.db", {.newcomers = huge, .writes = huge}, cloud::Allowance::kAnything},
    };
    for (const auto& [database, marks, allowance] : cases)
        EXPECT_EQ(cloud::Room::of(database, marks).allowance(), allowance) << database;
}

}  // namespace
