#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Online/UserConfig.h"
#include "Platform/Device/Clock.h"
#include "cloud/Client.h"
#include "cloud/Database.h"
#include "cloud/OlderSchema.h"
#include "cloud/Passwords.h"
#include "cloud/Service.h"
#include "cloud/Visitors.h"
#include "drive/TemporaryFolder.h"

namespace {

using platform::Json;

/// A service on a file that the test may also write, and players made in it without the time that hashing a password
/// takes.
class GuildsAndMailboxesTest : public ::testing::Test {
protected:
    GuildsAndMailboxesTest() { platform::useSteppedClock(1767240000); }

    /// A player who is logged in, and in no guild.
    Client player(const std::string& name) {
        Client client{[this](const std::string& form) { return service->answerCommand(form); }, name};
        client.id = write("INSERT INTO accounts (name, email, password, uid) VALUES (?, '', '', ?) RETURNING id",
                          {name, cloud::storedVisitor(client.uid())})["id"]
                        .toInt();
        return client;
    }

    /// Runs one statement on the file beside the service, and answers its first row.
    Json write(const char* sql, cloud::Transaction::Parameters parameters = {}) {
        cloud::Database file(database);
        cloud::Transaction db(file);
        Json row = db.row(sql, parameters);
        db.commit();
        return row;
    }

    void script(const char* sql) {
        cloud::Database file(database);
        cloud::Transaction db(file);
        db.runScript(sql);
        db.commit();
    }

    void restart() {
        service.reset();
        service.emplace(database);
    }

    /// Each listed guild's name and count, largest first.
    static std::string guilds(const Client& asker, Json::Object fields = {}) {
        std::string listed;
        const Json list = asker.data("gonghui_list", std::move(fields));
        for (const Json& guild : list.elements()) listed += guild["name"].toText() + ":" + guild["hasin"].write() + ";";
        return listed;
    }

    static Json::Object letter(const Client& to, const std::string& word, const std::string& label) {
        return {{"ext", Json::Object{{"to", std::to_string(to.id)}, {"msg", word}, {"sub", label}}}};
    }
    static std::string refusalOf(const Client& from, const Client& to, const std::string& word) {
        return from.send("vsk_message", letter(to, word, ""))["desc"].toText();
    }

    static Json awardOf(const Json& entry) { return Json::parse(entry["award"].toText()).value_or(Json()); }

    /// The labels of the messages that a fetch brings, and the titles of the mails, in the order they come.
    static std::string labels(const Client& owner) {
        std::string fetched;
        const Json mails = owner.data("getmail");
        for (const Json& entry : mails.elements())
            fetched += (entry["type"].toText() == "20" ? awardOf(entry)["sub"] : entry["title"]).toText() + ";";
        return fetched;
    }

    /// The labels of the messages waiting for the owner, in the order of their text, without fetching them.
    std::vector<std::string> waiting(const Client& owner) {
        cloud::Database file(database);
        std::vector<std::string> labels;
        for (const Json& row : cloud::Transaction(file).rows(
                 "SELECT award ->> 'sub' AS sub FROM mails WHERE account = ? AND type = 20 ORDER BY sub", {owner.id}))
            labels.push_back(row["sub"].toText());
        return labels;
    }

    const drive::TemporaryFolder folder;
    const std::filesystem::path database = folder.path() / "cloud.db";
    std::optional<cloud::Service> service{database};
};

/// How the guilds were listed before they counted their members: over every member, with the count for its order.
constexpr const char* kListOverEveryMember = R"(
    SELECT g.id, g.name, g.brief AS bref, count(*) AS hasin FROM guilds g JOIN members m ON m.guild = g.id
    GROUP BY g.id HAVING hasin >= ? ORDER BY hasin DESC, g.id LIMIT ? OFFSET ?)";

