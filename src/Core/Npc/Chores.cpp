/*
 * Lets a beginner earn a small wage by doing chores for the old woman. OldWoman picks a chore and
 * marks it active, and OldWomanFinish, called with the kind of work done, checks that it is the
 * one she asked for. A timer then speaks four lines with the event listener off, after which
 * endChore pays, clears the chore and takes the health it cost.
 */
#include <cstdint>

#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

using platform::randomBelow;
using quests::state;

constexpr const char* old_woman_task_name[Chore::kCount] = {"扫地", "挑水", "劈柴"};
constexpr const char* old_woman_start = "老身年事已高，有好心人帮帮我『o』吗？";
constexpr const char* old_woman_wait = "老身吩咐你的事做完了么？";
constexpr const char* old_woman_unable = "唉！你也小有名气了，老身使唤不动你了！";
// The 20 and the 50 are written into the text, so they must change together with kExperience and
// kMoney in payWage.
constexpr const char* old_woman_award = "你被奖励了：20点实战经验 %d点潜能 50金钱";

void askForClothes() {
    constexpr quests::Barter kClothes{ItemId::kClothRobe, 10, DialogId::kOldWomanAsk, ItemId::kMilitiaSuitBody,
                                      DialogId::kOldWomanThanks};
    // She stops asking while her reward is in the bag.
    if (!Player::si()->HasItem(kClothes.reward, ItemPlace::kBag)) quests::offer(kClothes);
}

/// Now and then she takes to a good-looking youth.
bool charms(const Player& hero) {
    constexpr int kOdds = 200;
    const bool child = hero.played_time < 2 * Player::kMinutesPerYear;
    // A child's roll ends at 198 and can never exceed 200. For an adult with face level 10 the
    // roll is 0 to 209, so 9 results in 210 charm her; a face level below 2 never does.
    return randomBelow(child ? kOdds - 1 : kOdds + hero.SetFaceLevel()) > kOdds;
}

std::string payWage(Player& hero) {
    constexpr int kLeastGift = 200;
    constexpr int kExperience = 20;
    constexpr std::int64_t kPotential = 10;
    constexpr int kMoney = 50;
    if (charms(hero)) {
        // Between 200 and 399 potential, which replaces the whole ordinary wage: no experience or
        // money comes with it.
        const int gift = kLeastGift + randomBelow(kLeastGift);
        addSaturating(hero.potential, gift);
        return platform::format("老婆婆对你的工作非常满意，你被奖励了:%d潜能", gift);
    }
    const std::int64_t potential = kPotential * hero.potential_rate;
    addSaturating(hero.exp, kExperience);
    addSaturating(hero.potential, potential);
    addSaturating(hero.money, kMoney);
    return platform::format(old_woman_award, potential);
}

void endChore(int cost) {
    // Switched back on before the dialogue, which the player has to answer.
    LREventListener::setEnable(true);
    UI::Say(DialogId::kChoreDone, [cost] {
        Player& hero = *Player::si();
        UI::Say(payWage(hero));
        state(TempTask::kChoreActive) = 0;
        hero.hp -= cost;
    });
}

void chant(int firstRow, int cost) {
    constexpr int kLines = 4;
    constexpr float kLineSeconds = 0.9F;
    LREventListener::setEnable(false);
    auto sing = [row = firstRow, end = firstRow + kLines, cost](float seconds) mutable {
        // A call with negative time is ignored and uses up no line.
        if (seconds < 0) return;
        if (row < end) return UI::DrawTalk(UI::readDialogText(row++));
        // Reached on the fifth tick, after the four lines. The callback is removed last, so
        // nothing captured is read once it is gone.
        endChore(cost);
        RunLoop::RemoveCallBack(ClockId::kErrand);
    };
    RunLoop::AddRunLoopCallBack(sing, ClockId::kErrand, kLineSeconds, true);
}

}  // namespace

void task::OldWoman() {
    constexpr int kMostExperience = 10000;
    // Tested before the active chore, so a hero who outgrows her meanwhile hears this line, though
    // OldWomanFinish would still pay him.
    if (Player::si()->exp > kMostExperience) return UI::Say(old_woman_unable, askForClothes);
    if (state(TempTask::kChoreActive) == 1) return UI::Say(old_woman_wait);
    const int kind = randomBelow(Chore::kCount);
    state(TempTask::kChoreKind) = kind;
    state(TempTask::kChoreActive) = 1;
    UI::Say(quests::fillIn(old_woman_start, old_woman_task_name[kind]));
}

void task::OldWomanFinish(int kind, int firstRow, int cost) {
    constexpr int kHpToSpare = 10;
    if (state(TempTask::kChoreActive) == 0 || state(TempTask::kChoreKind) != kind) return;
    // Keeps 10 health in hand: a chore costing 30 needs 40 to start. The cost itself is taken at
    // the end, in endChore.
    if (Player::si()->hp >= cost + kHpToSpare) return chant(firstRow, cost);
    UI::Say(DialogId::kChoreTooTired);
    // The chore is given up, not put off; she will hand out a new one.
    state(TempTask::kChoreActive) = 0;
}
