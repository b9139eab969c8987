#include <algorithm>
#include <cstdint>
#include <optional>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Saturate.h"
#include "Online/Daily/NetTaskExt.h"

namespace {

/// A number kept in some of the decimal digits of one of the hero's `ud` slots.
struct Counter {
    static constexpr std::int64_t kTopDigits = 10'000'000'000;

    int read() const { return static_cast<int>(Player::si()->ud[slot] / unit % range); }
    void write(int value) const { addSaturating(Player::si()->ud[slot], (std::int64_t{value} - read()) * unit); }

    int slot;
    int unit;
    std::int64_t range = kTopDigits;
};

constexpr Counter kMarketResetDay{Ud::kMarketAndDungeonDay, 10000};
constexpr int kMostPurchases = 999;

std::optional<Counter> purchasesOf(int item) {
    switch (item) {
        case ItemId::kSectBadge: return Counter{Ud::kMarketPurchases, 1000000};
        case ItemId::kScarletStone: return Counter{Ud::kMarketPurchases, 1000, 1000};
        case ItemId::kStarStone: return Counter{Ud::kMarketPurchases, 1, 1000};
        default: return std::nullopt;
    }
}

}  // namespace

int NetTaskExt::p_getBMResetDaysInYear() {
    return kMarketResetDay.read();
}

void NetTaskExt::p_setBMResetDaysInYear(int day) {
    kMarketResetDay.write(day);
}

int NetTaskExt::p_getBMSuitBuyCount(int item) {
    const std::optional<Counter> purchases = purchasesOf(item);
    return purchases ? purchases->read() : kMostPurchases + 1;
}

void NetTaskExt::p_setBMSuitBuyCount(int item, int count) {
    if (const std::optional<Counter> purchases = purchasesOf(item)) purchases->write(std::min(count, kMostPurchases));
}
