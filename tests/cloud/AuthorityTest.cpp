#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "Platform/Device/Clock.h"
#include "cloud/Client.h"
#include "cloud/Database.h"
#include "cloud/OlderSchema.h"
#include "cloud/Service.h"
#include "cloud/Visitors.h"
#include "drive/TemporaryFolder.h"

namespace {

using platform::Json;

/// Ann founded a guild and married Bob, who is in none; each has a save in the cloud and a place in a ranking. Eve is
/// a stranger who has an account of her own.
class AuthorityTest : public ::testing::Test {
protected:
    AuthorityTest() {
        platform::useSteppedClock(1767240000);
        for (Client* client : {&ann, &bob, &eve}) EXPECT_TRUE(client->enter()) << client->name;
        guild = ann.data("gonghui_new")["id"].toInt();
        EXPECT_TRUE(bob.tell(ann, "jh") && ann.tell(bob, "tyjh"));
        for (const Client* client : {&ann, &bob}) {
            EXPECT_TRUE(client->may("setsave", {{"cun", "save of " + client->name}}));
            EXPECT_TRUE(client->may("setmttd", {{"fbh", 1}, {"hurt", 90}, {"ulv", 60}, {"sexcl", 0}}));
        }
        EXPECT_TRUE(eve.tell(ann, "hello"));
    }

    Client player(const std::string& name) {
        return {[this](const std::string& form) { return service->answerCommand(form); }, name};
    }

