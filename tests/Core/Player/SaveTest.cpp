/*
 * Checks how the hero is turned into a save string and read back, and how the store behind it
 * copes with failures. The first tests feed records to loadStr and look for lost, repaired or
 * injected values. The later ones go through Setting, Vesk and the timer, and use the store's
 * sabotage hook to make chosen write steps fail or to watch them. A hook that returns true fails
 * the step it is asked about. The hook and the Player singleton are shared state, so the order of
 * calls within a test matters.
 */
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "App/GameApp.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Online/UserConfig.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

class SaveTest : public HeroTest {
protected:
    /// Reads records written as "key=value key=value".
    static Player& load(const std::string& records) {
        // The added space closes the last record too: "money=7" becomes "money:::::7;;;;;". Since
        // spaces separate records, a value written this way cannot contain one.
        Player::si()->loadStr(platform::replaceAll(platform::replaceAll(records + " ", "=", ":::::"), " ", ";;;;;"));
        return *Player::si();
    }
};

TEST_F(SaveTest, EverythingSurvivesARoundTripWhatANewHeroBoughtIncluded) {
    Player& hero = *Player::si();
    run("set puren[3] 12\nset puren[4] 128\nset puren[5] 1\nset puren[6] 7\nset exp 5000000000\nset tnppt[381] 9\nset "
        "defense 4\nteach TaijiSword 77");
    // The last slots of the enlarged bag and box are filled, so a load that forgot the bought room
    // would lose them. An exp of 5000000000 likewise does not fit in 32 bits.
    hero.item_package[127] = {ItemId::kBun, 0, 5};
    hero.extbox[127] = {ItemId::kPork, 3};
    hero.revisePackageSize();
    hero.reviseSkillGezi();
    const std::string saved = hero.toSaveString();
    ASSERT_TRUE(hero.loadStr(saved));
    // Comparing whole strings also covers the fields that no check below names.
    EXPECT_EQ(hero.toSaveString(), saved);
    run("is item[Bun] 5\nis puren[5] 1\nis exp 5000000000");
}

TEST_F(SaveTest, ValuesOutOfRangeAreRepaired) {
    // A repeated key keeps its first value, and numbers beyond a limit are pulled back to it, as
    // 99999999999 of money becomes 20000000. Malformed entries such as the x in tnpep must not
    // spoil the valid ones before them.
    const std::pair<const char*, const char*> kCases[] = {
        {"player_name=A player_name=B", "is player_name A\nis bgmt 300"},
        {"money=99999999999 ud=", "is money 20000000"},
        {"money=-5 pre_force=31 pre_savvy=30 bliss=95", "is money 0\nis pre_force 12\nis pre_savvy 30\nis bliss 90"},
        {"tnpep=3_10,381_7,382_9,x", "is tnpep[3] 10\nis tnpep[381] 7"},
        {"puren=0,5,2,3,8", "is money 200000\nis puren[1] 19931\nis puren[2] -1\nis puren[3] 0"},
        {"puren=0,0,-1,-9,9999 class_id=77 item_package=900,1,1,-4,1,1 skills=200,5,0,0,0 select_skills=99,-3",
         "is puren[4] 128\nis class_id 0\nis level 0"},
        {"item_package=42,1,1,43,1,1,235,1,1", "is equips[2] ClothRobe\nis equips[6] None"}};
    for (const auto& [records, checks] : kCases) {
        load(records);
        EXPECT_NO_THROW(run(checks)) << records;
    }
}

TEST_F(SaveTest, ANameCannotInjectRecords) {
    Player& hero = *Player::si();
    // The name carries the separators of the save format. They are dropped on the way through, so
    // the rest stays part of the name and money keeps its 100.
    hero.consort_name = "1;;;;;money:::::999;";
    hero.loadStr(hero.toSaveString());
    run("is money 100\nis consort_name 1money999");
}

TEST_F(SaveTest, AReloadNeverCutsOffALearnedSkill) {
    Player& hero = *Player::si();
    hero.skills[41] = {SkillId::kTaijiSword, 50};
    // The second reload works on a string written after the first, and so catches a slot that is
    // only lost once the loaded state is saved again.
    for (int reloads = 0; reloads < 2; ++reloads) hero.loadStr(hero.toSaveString());
    run("is skill[TaijiSword] 50");
}

TEST_F(SaveTest, ALegacySaveIsAdoptedOnceButNotOverAnErasedOne) {
    Setting::save("player_name:::::古人;;;;;", Setting::kLegacySlot);
    Player::Clean();
    // The legacy slot holds a hero, yet the load after Clean must not bring him in.
    EXPECT_FALSE(Player::si()->load());
    Setting::save("", Setting::kCurrentSlot);
    EXPECT_TRUE(Player::si()->load());
    // Adoption replaces the old records with "O", so they cannot be adopted a second time.
    EXPECT_EQ(Setting::get(Setting::kLegacySlot), "O");
    run("is player_name 古人");
}

TEST_F(SaveTest, ARefusedOrFailedSaveIsReported) {
    EXPECT_TRUE(Vesk::WriteSave());
    platform::KeyValueStore::current->sabotage = [](auto) { return true; };
    run("set money 7");
    EXPECT_FALSE(Vesk::WriteSave());
    platform::KeyValueStore::current->sabotage = {};
    load("key=999");
    run("wait 0\nexpect 这个版本似乎用不了了");
    // The store works again by now; the refusal comes from the loaded key record.
    EXPECT_FALSE(Vesk::WriteSave());
}

