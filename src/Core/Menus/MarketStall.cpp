/*
 * Prices and sells the black market's goods. The constructor fills one row per good in the shared
 * scratch and price tables, and `buy` reads the same rows back, so nothing else may refill them in
 * between. Background time is paid for in money, everything else in gems (`bs`). After a sale of
 * background time or a set material its price is worked out anew.
 */
#include "Core/Menus/MarketStall.h"

#include <cmath>

#include "Core/Menus/MenuPoints.h"
#include "Core/Menus/ShortList.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/VeskTemp.h"
#include "Platform/Strings.h"

using namespace MarketGoods;

namespace {

constexpr int kMinutesSold = 5;
constexpr int kSecondsSold = kMinutesSold * 60;

// Goods are numbered from `kFirst`, so the difference serves as both the row and the price index.
int& priceOf(int goods) {
    return Items::item_bmarket_cost.at(goods - kFirst);
}

void offer(int goods, int amount, int price) {
    VeskTemp::temp_array_ta_2[goods - kFirst] = {goods, amount};
    priceOf(goods) = price;
}

/// Offers points for one gem and for ten; the parameter says how many of 10000 make a point.
void offerPoints(int small, int large, const char* parameter, int usualDivisor) {
    // A tuned value below 1 falls back to the usual one, which also rules out a division by zero.
    // With 20, one gem buys 10000 / 20 = 500 points and ten buy 5000.
    const int tuned = DataSync::online_getInt(parameter, usualDivisor);
    const auto divisor = static_cast<float>(tuned >= 1 ? tuned : usualDivisor);
    offer(small, static_cast<int>(10000 / divisor), 1);
    offer(large, static_cast<int>(100000 / divisor), 10);
}

int backgroundTimePrice(const Player& hero) {
    // Counts whole blocks of 300 seconds. One block gives a price of 85000, two give 85000 ×
    // 2^1.3, about 209000, and less than one gives 0.
    const int bought = hero.bgmt / kSecondsSold;
    return saturate(85000 * std::pow(bought, double{1.3F}));
}

// Holds as long as the set materials' item ids follow one another in the same order as their
// goods.
int itemOf(int suitGoods) {
    return ItemId::kSectBadge + suitGoods - kSectBadge;
}

}  // namespace

MarketStall::MarketStall(Player& hero)
    : m_hero(hero),
      m_suitPrices(DataSync::online_getInt("suitprice", 20020020, true)),
      m_growthPerCent(DataSync::online_getInt("bm_lmtbl", 145)) {
    constexpr int kGemsForMoney = 50;
    // Comes before the goods are priced, since the set materials' prices depend on the day's
    // purchases. Asking also marks the new day as dealt with.
    if (menus::marketDayTurned()) hero.ud[Ud::kMarketPurchases] = 0;
    offer(kBackgroundTime, kMinutesSold, backgroundTimePrice(hero));
    offerPoints(kSmallPotential, kLargePotential, "pradio", 20);
    offerPoints(kSmallExperience, kLargeExperience, "eradio", 10);
    // Widened before multiplying, so that a large tuned rate cannot overflow; the usual 15000
    // gives 750000 money.
    offer(kMoney, saturate(std::int64_t{DataSync::online_getInt("bs2m", 15000)} * kGemsForMoney), kGemsForMoney);
    for (const int goods : {kSectBadge, kEnrichStone, kChanceStone}) offer(goods, 1, suitPrice(itemOf(goods)));
}

int MarketStall::suitPrice(int item) const {
    // Splits the packed number: 20020020 gives 20 tenths, or 2 gems, for each material. With a
    // growth of 145, two purchases today make that 1.45² × 2, about 4.2, before it becomes a whole
    // number.
    const int tenths = item == ItemId::kSectBadge      ? m_suitPrices / 1000000
                       : item == ItemId::kScarletStone ? m_suitPrices / 1000 % 1000
                                                       : m_suitPrices % 1000;
    const double growth = static_cast<float>(m_growthPerCent) / 100;
    return saturate(std::pow(growth, menus::suitPurchases(item)) * (static_cast<float>(tenths) * 0.1F));
}

MarketStall::Outcome MarketStall::buy(int row) {
    const auto [goods, amount] = VeskTemp::temp_array_ta_2.at(row);
    if (goods == kBackgroundTime) return buyBackgroundTime();
    if (m_hero.bs < priceOf(goods)) return {false, "宝石不够，攒够了再来吧"};
    // Relies on the set materials being numbered after all the other goods.
    if (goods >= kSectBadge) return buySuitItem(goods);

    addSaturating(m_hero.bs, -priceOf(goods));
    const bool potential = goods == kSmallPotential || goods == kLargePotential;
    addSaturating(goods == kMoney ? m_hero.money : potential ? m_hero.potential : m_hero.exp, amount);
    return {true, platform::format(goods == kMoney ? "金钱增加%d"
                                   : potential     ? "潜能增加%d点"
                                                   : "经验增加%d点",
                                   amount)};
}

MarketStall::Outcome MarketStall::buyBackgroundTime() {
    int& price = priceOf(kBackgroundTime);
    if (m_hero.money < price) return {false, "金钱不够，赚取或购买更多金钱"};
    m_hero.money -= price;
    addSaturating(m_hero.bgmt, kSecondsSold);
    // `price` refers to the table entry, so the next purchase already meets the new figure.
    price = backgroundTimePrice(m_hero);
    return {true, platform::format("最大后台时间当前为%d分钟", m_hero.bgmt / 60)};
}

MarketStall::Outcome MarketStall::buySuitItem(int goods) {
    const int item = itemOf(goods);
    // While nobody keeps count this is 1000, which is over the usual limit of 15 and so refuses
    // the sale.
    const int boughtToday = menus::suitPurchases(item);
    if (boughtToday >= DataSync::online_getInt("bmsuitct", 15)) return {false, "到达每日购买上限"};
    // The item is placed before any gems are taken, so a full bag costs nothing.
    if (!m_hero.GainOneItem(item)) return {false, "背包已满"};
    addSaturating(m_hero.bs, -std::int64_t{priceOf(goods)});
    // Noted before the new price is worked out, because `suitPrice` reads the count back.
    menus::recordSuitPurchases(item, boughtToday + 1);
    priceOf(goods) = suitPrice(item);
    return {true, Items::item_names[item] + " +1"};
}
