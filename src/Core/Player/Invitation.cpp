/*
 * Takes the hero to the tournament in two stages, with the stage reached kept in `lasting_tasks`.
 * `canJoinWulin` values the goods in the bag; stage 1 of `doJoinWulin` clears those goods and
 * hands over the invitation. Stage 2 takes the invitation away and tells of the journey, whose
 * callback moves the map to the island.
 */
#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UI.h"

namespace {

constexpr int kInvited = 1;
constexpr int kArrived = 2;

// Valuation and trade share this test, so what is counted is also what is taken. Worn items stay
// out of both.
bool countsAsGoods(const BagSlot& item) {
    return !item.empty() && item.id != ItemId::kSelfMadeWeapon && !item.equipped() &&
           !Items::item_attribs[item.id].isGemPriced();
}

void sailToIsland() {
    UI::DrawLikeDead({"你整理好行囊后，按照地图上所指引的方向出发. . .",
                      "几天的劳苦奔波后，你来到了一条大江边，江水浪涛汹涌，水流湍急，地图上的路线到这里也就停止了。",
                      "正当你丈二和尚摸不到头脑之时，忽然发现江边泊着一支木船，船上站着一高一矮两位船夫。",
                      ("你刚要上前开口询问，两位船夫对你一抱拳，说到：“看大侠手拿请柬，定是要去参加武林大会，"
                       "我二人乃是大会的待客使，这便载你上岛，请！”"),
                      ("你心中暗喜“真可谓是踏破铁血无觅处，打来全不费功夫 ”，踏步登船。"
                       "两位船夫砍断捆在码头上的绳子，载你向西南方向的一个小岛驶去。")},
                     [](int) {
                         LREventListener::PopEventResponderToId(Vesk::mainLRLisionId);
                         Vesk::sMap->arriveAt(MapId::kHeroIsland);
                     });
}

}  // namespace

bool Player::canJoinWulin() const {
    constexpr int kWorthyGift = 100000;
    std::int64_t worth = 0;
    for (const BagSlot& item : bag())
        if (countsAsGoods(item)) worth += std::int64_t{Items::item_attribs[item.id].price} * item.count;
    return worth > kWorthyGift;
}

void Player::doJoinWulin(int stage) {
    int& entry = lasting_tasks[Lasting::kTournamentEntry];
    if (stage == kInvited) {
        for (BagSlot& item : bag())
            if (countsAsGoods(item)) item = {};
        if (entry != 0) return;
        entry = kInvited;
        GainOneItem(ItemId::kInvitation);
    } else if (stage == kArrived && entry != kArrived) {
        // Recorded before the journey starts, so using an invitation again cannot start a second
        // one.
        entry = kArrived;
        LoseOneItem(ItemId::kInvitation);
        sailToIsland();
    }
}
