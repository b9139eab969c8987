#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"
#include "cloud/Client.h"
#include "cloud/Database.h"
#include "cloud/Newcomers.h"
#include "cloud/Passwords.h"
#include "cloud/Service.h"
#include "cloud/Visitors.h"
#include "drive/TemporaryFolder.h"

namespace {

using platform::Json;

/// A service on a file, which can be restarted, and players who reach it from an address of their choosing.
class AccountsTest : public ::testing::Test {
protected:
    AccountsTest() { platform::useSteppedClock(1767240000); }

    Client player(const std::string& name, const std::string& address = {}) {
        return {[this, address](const std::string& form) { return service->answerCommand(form, address); }, name};
    }

    static std::string logIn(const Client& client, const std::string& password) {
        const Json reply = client.send("login", {{"passwd", password}});
        return reply["err"].toInt() == 0 ? "ok" : reply["desc"].toText();
    }

    /// A player who is logged in and in no guild, made without the time that hashing a password takes.
    Client founder(int number) {
        Client client = player("founder" + std::to_string(number));
        cloud::Database file(database);
        cloud::Transaction db(file);
        client.id = db.row("INSERT INTO accounts (name, email, password, uid) VALUES (?, '', '', ?) RETURNING id",
                           {client.name, cloud::storedVisitor(client.uid())})["id"]
                        .toInt();
        db.commit();
        return client;
    }

    void restart() {
        service.reset();
        service.emplace(database);
    }

