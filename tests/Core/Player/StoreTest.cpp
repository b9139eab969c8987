/*
 * Drives the save path end to end and checks the result at each layer it passes. A save goes from
 * the live objects (the hero, the configuration with its mails) into `SafeStore::storeCache`, from
 * there as enciphered text into the platform's key-value store, and at last into a file. The tests
 * share these global objects, so each sets the fields it depends on before it judges them. The
 * clock and the online parameters are tested the same way: feed in an answer, then read back what
 * the game made of it.
 */
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "Core/Combat/Magic.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/AppConfig.h"
#include "Online/UserConfig.h"
#include "Online/VskCloud.h"
#include "Platform/Ciphers.h"
#include "Platform/Json.h"
#include "Platform/Net/Http.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using StoreTest = HeroTest;

TEST_F(StoreTest, ATestServerHasItsOwnStoreAndSlots) {
    ASSERT_TRUE(DataSync::saveAllData());
    // `std::exchange` hands back the old address while it puts in the new one, so that the first
    // store can be found again below.
    const std::string production = std::exchange(VskCloud::baseUrl, "http://127.0.0.1/latest/");
    EXPECT_EQ(Setting::get(Setting::kCurrentSlot), "");
    SafeStore::storeCache = {{"thmid", "1"}};
    ASSERT_TRUE(SafeStore::saveToFile());

    VskCloud::baseUrl = production;
    // Emptied before loading, so that what is read next comes from the file and not from the
    // entries left by the other server.
    SafeStore::storeCache.clear();
    SafeStore::loadFromFile();
    EXPECT_NE(Setting::get(Setting::kCurrentSlot), "");
    // The 1 was saved under the other address; a 0 here shows that it did not cross over.
    EXPECT_EQ(Setting::getThemeId(), 0);
}

// Each save makes again only what changed since the last; whatever changed, the file holds the bytes of one written
// at once: the store's text is the writer's, enciphered whole, and so is the configuration's, holding the mails as
// they are. What the store says it wrote is what it holds, after a write that failed too.
TEST_F(StoreTest, ASaveMadeAgainOnlyWhereItChangedHoldsTheBytesOfOneMadeAfresh) {
    // A reference to the live list: the changes below must reach the mails that the save itself
    // reads.
    std::vector<StoredMail>& mails = UserConfig::getInstance()._mails;
    const auto mail = [](int id, const std::string& title) {
        return StoredMail{{"id", std::to_string(id)}, {"type", "1"}, {"title", title}, {"eptime", "2099-1-1 0:0:0"}};
    };
    // The steps build on one another and must keep their order: an entry is removed only after it
    // was set, and the swap and the erasure in the middle need at least three mails. Each starts
    // from what the step before it left saved.
    const std::vector<std::pair<const char*, std::function<void()>>> kChanges = {
        {"the first save", [] {}},
        {"the hero", [] { ++Player::si()->money; }},
        {"nothing", [] {}},
        {"the hero, in a write that failed",
         [] {
             // The failing save has already seen the new money when its write is refused. The loop
             // then saves again with no further change, and that save must still write the hero
             // out. The hook has to be taken off first, or the loop's own save would fail too.
             ++Player::si()->money;
             platform::KeyValueStore::current->sabotage = [](auto step) { return step == decltype(step)::kWrite; };
             EXPECT_FALSE(DataSync::saveAllData());
             platform::KeyValueStore::current->sabotage = nullptr;
         }},
        {"the last mail", [&] { mails.back()["type"] = "2"; }},
        {"the first mail", [&] { mails.front()["title"] = "换了\"标题\""; }},
        {"the oldest dropped", [&] { mails.erase(mails.begin()); }},
        {"two mails swapped", [&] { std::swap(mails[1], mails[2]); }},
        {"a mail added", [&] { mails.push_back(mail(9, "新的")); }},
        {"one from the middle removed", [&] { mails.erase(mails.begin() + 2); }},
        {"a mail as another", [&] { mails[1] = mails[0]; }},
        {"a mark and a name to escape",
         [] {
             UserConfig::getInstance().addMarkUsed("a\"", "\\b");
             UserConfig::getInstance()._userName = "名\n\x01";
         }},
        {"an entry to escape before the rest", [] { SafeStore::setStringWithKey("a\"\n", "x\\y\x1f"); }},
        {"its value", [] { SafeStore::setStringWithKey("a\"\n", "plain"); }},
        {"an entry among the others", [] { SafeStore::setStringWithKey("d", "之间"); }},
        {"entries removed",
         [] {
             SafeStore::removeItemForKey("a\"\n");
             SafeStore::removeItemForKey("d");
         }},
        {"no mails at all", [&] { mails.clear(); }},
        {"one again", [&] { mails.push_back(mail(1, "回来")); }},
    };
    mails.clear();
    // Enough of them for the store to span several of the steps its checksum is kept at.
    for (int id = 1; id <= 300; ++id) mails.push_back(mail(id, "第" + std::to_string(id) + "封\\信\t"));
    const std::string& configKey = AppConfig::current().configKey;
    for (const auto& [change, make] : kChanges) {
        SCOPED_TRACE(change);
        make();
        // A copy, since the list itself is emptied and loaded again before the comparison.
        const std::vector<StoredMail> expected = mails;
        ASSERT_TRUE(DataSync::saveAllData());
        EXPECT_TRUE(SafeStore::writtenEntries() == SafeStore::storeCache);

        // The reference: the whole text written afresh from the entries and enciphered in one go,
        // which the stored value must equal byte for byte.
        const std::string text = platform::Json::fromTexts(SafeStore::storeCache).write();
        EXPECT_TRUE(platform::KeyValueStore::current->get("cqa") ==
                    platform::DES_CBC_Encrypt(text, AppConfig::current().storeKey));
        const std::string config =
            platform::DES_ECB_Decrypt(platform::decodeBase64(SafeStore::storeCache.at("cquc")).value(), configKey);
        ASSERT_TRUE(platform::Json::parse(config));
        // Reading and writing again must change nothing, which catches an escape or a separator
        // that parses but is not what the writer would put.
        EXPECT_EQ(platform::Json::parse(config)->write(), config);
        // Without this the comparison would pass on the mails still in memory, even if `load`
        // brought nothing back.
        mails.clear();
        UserConfig::getInstance()._marks.clear();
        UserConfig::getInstance().load();
        EXPECT_EQ(mails, expected);

        const std::string file = platform::readFile((driver.options().home / "store").string()).value_or("");
        const auto entries = platform::KeyValueStore::decode(file);
        ASSERT_TRUE(entries);
        EXPECT_TRUE(platform::KeyValueStore::encode(*entries) == file);
        EXPECT_TRUE(entries->at("cqa") == platform::KeyValueStore::current->get("cqa"));
    }
}

