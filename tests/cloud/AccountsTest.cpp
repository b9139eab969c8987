#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"
#include "cloud/Client.h"
#include "cloud/Database.h"
#include "cloud/Guessing.h"
#include "cloud/Newcomers.h"
#include "cloud/OlderSchema.h"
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

    // Five guesses from each of twenty networks: the hundredth failure of the name shuts out every address.
    for (int address = 0; address < 20; ++address)
        for (int guess = 0; guess < 5; ++guess)
            ASSERT_EQ(logIn(player("ann", platform::format("192.0.%d.2", address)), "x"), "用户名或密码错误");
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
                ASSERT_EQ(logIn(player("Carl", platform::format("192.0.%d.2", address)), "x"), "用户名或密码错误");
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
        {"regist", cloud::kAccountsAnHour.address, "这个网络新注册的账号太多了，%d分钟后再试"},
        {"setsave", cloud::kNewGamesAnHour.address, "这个网络新来的存档太多了，%d分钟后再试"},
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

/// What a reply says: "ok", or the refusal's words.
std::string outcomeOf(const Json& reply) {
    return reply["err"].toInt() == 0 ? "ok" : reply["desc"].toText();
}

TEST_F(AccountsTest, EachNetworkAroundAnAddressBringsOnlySoManyAccountsNewGamesAndFailedLogins) {
    using cloud::Span;
    // The members of one network of each size, each of a narrower network of its own, so that only that size fills;
    // and an address of another network of that size, beside it in the next wider one.
    const struct {
        Span span;
        std::string (*member)(int);
        const char* outsider;
    } crowds[] = {
        {Span::kLine, [](int at) { return platform::format("2001:db8:1:2::%x", at + 1); }, "2001:db8:1:3::1"},
        {Span::kHome, [](int at) { return platform::format("2001:db8:1:%x::1", at); }, "2001:db8:1:100::1"},
        {Span::kSite, [](int at) { return platform::format("2001:db8:1:%x::1", at << 8); }, "2001:db8:2::1"},
        {Span::kAddress, [](int) { return std::string("198.51.100.7"); }, "198.51.100.8"},
        {Span::kBlock, [](int at) { return platform::format("198.51.100.%d", at); }, "198.51.101.1"},
    };
    ASSERT_TRUE(player("carl").may("regist"));
    int serial = 0;
    // Each attempt is a newcomer, by a name of its own; a registration takes a name that is taken, and is counted all
    // the same.
    const struct {
        const char* command;
        cloud::Ceilings ceilings;
        const char* counted;
        const char* past;
    } kinds[] = {
        {"regist", cloud::kAccountsAnHour, "这个用户名已经有人用了", "这个网络新注册的账号太多了，60分钟后再试"},
        {"setsave", cloud::kNewGamesAnHour, "ok", "这个网络新来的存档太多了，60分钟后再试"},
        {"setmttd", cloud::kNewGamesAnHour, "ok", "这个网络新来的存档太多了，60分钟后再试"},
        {"login", cloud::kFailuresOfANetwork, "用户名或密码错误", "这个网络登录失败太多次，10分钟后再试"},
    };
    for (const auto& [command, ceilings, counted, past] : kinds) {
        for (const auto& [span, member, outsider] : crowds) {
            platform::advanceClock(3600);
            const auto attempt = [&, command = std::string(command)](const std::string& address) {
                const Client client = player(command == "regist" ? "carl" : "p" + std::to_string(++serial), address);
                return outcomeOf(client.send(
                    command, {{"cun", "save"}, {"fbh", 1}, {"hurt", 5}, {"ulv", 30}, {"sexcl", 0}, {"passwd", "x"}}));
            };
            const int most = ceilings.of(span);
            for (int at = 0; at < most; ++at) ASSERT_EQ(attempt(member(at)), counted) << command << " " << member(at);
            EXPECT_EQ(attempt(member(most)), past) << command << " " << member(most);
            EXPECT_EQ(attempt(member(0)), past) << command << " " << member(0);
            EXPECT_EQ(attempt(outsider), counted) << command << " " << outsider;
        }
    }
}

