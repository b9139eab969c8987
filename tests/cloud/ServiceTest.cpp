/*
 * Checks the rules of the game's commands by calling cloud::Service directly, with no network
 * between. Each Client hands its form to answerCommand on one in-memory service and reads the
 * reply, and sendMail is called as the operator would. The fixture enters ann, bob and eve anew
 * for every test, so ids and contents start out alike. Tests that depend on time move a stepped
 * clock forward by hand.
 */
#include "cloud/Service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"
#include "cloud/Client.h"
#include "cloud/Visitors.h"

namespace {

using platform::Json;

class ServiceTest : public ::testing::Test {
protected:
    // A fixed start and steps made with advanceClock keep expiry and ties within one second
    // independent of how fast the test runs.
    ServiceTest() { platform::useSteppedClock(1767240000); }

    Client player(const std::string& name) {
        // The Client calls back into this fixture's service, so it must not outlive the fixture.
        Client client{[this](const std::string& form) { return service.answerCommand(form); }, name};
        EXPECT_TRUE(client.enter());
        return client;
    }

    // Reads the owner's save as the asker. A refusal has no "cun" and comes out as empty text,
    // which is what the tests compare with.
    static std::string saveOf(const Client& owner, const Client& asker) {
        return asker.data("getsave", {{"userid", owner.id}, {"asker", asker.uid()}})["cun"].toText();
    }

    /// One member of each row.
    static std::string column(const Json& rows, const char* member) {
        std::string text;
        for (const Json& row : rows.elements())
            text += (row[member].isText() ? row[member].toText() : row[member].write()) + ";";
        return text;
    }

