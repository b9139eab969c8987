// Draws a duel: names, figures, buffs, pools and the row of commands.
#include <algorithm>
#include <cstdlib>

#include "Core/Combat/Battle.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/Vesk.h"
#include "Platform/Strings.h"

using platform::format;

// Indexed by menu_id and in the same order as the squares of drawCommands, so moving a title here
// changes which command it names.
const std::array<std::string, uibattle::kCommands> uibattle::menu_title{"普通攻击", "绝招攻击", "使用内力",
                                                                        "使用物品", "调整招式", "逃跑"};

namespace {

/// Where the parts of one side stand.
struct Column {
    float name, figure, buffs, bars, number;
};
constexpr Column kColumns[] = {{6, 8, 2, 10, 31}, {86, 89, 88, 88, 112}};
constexpr int kSides[] = {Battle::kHero, Battle::kOpponent};
// A value of struckSide that marks both figures as struck. It is no index into kColumns;
// floatDamage sends it to the opponent's column.
constexpr int kBothSides = 2;

constexpr float kPoolsTop = 34;
constexpr float kPoolPitch = 6.5F;
constexpr int kBarLength = 35;

enum Picture : int { kHpIcon = 2000, kForceIcon, kManaIcon, kStruckFigure };

/// By kind. A plus marks what is good for its holder.
constexpr std::string_view kBuffLabels[kBuffKinds] = {"+命", "+攻", "+敏", "+闪", "-呆", "-命", "+防", "-伤", "+吸",
                                                      "+限", "+暴", "+逃", "+额", "+臂", "-闪", "+伤", "-眩", "+藏",
                                                      "-攻", "-防", "+破", "-破", "+挡", "-挡", "+血", "+内", "+法",
                                                      "-臂", "-敏", "-偏", "+射", "-毒", "-毒", "-倍", "-内"};

// Numbers under 100,000, negative ones included, are written in full. Larger ones are cut, not
// rounded, to tenths: 123,456 gives 1234 tenths and reads "123.4K", while 2,000,000 reads "2M"
// because %g drops the empty decimal.
std::string formatBigNumber(int number) {
    const auto inUnits = [number](int unit, const char* letter) {
        // Dividing the unit first avoids number * 10, which would overflow an int for billions.
        const int tenths = number / (unit / 10);
        return format("%g%s", tenths / 10.0, letter);
    };
    if (number >= 1'000'000'000) return inUnits(1'000'000'000, "B");
    if (number >= 1'000'000) return inUnits(1'000'000, "M");
    return number >= 100'000 ? inUnits(1000, "K") : std::to_string(number);
}

// Null when the log is empty or playback has run past its last unit.
const _StepUnit* unitBeingPlayed(const Battle& battle) {
    return battle.playback.unit < std::ssize(battle.stepLog) ? &battle.stepLog[battle.playback.unit] : nullptr;
}

/// The bars wait for the line that tells of the hit.
_StepUnit::Health shownHealth(const Battle& battle, int side) {
    const _StepUnit* unit = unitBeingPlayed(battle);
    if (!unit) return {battle.getHp(side), battle.getHp(side, Bat::kHpLimit)};
    const bool beforeHit = battle.playback.unit >= 1 && battle.playback.line < unit->hitLine;
    return battle.stepLog[battle.playback.unit - (beforeHit ? 1 : 0)].health[side];
}

void drawFigure(const Battle& battle, int side, bool struck) {
    const bool isHero = side == Battle::kHero;
    const int standing = isHero ? Player::si()->meImgOff() + Posture::kWalkingRight : battle.opponentImage;
    const float scale = isHero && !struck ? KTLR::Map::si()->spriteScale : 1;
    Video::VideoDrawImage(Res::loadimage(struck ? kStruckFigure : standing), kColumns[side].figure, 14, scale, scale);
}

void floatDamage(int damage, int struckSide, bool critical) {
    const float x = kColumns[struckSide == Battle::kHero ? Battle::kHero : Battle::kOpponent].number;
    // A loss of 120 reads "-120", and a negative damage of the same size "+120". The fade lasts at
    // least 0.2, however short BatSepTime is.
    Video::ot_VideoTipAnimateFadeOut(
        format("%s %s%d", critical ? "暴击" : "", damage > 0 ? "-" : "+", std::abs(damage)), 6, x, kPoolsTop - 8, x,
        kPoolsTop - 20, Video::TipColor::kBlack, std::max(Vesk::BatSepTime, 0.2F));
}

void drawBuffs(const Fighter& fighter, float x) {
    for (const BuffUnit& buff : fighter.buffs) {
        if (buff.running()) uibattle::DrawBuff(buff, x, kPoolsTop - 3.5F, 4.8F);
        // The step is taken for ended buffs too, so the labels behind one keep their places until
        // it is removed from the list.
        x += 5.6F;
    }
}

void drawIcon(Picture icon, float row) {
    Video::VideoDrawImage(Res::loadimage(icon), 2, row + 1.5F);
}

// These pools have no separate limit, so the maximum serves as both limit and scale.
void drawInnerPool(const Battle& battle, int side, BatDataType pool, BatDataType maximum, float row) {
    const int full = battle.getFPMP(side, maximum);
    uibattle::DrawHPRect(battle.getFPMP(side, pool), full, full, kColumns[side].bars, row + 2, true);
}

/// Answers the y below the last row.
float drawPools(const Battle& battle) {
    drawIcon(kHpIcon, kPoolsTop);
    drawIcon(kForceIcon, kPoolsTop + kPoolPitch);
    for (const int side : kSides) {
        const auto [hp, limit] = shownHealth(battle, side);
        // Wounds can bring the limit below kHpMax; scaling the bar to kHpMax keeps that gap
        // visible.
        uibattle::DrawHPRect(hp, limit, battle.getHp(side, Bat::kHpMax), kColumns[side].bars, kPoolsTop + 2, true);
        drawInnerPool(battle, side, Bat::kFp, Bat::kFpMax, kPoolsTop + kPoolPitch);
    }

    const float row = kPoolsTop + 2 * kPoolPitch;
    const Fighter& foe = battle.fighters[Battle::kOpponent];
    const bool foeCasts = foe[Bat::kSpellSkill] != Bat::kNoSkill && foe[Bat::kSect] == SectId::kMaoshan;
    // One caster is enough for the mana row, and the hero's bar is then drawn even if he has no
    // spell skill. The answer is 34 + 13 = 47 without the row and 54 with it.
    if (!foeCasts && battle.fighters[Battle::kHero][Bat::kSpellSkill] == Bat::kNoSkill) return row;
    drawIcon(kManaIcon, row);
    drawInnerPool(battle, Battle::kHero, Bat::kMp, Bat::kMpMax, row);
    if (foeCasts) drawInnerPool(battle, Battle::kOpponent, Bat::kMp, Bat::kMpMax, row);
    return row + 7;
}

void drawCommands(float y, const std::string& caption) {
    for (int command = 0; command < uibattle::kCommands; ++command) {
        const auto x = static_cast<float>(57 + 8 * command);
        Video::VideoDrawRectangle(x, y, 6, 6);
        if (command == uibattle::menu_id) Video::VideoFillRectangle(x, y, 6, 6);
    }
    Video::DrawText(caption, 56, y + 6, 10);
}

}  // namespace