TEST_F(AccountsTest, PastTheCeilingOfAllNetworksNewcomersComeBackLaterAndKnownPlayersGoOn) {
    constexpr int kAnHour = 12;
    service.reset();
    service.emplace(database, platform::EnvelopeKeys{}, cloud::Reserve{}, kAnHour);
    const Client carl = player("carl", "203.0.113.9");
    ASSERT_TRUE(carl.may("regist"));
    ASSERT_EQ(logIn(carl, "secret-carl"), "ok");
    ASSERT_TRUE(carl.may("setsave", {{"cun", "save"}}));
    // Whoever holds an IPv6 /40 has 256 networks of 48 bits in it, and an IPv4 /16 256 of 24: one newcomer from each
    // is within every network's ceiling.
    const auto ofSlash40 = [](int at) { return platform::format("2001:db8:%x::1", at); };
    const auto ofSlash16 = [](int at) { return platform::format("198.51.%d.1", at); };
    const auto ranked = [this](const std::string& name, const std::string& address) {
        return outcomeOf(player(name, address).send("setmttd", {{"fbh", 2}, {"hurt", 9}, {"ulv", 30}, {"sexcl", 0}}));
    };
    for (int at = 1; at < kAnHour; ++at) {
        ASSERT_EQ(outcomeOf(player("carl", ofSlash40(at)).send("regist")), "这个用户名已经有人用了") << at;
        ASSERT_EQ(outcomeOf(player("g" + std::to_string(at), ofSlash16(at)).send("setsave", {{"cun", "save"}})), "ok");
    }
    platform::advanceClock(600);
    for (int at = kAnHour; at < 256; ++at) {
        ASSERT_EQ(outcomeOf(player("n" + std::to_string(at), ofSlash40(at)).send("regist")),
                  "最近新注册的账号太多了，50分钟后再试");
        ASSERT_EQ(outcomeOf(player("g" + std::to_string(at), ofSlash16(at)).send("setsave", {{"cun", "save"}})),
                  "最近新来的存档太多了，50分钟后再试");
        ASSERT_EQ(ranked("r" + std::to_string(at), ofSlash16(at)), "最近新来的存档太多了，50分钟后再试");
    }
    // Nobody new anywhere, while the games that were stored, and the accounts, go on.
    EXPECT_EQ(outcomeOf(player("dora", "2001:db8:ffff::1").send("regist")), "最近新注册的账号太多了，50分钟后再试");
    EXPECT_EQ(ranked("dora", "2001:db8:ffff::1"), "最近新来的存档太多了，50分钟后再试");
    EXPECT_TRUE(carl.may("setsave", {{"cun", "later save"}}));
    EXPECT_EQ(ranked("carl", "203.0.113.9"), "ok");
    EXPECT_EQ(logIn(carl, "secret-carl"), "ok");
    EXPECT_EQ(ranked("g1", ofSlash16(1)), "ok");
    EXPECT_TRUE(player("g1", ofSlash16(1)).may("setsave", {{"cun", "later save"}}));
    {
        // The flood left no more rows than the ceiling lets in.
        cloud::Database file(database);
        cloud::Transaction db(file);
        EXPECT_EQ(db.row("SELECT count(*) AS n FROM newcomers")["n"].toInt(), 2 * kAnHour);
    }
    platform::advanceClock(3000);
    EXPECT_TRUE(player("dora", "2001:db8:ffff::1").may("regist"));
    EXPECT_EQ(ranked("eva", "2001:db8:ffff::1"), "ok");
}

/// The `at`th address of a network of `width` bits in a base of 128 (IPv6) or 32 (IPv4) bits, spread as evenly as can
/// be over the networks that the service counts: the lowest bits of `at` choose the highest bits below the width.
std::string memberOf(const std::string& base, int width, int at) {
    const bool ipv6 = base.find(':') != std::string::npos;
    const int free = std::max(0, (ipv6 ? 64 : 32) - width);
    std::uint64_t spread = 0;
    for (int bit = 0; bit < free; ++bit)
        spread |= std::uint64_t{(static_cast<unsigned>(at) >> bit) & 1U} << (free - 1 - bit);
    if (!ipv6) {
        std::array<unsigned char, 4> bytes{};
        inet_pton(AF_INET, base.c_str(), bytes.data());
        const std::uint32_t address = (std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16) + spread;
        return platform::format("%d.%d.%d.%d", address >> 24, (address >> 16) & 255, (address >> 8) & 255,
                                address & 255);
    }
    // The first 32 bits are the base's, and the interface tells apart the members of one /64.
    return platform::format("%s:%x:%x:0:0:0:%x", base, spread >> 16, spread & 0xffff, at + 1);
}

