/*
 * Tests what must survive when the player leaves, returns, starts over or launches the game on a
 * troubled home. Those built on HeroTest run scripts through a ready driver and look at the game's
 * state directly between them. The others make a temporary home of their own, often spoil a file
 * in it, and then either ask refusal for the reason or start a driver there. Injected faults stay
 * until healed, so they are lifted before files are read back.
 */
#include <cerrno>
#include <fstream>

#include "App/Environment.h"
#include "App/GameApp.h"
#include "Core/Map/Map.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskMain.h"
#include "Platform/Net/Http.h"
#include "Platform/Scene/Director.h"
#include "Platform/Storage/Files.h"
#include "Platform/Strings.h"
#include "drive/TemporaryFolder.h"
#include "support/FailingCalls.h"
#include "support/GameTest.h"

namespace {

/// Why the game's environment cannot open, in English; empty when it opens.
std::string refusal(const LaunchOptions& options) {
    platform::FatalMessage error;
    // Closed again when this returns, so a later opening of the same home is not refused as a
    // second game.
    const std::unique_ptr<Environment> environment = Environment::open(options, error);
    return environment ? "" : error.in(platform::Language::kEnglish);
}

using LifecycleTest = HeroTest;

TEST_F(LifecycleTest, ASaveWhileTheUpdateCheckIsOutDoesNotCostTheTimeAway) {
    Vesk::WriteSave();
    // Moves the stored moment 200 seconds back, which makes the 3 whole minutes expected below.
    Setting::saveInt(Setting::getInt("ibgt", 0) - 200, "ibgt");
    GameApp::doCheckBanbenNeedSj(false);
    // This second save falls while the check has been sent off, and must not replace the earlier
    // moment with the present one.
    Vesk::WriteSave();
    run("wait 0\nexpect 本次后台共3分钟");
}

TEST_F(LifecycleTest, AHalfMadeHeroNeverReplacesTheOldOneAndTheNewOneFindsEverybodyAlive) {
    run("set player_name 旧人\naway 0");
    // A mark on the old hero's world, to show later that the new hero does not inherit it.
    Vesk::sMap->setNpcAlive(NpcId::kAzureDragonLord, false);
    VeskMain::Restart();
    // Leaves while the new hero is still being made. The slot must go on holding the old name
    // until the hero is finished below.
    run("key confirm\naway 0\nwait 400");
    EXPECT_NE(Setting::get(Setting::kCurrentSlot).find("旧人"), std::string::npos);

    run("hero\nis responders 1");
    EXPECT_EQ(Setting::get(Setting::kCurrentSlot).find("旧人"), std::string::npos);
    EXPECT_FALSE(Vesk::sMap->isNpcDead(NpcId::kAzureDragonLord));
}

TEST_F(LifecycleTest, TheStoreShowsNoNameAndASecondGameOnTheHomeIsRefused) {
    run("set player_name 令狐雁\naway 0");
    // Searches the raw bytes for the name. A missing store would make value() throw, so it cannot
    // pass for a store without the name.
    EXPECT_EQ(platform::readFile((driver.options().home / "store").string()).value().find("令狐雁"), std::string::npos);
    // The fixture's driver still has this home open, which is what the refusal rests on.
    const std::string error = refusal({driver.options().home});
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
}

TEST_F(LifecycleTest, AnAnswerOfTheUpdateCheckReplacesTheParametersUnlessItFailsOrIsToBeSkipped) {
    // The rows build on one another. The first sets probe to 1 and the next four must leave it
    // there. The last brings parameters without probe, and as they replace the old ones whole, the
    // default of 0 comes back.
    const std::pair<const char*, int> kCases[] = {{R"({"err":"0","data":{"param":{"probe":"1"}}})", 1},
                                                  {R"({"err":1,"data":{"param":{"probe":"2"}}})", 1},
                                                  {R"({"data":{"param":{"probe":"3"}}})", 1},
                                                  {R"({"err":0,"data":{"s":1,"mv":"9","param":{"probe":"4"}}})", 1},
                                                  {R"({"err":0,"data":{"mv":[9],"ut":"soon","param":{}}})", 1},
                                                  {R"({"err":0,"data":{"param":{"other":"5"}}})", 0}};
    for (const auto& [reply, expected] : kCases) {
        platform::answerAllRequestsWith(reply);
        run("away 0\nis tips 0");
        EXPECT_EQ(DataSync::online_getInt("probe", 0), expected) << reply;
    }
}

TEST_F(LifecycleTest, ARatingIsRewardedOnceAndOnlyAfterAWhile) {
    // Sets the start of the rating to now, goes away for the given time and answers how many
    // helmets the hero then has.
    const auto rate = [&](const char* away) {
        GameCenter::backforEvalet = SafeStore::secondsOfNow();
        run(away);
        return Player::si()->GetItemCount(ItemId::kMilitiaSuitHead);
    };
    EXPECT_EQ(rate("away 50"), 0) << "a beginner";
    // Teaches and selects five skills, so that the refusals after this are not those of a
    // beginner.
    for (int skill = 0; skill < 5; ++skill) run(platform::format("teach %d 200\nselect %d", skill, skill));
    run("set exp 1000000");
    EXPECT_EQ(rate("away 30"), 0);
    EXPECT_EQ(rate("away 50"), 1);
    // Takes the reward away, so that a count of 0 afterwards shows that no second one was given.
    Player::si()->LosePackage(Player::si()->ExistItem(ItemId::kMilitiaSuitHead, 1), 1);
    EXPECT_EQ(rate("away 50"), 0) << "within five days";
}

TEST_F(LifecycleTest, ARatingIsRewardedFromLevelSixteenAndNotToAHeroWhoHasTheHelmet) {
    const auto rate = [&] {
        // Clears the record of the last reward, so that level and belongings decide here, not the
        // days since.
        Setting::saveInt(0, "ratever");
        GameCenter::backforEvalet = SafeStore::secondsOfNow();
        run("away 50");
        return Player::si()->GetItemCount(ItemId::kMilitiaSuitHead);
    };
    Player& hero = *Player::si();
    // With nothing carried, the reward lands in slot 0. ExistItem then answers 0 for an item that
    // is there, which must not be read as missing.
    hero.item_package = {};
    const auto teachBasics = [&](int level) {
        for (const char* skill : {"BasicForce", "BasicLight", "BasicFist", "BasicParry"})
            run(platform::format("teach %s %d", skill, level));
    };
    // Puts the hero at level 15, just below the limit; 48 in the same four skills gives 16.
    teachBasics(45);
    ASSERT_EQ(hero.GetPlayerLevel(), 15);
    EXPECT_EQ(rate(), 0);
    teachBasics(48);
    ASSERT_EQ(hero.GetPlayerLevel(), 16);
    EXPECT_EQ(rate(), 1);
    ASSERT_EQ(hero.ExistItem(ItemId::kMilitiaSuitHead, 1), 0);
    // Still 1, not 2, because the hero already has the helmet.
    EXPECT_EQ(rate(), 1) << "the helmet in the first slot";
}

TEST_F(LifecycleTest, AMultiplierAboveTenEndsWithItsBonus) {
    Setting::setQianBei(20);
    // The checks come after 10 and after 30, on either side of the 20 set in slot 23: first the
    // rate of 15 holds, then it is back at 10.
    run("set lasting_tasks[23] 20\nset lasting_tasks[24] 15\nwait 10\nis potential_rate 15\nwait 20\nis potential_rate "
        "10");
}

TEST_F(LifecycleTest, AStillScreenAsksForNoFrame) {
    run("wait 3");
    // Clears what the first frames asked for, so a redraw wanted at the end must come from the
    // second wait.
    platform::Director::instance().markDrawn();
    run("wait 40");
    EXPECT_FALSE(platform::Director::instance().needsRedraw());
}

TEST(SettingsTest, ABadEntryIsNamedBriefly) {
    // Over five million characters, to show that a message quotes just the start of a long name.
    const std::string longName(5 << 20, 'k');
    const std::pair<std::string, const char*> kCases[] = {
        {R"({"helpPage": 3})", "helpPage"},          {R"({"colud": "off"})", "colud"},
        {R"({"cloud": "ftp://x"})", "\"cloud\""},    {"{", "settings.json"},
        {R"({"storeKey": "yL7qG2n"})", "storeKey"},  {R"({"storeKey": "yL7qG中"})", "storeKey"},
        {R"({")" + longName + R"(": ""})", "\"kkkk"}};
    for (const auto& [settings, named] : kCases) {
        const drive::TemporaryFolder home;
        std::ofstream(home.path() / "settings.json") << settings;
        const std::string error = refusal({home.path()});
        // The text is cut here as well, so a failure does not print the whole name.
        EXPECT_NE(error.find(named), std::string::npos) << error.substr(0, 200);
        EXPECT_LT(error.size(), 200U);
    }
}

TEST(SettingsTest, AByteOrderMarkIsAllowed) {
    const drive::TemporaryFolder home;
    // The three bytes in front are the UTF-8 byte order mark. The key's dollar sign and space must
    // come through unchanged.
    std::ofstream(home.path() / "settings.json") << "\xEF\xBB\xBF{\"storeKey\": \"Ab3$x Yz\"}";
    EXPECT_EQ(refusal({home.path()}), "");
    EXPECT_EQ(AppConfig::current().storeKey, "Ab3$x Yz");
}

TEST(StoreOpeningTest, AStoreThatCannotBeReadOrDecipheredEndsTheGameAndIsLeftAsItIs) {
    const drive::TemporaryFolder home;
    const std::filesystem::path store = home.path() / "store";
    drive::Driver({.home = home.path()}).run("hero\nset player_name 令狐雁\naway 0");
    const std::optional<std::string> saved = platform::readFile(store.string());
    // Checks a refusal and that it left the store alone. The fault is healed before the store is
    // read, or that reading would fail too.
    const auto refused = [&](const char* named) {
        const std::string error = refusal({home.path()});
        failing::heal();
        EXPECT_NE(error.find(named), std::string::npos) << error;
        // Compared inside EXPECT_TRUE so that a failure does not print the store's bytes.
        EXPECT_TRUE(platform::readFile(store.string()) == saved);
        // A store that cannot be read or deciphered must not be set aside as a damaged one.
        EXPECT_FALSE(std::filesystem::exists(store.string() + ".damaged-1"));
    };
    failing::inject(failing::Call::kRead, store, EIO);
    refused("store: Input/output error");

    // A key other than the one the store was written with.
    std::ofstream(home.path() / "settings.json") << R"({"storeKey": "abcdefgh"})";
    refused("storeKey");
    std::filesystem::remove(home.path() / "settings.json");
    // Without the settings the former key applies again, and the name must still be there.
    drive::Driver({.home = home.path()}).run("is player_name 令狐雁");
}

TEST(HomeFolderTest, ALockFileThatCannotBeOpenedIsNamedWithTheReason) {
    const drive::TemporaryFolder home;
    failing::inject(failing::Call::kOpenForWriting, home.path() / "lock", EACCES);
    const std::string error = refusal({home.path()});
    failing::heal();
    EXPECT_NE(error.find("lock file " + (home.path() / "lock").string() + " cannot be opened: Permission denied"),
              std::string::npos)
        << error;
}

TEST(BuiltInServiceTest, TheGameStartsThoughItsDatabaseCannotBeOpenedAndTheServiceTriesAgainAtEachRequest) {
    const drive::TemporaryFolder home;
    const std::filesystem::path inTheWay = home.path() / "cloud.db-wal";
    // A folder under this name keeps the database from being opened.
    std::filesystem::create_directory(inTheWay);
    drive::Driver driver({.home = home.path()});
    // The registration fails here, and the money must stay at 15000.
    driver.run(R"(hero
set played_time 6000
set money 15000
visit CommunityBoard
key confirm
key down
key confirm
type 令狐
touch 360 506
type Secret
tap 确认密码
type Secret
tap 邮箱
type linghu@example.cn
tap 注册
expect 服务器繁忙，请稍后再试
is money 15000
tap 返回)");
    std::filesystem::remove(inTheWay);
    // The same game goes on without a restart. The fee of 10000 is taken now that the registration
    // succeeds.
    driver.run("tap 注册\nexpect 注册成功\nis money 5000");
}

TEST(DamagedStoreTest, ThePlayerIsToldAndTheGameStarts) {
    const drive::TemporaryFolder home;
    // This store can be read but holds no save, so the game reports it and goes on instead of
    // ending.
    std::ofstream(home.path() / "store") << "rubbish";
    drive::Driver({.home = home.path()}).run("expect 存档文件已损坏\ntap 知道了\nhero");
}

}  // namespace