// A negative struckSide draws the duel with no blow shown. Without a battle the screen is left as
// it was.
void uibattle::DrawMain(int struckSide, bool critical) {
    if (!Battle::sBattle) return;
    const Battle& battle = *Battle::sBattle;
    Video::VideoClear();
    for (const int side : kSides) {
        Video::DrawText(battle.fighters[side].name, kColumns[side].name, 0, 8);
        drawFigure(battle, side, struckSide == side || struckSide == kBothSides);
        drawBuffs(battle.fighters[side], kColumns[side].buffs);
    }
    if (const _StepUnit* unit = unitBeingPlayed(battle); unit && struckSide >= 0) {
        floatDamage(unit->damage, struckSide, critical);
    }
    // The command row hangs below the pools, at 50 or, with the mana row, at 57.
    drawCommands(drawPools(battle) + 3, menu_title[menu_id]);
}

void uibattle::DrawHPRect(int value, int limit, int maximum, float x, float y, bool numbers) {
    // A pool with no maximum gets neither bar nor numbers, which also keeps the division below
    // from dividing by zero.
    if (maximum < 1) return;
    // With a maximum of 100, a value of 60 fills 21 of the 35 units and a limit of 80 draws a line
    // of 28. Amounts outside the range stop at the ends of the bar.
    const auto length = [maximum](int amount) {
        const float share = static_cast<float>(amount) / static_cast<float>(maximum);
        return static_cast<float>(std::clamp(saturate(share * kBarLength), 0, kBarLength));
    };
    if (length(value) > 0) Video::VideoFillRectangle(x, y + 0.5F, length(value), 2.5F);
    if (length(limit) > 0) Video::VideoDrawLine(x, y + 4, x + length(limit), y + 4);
    if (!numbers) return;
    const float left = x + kBarLength + 1;
    Video::DrawFittedText(formatBigNumber(value) + "/" + formatBigNumber(limit), left, y - 0.5F, 5,
                          Video::kWidth - left);
}

void uibattle::DrawBuff(const BuffUnit& buff, float x, float y, float size) {
    // The labels must follow the order of BfType. The sign is a single byte, so substr(1) leaves
    // the multi-byte character whole.
    const std::string_view label = kBuffLabels[static_cast<int>(buff.kind)];
    const bool good = label.starts_with('+');
    if (good) {
        Video::VideoDrawRectangle(x, y, 1.1F * size, size, 0.2F * size, 1 / Video::SCALE);
    } else {
        Video::VideoFillRectangle(x, y, 1.1F * size, size, 0.2F * size);
    }
    Video::VideoDrawStringSingleLine(std::string(label.substr(1)), x + 0.12F * size, y + 0.05F * size,
                                     good ? Ink::kForeground : Ink::kBackground, 0.8F * size, Align::kLeft);
}

// Redraws just the command squares, at a fixed height, with the text in place of the selected
// title.
void uibattle::DrawTip(const std::string& text) {
    if (Battle::sBattle) drawCommands(Video::SMALL_LINE_H + 45, text);
}
