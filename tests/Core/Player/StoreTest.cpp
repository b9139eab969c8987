#include <algorithm>

#include "Core/Combat/Magic.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Res/VeskData.h"
#include "Online/UserConfig.h"
#include "Online/VskCloud.h"
#include "Platform/Net/Http.h"
#include "support/GameTest.h"

namespace {

using StoreTest = HeroTest;

TEST_F(StoreTest, ATestServerHasItsOwnStoreAndSlots) {
    ASSERT_TRUE(DataSync::saveAllData());
    const std::string production = std::exchange(VskCloud::baseUrl, "http://127.0.0.1/latest/");
    EXPECT_EQ(Setting::get(Setting::kCurrentSlot), "");
    SafeStore::storeCache = {{"thmid", "1"}};
    ASSERT_TRUE(SafeStore::saveToFile());

    VskCloud::baseUrl = production;
    SafeStore::storeCache.clear();
    SafeStore::loadFromFile();
    EXPECT_NE(Setting::get(Setting::kCurrentSlot), "");
    EXPECT_EQ(Setting::getThemeId(), 0);
}

TEST_F(StoreTest, OnlyABelievableTimePageCorrectsTheClockAndTheCorrectionIsKept) {
    const auto answer = [](const char* page) {
        platform::answerAllRequestsWith(page);
        SafeStore::asycServerTime();
        platform::waitForReplies();
    };
    SafeStore::setTimeOnline(false);
    for (const char* page : {"1900000000", "1616638646 UTC", "inf UTC", "<html> 1900000000"}) {
        answer(page);
        EXPECT_FALSE(SafeStore::isTimeOnline()) << page;
    }
    answer("1900000000.5 UTC");
    EXPECT_TRUE(SafeStore::isTimeOnline());
    SafeStore::initTime();
    EXPECT_EQ(SafeStore::timeOfNow(), 1900000000.5);
}

TEST_F(StoreTest, ParametersFallBackToTheirDefaultsAndTakeEffectWhenFresh) {
    UserConfig::getInstance()._onlineParams = {{"blank", ""}, {"dismagic", "3,,70"}, {"level_max", "600"}};
    DataSync::onlineComplete(false);
    EXPECT_EQ(DataSync::online_getInt("blank", 7), 7);
    EXPECT_EQ(DataSync::app_parmas("blank", "7"), "");
    EXPECT_EQ(DataSync::online_getInt("level_max", 7, true), 7);
    EXPECT_EQ(VeskData::level_max, 500);

    DataSync::onlineComplete(true);
    EXPECT_EQ(VeskData::level_max, 600);
    EXPECT_EQ(std::ranges::count(Magic::MAGIC_ENABLE, false), 2);
    EXPECT_FALSE(Magic::MAGIC_ENABLE[0] || Magic::MAGIC_ENABLE[3]);
}

}  // namespace
