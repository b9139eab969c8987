/*
 * Holds the two conversations about cards: one character gives the album in return for a dish he
 * wishes for, the other counts the collection, sorts it and rewards a full set. The wish lives in
 * a temporary value from the first talk until a dish has been accepted. Counting and sorting go
 * through the same summary, so the offer shown and the payment agree as long as the cards don't
 * change in between. The set reward can be taken once, which a saved value records.
 */
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/Items.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Town/Town.h"
#include "Online/Online.h"
#include "Platform/Strings.h"

using namespace town;
using platform::format;

namespace {

bool hasAlbum() {
    return hero().HasItem(ItemId::kCardAlbum, ItemPlace::kBagOrBox);
}

void thankForDish(int taken) {
    constexpr int kAlbumChance = 18;
    UI::RepaintMap();
    // A refusal leaves the wish standing, so the same dish is asked for next time.
    if (taken == 0) return;
    int& dish = temp(TownTemp::kWishedDish);
    if (!chance(kAlbumChance)) {
        dish = 0;
        return UI::Say(DialogId::kDishThanks);
    }
    // An album with no room to go to leaves the dish with the hero, and the wish for it.
    if (!hero().GainOneItem(ItemId::kCardAlbum)) {
        // The dish has already been handed over at this point. It is given back before anything
        // clears the wish, which still holds its id.
        hero().GainOneItem(dish);
        return UI::Say(Player::kBagFull);
    }
    dish = 0;
    UI::Say(DialogId::kDishEarnsAlbum);
}

void showCollection() {
    const CardSummary cards = town::XDJ_card_order(false);
    Online::event("xdj_0", format("num-%d", cards.total()));
    UI::Tell(format(
        "　　　　　水浒英雄卡册\n卡牌总数为：%d张\n金卡数量为：%d张\n银卡数量为：%d张\n整理可获得：%d宝石，%d金钱",
        cards.total(), cards.gold, cards.silver, cards.gems, cards.money));
}

void sortCollection(int key) {
    UI::RepaintMap();
    if (!(key & Key::kConfirm)) return;
    // This call rewrites the saved cards, so it must come after the confirmation, and its result
    // has to be paid out here.
    const CardSummary cards = town::XDJ_card_order(true);
    addSaturating(hero().bs, cards.gems);
    addSaturating(hero().money, cards.money);
    UI::Tell(format("您获得了：\n宝石 %d \n金币 %d", cards.gems, cards.money));
    Online::event("xdj_0", format("bs-%d-%d", cards.gems, cards.money));
}

void offerSorting() {
    const CardSummary cards = town::XDJ_card_order(false);
    Online::event("xdj_1", format("num-%d", cards.total()));
    UI::DialogBxExt(
        format("整理会将您重复的卡牌按品质兑换成宝石或金币，且优先保留最高等级的卡牌。\n整理可获得：%d宝石，%d金钱",
               cards.gems, cards.money),
        BoxKind::kTidy, false, 8, 8, sortCollection, Key::kConfirmOrCancel);
}

void takeSetReward(int key) {
    UI::RepaintMap();
    Online::event("xdj_2", format("fl-%d", key));
    switch (key) {
        case Key::kUp: addSaturating(hero().fp_level, 10000); break;
        case Key::kDown: addSaturating(hero().exp, 3000000); break;
        case Key::kLeft: addSaturating(hero().bs, 3500); break;
        case Key::kRight: hero().addSkillLv(30); break;
        // Cancelling ends here, before the reward is marked as taken, so the choice is offered
        // again.
        default: return;
    }
    saved(Ud::kCardSetRewardTaken) = 1;
}

void offerSetReward() {
    const auto refuse = [](const char* reason, const char* text) {
        Online::event("xdj_2", reason);
        UI::Tell(text);
    };
    Online::event("xdj_2", "in");
    if (saved(Ud::kCardSetRewardTaken) != 0) return refuse("hg", "您已经领过奖品了");
    // One copy of any grade is enough for each card.
    for (int card = 0; card < Qixiazhen::kCardCount; ++card)
        if (Qixiazhen::XDJ_get_cardcount(card, CardGrade::kAny) <= 0) return refuse("nf", "您的卡牌还没有收集全呢");
    UI::DialogBx("恭喜恭喜，选择您想要的奖励吧\n上.10000点内力\n下.3000000点经验\n左.3500宝石\n右.武功提升30级", 8, 8,
                 takeSetReward, Key::kCancel | Key::kArrows);
}

}  // namespace

void Qixiazhen::XDJ_talk_xiaodangjia() {
    constexpr int kCardRemarks = 4;
    // Both ends count, so the ids from kLionsHead to kBeggarsChicken have to be dishes without a
    // gap.
    constexpr int kDishes = ItemId::kBeggarsChicken - ItemId::kLionsHead + 1;
    if (hasAlbum()) return UI::Say(DialogId::kCardsTwoInPack + platform::randomBelow(kCardRemarks));
    int& wish = temp(TownTemp::kWishedDish);
    // Zero stands for no wish. A new one is drawn only then, so talking again does not change the
    // dish.
    if (wish == 0) wish = ItemId::kLionsHead + platform::randomBelow(kDishes);
    UI::Say(format("听说镇上的%s其味无穷，好想尝一尝啊。", Items::item_names.at(wish)), [dish = wish] {
        task::_check_task_npc_item(dish, 1, false, format("你正好带了%s，能给我尝尝吗？", Items::item_names.at(dish)),
                                   thankForDish);
    });
}

void Qixiazhen::XDJ_talk_silang(int /*unused*/) {
    // The default of 1 keeps the service closed when no value is available; a value below 1 opens
    // it.
    if (DataSync::online_getInt("xxdj", 1, true) >= 1) return UI::Say("卡牌服务暂不可用");
    if (!hasAlbum()) return UI::Say("你还没有卡册呢！");
    remark("你收藏的卡牌可真不少，能让我看看你的卡册吗。");
    UI::OfferBeside({{"查询", showCollection}, {"整理", offerSorting}, {"领奖", offerSetReward}});
}
