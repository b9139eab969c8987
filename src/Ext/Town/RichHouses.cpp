/*
 * Carries the talks at four rich houses, where a butler must be satisfied before the master can be
 * visited. `knockAtHouse` asks `YW_gj_ms_state` whether the hero is admitted, and that answer
 * comes from a different saved value for each house. The butlers' talks move these values to the
 * admitted state, and the masters' talks take them further through a rescue, a purchase or an
 * oath. The same slots therefore serve as both door key and quest progress.
 */
#include "Core/Combat/Battle.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Vesk.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;
using platform::format;

namespace {

constexpr const char* yw_gj_a_ask = "我们家老爷正在招收护院的武师，你也要来试试？";
constexpr const char* yw_gj_a_answer_y = "好吧，我找个个头大的跟你比划比划。";
// Used both when the hero declines the trial and when he fails to win it.
constexpr const char* yw_gj_a_answer_n = "我一打眼儿，就知道你不行。";
constexpr const char* yw_gj_a_battle_win = "大侠可真是深藏不露，快快有请。";

/// What `Ud::kPurchaseRequest` and `Ud::kSwornSibling` hold once the butler has been satisfied.
constexpr int kAdmitted = 1;
/// `Ud::kSwornSibling` is this plus a sect once the oath is sworn.
constexpr int kSworn = 10;

// `measure` is the Chinese counting word put before the item's name, and `money` pays for the
// whole delivery of thirty.
struct Purchase {
    int item;
    const char* measure;
    int money;
};
// The position in this table is stored in saved games, so reordering it would change what a master
// has already asked for.
constexpr std::array<Purchase, 3> kPurchases{
    {{ItemId::kLeopardSkin, "件", 180000}, {ItemId::kCarp, "条", 24000}, {ItemId::kFirewood, "捆", 24000}}};
// `Ud::kPurchaseRequest` is 0 before admission, 1 once admitted, and from here on 2 plus an index:
// 2 for skins, 3 for carp, 4 for firewood.
constexpr int kFirstPurchase = 2;

// Leaves the battle before any talk. Anything below `Wulin::kWon` counts as a failure and changes
// nothing, so the hero may ask for another trial.
void afterTrial(int result, const Continuation& leaveBattle) {
    if (leaveBattle) leaveBattle(0);
    if (result < Wulin::kWon) return UI::Tell(yw_gj_a_answer_n);
    town::YW_set_gj_ms_state(House::kWang, true);
    UI::Tell(yw_gj_a_battle_win);
}

void startTrial() {
    constexpr int kStrongmansLevel = 90;
    // The opponent is generated first, with `afterTrial` to receive the result; the callback below
    // reads `Wulin::wl_npc_id` only when it runs.
    Wulin::GenLurenNpcToBattle(kStrongmansLevel, "阿力", ImageId::kStrongman, Wulin::kAnySect, afterTrial);
    narrateSlowly({yw_gj_a_answer_y}, [] { Battle::start(Wulin::wl_npc_id, ImageId::kStrongman); });
}

/// Pays for the goods and answers what was paid.
std::string payFor(const Purchase& purchase) {
    constexpr int kGemsForSkins = 5;
    // Skins earn gems in place of their 180000 money when the online setting is 0; its default of
    // 1 keeps to money.
    if (purchase.item == ItemId::kLeopardSkin && DataSync::online_getInt("xywc", 1) == 0) {
        addSaturating(hero().bs, kGemsForSkins);
        return format("%d宝石", kGemsForSkins);
    }
    addSaturating(hero().money, purchase.money);
    return format("%d金钱", purchase.money);
}

/// The sworn brother knows the arts of some sect other than the hero's.
void swearOath() {
    const int sect = SectId::kBagua + platform::randomBelow(SectId::kTang);
    // Steps to the next sect if the draw hits the hero's own: with both at 3, the slot gets 10 + 3
    // + 1 = 14, and otherwise 13.
    saved(Ud::kSwornSibling) = kSworn + sect + (sect == hero().class_id ? 1 : 0);
    if (DataSync::online_getInt("autosv_jb", 1) != 0) Vesk::WriteSave();
}

}  // namespace

// `house` is an offset from the first steward and also the number that `YW_gj_ms_state` takes, so
// both must keep the same order.
bool town::knockAtHouse(int house) {
    if (town::YW_gj_ms_state(house)) return true;
    UI::Say(NPC::NPC_names.at(NpcId::kWangSteward + house) + "对你喊道：“你是干嘛的，别在府门前瞎晃悠！”");
    return false;
}

bool town::YW_gj_ms_state(int house) {
    switch (house) {
        case House::kZhang: return saved(Ud::kStrongholdProgress) > 0 || saved(Ud::kRescueState) == Rescue::kFreed;
        case House::kLi: return saved(Ud::kPurchaseRequest) > 0;
        case House::kZhao: return saved(Ud::kSwornSibling) > 0;
        // The shift binds tighter than `&`: this picks out bit `house`. Houses with a case of
        // their own above do not consult these bits.
        default: return (saved(Ud::kButlerSteps) >> house & 1) != 0;
    }
}

