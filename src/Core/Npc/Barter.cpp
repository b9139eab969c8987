/*
 * Runs the swaps in which a character wants goods and gives one item for them. talkOfBarter finds
 * the character in kBarterers and speaks an opening line, propose settles the terms, and
 * quests::offer hands them to _check_task_npc_item, which looks in the bag, asks the player and
 * makes the exchange. The outcome returns through a continuation as 1 or 0, since the dialogues
 * finish after the calls have returned.
 */
#include <algorithm>

#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"

namespace {

using namespace DialogId;
using quests::Barter;

/// How a character picks his opening line among the rows from his first on.
enum class Lines { kOne, kOneOfTwo, kOneOfThree, kSecondIsRare };

// The lines say how many rows from firstRow on may open the talk, so those rows must stand
// together in the dialogue texts.
struct Barterer {
    int npc;
    int firstRow;
    Lines lines;
    Barter barter;
};

// clang-format off
constexpr Barterer kBarterers[] = {
    {NpcId::kUrchin, kUrchinLovesCandy, Lines::kSecondIsRare,
     {ItemId::kCandiedHaws, 2, kUrchinAsk, ItemId::kReadingGlasses, kUrchinThanks, true}},
    {NpcId::kCook, kCookLostPork, Lines::kOne,
     {ItemId::kPork, 1, kCookAsk, ItemId::kCleaver, kCookThanks}},
    {NpcId::kOldTailor, kOldTailorLostGlasses, Lines::kOne,
     {ItemId::kReadingGlasses, 1, kOldTailorAsk, ItemId::kFineClothRobe, kOldTailorThanks}},
    {NpcId::kJose, kAnglerGreeting, Lines::kOne,
     {ItemId::kCarp, 30, kAnglerAsk, ItemId::kBlueEdgeSword, kAnglerThanks}},
    {NpcId::kSaltMerchant, kSaltMerchantGreeting, Lines::kOne,
     {ItemId::kOverseasElixir, 1, kSaltMerchantAsk, ItemId::kGoldChainMail, kSaltMerchantThanks}},
    {NpcId::kPingAsi, kServantGrudge, Lines::kSecondIsRare,
     {ItemId::kScorchedPages, 1, kServantAsk, ItemId::kFistManual, kServantThanks}},
    {NpcId::kShiyeTailang, kGluttonBusy, Lines::kOneOfThree,
     {ItemId::kBun, 10, kGluttonAsk, ItemId::kBladeManual, kGluttonThanks}},
    {NpcId::kXiaohong, kSingerMissesFlute, Lines::kOneOfTwo,
     {ItemId::kJadeFlute, 1, kSingerAsk, ItemId::kRedWhisk, kSingerThanks}},
    {NpcId::kShishu, kBookMaidPraisesMistress, Lines::kOneOfTwo,
     {ItemId::kWritingBrush, 1, kBookMaidAsk, ItemId::kHandCopy, kBookMaidThanks}},
    {NpcId::kGrandet, kMiserGreeting, Lines::kOne,
     {ItemId::kBlackClothes, 1, kMiserAsk, ItemId::kMilitiaSuitArmour, kMiserThanks}},
    {NpcId::kMaaier, kSeekerLostFriend, Lines::kOne,
     {ItemId::kNightDemonRing, 1, kSeekerAsk, ItemId::kCrossNecklace}},
    {NpcId::kSatan, kDemonKingSleepless, Lines::kOne,
     {ItemId::kEyePatch, 1, kDemonKingAsk, ItemId::kClothRobe}},
    {NpcId::kAzhu, kSpiderGirlWorries, Lines::kOne,
     {ItemId::kMottledSpider, 10, kSpiderGirlAsk, ItemId::kSpiderHandManual, kSpiderGirlThanks}},
};
// clang-format on

int openingLine(const Barterer& who) {
    constexpr int kPoetReturned = 1 << 20;
    constexpr int kUsualLineChance = 80;
    // Once this bit is set the singer has one fixed line, which takes the place of her usual two.
    if (who.npc == NpcId::kXiaohong && (Player::si()->ud[Ud::kTorturersBeaten] & kPoetReturned)) return kSingerReunited;
    switch (who.lines) {
        case Lines::kOneOfTwo: return who.firstRow + platform::randomBelow(2);
        case Lines::kOneOfThree: return who.firstRow + platform::randomBelow(3);
        // Rolls of 0 to 79 give the first row and 80 to 99 the second, so the second is heard one
        // time in five.
        case Lines::kSecondIsRare: return who.firstRow + (platform::randomBelow(100) >= kUsualLineChance ? 1 : 0);
        default: return who.firstRow;
    }
}

void propose(const Barterer& who) {
    constexpr int kDemonArmourChance = 10;
    // A copy, because the table is constant and the reward may be changed for this one proposal.
    Barter barter = who.barter;
    // The miser makes no offer while his reward is still in the bag; the talk ends after his
    // opening line.
    if (who.npc == NpcId::kGrandet && Player::si()->HasItem(barter.reward, ItemPlace::kBag)) return;
    // Rolled anew for each proposal, before the player is asked: 0 to 9 out of 100 puts the better
    // armour in place of the robe.
    if (who.npc == NpcId::kSatan && platform::randomBelow(100) < kDemonArmourChance)
        barter.reward = ItemId::kBlackDemonArmour;
    quests::offer(barter);
}

}  // namespace

bool task::_check_task_npc_item(int item, int count, bool exact, const std::string& text, const Continuation& cont,
                                int reward) {
    // Lets callers pass an empty continuation, which would throw if it were called.
    const auto report = [cont](int taken) {
        if (cont) cont(taken);
    };
    Player* hero = Player::si();
    const int slot = hero->ExistItem(item, count);
    // With exact set, a larger stack is no good either: the urchin wants 2 candied haws, and a
    // slot holding 3 brings up no question.
    if (slot < 0 || (exact && hero->PackageItemCount(slot) != count)) {
        report(0);
        return false;
    }
    // The slot found above is used again once the player agrees, so the bag must not be rearranged
    // while the question is open.
    const auto handOver = [=] {
        const auto pay = [=] { hero->LosePackage(slot, count); };
        // A reward of 0 means the goods are simply taken. Otherwise the removal is passed to
        // tradeForOne, and if that fails the bag is reported full and the outcome is 0.
        if (reward == 0) pay();
        if (reward == 0 || hero->tradeForOne(reward, pay)) return report(1);
        UI::Say(Player::kBagFull, [=] { report(0); });
    };
    UI::Ask(text, handOver, [=] { report(0); }, {.x = UI::TITLE_X, .y = 6, .centreH = true});
    // True means that the question was put, not that the player agreed; the answer goes to cont.
    return true;
}

void quests::offer(const Barter& barter) {
    // Captured by value, because propose passes a local that is gone by the time the player
    // answers.
    const auto settle = [barter](int taken) {
        if (taken != 0 && barter.thanksRow != Barter::kNoThanks) UI::Say(barter.thanksRow);
    };
    task::_check_task_npc_item(barter.wanted, barter.count, barter.exact, UI::readDialogText(barter.askRow), settle,
                               barter.reward);
}

bool quests::talkOfBarter(int npc) {
    const Barterer* who = std::ranges::find(kBarterers, npc, &Barterer::npc);
    if (who == std::end(kBarterers)) return false;
    // The pointer leads into the constant table, so it is still valid when the line has been read.
    // The bag is first checked after that line.
    UI::Say(openingLine(*who), [who] { propose(*who); });
    return true;
}