TEST_F(GuildsAndMailboxesTest, AGuildsCountFollowsJoinsQuitsItsLeadersLeavingAndItsDissolving) {
    const Client ann = player("ann");
    const Client bob = player("bob");
    const Client cid = player("cid");
    const Client dan = player("dan");
    const Client eve = player("eve");
    const Json north = ann.data("gonghui_new", {{"name", "north"}})["id"];
    const Json south = bob.data("gonghui_new", {{"name", "south"}})["id"];
    // Bob leaves by deleting his account, which asks for his password.
    write("UPDATE accounts SET password = ? WHERE id = ?", {cloud::hashPassword("secret-bob"), bob.id});
    struct Step {
        const Client& who;
        const char* command;
        const Json& guild;
        const char* listed;
        bool allowed = true;
    };
    const Step steps[] = {
        {cid, "gonghui_join", south, "south:2;north:1;"},
        {dan, "gonghui_join", south, "south:3;north:1;"},
        {eve, "gonghui_quit", north, "south:3;north:1;", false},  // not a member
        {cid, "gonghui_quit", south, "south:2;north:1;"},
        {bob, "dropuser", south, "north:1;south:1;"},  // dan leads it now
        {dan, "gonghui_quit", south, "north:1;"},
        {eve, "gonghui_join", north, "north:2;"},
    };
    for (const auto& [who, command, guild, listed, allowed] : steps) {
        ASSERT_EQ(who.may(command, {{"groupid", guild}}), allowed) << who.name << " " << command;
        EXPECT_EQ(guilds(ann), listed) << who.name << " " << command;
    }

    // Members added, moved and removed by hand are counted too; a full guild is refused by its count.
    write(R"(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 48)
        INSERT INTO accounts (name, email, password) SELECT 'extra' || n, '', '' FROM numbers)");
    write("INSERT INTO members (account, guild, rank) SELECT id, ?, 0 FROM accounts WHERE name LIKE 'extra%'", {north});
    EXPECT_EQ(guilds(ann), "north:50;");
    EXPECT_EQ(cid.send("gonghui_join", {{"groupid", north}})["desc"].toText(), "这个公会已经满员了");
    const Json west = cid.data("gonghui_new", {{"name", "west"}})["id"];
    write("UPDATE members SET guild = ? WHERE account = ?", {west, eve.id});
    EXPECT_EQ(guilds(ann), "north:49;west:2;");
    write("DELETE FROM members WHERE account IN (SELECT id FROM accounts WHERE name LIKE 'extra%')");
    EXPECT_EQ(guilds(ann), "west:2;north:1;");
}

TEST_F(GuildsAndMailboxesTest, TheGuildsAreListedInTheOrderAndPagesOfTheirCountOverEveryMember) {
    // Sizes with ties, a guild that an older service may have left without members, and pages that cut through a tie.
    const int sizes[] = {2, 5, 0, 2, 1, 5, 3, 1, 2};
    const Client asker = player("asker");
    for (int guild = 0; guild < std::ssize(sizes); ++guild) {
        const Json id = write("INSERT INTO guilds (name, brief) VALUES (?, 'brief') RETURNING id",
                              {"guild" + std::to_string(guild)})["id"];
        for (int member = 0; member < sizes[guild]; ++member) {
            const Client joining = player(std::to_string(guild) + "-" + std::to_string(member));
            write("INSERT INTO members (account, guild, rank) VALUES (?, ?, 0)", {joining.id, id});
        }
    }
    cloud::Database file(database);
    for (const int least : {0, 1, 2, 4, 6})
        for (const int size : {1, 2, 4, 100})
            for (int page = 0; page * size <= std::ssize(sizes); ++page) {
                const Json::Array listed =
                    asker.data("gonghui_list", {{"hasinmin", least}, {"page", page}, {"pagesize", size}}).elements();
                const Json::Array before =
                    cloud::Transaction(file).rows(kListOverEveryMember, {least, size, page * size});
                EXPECT_EQ(Json(listed).write(), Json(before).write()) << least << " " << size << " " << page;
            }
}

