/*
 * Keeps several small numbers in the decimal digits of shared `ud` slots of the hero and gives the
 * daily activities a getter and a setter for each. A Counter constant fixes which slot, which
 * digits and how many; purchasesOf and lastRunOf pick one by item or challenge. Several counters
 * share a slot, so their digit ranges must not overlap.
 */
#include <algorithm>
#include <cstdint>
#include <optional>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Saturate.h"
#include "Online/Daily/Counter.h"
#include "Online/Daily/NetTaskExt.h"

using daily::Counter;

// Drops the digits below `unit`, then those above `range`. A sign-in slot of 305427 holds 7 times,
// week 42 and day 305: 305427 / 10 % 100 is 42.
int Counter::read() const {
    return static_cast<int>(Player::si()->ud[slot] / unit % range);
}

// Adds the scaled difference between the new and the old value, so the other digits stay put:
// going from week 42 to 43 adds 10. The value must be non-negative and below `range`, or it
// carries into the neighbouring digits.
void Counter::write(int value) const {
    addSaturating(Player::si()->ud[slot], (std::int64_t{value} - read()) * unit);
}

namespace {

constexpr Counter kSignTimes{Ud::kSignIn, 1, 10};
constexpr Counter kSignWeek{Ud::kSignIn, 10, 100};
constexpr Counter kSignDay{Ud::kSignIn, 1000};
constexpr Counter kTransferDay{Ud::kTransferDay, 1, 10000};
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

std::optional<Counter> lastRunOf(int type) {
    switch (type) {
        case MTTDType::kDesert: return Counter{Ud::kDungeonDays, 10000};
        case MTTDType::kStarMine: return Counter{Ud::kDungeonDays, 1, 10000};
        case MTTDType::kBlackRuins: return Counter{Ud::kMarketAndDungeonDay, 1, 10000};
        case MTTDType::kDuel: return Counter{Ud::kPortAndDuelDay, 1, 10000};
        default: return std::nullopt;
    }
}

}  // namespace

int NetTaskExt::p_getSignTimesInWeek() {
    return kSignTimes.read();
}

void NetTaskExt::p_setSignTimesInWeek(int times) {
    kSignTimes.write(times);
}

int NetTaskExt::p_getSignWeeksInYear() {
    return kSignWeek.read();
}

void NetTaskExt::p_setSignWeeksInYear(int week) {
    kSignWeek.write(week);
}

int NetTaskExt::p_getSignDaysInYear() {
    return kSignDay.read();
}

void NetTaskExt::p_setSignDaysInYear(int day) {
    kSignDay.write(day);
}

int NetTaskExt::p_getBLESyncDaysForm2017() {
    return kTransferDay.read();
}

void NetTaskExt::p_setBLESyncDaysForm2017(int day) {
    kTransferDay.write(day);
}

int NetTaskExt::p_getLastMTTDDays(int type) {
    const std::optional<Counter> lastRun = lastRunOf(type);
    return lastRun ? lastRun->read() : p_getFactDaysForm2017();
}

void NetTaskExt::p_setLastMTTDDays(int type, int day) {
    if (const std::optional<Counter> lastRun = lastRunOf(type)) lastRun->write(day);
}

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
    // The cap keeps a count within its three digits; 1000 star stones would otherwise carry into
    // the scarlet stones' digits.
    if (const std::optional<Counter> purchases = purchasesOf(item)) purchases->write(std::min(count, kMostPurchases));
}
