#pragma once

#include <string>

/// Goods of the black market. In a goods list, these stand where an item id would.
namespace MarketGoods {
constexpr int kFirst = 2560;
constexpr int kBackgroundTime = 2560;
constexpr int kSmallPotential = 2561;
constexpr int kLargePotential = 2562;
constexpr int kSmallExperience = 2563;
constexpr int kLargeExperience = 2564;
constexpr int kMoney = 2565;
constexpr int kSectBadge = 2566;
constexpr int kEnrichStone = 2567;
constexpr int kChanceStone = 2568;
constexpr int kCount = 9;
}  // namespace MarketGoods

/// The two three-row lists. They only draw.
namespace UI {

/// One row of such a list: a round mark and a text.
void DrawListRow(const std::string& text, int x, int y, int width, bool chosen);

/// The skills in `VeskTemp::temp_array_xi_2` from entry `first`, with a mark in row `cursor`.
void DrawSkillList(int x, int y, int count, int first, int cursor, bool withLevels);

/// The goods in `VeskTemp::temp_array_ta_2`, with the price and preview of the one in row `cursor`.
/// In `sellMode` they are the hero's; a `width` of 0 is the usual one; `gemGoods` shows his gems.
void DrawItemList(int x, int y, int count, int first, int cursor, bool sellMode, int width, bool gemGoods);

/// An empty panel over the hero's lane, for the price, the preview and a shop's messages.
void DrawPricePanel();

/// What a shop pays for one piece of an item.
int SalePrice(int item);

}  // namespace UI