TEST_F(SaveTest, TheFirstWriteThatFailsIsToldWhateverWroteIt) {
    // The answer of the update check, at launch and on each return, writes the correction of the clock.
    platform::KeyValueStore::current->sabotage = [](auto) { return true; };
    GameApp::doCheckBanbenNeedSj(false);
    run("wait 0\nexpect 存档失败，进度没能写入磁盘");
}

TEST_F(SaveTest, ThePlayerIsToldOnceWhenSavingFailsAndOnceWhenItWorksAgain) {
    const auto autosave = [] {
        // The largest int makes a save overdue whatever the interval is, so the next timer call
        // attempts one.
        Vesk::longNoSaveToFileTime = std::numeric_limits<int>::max();
        VeskTemp::TimerFunc();
    };
    const std::string failed = "存档失败，进度没能写入磁盘";
    const std::string works = "存档已恢复正常";
    // Each notice stays until the player acts, or some ten seconds.
    platform::KeyValueStore::current->sabotage = [](auto) { return true; };
    // The waits add up to 11 seconds: the notice is still there after 9 and gone after 2 more.
    run("away 0\nexpect " + failed + "\nwait 9\nexpect " + failed + "\nwait 2\nreject " + failed);
    autosave();
    EXPECT_FALSE(Vesk::WriteSave());
    // Two more failed saves came in between, and neither may bring the notice back.
    run("away 0\nreject " + failed);

    platform::KeyValueStore::current->sabotage = {};
    autosave();
    run("wait 0\nexpect " + works + "\npress left\nreject " + works);
    EXPECT_TRUE(Vesk::WriteSave());
    run("away 0\nreject " + works);

    // A save in place whose folder could not be synced is a save.
    platform::KeyValueStore::current->sabotage = [](auto step) {
        return step == platform::KeyValueStore::Step::kSyncFolder;
    };
    run(platform::format("set money 9\nset temp[%d] 200\nkey cancel\nkey left\nkey confirm\nkey down 3\nkey confirm",
                         TempTask::kPlaySeconds));
    run("expect 存档成功\nreject " + failed);
}

TEST_F(SaveTest, AStillGameWithManyMailsWritesItsClocksOnlyEveryFiveMinutesAndAChangeAtOnce) {
    StoredMail mail{
        {"type", "1"}, {"award", R"([{"id":12,"num":3}])"}, {"cttime", "2026-1-1 8:0:0"}, {"eptime", "2030-1-1 0:0:0"}};
    // The many mails make the store large, so the size of the first write shows that they are in
    // it.
    for (int id = 1; id <= 1600; ++id) {
        mail["id"] = std::to_string(id);
        mail["title"] = platform::format("第%d封信", id);
        UserConfig::getInstance()._mails.push_back(mail);
    }
    // The bytes of each write, as the new file is about to replace the old; a write fails when told to.
    std::vector<std::uintmax_t> written;
    bool failNext = false;
    platform::KeyValueStore::current->sabotage = [&](platform::KeyValueStore::Step step) {
        // exchange hands back the flag and clears it, so one write fails and the next goes
        // through. A failed write never reaches the rename and is not counted.
        if (step == platform::KeyValueStore::Step::kWrite) return std::exchange(failNext, false);
        if (step == platform::KeyValueStore::Step::kRename)
            written.push_back(std::filesystem::file_size(driver.options().home / "store.new"));
        return false;
    };
    const auto writesOver = [&](int seconds) {
        written.clear();
        run(platform::format("wait %d", seconds));
        return written.size();
    };
    // Puts the clock at the five-minute mark, so the first save is due at once. The quiet 60 and
    // 180 seconds after it make 240, and the next 60 cross 300.
    Vesk::longNoSaveToFileTime = 300;
    ASSERT_EQ(writesOver(5), 1U) << "the first save of the run, with the mails";
    EXPECT_GT(written[0], 250'000U);
    EXPECT_EQ(writesOver(60), 0U);
    EXPECT_EQ(writesOver(180), 0U);
    EXPECT_EQ(writesOver(60), 1U) << "the clocks, five minutes after the last write";

    run("set money 1234");
    EXPECT_EQ(writesOver(5), 1U);
    EXPECT_NE(SafeStore::storedString(Setting::slotKey(Setting::kCurrentSlot)).find("money:::::1234;"),
              std::string::npos);
    failNext = true;
    run("set money 4321");
    EXPECT_EQ(writesOver(5), 0U);
    EXPECT_EQ(writesOver(5), 1U) << "a failed write is tried again";
    EXPECT_EQ(writesOver(60), 0U);
    // The hook refers to locals of this test and must be gone before they are.
    platform::KeyValueStore::current->sabotage = {};
}

TEST_F(SaveTest, TheSpousesRarerSkillsWaitForExperience) {
    // Each skill takes five numbers, id first and level second: 70 at 100 and 11 at 20. Without
    // experience only the 11 and its 20 are listed; with 3000000 both skills count.
    Setting::save("skills:::::70,100,0,0,0,11,20,0,0,0;;;;;image_id:::::2;;;;;", Setting::kSpouseSlot);
    std::vector<int> list;
    int count = 0;
    Player::copyConsortSkill(list, count);
    EXPECT_EQ(list, (std::vector{1, 11, 20}));
    run("set exp 3000000\nis puren[1] 20013");
    Player::copyConsortSkill(list, count);
    EXPECT_EQ(count, 2);
}

}  // namespace