    const drive::TemporaryFolder folder;
    const std::filesystem::path database = folder.path() / "cloud.db";
    std::optional<cloud::Service> service{database};
};

TEST_F(AccountsTest, AfterFiveWrongPasswordsEvenTheRightOneWaitsThroughARestart) {
    constexpr const char* kRight = "secret-carl";
    constexpr const char* kWrong = "guess";
    const Client carl = player("carl");
    ASSERT_TRUE(carl.may("regist"));
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(logIn(carl, kWrong), "用户名或密码错误") << guess;
    EXPECT_EQ(logIn(carl, kRight), "密码错了太多次，10分钟后再试");
    // A name that looks the same is the same name to a guesser.
    EXPECT_EQ(logIn(player("CARL"), kRight), "密码错了太多次，10分钟后再试");

    restart();
    platform::advanceClock(299);
    EXPECT_EQ(logIn(carl, kRight), "密码错了太多次，6分钟后再试");
    platform::advanceClock(301);
    EXPECT_EQ(logIn(carl, kRight), "ok");
    // A right password forgives the earlier failures.
    for (int guess = 0; guess < 4; ++guess) EXPECT_EQ(logIn(carl, kWrong), "用户名或密码错误");
    EXPECT_EQ(logIn(carl, kRight), "ok");
    EXPECT_EQ(logIn(carl, kWrong), "用户名或密码错误");
    EXPECT_EQ(logIn(carl, kRight), "ok");
}

TEST_F(AccountsTest, TwentyFailuresFromAnAddressShutItOutButAGameAtHomeIsNotCounted) {
    constexpr const char* kGuesser = "203.0.113.7";
    ASSERT_TRUE(player("carl").may("regist"));
    for (int name = 0; name < 25; ++name)
        EXPECT_EQ(logIn(player("guess" + std::to_string(name)), "x"), "用户名或密码错误");
    for (int name = 0; name < 20; ++name)
        ASSERT_EQ(logIn(player("guess" + std::to_string(name), kGuesser), "x"), "用户名或密码错误");

    EXPECT_EQ(logIn(player("carl", kGuesser), "secret-carl"), "这个网络登录失败太多次，10分钟后再试");
    restart();
    EXPECT_EQ(logIn(player("carl", kGuesser), "secret-carl"), "这个网络登录失败太多次，10分钟后再试");
    EXPECT_EQ(logIn(player("carl", "198.51.100.1"), "secret-carl"), "ok");
    EXPECT_EQ(logIn(player("carl"), "secret-carl"), "ok");
    platform::advanceClock(600);
    EXPECT_EQ(logIn(player("carl", kGuesser), "secret-carl"), "ok");
}

TEST_F(AccountsTest, AGuesserAtOneAddressShutsOutOnlyThatAddressUntilManyAddressesGuessOneName) {
    constexpr const char* kGuesser = "203.0.113.7";
    constexpr const char* kOwner = "198.51.100.1";
    ASSERT_TRUE(player("carl").may("regist"));
    for (int guess = 0; guess < 5; ++guess) ASSERT_EQ(logIn(player("carl", kGuesser), "x"), "用户名或密码错误");
    EXPECT_EQ(logIn(player("carl", kGuesser), "secret-carl"), "密码错了太多次，10分钟后再试");
    EXPECT_EQ(logIn(player("CARL", kGuesser), "secret-carl"), "密码错了太多次，10分钟后再试");
    EXPECT_EQ(logIn(player("carl", kOwner), "secret-carl"), "ok");
    // The owner's login forgives his own address, not the guesser's.
    EXPECT_EQ(logIn(player("carl", kGuesser), "secret-carl"), "密码错了太多次，10分钟后再试");
    EXPECT_EQ(logIn(player("carl"), "secret-carl"), "ok");

    // Five guesses from each of twenty addresses: the hundredth failure of the name shuts out every address.
    for (int address = 0; address < 20; ++address)
        for (int guess = 0; guess < 5; ++guess)
            ASSERT_EQ(logIn(player("ann", "192.0.2." + std::to_string(address)), "x"), "用户名或密码错误");
    EXPECT_EQ(logIn(player("ann", kOwner), "x"), "这个用户名登录失败太多次，10分钟后再试");
    EXPECT_EQ(logIn(player("ann"), "x"), "这个用户名登录失败太多次，10分钟后再试");
    EXPECT_EQ(logIn(player("carl", kOwner), "secret-carl"), "ok");
    platform::advanceClock(600);
    EXPECT_EQ(logIn(player("ann", kOwner), "x"), "用户名或密码错误");
}

TEST_F(AccountsTest, GuessersEverywhereDoNotShutTheOwnerOutWhereHeHasLoggedInLately) {
    constexpr const char* kHome = "198.51.100.1";
    constexpr const char* kShutOut = "这个用户名登录失败太多次，10分钟后再试";
    // Guesses at a name that looks the same count as guesses at his, and cost no hash here.
    const auto guessFromTwentyAddresses = [this] {
        for (int address = 0; address < 20; ++address)
            for (int guess = 0; guess < 5; ++guess)
                ASSERT_EQ(logIn(player("Carl", "192.0.2." + std::to_string(address)), "x"), "用户名或密码错误");
    };
    ASSERT_TRUE(player("carl").may("regist"));
    ASSERT_EQ(logIn(player("carl", kHome), "secret-carl"), "ok");
    guessFromTwentyAddresses();
    restart();
    EXPECT_EQ(logIn(player("carl", "198.51.100.2"), "secret-carl"), kShutOut);
    EXPECT_EQ(logIn(player("CARL", kHome), "secret-carl"), kShutOut);
    EXPECT_EQ(logIn(player("carl", kHome), "secret-carl"), "ok");
    // At home his own address's counts still hold.
    for (int guess = 0; guess < 5; ++guess) ASSERT_EQ(logIn(player("carl", kHome), "x"), "用户名或密码错误");
    EXPECT_EQ(logIn(player("carl", kHome), "secret-carl"), "密码错了太多次，10分钟后再试");

    // Sixteen addresses are known, the latest.
    platform::advanceClock(600);
    for (int address = 1; address <= 16; ++address) {
        platform::advanceClock(1);
        ASSERT_EQ(logIn(player("carl", "198.51.100." + std::to_string(address)), "secret-carl"), "ok");
    }
    guessFromTwentyAddresses();
    EXPECT_EQ(logIn(player("carl", kHome), "secret-carl"), "ok");
    EXPECT_EQ(logIn(player("carl", "198.51.100.17"), "secret-carl"), kShutOut);
    platform::advanceClock(600);
    ASSERT_EQ(logIn(player("carl", "198.51.100.17"), "secret-carl"), "ok");
    guessFromTwentyAddresses();
    EXPECT_EQ(logIn(player("carl", "198.51.100.17"), "secret-carl"), "ok");
    EXPECT_EQ(logIn(player("carl", "198.51.100.2"), "secret-carl"), kShutOut);
}

constexpr const char* kCafe = "203.0.113.7";

TEST_F(AccountsTest, AnAddressBringsOnlySoManyAccountsAndNewGamesAnHourButAGameAtHomeIsNotCounted) {
    const struct {
        const char* command;
        int most;
        const char* words;
    } kinds[] = {
        {"regist", cloud::kAccountsAnHour, "这个网络新注册的账号太多了，%d分钟后再试"},
        {"setsave", cloud::kNewGamesAnHour, "这个网络新来的存档太多了，%d分钟后再试"},
    };
    for (const auto& [command, most, words] : kinds) {
        platform::advanceClock(3600);
        const auto ask = [this, command](const std::string& name, const std::string& address = kCafe) {
            const Json reply = player(command + name, address).send(command, {{"cun", "save"}});
            return reply["err"].toInt() == 0 ? "ok" : reply["desc"].toText();
        };
        ASSERT_EQ(ask("0"), "ok") << command;
        platform::advanceClock(600);
        for (int newcomer = 1; newcomer < most; ++newcomer) ASSERT_EQ(ask(std::to_string(newcomer)), "ok") << command;
        EXPECT_EQ(ask("late"), platform::format(words, 50)) << command;
        EXPECT_EQ(ask("late", "203.0.113.8"), "ok") << command;
        EXPECT_EQ(ask("home", ""), "ok") << command;
        restart();
        platform::advanceClock(3000);
        // The first has stopped counting, and the others count for ten minutes more.
        EXPECT_EQ(ask("later"), "ok") << command;
        EXPECT_EQ(ask("latest"), platform::format(words, 10)) << command;
    }
    // A game that has a copy stored is no newcomer; nor is a login.
    EXPECT_EQ(logIn(player("regist1", kCafe), "secret-regist1"), "ok");
    EXPECT_TRUE(player("setsave1", kCafe).may("setsave", {{"cun", "later save"}}));
    EXPECT_FALSE(player("setsave-new", kCafe).may("setsave", {{"cun", "save"}}));
}

TEST_F(AccountsTest, NobodyWaitsWhileARegistrationHashesItsPassword) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const auto& work) {
        const Clock::time_point start = Clock::now();
        work();
        return Clock::now() - start;
    };
    Clock::duration hash = Clock::duration::max();
    for (int time = 0; time < 3; ++time) hash = std::min(hash, timed([] { cloud::hashPassword("secret"); }));

    // A reader of the guilds asks all along, and only ever waits for the short transactions of the registrations. A
    // wait as long as a disk's sync can be, once, so the longest wait of the best of three rounds counts.
    const Client reader = player("reader");
    Clock::duration shortestLongestWait = Clock::duration::max();
    for (int round = 0; round < 3; ++round) {
        std::atomic<bool> registering = true;
        const std::jthread registrations([&] {
            for (int account = 0; account < 3; ++account)
                EXPECT_TRUE(player(platform::format("ann%d-%d", round, account)).may("regist"));
            registering = false;
        });
        Clock::duration longestWait{};
        while (registering)
            longestWait = std::max(longestWait, timed([&] { EXPECT_TRUE(reader.may("gonghui_list")); }));
        shortestLongestWait = std::min(shortestLongestWait, longestWait);
    }
    EXPECT_LT(shortestLongestWait, hash / 2);
}