    /// Every row of the store but the failed logins, which a refusal may count.
    std::string store() const {
        cloud::Database file(database);
        cloud::Transaction db(file, cloud::Access::kRead);
        std::string rows;
        for (const Json& table :
             db.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'login_failures' ORDER BY name"))
            for (const Json& row : db.rows(("SELECT * FROM " + table["name"].toText()).c_str()))
                rows += table["name"].toText() + " " + row.write() + "\n";
        return rows;
    }

    int failedLogins() const {
        cloud::Database file(database);
        return cloud::Transaction(file).row("SELECT count(*) AS n FROM login_failures")["n"].toInt();
    }

    std::string reason(const Client& client, const std::string& command, Json::Object fields = {}) const {
        const Json reply = client.send(command, std::move(fields));
        return reply["err"].toInt(-1) == 0 ? "ok" : reply["desc"].toText();
    }

    const drive::TemporaryFolder folder;
    const std::filesystem::path database = folder.path() / "cloud.db";
    std::optional<cloud::Service> service{database};
    Client ann = player("ann");
    Client bob = player("bob");
    Client eve = player("eve");
    int guild = 0;
};

TEST_F(AuthorityTest, AStrangerCannotActForAnAccountByAnyKeyButItsGamesOwn) {
    // Each command with the fields that name its victim, and the field that carries the key of the game that asks.
    struct Row {
        const char* command;
        const Client* victim;
        Json::Object fields;
        const char* key = "uid";
    };
    const Json::Object anns{{"userid", ann.id}};
    const auto with = [](Json::Object fields, Json::Object more) {
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };
    const Row rows[] = {
        {"dropuser", &ann, with(anns, {{"name", "ann"}, {"passwd", "secret-ann"}})},
        {"dropuser", &ann, {{"name", "ann"}, {"passwd", "secret-ann"}}},
        {"gonghui_new", &bob, {{"userid", bob.id}, {"name", "forged"}}},
        {"gonghui_join", &bob, {{"userid", bob.id}, {"groupid", guild}}},
        {"gonghui_quit", &ann, with(anns, {{"groupid", guild}})},
        {"gonghui_quit", &ann, {{"groupid", guild}}},
        {"gonghui_upuser", &ann, with(anns, {{"level", 1}})},
        {"vsk_message", &ann, with(anns, {{"ext", Json::Object{{"to", std::to_string(bob.id)}, {"msg", "lh"}}}})},
        {"vsk_message", &ann, {{"ext", Json::Object{{"to", std::to_string(ann.id)}, {"msg", "tyjh"}}}}},
        {"vsk_message", &ann, {{"ext", Json::Object{{"to", std::to_string(ann.id)}, {"msg", "jjjh"}}}}},
        {"setsave", &ann, with(anns, {{"cun", "forged"}})},
        {"getsave", &ann, anns, "asker"},
        {"getsave", &ann, {{"userid", Json()}}},
        {"getmail", &ann, {}},
    };
    const std::string before = store();
    const int failures = failedLogins();
    for (const Row& row : rows) {
        // His own game's key, a key that no login has bound, none, and the form in which the service keeps the
        // victim's: none of them is the victim's.
        const std::pair<const char*, Json> keys[] = {{"own", eve.uid()},
                                                     {"unbound", "visitor-id-of-nobody"},
                                                     {"none", Json()},
                                                     {"stored", cloud::storedVisitor(row.victim->uid())}};
        for (const auto& [kind, key] : keys) {
            const Json reply = eve.send(row.command, with({{row.key, key}}, row.fields));
            SCOPED_TRACE(std::string(row.command) + " " + Json(row.fields).write() + " with " + kind + " key");
            // A game may fetch the mails of its own key; none of them is the victim's.
            if (row.command == std::string("getmail"))
                EXPECT_EQ(reply.write().find("hello"), std::string::npos) << reply.write();
            else
                EXPECT_NE(reply["err"].toInt(-1), 0) << reply.write();
            // What eve's own key may read of her own is no fault here; but nothing is written or read for the victim.
            EXPECT_EQ(reply.write().find("save of"), std::string::npos) << reply.write();
            EXPECT_EQ(store(), before);
        }
    }
    EXPECT_EQ(failedLogins(), failures);
    // A game may store a copy of its own save under any key, but the key that the service keeps is not the victim's.
    EXPECT_EQ(reason(eve, "setsave", {{"uid", cloud::storedVisitor(ann.uid())}, {"userid", 0}, {"cun", "forged"}}),
              "ok");

    // Anybody may write to anybody, but a divorce from a stranger parts nobody.
    EXPECT_TRUE(eve.tell(ann, "lh"));
    EXPECT_EQ(bob.data("getsave", {{"userid", ann.id}, {"asker", bob.uid()}})["cun"].toText(), "save of ann");

    // The owners' games still do all of it.
    EXPECT_EQ(ann.data("getsave", {{"userid", Json()}})["cun"].toText(), "save of ann");
    EXPECT_NE(ann.data("getmail").write().find("hello"), std::string::npos);
    EXPECT_EQ(reason(ann, "gonghui_upuser", {{"level", 1}}), "ok");
    EXPECT_EQ(reason(ann, "setsave", {{"cun", "new save"}}), "ok");
    EXPECT_EQ(reason(bob, "gonghui_join", {{"groupid", guild}}), "ok");
    EXPECT_EQ(reason(bob, "gonghui_quit", {{"groupid", guild}}), "ok");
    EXPECT_EQ(reason(bob, "gonghui_new", {{"name", "bobs"}}), "ok");
    EXPECT_EQ(reason(ann, "gonghui_quit", {{"groupid", guild}}), "ok");
    EXPECT_EQ(reason(ann, "vsk_message", {{"ext", Json::Object{{"to", std::to_string(bob.id)}, {"msg", "lh"}}}}), "ok");
    EXPECT_EQ(reason(bob, "getsave", {{"userid", ann.id}, {"asker", bob.uid()}}), "只能读取自己或配偶的存档");
}

TEST_F(AuthorityTest, DeletingAnAccountTakesItsPasswordAndAWrongOneCountsAsAFailedLogin) {
    const std::string before = store();
    const auto drop = [this](const Json& password) { return reason(ann, "dropuser", {{"passwd", password}}); };
    for (const Json& wrong : {Json(), Json(""), Json("secret-eve")}) {
        EXPECT_EQ(drop(wrong), "用户名或密码错误") << wrong.write();
        EXPECT_EQ(store(), before);
    }
    EXPECT_EQ(failedLogins(), 3);
    // Two more, and even the right one waits, as at a login.
    EXPECT_EQ(drop("x") + drop("y"), "用户名或密码错误用户名或密码错误");
    EXPECT_EQ(drop("secret-ann"), "密码错了太多次，10分钟后再试");
    platform::advanceClock(600);
    EXPECT_EQ(drop("secret-ann"), "ok");
    EXPECT_EQ(failedLogins(), 0);
    EXPECT_EQ(reason(ann, "login"), "用户名或密码错误");
    EXPECT_EQ(eve.data("gonghui_list").write(), "[]");
}

TEST_F(AuthorityTest, TheStoreKeepsNoVisitorIdAndOneThatKeptThemHashesThemOnItsUpgrade) {
    const auto bytesOfStore = [this] {
        service.reset();
        std::string bytes;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::ifstream file(database.string() + suffix, std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(file), {});
        }
        service.emplace(database);
        return bytes;
    };
    const std::string code = cloud::codeOfVisitor(ann.uid());
    service->sendMail({.title = "to ann's game", .to = code});
    for (const Client* client : {&ann, &bob, &eve})
        EXPECT_EQ(bytesOfStore().find(client->uid()), std::string::npos) << client->name;