TEST_F(GuildsAndMailboxesTest, AnOlderDatabaseCountsItsGuildsMembersAndTheSendersOfItsWaitingMessages) {
    const Client ann = player("ann");
    const Client bob = player("bob");
    const Client cid = player("cid");
    const Client eve = player("eve");
    const Json north = ann.data("gonghui_new", {{"name", "north"}})["id"];
    ASSERT_TRUE(bob.may("gonghui_join", {{"groupid", north}}));
    ASSERT_TRUE(cid.may("gonghui_new", {{"name", "south"}}));
    service.reset();
    // As an older service left it: a guild without members, nine proposals of eve's waiting for ann, and two more of
    // hers, one that may have been a divorce and one that cannot be read, which take no share of the mailbox.
    script(kBeforeSharedMailboxes);
    script(R"sql(
        INSERT INTO guilds (name, brief) VALUES ('empty', '');
        PRAGMA user_version = 8;
    )sql");
    for (const char* word : {"jh", "jh", "jh", "jh", "jh", "jh", "jh", "jh", "jh", "lh", "{"}) {
        const std::string award =
            word[0] == '{' ? word : Json(Json::Object{{"from", std::to_string(eve.id)}, {"msg", word}}).write();
        write("INSERT INTO mails (type, account, title, award, created, expires) VALUES (20, ?, '', ?, 0, 9999999999)",
              {ann.id, award});
    }
    restart();

    EXPECT_EQ(guilds(ann), "north:2;south:1;");
    ASSERT_TRUE(eve.may("gonghui_join", {{"groupid", north}}));
    EXPECT_EQ(guilds(ann), "north:3;south:1;");
    EXPECT_TRUE(eve.tell(ann, "hello"));
    EXPECT_EQ(refusalOf(eve, ann, "hello"), "对方还没有收到你先前的消息，请稍后再试");
}

TEST_F(GuildsAndMailboxesTest, AFetchSendsEveryMessageAndTheNewestMailsThatAGameKeepsOldestFirst) {
    constexpr int kKept = UserConfig::kMostMails;
    const Client ann = player("ann");
    const Client bob = player("bob");
    write(R"(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
        INSERT INTO mails (type, title, award, created, expires) SELECT 9, 'notice' || n, '[]', n, 9999999999 FROM numbers)",
          {kKept + 5});
    ASSERT_TRUE(bob.tell(ann, "first"));
    write(
        "INSERT INTO mails (type, account, title, award, created, expires) VALUES (1, ?, 'hers', '[]', 0, 9999999999)",
        {ann.id});
    write("INSERT INTO mails (type, title, award, created, expires) VALUES (9, 'expired', '[]', 0, 1)");
    ASSERT_TRUE(bob.tell(ann, "second"));

    const auto fetched = [](const Client& owner) {
        std::vector<std::string> titles;
        int previous = 0;
        const Json mails = owner.data("getmail");
        for (const Json& entry : mails.elements()) {
            EXPECT_GT(entry["id"].toInt(), previous);
            previous = entry["id"].toInt();
            titles.push_back(entry["type"].toText() == "20" ? awardOf(entry)["msg"].toText() : entry["title"].toText());
        }
        return titles;
    };
    const std::vector<std::string> first = fetched(ann);
    ASSERT_EQ(std::ssize(first), kKept + 2);
    EXPECT_EQ(first.front(), "notice7");
    EXPECT_EQ(std::vector(first.end() - 4, first.end()),
              (std::vector<std::string>{"notice" + std::to_string(kKept + 5), "first", "hers", "second"}));
    // The messages come once; the mails again, all that a game keeps.
    std::vector<std::string> again = fetched(ann);
    ASSERT_EQ(std::ssize(again), kKept);
    EXPECT_EQ(again.front(), "notice7");
    EXPECT_EQ(again.back(), "hers");
    again = fetched(bob);
    ASSERT_EQ(std::ssize(again), kKept);
    EXPECT_EQ(again.front(), "notice6");
}