TEST_F(AccountsTest, WhoeverHoldsANetworkFromASlash64ToASlash32OrFromAnIPv4AddressToASlash16IsHeld) {
    constexpr int kAll = 300;
    service.reset();
    service.emplace(database, platform::EnvelopeKeys{}, cloud::Reserve{}, kAll);
    ASSERT_TRUE(player("carl").may("regist"));
    // What the narrowest network that holds the whole of it, or all its networks of one size together, let in.
    const auto most = [](const cloud::Ceilings& ceilings, bool ipv6, int width) {
        const auto times = [width](int size) { return width >= size ? 1 : 1 << std::min(20, size - width); };
        const int held =
            ipv6 ? std::min({ceilings.line * times(64), ceilings.home * times(56), ceilings.site * times(48)})
                 : std::min(ceilings.address * times(32), ceilings.block * times(24));
        return held < kAll ? held : kAll;
    };
    const struct {
        const char* base;
        int width;
    } holders[] = {{"2001:db8", 64}, {"2001:db8", 60}, {"2001:db8", 56}, {"2001:db8", 52}, {"2001:db8", 48},
                   {"2001:db8", 47}, {"2001:db8", 46}, {"2001:db8", 44}, {"2001:db8", 40}, {"2001:db8", 36},
                   {"2001:db8", 32}, {"10.0.0.0", 32}, {"10.0.0.0", 28}, {"10.0.0.0", 24}, {"10.0.0.0", 23},
                   {"10.0.0.0", 22}, {"10.0.0.0", 20}, {"10.0.0.0", 16}};
    int serial = 0;
    for (const auto& [base, width] : holders) {
        for (const bool accounts : {true, false}) {
            platform::advanceClock(3600);
            const int expected = most(accounts ? cloud::kAccountsAnHour : cloud::kNewGamesAnHour,
                                      std::string_view(base).find(':') != std::string_view::npos, width);
            int letIn = 0;
            for (int at = 0; at < 2 * expected + 16; ++at) {
                const Client client =
                    player(accounts ? "carl" : "g" + std::to_string(++serial), memberOf(base, width, at));
                const std::string outcome = outcomeOf(client.send(accounts ? "regist" : "setsave", {{"cun", "save"}}));
                letIn += outcome == "ok" || outcome == "这个用户名已经有人用了" ? 1 : 0;
            }
            EXPECT_EQ(letIn, expected) << base << "/" << width << (accounts ? " accounts" : " games");
        }
    }
}

TEST_F(AccountsTest, ARefusedRegistrationCostsNoHashAndCountsAgainstItsNetworks) {
    constexpr const char* kGuesser = "198.51.100.7";
    ASSERT_TRUE(player("carl").may("regist"));
    const std::uint64_t hashes = cloud::hashesMade();
    const std::pair<Json::Object, const char*> refused[] = {
        {{{"name", "carl"}}, "这个用户名已经有人用了"},
        {{{"name", "CARL"}}, "这个用户名和别人的太像了"},
        {{{"name", "car1"}}, "这个用户名和别人的太像了"},
        {{{"name", "c\u0430rlos"}}, "用户名不能混用不同文字的字母"},
        {{{"name", "tab\tbed"}}, "用户名不能含有控制字符"},
        {{{"name", std::string(33, 'n')}}, "用户名须为1到32个字"},
        {{{"name", "dora"}, {"passwd", ""}}, "密码须为1到64个字"},
        {{{"name", "dora"}, {"email", std::string(129, 'e')}}, "邮箱须为0到128个字"},
    };
    for (int attempt = 0; attempt < cloud::kAccountsAnHour.address; ++attempt) {
        const auto& [fields, words] = refused[attempt % std::size(refused)];
        ASSERT_EQ(outcomeOf(player("dora", kGuesser).send("regist", fields)), words) << attempt;
    }
    EXPECT_EQ(outcomeOf(player("dora", kGuesser).send("regist")), "这个网络新注册的账号太多了，60分钟后再试");
    // Nor do logins that are refused, or that name nobody, hash anything.
    for (int guess = 0; guess < 5; ++guess) ASSERT_EQ(logIn(player("carl", kGuesser), "x"), "用户名或密码错误");
    const std::uint64_t guessed = cloud::hashesMade();
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(logIn(player("carl", kGuesser), "x"), "密码错了太多次，10分钟后再试");
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(logIn(player("nobody", kGuesser), "x"), "用户名或密码错误");
    EXPECT_EQ(cloud::hashesMade(), guessed);
    EXPECT_EQ(guessed - hashes, 5U);

    restart();
    EXPECT_EQ(outcomeOf(player("dora", "198.51.100.8").send("regist", {{"name", "carl"}})), "这个用户名已经有人用了");
    EXPECT_EQ(outcomeOf(player("dora", kGuesser).send("regist")), "这个网络新注册的账号太多了，60分钟后再试");
    EXPECT_EQ(cloud::hashesMade(), guessed);
    EXPECT_TRUE(player("dora", "198.51.100.8").may("regist"));
    EXPECT_EQ(cloud::hashesMade(), guessed + 1);
}