    // As an older service kept them, the ids themselves, and enough of them in a ranking that the pages that held
    // them are left behind when they are hashed.
    {
        cloud::Database file(database);
        cloud::Transaction db(file);
        for (const char* table : {"accounts", "visitor_saves", "damage"})
            for (const Client* client : {&ann, &bob, &eve})
                db.run((std::string("UPDATE ") + table + " SET uid = ? WHERE uid = ?").c_str(),
                       {client->uid(), cloud::storedVisitor(client->uid())});
        db.run("UPDATE mails SET uid = ? WHERE uid = ?", {ann.uid(), code});
        db.runScript(kBeforeSharedMailboxes);
        db.runScript(R"sql(
            WITH RECURSIVE games (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM games WHERE n < 2000)
            INSERT INTO damage SELECT 2, printf('visitor-id-of-many-%d-%030d', n, 0), 'many', 60, 200, n, 0, n FROM games;
            PRAGMA user_version = 7;
        )sql");
        db.commit();
    }
    ASSERT_NE(bytesOfStore().find(ann.uid()), std::string::npos);
    for (const Client* client : {&ann, &bob, &eve})
        EXPECT_EQ(bytesOfStore().find(client->uid()), std::string::npos) << client->name;
    EXPECT_EQ(bytesOfStore().find("visitor-id-of-many-"), std::string::npos);

    // Each game goes on as before: its saves, its place in the ranking, its account and its mail.
    EXPECT_EQ(ann.data("getsave", {{"userid", Json()}})["cun"].toText(), "save of ann");
    EXPECT_EQ(bob.data("getsave", {{"userid", ann.id}, {"asker", bob.uid()}})["cun"].toText(), "save of ann");
    const Json ranking = bob.data("getmttd", {{"fbh", 1}});
    EXPECT_EQ(ranking["rank"].toInt(), 2);
    EXPECT_EQ(ranking["list"].write().find(ann.uid()), std::string::npos);
    EXPECT_NE(ranking["list"].write().find(bob.uid()), std::string::npos);
    EXPECT_EQ(reason(ann, "gonghui_upuser"), "ok");
    EXPECT_NE(ann.data("getmail").write().find("to ann's game"), std::string::npos);
    EXPECT_EQ(bob.data("getmail").write().find("to ann's game"), std::string::npos);
}

TEST(VisitorCodeTest, ACodeIsShortReadableNotAnAccountIdAndCatchesATypingMistake) {
    const std::string code = cloud::codeOfVisitor("visitor-id-of-ann");
    ASSERT_EQ(code.size(), 14U);
    EXPECT_NE(code, cloud::codeOfVisitor("visitor-id-of-bob"));
    EXPECT_EQ(code.find_first_of("01IOilo"), std::string::npos) << code;
    EXPECT_EQ(cloud::readCode(code), code);
    const std::pair<const char*, std::optional<std::string>> typed[] = {
        {"k7qm 3xrt 9fhs", "K7QM-3XRT-9FHS"},
        {"K7QM3XRT9FHS", "K7QM-3XRT-9FHS"},
        {"K7QM-3XRT-9FHW", std::nullopt},
        {"K7QM-3XRT-F9HS", std::nullopt},
        {"K7QM-3XRT-9FH", std::nullopt},
        {"K7QM-3XRT-9FHSA", std::nullopt},
        {"K7QM-3XRT-9FH0", std::nullopt},
        {"1000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, read] : typed) EXPECT_EQ(cloud::readCode(text), read) << text;
    // Any one character typed wrong.
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (const char wrong : std::string_view("23456789ABCDEFGHJKLMNPQRSTUVWXYZ")) {
            if (code[at] == '-' || code[at] == wrong) continue;
            EXPECT_EQ(cloud::readCode(code.substr(0, at) + wrong + code.substr(at + 1)), std::nullopt) << at << wrong;
        }
    }
}

}  // namespace