    // The service must be declared before the players, who enter while the members are being
    // built. Their order also fixes their ids: ann 1000, bob 1001 and eve 1002.
    cloud::Service service{":memory:"};
    Client ann = player("ann");
    Client bob = player("bob");
    Client eve = player("eve");
};

TEST_F(ServiceTest, OnlyTheGameThatLoggedInLastActsForAnAccount) {
    EXPECT_EQ(ann.id, 1000);
    EXPECT_FALSE(eve.may("regist", {{"name", "ann"}}));
    EXPECT_FALSE(eve.may("login", {{"name", "ann"}}));
    const Json guild = bob.data("gonghui_new")["id"];
    // One set of fields serves all the commands below. It holds ann's id and password, yet eve is
    // refused, because she has not logged in with them.
    const Json::Object fields{
        {"groupid", guild}, {"cun", "save"}, {"name", "ann"}, {"userid", ann.id}, {"passwd", "secret-ann"}};
    // The order matters in the second loop: joining comes before changing and quitting, quitting
    // before founding, and dropuser last, since it removes the account.
    const auto commands = {"gonghui_join", "gonghui_upuser", "gonghui_quit", "gonghui_new", "setsave", "dropuser"};
    for (const char* command : commands) EXPECT_FALSE(eve.may(command, fields)) << command;

    ASSERT_TRUE(eve.may("login", {{"name", "ann"}, {"passwd", "secret-ann"}}));
    // The same command succeeds in the loop below, where the fields also carry ann's userid.
    EXPECT_FALSE(eve.may("gonghui_join", {{"groupid", guild}}));
    EXPECT_FALSE(ann.tell(bob, "jh"));
    for (const char* command : commands) {
        // Ann tries first, so that her refusal is tested before eve's success changes anything.
        EXPECT_FALSE(ann.may(command, fields)) << command;
        EXPECT_TRUE(eve.may(command, fields)) << command;
    }
    // Eve's last command dropped the account, so ann registers afresh, and her new id lies above
    // those already given out.
    EXPECT_GT(player("ann").id, eve.id);
}

TEST_F(ServiceTest, AMessageComesOnceUnderItsRealSender) {
    ASSERT_TRUE(eve.tell(ann, "jh"));
    EXPECT_EQ(column(bob.data("getmail"), "type"), "");
    EXPECT_EQ(column(ann.data("getmail"), "award"), R"({"from":"1002","fname":"eve","msg":"jh","sub":""};)");
    // Fetching a message takes it out of the box.
    EXPECT_EQ(column(ann.data("getmail"), "type"), "");
}

TEST_F(ServiceTest, OnlyTheAnswerToAProposalMakesASpouseWhoMayReadTheSave) {
    ASSERT_TRUE(ann.may("setsave", {{"cun", "hers"}}));
    EXPECT_EQ(saveOf(ann, ann), "hers");
    // Going by the outcomes here, "jh" proposes, "tyjh" accepts, "jjjh" declines and "lh"
    // divorces. There is nothing to accept yet, and below bob cannot accept his own proposal
    // either.
    EXPECT_FALSE(bob.tell(ann, "tyjh"));
    ASSERT_TRUE(bob.tell(ann, "jh"));
    EXPECT_FALSE(bob.tell(ann, "tyjh"));
    EXPECT_TRUE(ann.tell(bob, "jjjh"));
    // Declining used up the only proposal, so accepting comes too late.
    EXPECT_FALSE(ann.tell(bob, "tyjh"));
    EXPECT_EQ(saveOf(ann, bob), "");

    // Each of two proposals has an answer of its own.
    ASSERT_TRUE(bob.tell(ann, "jh") && bob.tell(ann, "jh") && ann.tell(bob, "jh"));
    EXPECT_TRUE(ann.tell(bob, "jjjh") && ann.tell(bob, "tyjh"));
    EXPECT_EQ(saveOf(ann, bob), "hers");
    EXPECT_EQ(saveOf(ann, eve), "");

    // Neither a sender's full share of the box nor a proposal left over stands in a divorce's way.
    while (eve.tell(bob, "spam")) continue;
    EXPECT_TRUE(ann.tell(bob, "lh"));
    EXPECT_FALSE(bob.tell(ann, "tyjh"));
    EXPECT_EQ(saveOf(ann, bob), "");
}

TEST_F(ServiceTest, AnAccountKeepsItsSaveWhenItsGameGoesOnToAnother) {
    ASSERT_TRUE(ann.may("setsave", {{"cun", "first"}}));
    ASSERT_TRUE(ann.may("login", {{"name", "bob"}, {"passwd", "secret-bob"}}));
    // Ann's game now acts for bob, so this save goes to his account and must leave hers alone.
    ASSERT_TRUE(ann.may("setsave", {{"cun", "second"}, {"userid", bob.id}}));
    ASSERT_TRUE(ann.may("login"));
    EXPECT_EQ(saveOf(ann, ann), "first");
}

TEST_F(ServiceTest, AGuildIsFilteredHandedOnAndDissolved) {
    const Json::Object guild{{"groupid", ann.data("gonghui_new")["id"]}};
    // Adds a single field to the guild's id, which is the first and only field of `guild`.
    const auto with = [&](const char* field, int value) { return Json::Object{guild.front(), {field, value}}; };
    EXPECT_FALSE(bob.may("gonghui_new", {{"name", "ann"}}));
    EXPECT_FALSE(ann.may("gonghui_new", {{"name", "second"}}));
    EXPECT_FALSE(eve.may("gonghui_quit", guild));
    ASSERT_TRUE(bob.may("gonghui_join", with("sex", 1)) && eve.may("gonghui_join", with("age", 17)));
    EXPECT_EQ(column(ann.data("gonghui_list"), "hasin"), "3;");
    // A sex of -1 filters nobody out. The founder's row comes first and carries 90000 on top of
    // her level of 30.
    EXPECT_EQ(column(ann.data("gonghui_list", with("sex", -1)), "level"), "90030;30;30;");
    EXPECT_EQ(column(ann.data("gonghui_list", with("sex", 1)), "name"), "bob;");
    EXPECT_EQ(column(ann.data("gonghui_list", with("agemin", 18)), "name"), "ann;");
    // The filter does not simply match the last digit: with 11 bob is still found under 1, but
    // with 21 he is not.
    for (const auto& [code, found] : {std::pair{11, "bob;"}, {3, ""}, {21, ""}}) {
        ASSERT_TRUE(bob.may("gonghui_upuser", with("sex", code)));
        EXPECT_EQ(column(ann.data("gonghui_list", with("sex", 1)), "name"), found) << code;
    }

    ASSERT_TRUE(ann.may("dropuser"));
    // Bob joined before eve and takes over the guild, with two members left.
    const Json heir = bob.data("login");
    EXPECT_EQ(heir["groupconfim"].toInt(), 9);
    EXPECT_EQ(heir["grouphasin"].toInt(), 2);
    // The guild ends with its last member, so it can no longer be joined and its name is free
    // again.
    ASSERT_TRUE(bob.may("gonghui_quit", guild) && eve.may("gonghui_quit", guild));
    EXPECT_FALSE(eve.may("gonghui_join", guild));
    EXPECT_TRUE(eve.may("gonghui_new", {{"name", "ann"}}));
}

TEST_F(ServiceTest, ARankingKeepsEachPlayersBestAndHidesTheOthersIds) {
    // Ann deals 50, 90 and then 10. Her 90 replaces the 50 and outlasts the 10, which puts bob's
    // 70 second.
    for (const auto& [client, damage] : {std::pair{&ann, 50}, {&bob, 70}, {&ann, 90}, {&ann, 10}})
        ASSERT_TRUE(client->may("setmttd", {{"fbh", 1}, {"hurt", damage}, {"ulv", 60}, {"sexcl", 0}}));
    const Json ranking = bob.data("getmttd", {{"fbh", 1}});
    EXPECT_EQ(ranking["rank"].toInt(), 2);
    EXPECT_EQ(column(ranking["list"], "hurt"), "90;70;");
    // Ann's row comes first with an empty uid, and bob sees his own.
    EXPECT_EQ(column(ranking["list"], "uid"), ";" + bob.uid() + ";");
    EXPECT_EQ(bob.data("getmttd", {{"fbh", 2}}).write(), R"({"rank":0,"list":[]})");
}

TEST_F(ServiceTest, EachPlayersPlaceIsWhereTheRankingListsHim) {
    // Damages of few values, many dealt at the same second, some bettered, some not, the least and the greatest, in
    // two challenges: so equal damages are ordered by their time and then by their arrival.
    std::vector<Client> players;
    for (int number = 0; number < 60; ++number)
        players.push_back({[this](const std::string& form) { return service.answerCommand(form); },
                           "player" + std::to_string(number)});
    const int damages[] = {7, 0, 5, 2147483647, 0, 5, 7};
    for (int upload = 0; upload < 150; ++upload) {
        if (upload % 4 == 0) platform::advanceClock(1);
        // 7 and 60 share no factor, so all sixty players upload once before any repeats.
        // Even-numbered players always meet even uploads and so challenge 1, odd ones challenge 2;
        // each is therefore missing from one ranking.
        const Client& uploader = players[upload * 7 % players.size()];
        ASSERT_TRUE(uploader.may(
            "setmttd", {{"fbh", 1 + upload % 2}, {"hurt", damages[upload * 3 % 7]}, {"ulv", 60}, {"sexcl", 0}}));
    }
    for (const int challenge : {1, 2}) {
        for (const Client& player : players) {
            const Json ranking = player.data("getmttd", {{"fbh", challenge}});
            const std::string uids = column(ranking["list"], "uid");
            const std::size_t own = uids.find(player.uid());
            // The semicolons before the player's own uid count the rows above: ";;" before it
            // means third place. A player who is not listed must be given rank 0.
            const int place =
                own == std::string::npos ? 0 : static_cast<int>(std::ranges::count(uids.substr(0, own), ';')) + 1;
            EXPECT_EQ(ranking["rank"].toInt(), place) << player.name << " in " << challenge;
        }
    }
}

TEST_F(ServiceTest, MailsReachTheirRecipientsUntilTheyExpire) {
    service.sendMail({.title = "all", .days = 1});
    service.sendMail({.title = "account", .to = std::to_string(ann.id)});
    // A game is named by its code, written as one likes; never by its visitor id, which nobody is to be asked for.
    const std::string code = cloud::codeOfVisitor(bob.uid());
    service.sendMail({.title = "game", .to = code});
    std::string typed = platform::replaceAll(code, "-", " ");
    std::ranges::transform(typed, typed.begin(), [](unsigned char symbol) { return std::tolower(symbol); });
    service.sendMail({.title = "typed", .to = typed});
    // One symbol is swapped for a 2, or for a 3 if it was a 2 already, so the code is certain to
    // differ.
    const std::string mistyped = code.substr(0, 13) + (code[13] == '2' ? '3' : '2');
    for (const std::string& lost : {std::string("ann"), bob.uid(), std::string("99999"), code.substr(1), mistyped})
        EXPECT_THROW(service.sendMail({.title = "lost", .to = lost}), std::runtime_error) << lost;
    EXPECT_EQ(column(ann.data("getmail"), "title"), "all;account;");
    EXPECT_EQ(column(bob.data("getmail"), "title"), "all;game;typed;");
    // 86400 seconds are the one day granted to the first mail. The mail without a limit is still
    // there, and unlike a player's message it is listed again on a second reading.
    platform::advanceClock(86400);
    EXPECT_EQ(column(ann.data("getmail"), "title"), "account;");
}

TEST_F(ServiceTest, AMalformedCommandIsRefusedInWordsAndChangesNothing) {
    const std::pair<const char*, Json::Object> cases[] = {
        {"nonsense", {}},
        {"regist", {{"name", ""}}},
        {"regist", {{"name", "two\nlines"}}},
        {"regist", {{"name", "\xff"}}},
        {"getmail", {{"uid", 7}}},
        {"gonghui_list", {{"page", -1}}},
        {"vsk_message", {{"ext", "text"}}},
        {"gonghui_new", {{"level", 90000}}},  // found only after the guild has been written
    };
    for (const auto& [command, fields] : cases) {
        const Json reply = ann.send(command, fields);
        EXPECT_NE(reply["err"].toInt(), 0) << Json(fields).write();
        EXPECT_NE(reply["desc"].toText(), "");
    }
    // This succeeds only if the refused founding above was undone, name included. Ann is also free
    // to found a guild, and the quote in its name is taken as plain text.
    EXPECT_TRUE(bob.may("gonghui_new", {{"name", "ann"}}));
    EXPECT_TRUE(ann.may("gonghui_new", {{"name", "'); DROP TABLE"}}));
}

}  // namespace