TEST_F(AccountsTest, OnlyAFewPasswordsAreHashedAtOnceAndBeyondThoseWhoWaitPlayersAreAskedToComeAgain) {
    constexpr const char* kBusy = "服务器正忙着核对密码，请稍后再试";
    const Client carl = player("carl", "198.51.100.7");
    ASSERT_TRUE(carl.may("regist"));
    std::deque<cloud::HashingTurn> had(cloud::HashingTurn::kAtOnce);
    for (const cloud::HashingTurn& turn : had) ASSERT_TRUE(turn);
    std::atomic<int> waited = 0;
    std::vector<std::jthread> waiting;
    for (int waiter = cloud::HashingTurn::kAtOnce; waiter < cloud::HashingTurn::kMostHeld; ++waiter) {
        waiting.emplace_back([&waited] {
            const cloud::HashingTurn turn;
            waited += turn ? 1 : 0;
        });
    }
    while (cloud::HashingTurn::held() < cloud::HashingTurn::kMostHeld) std::this_thread::yield();
    EXPECT_FALSE(cloud::HashingTurn());
    EXPECT_EQ(outcomeOf(player("dora", "198.51.100.8").send("regist")), kBusy);
    // A login that was asked to come again has not failed.
    for (int login = 0; login < 6; ++login) EXPECT_EQ(logIn(carl, "secret-carl"), kBusy);
    EXPECT_EQ(waited, 0);

    had.clear();
    waiting.clear();
    EXPECT_EQ(waited, cloud::HashingTurn::kMostHeld - cloud::HashingTurn::kAtOnce);
    EXPECT_EQ(cloud::HashingTurn::held(), 0);
    EXPECT_EQ(logIn(carl, "secret-carl"), "ok");
    EXPECT_TRUE(player("dora", "198.51.100.8").may("regist"));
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

/// The flags of Scotland and of Wales, which the game draws as the black flag alone.
const std::string kScotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
const std::string kWales = "\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F";

/// Names in traditional, simplified and variant characters, which a Chinese reader takes for one: the first of each
/// is taken, and the others look like it. Some are different words in simplified writing, which writes them alike:
/// 乾 and 干, 後 and 后, 髮 and 發, 里 and 裏, 範 and 范. The Japanese 戸 is taken for 戶 by its look.
const std::vector<std::vector<std::string>> kChineseForms{
    {"為善", "爲善", "为善"}, {"裏外", "裡外", "里外"}, {"峯巒", "峰峦"},
    {"羣英", "群英"},         {"一綫", "一線", "一线"}, {"戶部", "户部", "戸部"},
    {"眞人", "真人"},         {"說書", "説書", "说书"}, {"張飛", "张飞"},
    {"黃蓉", "黄蓉"},         {"龍門", "龙门"},         {"劍客", "剑客"},
    {"俠女", "侠女"},         {"清風", "清风"},         {"鳳凰", "凤凰"},
    {"雙刀", "双刀"},         {"衛青", "衞青", "卫青"}, {"敘舊", "敍舊", "叙旧"},
    {"綠竹", "绿竹"},         {"溫酒", "温酒"},         {"脫俗", "脱俗"},
    {"閱兵", "閲兵", "阅兵"}, {"銳氣", "鋭氣", "锐气"}, {"強者", "强者"},
    {"眾生", "衆生", "众生"}, {"啟明", "啓明", "启明"}, {"偽君子", "僞君子", "伪君子"},
    {"汙泥", "污泥"},         {"牀前", "床前"},         {"什麼", "什么"},
    {"幹將", "乾將", "干将"}, {"後羿", "后羿"},         {"白髮", "白發", "白发"},
    {"樓臺", "樓台", "楼台"}, {"隻手", "只手", "衹手"}, {"雲中鶴", "云中鹤"},
    {"範遙", "范遥"},
};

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
    constexpr const char* kNothing = "%s须有看得见的字";
    const std::pair<std::string, const char*> cases[] = {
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
        // What only stretches the line between letters is passed over: the tatweel, the N'Ko and the Mongolian ones.
        {"ca\u0640rl", kLookAlike},
        {"\u0640\u0640carl\u0640", kLookAlike},
        {"少林\u07FA派", kLookAlike},
        {"少\u180A林派", kLookAlike},
        {"\u0640", kNothing},
        {"\u07FA\u0640", kNothing},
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
        {"\u3164", kNothing},
        {"\u2800", kNothing},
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
        // The tags of a region's flag belong to it; a tag anywhere else, or a flag's tags that are not ended, hide.
        {kScotland + "侠", ""},
        {kWales + "侠", kLookAlike},
        {"\U0001F3F4侠", kLookAlike},
        {"\U0001F3F4\U000E0067\U000E0062侠", kHidden},
        {"\U0001F3F4\U000E007F侠", kHidden},
        {"\U0001F3F4\U000E0001\U000E0067\U000E007F侠", kHidden},
        {kWales + "\U000E007F侠", kHidden},
        {"\U000E0067\U000E0062\U000E007F侠", kHidden},
        {"侠\U000E0067", kHidden},
        {"\u2764\U000E0067\U000E007F侠", kHidden},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(take(name), platform::format(words, label)) << name;
    for (const std::vector<std::string>& forms : kChineseForms) {
        EXPECT_EQ(take(forms.front()), "") << forms.front();
        for (auto form = forms.begin() + 1; form != forms.end(); ++form)
            EXPECT_EQ(take(*form), platform::format(kLookAlike, label)) << *form;
    }
    // Characters that are alike but stand for different words are different names.
    for (const char* name : {"連城", "联城", "藝人", "芸人"}) EXPECT_EQ(take(name), "") << name;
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
    // And it is shorter.
    EXPECT_TRUE(founder(++founders).may("gonghui_new", {{"name", std::string(16, 'g')}}));
    EXPECT_EQ(founder(++founders).send("gonghui_new", {{"name", std::string(17, 'h')}})["desc"].toText(),
              "公会名称须为1到16个字");
}

TEST_F(AccountsTest, GuessesAtAChineseNameInAnyOfItsFormsCountTogether) {
    ASSERT_TRUE(player("張無忌").may("regist"));
    for (const char* name : {"张无忌", "張無忌", "張无忌", "张無忌", "張無\u0640忌"})
        ASSERT_EQ(logIn(player(name), "x"), "用户名或密码错误") << name;
    EXPECT_EQ(logIn(player("張無忌"), "secret-張無忌"), "密码错了太多次，10分钟后再试");
}

TEST_F(AccountsTest, AHerosNameOnARankingIsHisAccountsOrOneThatPassesForNoAccount) {
    constexpr const char* kPosing = "这个姓名和别人的用户名太像了，登录后才能上榜";
    int hurt = 0;
    const auto store = [&hurt](const Client& client, const std::string& name) {
        const Json reply =
            client.send("setmttd", {{"fbh", 1}, {"hurt", ++hurt}, {"ulv", 60}, {"sexcl", 0}, {"name", name}});
        return reply["err"].toInt() == 0 ? std::string() : reply["desc"].toText();
    };
    ASSERT_TRUE(player("carl").may("regist"));
    ASSERT_TRUE(player(kScotland + "侠").may("regist"));
    for (const std::vector<std::string>& forms : kChineseForms)
        ASSERT_TRUE(player(forms.front()).may("regist")) << forms.front();

    // A game that is logged in to no account is refused what an account would be, and any name of an account.
    const Client stranger = player("stranger");
    const std::pair<std::string, std::string> cases[] = {
        {"路人甲", ""},
        {"\u202E侠客", "姓名不能含有改变方向的字符"},
        {"侠\u200B客", "姓名不能含有不可见的字符"},
        {"\U0001F3F4\U000E0067侠", "姓名不能含有不可见的字符"},
        {"\u3000", "姓名首尾不能是空格"},
        {"\u0640", "姓名须有看得见的字"},
        {"", "姓名须为1到32个字"},
        {"carl", kPosing},
        {"CARL", kPosing},
        {"car1", kPosing},
        {"ca\u0640rl", kPosing},
        {kWales + "侠", kPosing},
        {"連城", ""},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(store(stranger, name), words) << name;
    for (const std::vector<std::string>& forms : kChineseForms)
        for (const std::string& form : forms) EXPECT_EQ(store(stranger, form), kPosing) << form;

    // Logged in, a hero bears his account's name, whatever his game sends.
    const Client carl = player("carl");
    ASSERT_EQ(logIn(carl, "secret-carl"), "ok");
    EXPECT_EQ(store(carl, "\u202E假名"), "");
    const Json list = stranger.data("getmttd", {{"fbh", 1}})["list"];
    ASSERT_EQ(list.elements().size(), 2U);
    EXPECT_EQ(list.elements()[0]["name"].toText(), "carl");
    EXPECT_EQ(list.elements()[1]["name"].toText(), "連城");
}

TEST_F(AccountsTest, AccountsAndGuildsOfChineseFormsOutliveTheUpgradeThatFoldsThem) {
    // As the fifth version left it: a name in traditional and in variant characters side by side, with looks that did
    // not fold them, and so two guilds, led by each.
    ASSERT_TRUE(player("說書").may("regist"));
    service.reset();
    {
        cloud::Database old(database);
        cloud::Transaction db(old);
        db.runScript(kBeforeSharedMailboxes);
        db.runScript(kBeforeCountedNetworks);
        db.runScript(R"sql(
            INSERT INTO accounts (name, email, password) SELECT '説書', email, password FROM accounts;
            INSERT INTO guilds (name, brief) VALUES ('風雲', ''), ('风云', '');
            UPDATE accounts SET folded = name, look = name, written_look = name;
            UPDATE guilds SET look = name, written_look = name;
            INSERT INTO members (account, guild, rank)
                SELECT a.id, g.id, 9 FROM accounts a, guilds g
                WHERE (a.name, g.name) IN (VALUES ('說書', '風雲'), ('説書', '风云'));
            INSERT INTO login_failures VALUES ('張無忌', NULL, 1767240000), ('張無忌', NULL, 1767240000),
                ('張無忌', NULL, 1767240000), ('張無忌', NULL, 1767240000), ('張無忌', NULL, 1767240000);
            PRAGMA user_version = 5;
        )sql");
        db.commit();
    }
    service.emplace(database);
    for (const auto& [name, guild] : {std::pair{"說書", "風雲"}, {"説書", "风云"}}) {
        const Json account = player(name).data("login", {{"passwd", "secret-說書"}});
        EXPECT_EQ(account["name"].toText(), name);
        EXPECT_EQ(account["groupname"].toText(), guild) << name;
    }
    EXPECT_EQ(player("说书").send("regist")["desc"].toText(), "这个用户名和别人的太像了");
    EXPECT_EQ(founder(1).send("gonghui_new", {{"name", "風云"}})["desc"].toText(), "这个公会名称和别人的太像了");
    EXPECT_EQ(logIn(player("张无忌"), "x"), "密码错了太多次，10分钟后再试");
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
                DROP INDEX damage_by_uid;
                DROP INDEX login_failures_by_wider;
                DROP INDEX login_failures_by_widest;
                ALTER TABLE login_failures DROP COLUMN wider;
                ALTER TABLE login_failures DROP COLUMN widest;
            )sql");
            db.runScript(kBeforeSharedMailboxes);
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
