/*
 * Plays the online side of the game: messages between players, mail, the stored configuration,
 * cloud saves and guilds. Messages are handed straight to their handler and fetched mail to its
 * store, while other tests go through requests, answered by the test service, by a canned reply or
 * by a socket that never responds. Requests finish later, so driver.settle() must run before a
 * result is read. Throughout, the tests check that a bad or missing answer costs nothing and
 * leaves no screen stuck.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <numeric>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/AppConfig.h"
#include "Online/Online.h"
#include "Online/VskCloud.h"
#include "Platform/Ciphers.h"
#include "Platform/Device/Clock.h"
#include "Platform/Net/Http.h"
#include "Platform/Strings.h"
#include "support/Extent.h"
#include "support/GameTest.h"

namespace {

class CommunityTest : public HeroTest {
protected:
    void SetUp() override { run("hero\nset played_time 6000\nset lasting_tasks[6] 1\nset money 200000"); }

    // Delivers a message as if it had been sent the given number of seconds ago. The sender's name
    // begins with a percent sign, so a name used as a format instead of plain text would spoil the
    // expected line.
    static void arrive(const std::string& from, const std::string& word, int secondsAgo = 0) {
        Online::handleMessage({from, "%s" + from, word, "", 0, SafeStore::secondsOfNow() - secondsAgo});
    }
};

TEST_F(CommunityTest, MessagesAreShownOneAtATimeAndOnlyMarriageOnesPassTheTurn) {
    // Exactly a day old is already too late for a proposal; the one sent 86000 seconds ago is
    // still in time.
    arrive("1001", "jh", 86400);
    arrive("1002", "lh");
    arrive("1003", "hello");
    arrive("1:::::2", "tyjh");
    arrive("1004", "jh", 86000);
    arrive("1005", "jh");
    // The ignored notice passes the turn on; the unknown word keeps the rest waiting for a tip to close.
    run(R"(wait 1
           is tips 1
           expect %s1001 想与你结为夫妻，但是消息时间超过一天没处理
           tap 知道了
           wait 1
           is tips 0)");
    // Closing the first tip used up 1002, which passes the turn, and 1003, which does not. The
    // three behind them are still waiting.
    EXPECT_EQ(Online::handleMessageList.size(), 3);
    // One that finds the screen free is shown at once, ahead of them; its closing lets the oldest through.
    arrive("1006", "jh");
    run(R"(wait 1
           expect %s1006 想与你结为夫妻
           tap 拒绝
           wait 1
           expect %s1004 想与你结为夫妻
           tap 同意
           wait 1
           is tips 0
           is consort_name 1004)");
    // Once 1004 is accepted, the last proposal in the queue is dropped without a tip, for the hero
    // is married by then.
    EXPECT_TRUE(Online::handleMessageList.empty());
}

TEST_F(CommunityTest, TheSpouseIsDrawnWithTheFirstPortraitOfTheOtherSex) {
    const std::pair<int, int> kCases[] = {{0, 20013}, {1, 20001}};
    for (const auto& [sex, sprite] : kCases) {
        SCOPED_TRACE(sex);
        // Cleared on each round, or the second proposal would meet a hero who is already married.
        Player::si()->married = 0;
        Player::si()->sex = sex;
        arrive("1001", "jh");
        run("wait 1\ntap 同意\nwait 1\nis married 1");
        EXPECT_EQ(Player::si()->puren[Puren::kSpouseSprite], sprite);
    }
}

TEST_F(CommunityTest, AWaitIsNeverLongerThanItsLengthAndARefusalEndsIt) {
    UserConfig::getInstance()._lastMarrirTime = SafeStore::secondsOfNow() + 86400;
    // A negative answer is the time still to wait. The last proposal lies a day ahead of the
    // clock, yet the wait is cut to its full length of 3600 seconds instead of growing by that
    // day.
    EXPECT_EQ(Online::canSendMarrir(), -3600);
    // The refusal tells the hero and also ends the wait, so that he may propose to someone else at
    // once.
    arrive("1001", "jjjh");
    run("wait 1\nexpect 不想与你结婚！\nis married 0");
    EXPECT_GT(Online::canSendMarrir(), 0);
}

TEST_F(CommunityTest, AFetchKeepsEachMailOnceAndNoMoreThanTheBoundLosingTheExpiredFirstAndThenTheOldest) {
    constexpr int kMost = UserConfig::kMostMails;
    // Builds a reply like the service's, with ids as numbers, whereas the store keeps them as
    // text.
    const auto reply = [](std::vector<int> ids) {
        platform::Json::Array mails;
        for (const int id : ids)
            mails.emplace_back(platform::Json::Object{{"id", id}, {"type", "1"}, {"eptime", "2030-1-1 0:0:0"}});
        return platform::Json(platform::Json::Object{{"data", std::move(mails)}});
    };
    const auto ids = [](const std::vector<StoredMail>& mails) {
        std::vector<std::string> kept;
        for (StoredMail mail : mails) kept.push_back(mail["id"]);
        return kept;
    };
    std::vector<StoredMail>& mails = UserConfig::getInstance()._mails;
    // The trailing blank in the seventh's id must not keep it from matching the listed 7. Its type
    // of -1 has to outlive the fetch, or a deleted mail would come back as new.
    mails = {{{"id", "7 "}, {"type", "-1"}, {"eptime", "2030-1-1 0:0:0"}},
             {{"id", "1"}, {"type", "1"}, {"eptime", "2020-1-1 0:0:0"}}};
    // The seventh is stored as deleted, the first stored but expired, the fifth listed twice: the bound is passed by
    // one, and the expired one goes before the oldest.
    std::vector<int> listed(kMost + 1);
    std::iota(listed.begin(), listed.end(), 1);
    listed.push_back(5);
    // Two are stored and kMost - 1 of the listed are new, which makes kMost + 1; dropping the
    // expired first mail is enough.
    VskCloud::keepMails(reply(listed));
    ASSERT_EQ(std::ssize(mails), kMost);
    EXPECT_EQ(ids({mails.begin(), mails.begin() + 3}), (std::vector<std::string>{"7 ", "2", "3"}));
    EXPECT_EQ(mails.front().at("type"), "-1");
    EXPECT_EQ(mails.back().at("id"), std::to_string(kMost + 1));

    // Mail 3 is known already, so two are new and the store is two over. None has expired this
    // time, and the two oldest go, the seventh among them although it is marked as deleted.
    VskCloud::keepMails(reply({kMost + 2, 3, kMost + 3}));
    ASSERT_EQ(std::ssize(mails), kMost);
    EXPECT_EQ(ids({mails.begin(), mails.begin() + 2}), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(ids({mails.end() - 2, mails.end()}),
              (std::vector<std::string>{std::to_string(kMost + 2), std::to_string(kMost + 3)}));
}

TEST_F(CommunityTest, TheStoredConfigurationIsReadLenientlyAndLosesOnlyItsExpiredMails) {
    const std::string& key = AppConfig::current().configKey;
    // Written as the game stores it, encrypted and then encoded, but with values of the wrong
    // kind: a number and a flag as text, a number where text belongs, and a number in a list of
    // texts.
    Setting::saveSafe("cquc",
                      platform::encodeBase64(platform::DES_ECB_Encrypt(
                          R"({"k4":"12","k7":"1","k8":5,"k19":"kept","k21":["ab",3],"k22":{"p":"q"},)"
                          R"("k20":[{"id":"1","eptime":"2026-1-1 12:0:0"},{"id":"2","eptime":"2026-1-2 0:0:0"}]})",
                          key)));
    UserConfig config;
    config.load();
    config.saveToFile();
    // Text that reads as a number or flag is converted, so k4 becomes 12 and k7 true. A number in
    // place of text is dropped: k8 is empty and k21 keeps only its text. Absent keys get defaults,
    // and k19 and k22 come through unchanged. The clock stands between the two mails' end times,
    // so one is left.
    EXPECT_EQ(platform::DES_ECB_Decrypt(platform::decodeBase64(Setting::getSafe("cquc")).value_or(""), key),
              R"({"k1":0,"k2":"","k3":"","k4":12,"k5":0,"k6":"","k7":true,"k8":"","k9":"","k10":"","k11":0,"k12":0,)"
              R"("k13":"","k14":"","k15":"","k16":"","k17":0,"k18":0,"k19":"kept",)"
              R"("k20":[{"eptime":"2026-1-2 0:0:0","id":"2"}],"k21":["ab"],"k22":{"p":"q"}})");
}

// The mails' dates come from the service, which writes them without leading zeroes; whatever else comes is read as
// far as it goes, and a date that stops short is none.
TEST_F(CommunityTest, AMailsDateIsReadInTheZoneOfTheGamesAndOnlyWhole) {
    const int offset = platform::standardZoneOffset();
    // The offset is taken away because the date is local to the games' zone. At most two digits
    // are read for the seconds, so 123 counts as 12 and the rest is ignored like any other tail. A
    // plus sign is refused before the year but passed over before the month, and a field without
    // digits makes the whole date none.
    const std::pair<const char*, std::int64_t> kDates[] = {
        {"2026-1-2 0:0:0", 1767312000 - offset},
        {"2026-01-02 00:00:00", 1767312000 - offset},
        {"2026-1-1 12:0:0", 1767268800 - offset},
        {" 2026-1-2   3:4:5 trailing", 1767312000 - offset + 3 * 3600 + 4 * 60 + 5},
        {"2026-1-2 0:0:0x", 1767312000 - offset},
        {"2026-1-2 0:0:123", 1767312000 - offset + 12},
        {"2026-1-2 0:0", 0},
        {"2026-1-2T0:0:0", 0},
        {"2026/1/2 0:0:0", 0},
        {"", 0},
        {"+2026-1-2 0:0:0", 0},
        {"2026-+1-2 0:0:0", 1767312000 - offset},
        {"2026-1-2 0:-:0", 0},
    };
    for (const auto& [date, expected] : kDates) EXPECT_EQ(UserConfig::unixtime(date), expected) << date;
}

TEST_F(CommunityTest, ASaveGoesToTheCloudFromLevelThirtyAndOnlyAUsableOneComesBack) {
    const auto fetch = [this] {
        std::string text;
        Online::getBacksave(DataSync::local_visiterId(), [&](bool, const std::string& answer) { text = answer; });
        // The callback writes to a local by reference, so the request has to be finished before
        // this function returns.
        driver.settle();
        return text;
    };
    // The hero is one level short, so going away sends nothing; three more levels of parry bring
    // him to thirty, and the same step uploads his save.
    run("teach BasicForce 90\nteach BasicFist 90\nteach BasicLight 90\nteach BasicParry 87\nis level 29\naway 0");
    EXPECT_EQ(fetch(), "云端没有这份存档");
    run("teach BasicParry 90\naway 0");
    const std::string save = fetch();
    EXPECT_TRUE(Player::checkStr(save));

    // A plus sign may arrive as a blank after travelling in a form. The save must still decode to
    // the same text.
    const std::string copy = platform::replaceAll(DataSync::encode_backsave(save), "+", " ");
    platform::answerAllRequestsWith(R"({"err":0,"data":{"cun":")" + copy + R"("}})");
    EXPECT_EQ(fetch(), save);
    platform::answerAllRequestsWith(R"({"err":0,"data":{"bud":"1000","cun":")" + copy + R"("}})");
    // The same copy is refused once the reply also carries a bud of 1000.
    EXPECT_EQ(fetch(), "cun null or to short");
}

TEST_F(CommunityTest, RepliesOfTheWrongShapeCountAsMissing) {
    // An error of 0 without data is still a failure. The description is shown letter for letter,
    // even when it looks like a format, and is replaced when it is not text. A reply that does not
    // begin with its brace is not parsed at all.
    const std::pair<const char*, const char*> failures[] = {
        {R"({"err":0})", "未知错误"},
        {R"({"err":"12","desc":"%n"})", "%n"},
        {R"({"err":[],"desc":5,"data":{}})", "no desc found"},
        {R"( {"err":0,"data":{}})", "parse error"},
    };
    for (const auto& [body, expected] : failures) {
        std::string told;
        platform::answerAllRequestsWith(body);
        Online::createGroup("name", "", true, [&](bool, const std::string& reason) { told = reason; });
        driver.settle();
        EXPECT_EQ(told, expected);
    }
    // None of the four failed foundings may take the fee.
    run("is money 200000");

    platform::answerAllRequestsWith(R"({"err":"0","data":[7,{"id":0},{"id":"12","name":3,"hasin":{}}]})");
    Online::getGroups(0, 90, Online::kAnySex, 0);
    driver.settle();
    ASSERT_EQ(Online::getLoadGroupCount(), 1);
    // The bare number and the guild with id 0 are skipped. The one that is left gets the stock
    // name, because its own is not text, and counts one member, as no number was given.
    EXPECT_EQ(Online::getGroupId(0) + Online::getGroupTitle(0) + Online::getGroupRightTitle(0), "12无名1/50");
}

TEST_F(CommunityTest, AFounderIsShownHisMembersAndNotTheGuildsHeHadListed) {
    run("account 令狐");
    platform::answerAllRequestsWith(R"({"err":0,"data":[{"id":12,"name":"嵩山"}]})");
    run("visit CommunityBoard\nkey confirm 2\nexpect 嵩山\nleave");
    // Takes the canned reply away, so that the founding and the member list are answered by the
    // test service again.
    platform::answerAllRequestsWith(std::nullopt);
    run("key confirm\nkey down\nkey confirm\ntype 华山\ntap 创建\ntap 知道了\nkey confirm 2\nexpect 令狐㊣\nexpect "
        "单身男\nreject 嵩山");
}

TEST_F(CommunityTest, TheLongestGuildNameStaysInItsBarAndTheLongestMemberNameInItsColumn) {
    const std::string member = "一二三四五六七八九十甲乙丙丁戊己";
    const std::string guild = "天地玄黄宇宙洪荒日月盈昃辰宿列张";
    run("account " + member + "\nvisit CommunityBoard\nkey confirm\nkey down\nkey confirm\ntap 创建\ntype " + guild +
        "\ntap 创建\ntap 知道了");
    // Logging in again brings the guild's name.
    run("account " + member + "\nkey confirm 2\nexpect " + guild + "1/50");
    // Both names are sixteen characters long. The guild's must begin inside the bar and end before
    // the member count, and the member's must end before the column with his level.
    const Extent title = extentOf(guild);
    EXPECT_GE(title.left, Video::toHolder(5, 0).x);
    EXPECT_LE(title.right, extentOf("1/50").left);
    EXPECT_LE(extentOf("一二", true).right, extentOf("㊣Lv").left);
}

TEST_F(CommunityTest, WithAServiceThatHangsTheKeysComeBackAndEveryScreenCanBeLeft) {
    run("account 令狐");
    // Founded while the service still answers, since the first screen below needs a hero who has a
    // guild.
    Online::createGroup("华山", "", true, {});
    driver.settle();

    // It accepts connections and never reads them.
    const int deaf = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one and getsockname reads it back.
    // Connections are completed by the system up to the backlog although accept is never called,
    // so a request gets through and then waits in vain.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_TRUE(bind(deaf, generic, length) == 0 && listen(deaf, 64) == 0 && getsockname(deaf, generic, &length) == 0);
    VskCloud::baseUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // Short enough that the many timeouts below do not hold up the test.
    platform::setHttpTimeout(0.1);

    const std::pair<const char*, const char*> screens[] = {
        {"visit CommunityBoard\nkey confirm 2", "华山"},
        {"visit CommunityBoard\nkey confirm\nkey down\nkey confirm 2", "网络请求超时"},
        {"visit Mailbox\nkey confirm 2", "没有更多信息"},
        {"visit DesertRanking\nkey confirm\nwait 1", "没有获取到数据"},
    };
    UserConfig::getInstance()._groupName = "华山";
    // Besides showing its text, a screen must close and give the keys back, or the next visit
    // could not start.
    for (const auto& [keys, text] : screens) run(std::string(keys) + "\nexpect " + text + "\nleave\nis keys 1");
    Video::VideoLoginOrRegiste(Video::AccountForm::kLogin);
    run("type secret\ntap 登录\nexpect 网络请求超时\ntap 返回\ntap 取消\nis tips 0");
    run("visit CommunityBoard\nkey confirm\nkey up\nkey confirm 2\ntype password\npress enter\nexpect "
        "网络请求超时\ntap "
        "返回\ntap 取消\nis tips 0\nis keys 1");
    close(deaf);
}

}  // namespace