/// Taking a name for an account or for a guild: the refusal's words, or "" when it is taken.
using NameTaker = std::function<std::string(const std::string& name)>;

/// The same rules hold for accounts' and guilds' names, each in the words for its own; `%s` stands for them. Each row
/// meets those before it that were taken.
void expectNamesTakenOrRefused(const std::string& label, const NameTaker& take) {
    for (const char* name : {"carl", "Straße", "雁岭奇谈", "Zoë", "Alice", "ace", "fish", "TOM", "NIKE", "kate", "beam",
                             "STAR", "少林派", "s少林派"})
        ASSERT_EQ(take(name), "") << name;
    constexpr const char* kTaken = "这个%s已经有人用了";
    constexpr const char* kLookAlike = "这个%s和别人的太像了";
    constexpr const char* kHidden = "%s不能含有不可见的字符";
    constexpr const char* kTurning = "%s不能含有改变方向的字符";
    constexpr const char* kBlankEnd = "%s首尾不能是空格";
    constexpr const char* kBlank = "%s不能含有显示为空白的字符";
    constexpr const char* kControl = "%s不能含有控制字符";
    constexpr const char* kMixed = "%s不能混用不同文字的字母";
    constexpr const char* kStacked = "%s不能在一个字上叠加两个以上的符号";
    const std::pair<const char*, const char*> cases[] = {
        {"carl", kTaken},
        {"CARL", kLookAlike},
        {"ｃａｒｌ", kLookAlike},
        {"STRASSE", kLookAlike},
        {"Zoe\u0308", kLookAlike},
        {"\uFB01sh", kLookAlike},
        {"A1ice", kLookAlike},
        // Letters of one script that look like those of another, small or capital.
        {"\u0430\u0441\u0435", kLookAlike},
        {"\u03A4\u039F\u039C", kLookAlike},
        {"\u0422\u041E\u041C", kLookAlike},
        {"\u039D\u0399\u039A\u0395", kLookAlike},
        {"\u039A\u0391\u03A4\u0395", kLookAlike},
        {"\u0412\u0415\u0410\u041C", kLookAlike},
        {"\u13DA\u13A2\u13AA\u13A1", kLookAlike},
        {"ｓ少林派", kLookAlike},
        {"S少林派", kLookAlike},
        {"\u0455少林派", kLookAlike},
        {"少林\uFE00派", kLookAlike},
        // Latin beside the Cyrillic а or ѕ, the Greek Α or Ω, or the Cherokee Ꭺ in one word.
        {"c\u0430rl", kMixed},
        {"\u0391lice", kMixed},
        {"\u03A9mega", kMixed},
        {"\u0455\u043Cith", kMixed},
        {"\u13AAnn", kMixed},
        {"carl ", kBlankEnd},
        {"\u3000carl", kBlankEnd},
        {" 少林派", kBlankEnd},
        {"car\u202El", kTurning},
        {"\u2067carl", kTurning},
        {"carl\u200F", kTurning},
        {"\u202E少林派", kTurning},
        {"ca\u200Drl", kHidden},
        {"ca\u00ADrl", kHidden},
        {"少\u200B林派", kHidden},
        {"少林\u200D派", kHidden},
        {"\U0001F468\u200D小明", kHidden},
        {"\u200D\U0001F4BB", kHidden},
        {"car\nl", kControl},
        {"car\x7fl", kControl},
        {"car\u0085l", kControl},
        {"\u3164", "%s须有看得见的字"},
        {"\u2800", "%s须有看得见的字"},
        {"ca\u2800rl", kBlank},
        {"carl\u3164", kBlank},
        {"\u115F\u1160carl", kBlank},
        {"ca\uFFA0rl", kBlank},
        {"x\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", kStacked},
        {"Nguye\u0302\u0303\u0301n", kStacked},
        // Han, kana, Hangul and Bopomofo may stand beside Latin, and a letter or symbol of any script beside them; a
        // Vietnamese letter carries two marks, an emoji may be chosen to be drawn in colour, and joined of several.
        {"car l", ""},
        {"小A", ""},
        {"張三", ""},
        {"アリスA", ""},
        {"한국a", ""},
        {"ㄅa", ""},
        {"Nguye\u0302\u0303n", ""},
        {"Ngô", ""},
        {"\u2764\uFE0F雁", ""},
        {"\u03B6小龙", ""},
        {"\u03B5小明", ""},
        {"\u03A9大侠", ""},
        {"\u10E6紫色\u10E6", ""},
        {"\u0437小明", ""},
        {"\U0001F468\u200D\U0001F4BB小明", ""},
        {"\U0001F3F3\uFE0F\u200D\U0001F308", ""},
        {"\u2764\uFE0F\u200D\U0001F525", ""},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(take(name), platform::format(words, label)) << name;
}

TEST_F(AccountsTest, ANameThatLooksLikeAnotherOrHidesCharactersIsRefusedWithItsReason) {
    expectNamesTakenOrRefused("用户名", [this](const std::string& name) {
        const Json reply = player(name).send("regist");
        return reply["err"].toInt() == 0 ? std::string() : reply["desc"].toText();
    });
}

TEST_F(AccountsTest, AGuildsNameIsRefusedForWhatAnAccountsIsRefused) {
    int founders = 0;
    expectNamesTakenOrRefused("公会名称", [&](const std::string& name) {
        const Json reply = founder(++founders).send("gonghui_new", {{"name", name}});
        return reply["err"].toInt() == 0 ? std::string() : reply["desc"].toText();
    });
}

TEST_F(AccountsTest, AccountsAndGuildsOfNamesThatLookAlikeOutliveTheUpgradesThatCompareThem) {
    // As the older services left it: look-alikes side by side, all of them with carl's password, and two guilds of
    // names that look alike, led by carl and CARL. The first compared names by their letters only, the second by
    // folded names too, which it made with another normaliser, the third by the look of the folded name alone; none
    // compared guilds' names but letter by letter. Carl has a place in a ranking, too.
    const char* const older[] = {R"sql(
            DROP TABLE login_failures;
            DROP INDEX accounts_by_folded;
            DROP INDEX accounts_by_look;
            ALTER TABLE accounts DROP COLUMN folded;
            ALTER TABLE accounts DROP COLUMN look;
            INSERT INTO accounts (name, email, password) SELECT 'CARL', email, password FROM accounts;
            INSERT INTO accounts (name, email, password)
                SELECT 'c' || char(0x430) || 'rl', email, password FROM accounts LIMIT 1;
            INSERT INTO accounts (name, email, password)
                SELECT char(0x3A4, 0x39F, 0x39C), email, password FROM accounts LIMIT 1;
            PRAGMA user_version = 1;
        )sql",
                                 R"sql(
            DROP INDEX accounts_by_look;
            ALTER TABLE accounts DROP COLUMN look;
            INSERT INTO accounts (name, folded, email, password) SELECT 'CARL', 'carl', email, password FROM accounts;
            INSERT INTO accounts (name, folded, email, password)
                SELECT 'c' || char(0x430) || 'rl', 'c' || char(0x430) || 'rl', email, password FROM accounts LIMIT 1;
            INSERT INTO accounts (name, folded, email, password)
                SELECT char(0x3A4, 0x39F, 0x39C), char(0x3C4, 0x3BF, 0x3BC), email, password FROM accounts LIMIT 1;
            PRAGMA user_version = 2;
        )sql",
                                 R"sql(
            INSERT INTO accounts (name, folded, look, email, password)
                SELECT 'CARL', 'carl', 'carl', email, password FROM accounts;
            INSERT INTO accounts (name, folded, look, email, password)
                SELECT 'c' || char(0x430) || 'rl', 'c' || char(0x430) || 'rl', 'carl', email, password FROM accounts
                LIMIT 1;
            INSERT INTO accounts (name, folded, look, email, password)
                SELECT char(0x3A4, 0x39F, 0x39C), char(0x3C4, 0x3BF, 0x3BC), char(0x1D1B) || 'o' || char(0x3BC), email,
                       password
                FROM accounts LIMIT 1;
            PRAGMA user_version = 3;
        )sql"};
    for (const char* script : older) {
        ASSERT_TRUE(player("carl").may("regist"));
        service.reset();
        {
            cloud::Database old(database);
            cloud::Transaction db(old);
            db.runScript(R"sql(
                DROP INDEX accounts_by_written_look;
                ALTER TABLE accounts DROP COLUMN written_look;
                DROP INDEX guilds_by_look;
                DROP INDEX guilds_by_written_look;
                ALTER TABLE guilds DROP COLUMN look;
                ALTER TABLE guilds DROP COLUMN written_look;
                DROP TABLE damage_counts;
                DROP TABLE known_addresses;
                DROP TABLE newcomers;
            )sql");
            db.runScript(script);
            db.runScript(R"sql(
                INSERT INTO guilds (name, brief) VALUES ('shaolin', ''), ('SHAOLIN', '');
                INSERT INTO members (account, guild, rank)
                    SELECT a.id, g.id, 9 FROM accounts a, guilds g
                    WHERE (a.name, g.name) IN (VALUES ('carl', 'shaolin'), ('CARL', 'SHAOLIN'));
                INSERT INTO damage VALUES (1, 'visitor-id-of-carl', 'carl', 60, 200, 50, 0, 10),
                    (1, 'a', 'a', 60, 200, 90, 0, 10), (1, 'b', 'b', 60, 200, 50, 0, 5), (1, 'c', 'c', 60, 200, 50, 0, 10),
                    (2, 'd', 'd', 60, 200, 70, 0, 10);
            )sql");
            db.commit();
        }
        service.emplace(database);
        const std::pair<const char*, const char*> accounts[] = {
            {"carl", "shaolin"}, {"CARL", "SHAOLIN"}, {"c\u0430rl", ""}, {"\u03A4\u039F\u039C", ""}};
        for (const auto& [name, guild] : accounts) {
            const Client client = player(name);
            EXPECT_EQ(logIn(client, "secret-carl"), "ok") << name;
            const Json account = client.data("login", {{"passwd", "secret-carl"}});
            EXPECT_EQ(account["name"].toText(), name);
            EXPECT_EQ(account["groupname"].toText(), guild) << name;
        }
        EXPECT_EQ(player("Carl").send("regist")["desc"].toText(), "这个用户名和别人的太像了");
        EXPECT_EQ(player("car1").send("regist")["desc"].toText(), "这个用户名和别人的太像了");
        EXPECT_EQ(player("TOM").send("regist")["desc"].toText(), "这个用户名和别人的太像了");

        // Both guilds go on, each under its own name, and a third like them is refused.
        const Json guilds = player("carl").data("gonghui_list");
        ASSERT_EQ(guilds.elements().size(), 2U);
        for (const Json& guild : guilds.elements())
            EXPECT_TRUE(founder(guild["id"].toInt()).may("gonghui_join", {{"groupid", guild["id"]}}))
                << guild["name"].toText();
        EXPECT_EQ(founder(3).send("gonghui_new", {{"name", "Shaolin"}})["desc"].toText(), "这个公会名称和别人的太像了");
        // Below the greater damage, and the equal one dealt earlier, in the ranking of the earlier service.
        EXPECT_EQ(player("carl").data("getmttd", {{"fbh", 1}})["rank"].toInt(), 3);

        service.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
        service.emplace(database);
    }
}

}  // namespace
