// The quest steps that are rows of content/quest_steps.tsv: one scene for every NPC whose talk is his step.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Npc/Quests.h"
#include "Core/Player/HeroSlots.h"
#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Platform/Strings.h"

static_assert(TableSize::kStepSlots == Ud::kStepCount, "the generator and the save must agree on the steps' run");

namespace {

int& stateOf(const QuestStep& step) {
    return Player::si()->ud.at(Ud::kFirstStep + step.slot);
}

bool fulfilled(const QuestStep& step, int state) {
    const Player& hero = *Player::si();
    switch (step.asks) {
        case QuestStep::kBring: return hero.GetItemCount(step.what) >= step.count;
        case QuestStep::kBeat: return state == QuestStep::kFoeBeaten;
        default: return hero.GetPlayerLevel() >= step.count;
    }
}

/// The reward, two parts a line, so that no number is broken across the lines of the box.
std::string rewardText(const QuestStep& step, std::int64_t potential) {
    std::vector<std::string> parts;
    for (const NpcItem& item : step.items)
        if (item.id > 0) parts.push_back(platform::format("%s×%d", Items::item_names[item.id].c_str(), item.count));
    if (step.money > 0) parts.push_back(platform::format("%d金钱", step.money));
    if (step.exp > 0) parts.push_back(platform::format("%d点经验", step.exp));
    if (potential > 0) parts.push_back(platform::format("%lld点潜能", static_cast<long long>(potential)));
    std::string text = "你被奖励了：";
    for (std::size_t part = 0; part < parts.size(); ++part) text += (part % 2 == 0 ? "\n" : " ") + parts[part];
    return text;
}

/// Pays the whole reward, or, when its things do not all fit in the bag, takes nothing and pays nothing.
void reward(const QuestStep& step) {
    Player& hero = *Player::si();
    std::vector<ItemGain> pieces;
    for (const NpcItem& item : step.items)
        for (int piece = 0; piece < item.count; ++piece) pieces.push_back({item.id});
    // What he is brought stays in the bag until the reward fits, so the check is made before it leaves.
    if (hero.canGainItems(pieces) < 0) return UI::Say(Player::kBagFull);

    if (step.asks == QuestStep::kBring) hero.LoseItem(step.what, step.count);
    for (const ItemGain& piece : pieces) hero.GainOneItem(piece.id);
    const std::int64_t potential = std::int64_t{step.potential} * hero.potential_rate;
    addSaturating(hero.money, step.money);
    addSaturating(hero.exp, step.exp);
    addSaturating(hero.potential, potential);
    stateOf(step) = QuestStep::kRewarded;
    UI::Say(step.thanksRow, [text = rewardText(step, potential)] { UI::Say(text); });
}

const QuestStep* stepOf(int npc) {
    const auto* step = std::ranges::find(NPC::quest_steps, npc, &QuestStep::npc);
    return step == NPC::quest_steps.end() ? nullptr : step;
}

}  // namespace

void quests::talkOfStep(int npc) {
    const QuestStep* step = stepOf(npc);
    step == nullptr ? task::CommonDialog() : talkOfStep(*step);
}

void quests::talkOfStep(const QuestStep& step) {
    int& state = stateOf(step);
    if (state == QuestStep::kRewarded) return UI::Say(step.afterRow);
    if (state == 0) {
        state = QuestStep::kGiven;
        return UI::Say(step.offerRow);
    }
    if (!fulfilled(step, state)) return UI::Say(step.waitingRow);
    reward(step);
}

void quests::noteStepWin(int npc, std::span<const QuestStep> steps) {
    for (const QuestStep& step : steps)
        if (step.asks == QuestStep::kBeat && step.what == npc && stateOf(step) == QuestStep::kGiven)
            stateOf(step) = QuestStep::kFoeBeaten;
}
