/*
 * Checks that the words of a drive script name the same rows as the generated ids. Two tests call
 * drive::idIn directly with a table and a word, one for words it takes and one for words it
 * refuses with a Failure. The fixture test runs script lines through the driver instead, and so
 * covers keys where they stand as an argument, a compared value or an index.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Map/MapIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Skill.h"
#include "drive/Keys.h"
#include "support/GameTest.h"

namespace {

using drive::KeyedTable;

TEST(KeysTest, AKeyNamesTheRowOfTheGeneratedIdAndANumberStillNamesItself) {
    struct Case {
        const KeyedTable& table;
        const char* word;
        int id;
    };
    // kCases keeps only the pointer from c_str(), so this string must outlive the table unchanged.
    const std::string lastMap = std::to_string(MapId::kCount - 1);
    const Case kCases[] = {
        {drive::kMaps, "peace_town", MapId::kPeaceTown},
        {drive::kMaps, "tofu_shop", MapId::kTofuShop},
        {drive::kCharacters, "Urchin", NpcId::kUrchin},
        {drive::kCharacters, "Villain", NpcId::kVillain},
        {drive::kItems, "ClothRobe", ItemId::kClothRobe},
        {drive::kSkills, "BasicForce", SkillId::kBasicForce},
        {drive::kMapEvents, "Broom", MapEvent::kBroom},
        {drive::kMaps, lastMap.c_str(), MapId::kCount - 1},
        {drive::kCharacters, "0", 0},
    };
    for (const auto& [table, word, id] : kCases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(drive::idIn(table, word), id);
    }
    for (const KeyedTable* table : {&drive::kMaps, &drive::kCharacters, &drive::kItems, &drive::kSkills}) {
        SCOPED_TRACE(table->kind);
        // A table that has fallen behind its count fails here, even when each key it does have is
        // right.
        EXPECT_EQ(static_cast<int>(table->keys.size()), table->count);
        for (const ContentKey& key : table->keys) EXPECT_EQ(drive::idIn(*table, std::string(key.key)), key.id);
    }
}

TEST(KeysTest, AnUnknownWordSaysWhatKindOfKeyItIsNotAndOffersTheClosest) {
    struct Case {
        const KeyedTable& table;
        std::string word;
        std::string message;
    };
    // The count is the first number past the end: with 10 skills, "10" would be refused as not
    // from 0 to 9.
    const std::string skills = std::to_string(Skill::ct_skill);
    const std::string lastMap = std::to_string(MapId::kCount - 1);
    const Case kCases[] = {
        {drive::kMaps, "PeaceTown", "PeaceTown is not a known map key; the closest is peace_town"},
        {drive::kCharacters, "Urchn", "Urchn is not a known character key; the closest is Urchin"},
        {drive::kItems, "clothrobe", "clothrobe is not a known item key; the closest is ClothRobe"},
        {drive::kSkills, skills, skills + " is not from 0 to " + std::to_string(Skill::ct_skill - 1)},
        {drive::kMaps, "-1", "-1 is not from 0 to " + lastMap},
    };
    for (const auto& [table, word, message] : kCases) {
        try {
            drive::idIn(table, word);
            // Reached only when idIn returned; the loop still goes on to the other cases.
            ADD_FAILURE() << word << " was taken";
        } catch (const drive::Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), message);
        }
    }
}

class KeyedFieldTest : public HeroTest {};

TEST_F(KeyedFieldTest, ChecksAndIndicesNameRowsByKey) {
    // Asking for the map by key and then by number also pins tofu_shop to id 2.
    run("goto tofu_shop\nis map tofu_shop\nis map 2\ngive Bun 2\nis item[Bun] 2\nwear ClothRobe\nis equips[2] "
        "ClothRobe");
    EXPECT_THROW(driver.run("is map peace_town"), drive::Failure);
    // The beginning of a key does not stand for the key.
    EXPECT_THROW(driver.run("is map tofu"), drive::Failure);
    run("is equips[6] None\nis equips[2] > 0");
}

}  // namespace