TEST_F(GuildsAndMailboxesTest, OneSenderHasOnlyHisShareOfAMailboxAndAnHoursWorthButAnswersAndDivorcesAreNotCounted) {
    const Client ann = player("ann");
    const Client bob = player("bob");
    const Client eve = player("eve");
    ASSERT_TRUE(ann.tell(bob, "jh"));
    for (int message = 0; message < 10; ++message) ASSERT_TRUE(eve.tell(ann, "hello")) << message;
    EXPECT_EQ(refusalOf(eve, ann, "hello"), "对方还没有收到你先前的消息，请稍后再试");
    EXPECT_TRUE(eve.tell(bob, "hello"));
    ASSERT_TRUE(bob.tell(ann, "tyjh") && bob.tell(ann, "lh"));
    for (int message = 0; message < 10; ++message) ASSERT_TRUE(bob.tell(ann, "hello")) << message;
    EXPECT_EQ(refusalOf(bob, ann, "hello"), "对方还没有收到你先前的消息，请稍后再试");
    ASSERT_EQ(labels(ann), std::string(22, ';'));

    // The wait is for the first ten to be an hour old.
    platform::advanceClock(600);
    for (int message = 0; message < 10; ++message) ASSERT_TRUE(eve.tell(ann, "hello")) << message;
    labels(ann);
    EXPECT_EQ(refusalOf(eve, ann, "hello"), "你给对方的消息太多了，50分钟后再试");
    platform::advanceClock(2940);
    EXPECT_EQ(refusalOf(eve, ann, "hello"), "你给对方的消息太多了，1分钟后再试");
    EXPECT_TRUE(bob.tell(ann, "hello"));
    platform::advanceClock(60);
    EXPECT_TRUE(eve.tell(ann, "hello"));
}

TEST_F(GuildsAndMailboxesTest, AFullMailboxLosesTheOldestOfItsHeaviestSenderAndStillTakesAnswersAndDivorces) {
    const Client ann = player("ann");
    const Client bob = player("bob");
    const Client eve = player("eve");
    std::vector<Client> others;
    for (int sender = 0; sender < 10; ++sender) others.push_back(player("other" + std::to_string(sender)));
    ASSERT_TRUE(ann.tell(bob, "jh"));
    // More mails from the operator than one sender's share, which are no sender's and never make room.
    for (int mail = 0; mail < 11; ++mail) service->sendMail({.title = "gift", .to = std::to_string(ann.id)});

    // Eve's ten proposals and nine messages from each of ten others fill ann's box.
    std::vector<std::string> sent;
    const auto send = [&](const Client& from, const std::string& word, const std::string& label) {
        EXPECT_TRUE(from.may("vsk_message", letter(ann, word, label))) << label;
        sent.push_back(label);
    };
    for (int message = 0; message < 10; ++message) send(eve, "jh", "eve" + std::to_string(message));
    for (int message = 0; message < 9; ++message)
        for (const Client& other : others) send(other, "hello", other.name + "-" + std::to_string(message));

    // One who comes level with the heaviest, counting his new message, loses his own oldest, not the other's older
    // one; a newcomer, the heaviest's oldest; one who becomes the heaviest, his own oldest. Answers and divorces take
    // nobody's place, and are never pushed out.
    struct Arrival {
        const Client& from;
        const char* word;
        const char* label;
        const char* pushedOut;
    };
    const Arrival arrivals[] = {
        {others[3], "hello", "other3-new", "other3-0"},
        {bob, "hello", "bob", "eve0"},
        {others[5], "hello", "other5-new", "other5-0"},
        {bob, "tyjh", "consent", ""},
        {bob, "lh", "divorce", ""},
        {others[7], "hello", "other7-new", "other7-0"},
    };
    for (const auto& [from, word, label, pushedOut] : arrivals) {
        const std::vector<std::string> before = waiting(ann);
        send(from, word, label);
        std::vector<std::string> lost;
        std::ranges::set_difference(before, waiting(ann), std::back_inserter(lost));
        EXPECT_EQ(lost, pushedOut[0] ? std::vector<std::string>{pushedOut} : std::vector<std::string>{}) << label;
        std::erase(sent, pushedOut);
    }
    std::string all;
    for (int mail = 0; mail < 11; ++mail) all += "gift;";
    for (const std::string& label : sent) all += label + ";";
    EXPECT_EQ(labels(ann), all);
    // A box full of what never goes takes nothing more.
    write(R"(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 100)
        INSERT INTO mails (type, account, title, award, created, expires) SELECT 20, ?, '', '{}', 0, 9999999999 FROM numbers)",
          {ann.id});
    EXPECT_EQ(refusalOf(eve, ann, "hello"), "对方的信箱已经满了");
    // The proposal that was pushed out was never made: only the nine that came may be answered.
    for (int answer = 0; answer < 9; ++answer) ASSERT_TRUE(ann.tell(eve, "jjjh")) << answer;
    EXPECT_EQ(refusalOf(ann, eve, "jjjh"), "对方并没有向你求婚");
}

}  // namespace
