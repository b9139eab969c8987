#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"
#include "cloud/Client.h"
#include "cloud/Database.h"
#include "cloud/Newcomers.h"
#include "cloud/Passwords.h"
#include "cloud/Service.h"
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

TEST_F(AccountsTest, ANameThatLooksLikeAnotherOrHidesCharactersIsRefusedWithItsReason) {
    for (const char* name : {"carl", "Straße", "雁岭奇谈", "Zoë", "Alice", "ace", "fish"})
        ASSERT_TRUE(player(name).may("regist")) << name;
    const std::pair<const char*, const char*> cases[] = {
        {"carl", "这个用户名已经有人用了"},
        {"CARL", "这个用户名和别人的太像了"},
        {"ｃａｒｌ", "这个用户名和别人的太像了"},
        {"STRASSE", "这个用户名和别人的太像了"},
        {"Zoe\u0308", "这个用户名和别人的太像了"},
        {"carl ", "用户名首尾不能是空格"},
        {"\u3000carl", "用户名首尾不能是空格"},
        {"car\u202El", "用户名不能含有改变方向的字符"},
        {"\u2067carl", "用户名不能含有改变方向的字符"},
        {"carl\u200F", "用户名不能含有改变方向的字符"},
        {"ca\u200Drl", "用户名不能含有不可见的字符"},
        {"ca\u00ADrl", "用户名不能含有不可见的字符"},
        {"car\nl", "用户名不能含有控制字符"},
        {"car\x7fl", "用户名不能含有控制字符"},
        {"car\u0085l", "用户名不能含有控制字符"},
        {"\u3164", "用户名须有看得见的字"},
        {"\uFB01sh", "这个用户名和别人的太像了"},
        // Letters of one script that look like those of another, or like other letters of their own.
        {"\u0430\u0441\u0435", "这个用户名和别人的太像了"},
        {"A1ice", "这个用户名和别人的太像了"},
        // Latin beside the Cyrillic а or the Greek Α, which look like its own a and A.
        {"c\u0430rl", "用户名不能混用不同文字的字母"},
        {"\u0391lice", "用户名不能混用不同文字的字母"},
        {"\u2800", "用户名须有看得见的字"},
        {"ca\u2800rl", "用户名不能含有显示为空白的字符"},
        {"carl\u3164", "用户名不能含有显示为空白的字符"},
        {"\u115F\u1160carl", "用户名不能含有显示为空白的字符"},
        {"ca\uFFA0rl", "用户名不能含有显示为空白的字符"},
        {"x\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", "用户名不能在一个字上叠加两个以上的符号"},
        {"Nguye\u0302\u0303\u0301n", "用户名不能在一个字上叠加两个以上的符号"},
    };
    for (const auto& [name, reason] : cases) {
        const Json reply = player(name).send("regist");
        EXPECT_NE(reply["err"].toInt(), 0) << name;
        EXPECT_EQ(reply["desc"].toText(), reason) << name;
    }
    // Han, kana, Hangul and Bopomofo may stand beside Latin, a Vietnamese letter carries two marks, and an emoji may
    // be chosen to be drawn in colour.
    for (const char* name :
         {"car l", "小A", "張三", "アリスA", "한국a", "ㄅa", "Nguye\u0302\u0303n", "Ngô", "\u2764\uFE0F雁"})
        EXPECT_TRUE(player(name).may("regist")) << name;
}

TEST_F(AccountsTest, AccountsOfNamesThatLookAlikeOutliveTheUpgradesThatCompareThem) {
    // As the older services left it: look-alikes side by side, all of them with carl's password. The first compared
    // names by their letters only, the second by folded names too, which it made with another normaliser.
    const char* const older[] = {R"sql(
            DROP TABLE login_failures;
            DROP INDEX accounts_by_folded;
            ALTER TABLE accounts DROP COLUMN folded;
            INSERT INTO accounts (name, email, password) SELECT 'CARL', email, password FROM accounts;
            INSERT INTO accounts (name, email, password)
                SELECT 'c' || char(0x430) || 'rl', email, password FROM accounts LIMIT 1;
            PRAGMA user_version = 1;
        )sql",
                                 R"sql(
            INSERT INTO accounts (name, folded, email, password) SELECT 'CARL', 'carl', email, password FROM accounts;
            INSERT INTO accounts (name, folded, email, password)
                SELECT 'c' || char(0x430) || 'rl', 'c' || char(0x430) || 'rl', email, password FROM accounts LIMIT 1;
            PRAGMA user_version = 2;
        )sql"};
    for (const char* script : older) {
        ASSERT_TRUE(player("carl").may("regist"));
        service.reset();
        {
            cloud::Database old(database);
            cloud::Transaction db(old);
            db.runScript(R"sql(
                DROP INDEX accounts_by_look;
                ALTER TABLE accounts DROP COLUMN look;
                DROP TABLE known_addresses;
                DROP TABLE newcomers;
            )sql");
            db.runScript(script);
            db.commit();
        }
        service.emplace(database);
        for (const char* name : {"carl", "CARL", "c\u0430rl"}) {
            const Client client = player(name);
            EXPECT_EQ(logIn(client, "secret-carl"), "ok") << name;
            EXPECT_EQ(client.data("login", {{"passwd", "secret-carl"}})["name"].toText(), name);
        }
        EXPECT_EQ(player("Carl").send("regist")["desc"].toText(), "这个用户名和别人的太像了");
        EXPECT_EQ(player("car1").send("regist")["desc"].toText(), "这个用户名和别人的太像了");

        service.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
        service.emplace(database);
    }
}

}  // namespace
