/*
 * Guards the castle's maps and runs its two locked stairways. In the puzzle room each press
 * appends a digit to one stored number, which is then compared with the beginnings of the code; a
 * wrong number clears it and throws the hero out. In the elders' hall, fights set bits in a second
 * number and the book adds the bit that opens the stairs. Both numbers live in the player's `ud`,
 * and the refresh methods redraw the stairs from them.
 */
#include <cstdint>
#include <string>

#include "Core/Map/Map.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Castle/Tangmen.h"

namespace {

constexpr int kPuzzleCode = 123456;
constexpr int kAllElders = 0xF;
// Lies just above the four elder bits, so opening the stairs leaves the record of the elders
// intact: 15 becomes 31.
constexpr int kRoom6Open = 0x10;

int& puzzleDigits() {
    return Player::si()->ud[Ud::kPuzzleDigits];
}

int& eldersBeaten() {
    return Player::si()->ud[Ud::kEldersBeaten];
}

/// How many marks have been pressed, when all were right; else 0.
int marksInOrder() {
    // Cuts the code from the right: 123456, 12345, 1234 and so on. Stored digits of 123 match the
    // fourth of these and give 3, while 124 matches none and gives 0.
    for (int start = kPuzzleCode; start > 0; start /= 10)
        if (puzzleDigits() == start) return start % 10;
    return 0;
}

void springTrap() {
    // Cleared before the hero is moved, so that his next attempt starts from the first mark.
    puzzleDigits() = 0;
    UI::DrawLikeDead({"“嗖嗖嗖”几声", "一排毒箭向你射了过来", "你慌忙闪到密房之外"}, [](int) {
        // The way back draws the map itself, and what that sets off must not be painted over.
        UI::RepaintMap();
        KTLR::Map::si()->ReturnUpLevelMap();
    });
}

}  // namespace

bool Tangmen::canEnterMap(int mapId) {
    if (mapId == MapId::kTangCastle && DataSync::online_getInt("tangmen_x", 0) == 1) {
        UI::Announce("唐家堡暂时关闭");
        return false;
    }
    if (mapId != MapId::kTangPuzzleRoom) return true;
    Player& hero = *Player::si();
    if (!hero.HasItem(ItemId::kArmouryKey, ItemPlace::kBagOrBox)) {
        UI::Announce("密室上了锁，需要钥匙才可进入");
        return false;
    }
    hero.LoseItem(ItemId::kArmouryKey, 1);
    return true;
}

bool Tangmen::isAnqiFangUnlock() {
    return puzzleDigits() == kPuzzleCode;
}

void Tangmen::refreshAnqifangMapInfo() {
    constexpr int kStairs = 7;
    KTLR::Map& map = *KTLR::Map::si();
    const bool open = isAnqiFangUnlock();
    const int gap = blankElement(open ? 6 : 2);
    if (open) map.setElement(0, gap);
    map.setElement(kStairs - 1, gap);
    map.setSlot(kStairs, open ? ImageId::kStairsDown : gap,
                open ? EventCode::door(MapId::kTangArmoury) : EventCode::kNothing);
    map.setElement(kStairs + 1, gap);
}

void Tangmen::checkAnqiFangIfneed() {
    constexpr int kLeastSkill = 100;
    // The skill is checked at each press, so a hero below 100 springs the trap even on the right
    // mark.
    if (marksInOrder() == 0 || Player::si()->GetSkillLevel(SkillId::kHundredTurnsStep) < kLeastSkill)
        return springTrap();
    if (isAnqiFangUnlock()) refreshAnqifangMapInfo();
    UI::RepaintMap();
}

void Tangmen::stepOnFloorMark(int digit) {
    if (isAnqiFangUnlock()) return;
    int& code = puzzleDigits();
    // The product is taken in 64 bits and then limited to an int, so a large stored number cannot
    // overflow. With 12 stored, mark 3 gives 123.
    code = saturate(std::int64_t{code} * 10 + digit);
    checkAnqiFangIfneed();
}

void Tangmen::loadAnqiFang() {
    // The digits themselves are what marks the room as open, so clearing them here would lock it
    // again.
    if (isAnqiFangUnlock()) return;
    puzzleDigits() = 0;
    refreshAnqifangMapInfo();
}

void Tangmen::drawAnqiFangTitleIfneed(int code, int x, int y) {
    // Floor mark events follow one another, so the distance from the first gives the digit; codes
    // below it yield less than 1 and draw nothing.
    const int mark = code - EventCode::event(MapEvent::kFloorMark1) + 1;
    if (mark >= 1 && !isAnqiFangUnlock() && mark <= marksInOrder())
        Video::DrawText(std::to_string(mark), x, y, 3, Align::kCentre);
}

void Tangmen::BattleEnd(int /*result*/, int npc) {
    // Each elder owns the bit at his distance from the first: the third sets 4, and all four
    // together make 15. Beating one twice changes nothing.
    if (npc >= NpcId::kTangHuaiyi && npc <= NpcId::kTangHuaixin) eldersBeaten() |= 1 << (npc - NpcId::kTangHuaiyi);
}

bool Tangmen::isRoom6Unlock() {
    return (eldersBeaten() & kRoom6Open) != 0;
}

void Tangmen::refreshRoom6MapInfo() {
    constexpr int kStairs = 1;
    const bool open = isRoom6Unlock();
    KTLR::Map::si()->setSlot(kStairs, open ? ImageId::kStairsUp : blankElement(16),
                             open ? EventCode::door(MapId::kTangMastersRoom) : EventCode::kNothing);
}

void Tangmen::tapRoom6Book() {
    if ((eldersBeaten() & kAllElders) != kAllElders) return;
    eldersBeaten() |= kRoom6Open;
    refreshRoom6MapInfo();
    UI::RepaintMap();
}
