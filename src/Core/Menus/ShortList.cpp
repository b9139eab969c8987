/*
 * Draws the lists of skills and goods, up to three rows at a time, out of the scratch arrays in
 * `VeskTemp`. A caller fills the array first, then passes how many entries there are to show, the
 * first one and the row of the cursor; no state is kept here between calls and no key is read.
 * While the goods list draws the row under the cursor, it also writes the price line below the
 * frame and the preview in the corner, so one call brings all three up to date.
 */
#include "Core/Menus/ShortList.h"

#include <algorithm>
#include <cstdint>

#include "Core/Map/Map.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Res/Skill.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

constexpr int kRows = 3;
constexpr int kLine = Video::SMALL_LINE_H;
/// A goods code that takes no row.
constexpr int kHiddenGoods = MarketGoods::kFirst - 1;

// In the order of the codes from `kFirst` on: code 2565 is offer 5, the sixth name. A new offer
// needs its name at the matching place and a larger `kCount`.
constexpr const char* kMarketNames[MarketGoods::kCount] = {
    "最大后台时间+5分钟", "%d点潜能", "%d点潜能", "%d点经验", "%d点经验", "%d金钱", "门派耀徽", "赤炼石", "星耀石"};

bool isMarketGoods(int code) {
    return code >= MarketGoods::kFirst && code < MarketGoods::kFirst + MarketGoods::kCount;
}

std::string goodsName(int code) {
    if (!isMarketGoods(code)) return Items::isValid(code) ? Items::item_names[code] : "";
    const int offer = code - MarketGoods::kFirst;
    // The amount comes from the entry at the offer's own number, not from the row being drawn:
    // code 2561 is offer 1 and reads entry 1. The scratch array must therefore list the offers in
    // the order of their codes.
    return platform::format(kMarketNames[offer], VeskTemp::temp_array_ta_2[offer].value);
}

// Puts the hero's balance beside the price, both in the currency that the goods are paid in. A
// code that is neither an offer nor a valid item shows a price of 0 and his money.
std::string priceLine(int code, bool sellMode, bool gemGoods) {
    int price = 0;
    bool inGems = false;
    if (isMarketGoods(code)) {
        price = Items::item_bmarket_cost[code - MarketGoods::kFirst];
        // Background time costs money even where the other offers cost gems.
        inGems = gemGoods && code != MarketGoods::kBackgroundTime;
    } else if (Items::isValid(code)) {
        price = sellMode ? UI::SalePrice(code) : Items::item_attribs[code].price;
        inGems = Items::item_attribs[code].isGemPriced();
    }
    const Player& hero = *Player::si();
    return platform::format("%s:%d 价格:%d", inGems ? "宝石" : "金钱", inGems ? hero.bs : hero.money, price);
}

/// The lower right corner shows how a costume looks.
void drawPreview(int code) {
    constexpr int kSide = 14;
    constexpr int kX = Video::kWidth - kSide - 2;
    constexpr int kY = Video::kHeight - kSide - 2;
    // A little wider than the frame, whose line reaches outside it.
    Video::VideoClearRect(kX - 0.5F, kY - 0.5F, kSide + 1, kSide + 1);
    // The corner is cleared by now, so moving from a costume to something else takes the old
    // picture away.
    if (!Items::isValid(code) || !Items::item_attribs[code].isSkin()) return;
    const int skin = Player::kFirstSkinImage + Items::item_attribs[code].skinImage();
    const float scale = 0.625F * Player::spriteScale(skin);
    Video::VideoDrawRectangle(kX, kY, kSide, kSide);
    Video::VideoDrawImage(Res::loadimage(Player::GetMeImgOff(skin) + 1), kX + 2, kY + 2, scale, scale);
}

}  // namespace

void UI::DrawListRow(const std::string& text, int x, int y, int width, bool chosen) {
    const float markX = x + kLine / 2 + 0.5F;
    const float markY = y + kLine / 2 + 1.5F;
    Video::VideoDrawArc(markX, markY, UI::CURSOR_CIRCLE_R);
    if (chosen) Video::VideoFillArc(markX, markY, UI::CURSOR_CIRCLE_R - 1.5F);
    Video::DrawFittedText(text, x + kLine, y + 1, 10, width - kLine - 1);
}

void UI::DrawSkillList(int x, int y, int count, int first, int cursor, bool withLevels) {
    if (count < 1) return;
    const int rows = std::min(count, kRows);
    const int width = withLevels ? 8 * kLine + 6 : 6 * kLine;
    DrawFrame(x, y, width, rows * kLine + 2);
    for (int row = 0; row < rows; ++row) {
        const ScratchEntry& skill = VeskTemp::temp_array_xi_2.at(first + row);
        // A disabled skill leaves its row blank and the rows below keep their places, unlike in
        // the goods list, which closes up.
        if (!Skill::checkSkillEnable(skill.id)) continue;
        const std::string level = withLevels ? platform::format("×%d", skill.value) : "";
        DrawListRow(Skill::skill_name[skill.id] + level, x, y + row * kLine, width, row == cursor);
    }
}

void UI::DrawItemList(int x, int y, int count, int first, int cursor, bool sellMode, int width, bool gemGoods) {
    if (count < 1) return;
    const int rows = std::min(count, kRows);
    // Selling needs the wider frame, because each name is followed by the number of pieces.
    if (width < 1) width = sellMode ? 7 * kLine + 8 : 5 * kLine + 4;
    DrawFrame(x, y, width, rows * kLine + 2);
    // `row` counts entries and `rowY` only moves on after a drawn one. If entry 0 is hidden, entry
    // 1 takes the top line, yet `cursor` still has to be 1 to mark it.
    for (int row = 0, rowY = y; row < rows; ++row) {
        const ScratchEntry& entry = VeskTemp::temp_array_ta_2.at(first + row);
        // The item code is the remainder; what an id holds above the factor plays no part in
        // drawing.
        const int code = entry.id % Player::kSaleSlotFactor;
        if (code == kHiddenGoods) continue;
        DrawListRow(goodsName(code) + (sellMode ? platform::format("×%d", entry.value) : ""), x, rowY, width,
                    row == cursor);
        rowY += kLine;
        if (row != cursor) continue;

        // Measured from three rows even when fewer are shown, so the price stays in one place. The
        // strip is cleared up to the right edge because the last text may have been longer.
        const int priceY = y + kRows * kLine + 4;
        Video::VideoClearRect(x, priceY, Video::kWidth - x - 1, kLine - 0.5F);
        Video::DrawFittedText(priceLine(code, sellMode, gemGoods), x, priceY, 10, Video::kWidth - x - 1);
        drawPreview(code);
    }
}

void UI::DrawPricePanel() {
    DrawFrame(0, KTLR::Map::baseY, Video::kWidth, Video::kHeight - KTLR::Map::baseY);
}

int UI::SalePrice(int item) {
    constexpr int kUsualTenths = 7;
    const ITEMATTRIB& row = Items::item_attribs.at(item);
    // Hidden weapons have a rate that can be set online, everything else sells at seven tenths. A
    // price of 155 gives 1085 / 10 = 108, the fraction being dropped; at a rate of 2 it would give
    // 31.
    const int tenths =
        row.subtype == WeaponType::kHidden ? DataSync::online_getInt("anqi_sell_zhekou", 2) : kUsualTenths;
    // Multiplied in 64 bits, since 500,000,000 times 7 no longer fits an `int`; `saturate` then
    // brings the result back into range.
    return saturate(std::int64_t{row.price} * tenths / 10);
}