void town::YW_set_gj_ms_state(int house, bool on) {
    setBits(saved(Ud::kButlerSteps), 1 << house, on);
}

void Qixiazhen::YW_gj_a_talk() {
    if (YW_gj_ms_state(House::kWang)) return task::CommonDialog();
    UI::Ask(yw_gj_a_ask, startTrial, [] { UI::Tell(yw_gj_a_answer_n); });
}

void Qixiazhen::YW_gj_b_talk() {
    // The invitation needs a campaign under way and a rescue that has not yet been asked for.
    if (saved(Ud::kRescueState) != Rescue::kNotAsked || !(saved(Ud::kStrongholdProgress) & Campaign::kRunning))
        return task::CommonDialog();
    YW_set_gj_ms_state(House::kZhang, true);
    UI::Say(DialogId::kRescueButlerInvites);
}

void Qixiazhen::YW_b_talk(int /*unused*/) {
    // A reference into the saved data, so the assignments below are the progress itself. The step
    // to `kFreed` happens in `HFZ_zhanglinger_talk`; moving on to `kThanked` here keeps the fame
    // from being paid twice.
    int& rescue = saved(Ud::kRescueState);
    if (rescue == Rescue::kNotAsked) {
        rescue = Rescue::kAsked;
        return UI::Say(DialogId::kRescueRequest);
    }
    if (rescue != Rescue::kFreed) return YW_b_wife_talk();
    const int fame = DataSync::online_getInt("save_nver", 50);
    addFame(fame);
    rescue = Rescue::kThanked;
    thank("多谢大侠救命之恩，一点心意请您收下。", format("%d声望", fame));
}

void Qixiazhen::YW_b_wife_talk() {
    UI::Say(saved(Ud::kRescueState) == Rescue::kThanked ? DialogId::kRescueThanks : DialogId::kRescuePending);
}

void Qixiazhen::YW_gj_c_talk() {
    constexpr int kRobes = 20;
    // The robes are taken once per admission. `YW_c_talk` puts the slot back to 0 after a
    // purchase, so the butler then wants another twenty.
    if (saved(Ud::kPurchaseRequest) == 0) {
        if (hero().GetItemCount(ItemId::kFineClothRobe) < kRobes) return UI::Say(DialogId::kButlerWantsClothes);
        hero().LoseItem(ItemId::kFineClothRobe, kRobes);
        saved(Ud::kPurchaseRequest) = kAdmitted;
    }
    UI::Say(DialogId::kButlerClothesReceived);
}

void Qixiazhen::YW_c_talk(int /*unused*/) {
    constexpr int kPieces = 30;
    int& request = saved(Ud::kPurchaseRequest);
    if (request < kAdmitted) return task::CommonDialog();
    // Any value outside the table's range, such as 1 for a newly admitted hero, leads to a fresh
    // draw.
    const bool askedBefore = request >= kFirstPurchase && request < kFirstPurchase + std::ssize(kPurchases);
    if (!askedBefore) request = kFirstPurchase + platform::randomBelow(kPurchases.size());
    const Purchase& purchase = kPurchases.at(request - kFirstPurchase);
    // A new request is always spoken first, even if the hero already carries thirty pieces. With 3
    // stored and thirty carp in the bag, the next talk takes them and pays 24000.
    if (!askedBefore || hero().GetItemCount(purchase.item) < kPieces)
        return remark(format("闻听你在江湖上神通广大，可否帮我收购三十%s%s", purchase.measure,
                             Items::item_names.at(purchase.item)));
    hero().LoseItem(purchase.item, kPieces);
    // Ends the admission as well, since this house opens only above 0. `purchase` refers to the
    // constant table and stays valid for the payment.
    request = 0;
    thank("多谢多谢，这是给你的辛苦费。", payFor(purchase));
}

void Qixiazhen::YW_gj_d_talk() {
    if (saved(Ud::kSwornSibling) == 0) {
        // The experience is checked until admission and not afterwards, so later losses do not
        // shut the house.
        if (hero().exp < DataSync::online_getInt("ywde", 2000000)) return UI::Say(DialogId::kButlerWantsFame);
        saved(Ud::kSwornSibling) = kAdmitted;
    }
    UI::Say(DialogId::kButlerAdmitsHero);
}

void Qixiazhen::YW_d_talk(int /*unused*/) {
    if (saved(Ud::kSwornSibling) >= kSworn) return UI::Say(DialogId::kSwornGreeting);
    // Both opponents must have been beaten before the oath is offered. Declining it stores
    // nothing, and the offer comes again at the next talk.
    if (!world().isNpcDead(NpcId::kLingQingfeng) || !world().isNpcDead(NpcId::kXiaoYundi))
        return UI::Say(DialogId::kSwornTestChallenge);
    UI::Ask(format("大侠功夫果然了得，不如与在下结为异姓兄%s，今后一同交流武艺。", hero().sex != 0 ? "妹" : "弟"),
            swearOath);
}