TEST_F(StoreTest, OnlyABelievableTimePageCorrectsTheClockAndTheCorrectionIsKept) {
    // The answer must be in place before the request goes out, and the reply must have arrived
    // before the clock is looked at.
    const auto answer = [](const char* page) {
        platform::answerAllRequestsWith(page);
        SafeStore::asycServerTime();
        platform::waitForReplies();
    };
    SafeStore::setTimeOnline(false);
    // The first and last lack the closing "UTC"; the second and third have it, and are refused for
    // what stands before it.
    for (const char* page : {"1900000000", "1616638646 UTC", "inf UTC", "<html> 1900000000"}) {
        answer(page);
        EXPECT_FALSE(SafeStore::isTimeOnline()) << page;
    }
    answer("1900000000.5 UTC");
    EXPECT_TRUE(SafeStore::isTimeOnline());
    SafeStore::initTime();
    // An exact comparison is possible because a double holds the half second without rounding.
    EXPECT_EQ(SafeStore::timeOfNow(), 1900000000.5);
}

TEST_F(StoreTest, ParametersFallBackToTheirDefaultsAndTakeEffectWhenFresh) {
    UserConfig::getInstance()._onlineParams = {{"blank", ""}, {"dismagic", "3,,70"}, {"level_max", "600"}};
    DataSync::onlineComplete(false);
    // A blank parameter counts as missing when a number is wanted, but is handed over as it is
    // when text is wanted.
    EXPECT_EQ(DataSync::online_getInt("blank", 7), 7);
    EXPECT_EQ(DataSync::app_parmas("blank", "7"), "");
    // The third argument makes the default win although "600" is present, as the parameters were
    // not completed as fresh.
    EXPECT_EQ(DataSync::online_getInt("level_max", 7, true), 7);
    EXPECT_EQ(VeskData::level_max, 500);

    DataSync::onlineComplete(true);
    EXPECT_EQ(VeskData::level_max, 600);
    // From "3,,70" exactly two flags go off: 3, and 0 for the empty field. The 70 switches off
    // nothing.
    EXPECT_EQ(std::ranges::count(Magic::MAGIC_ENABLE, false), 2);
    EXPECT_FALSE(Magic::MAGIC_ENABLE[0] || Magic::MAGIC_ENABLE[3]);
}

}  // namespace
