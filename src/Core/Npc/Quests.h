#pragma once

#include <span>
#include <string>

#include "Core/Npc/Task.h"
#include "Core/Res/NPC.h"

/// What the talks and quests of this folder share.
namespace quests {

/// A slot of `task::temp_tasks_data`.
inline int& state(int slot) {
    return task::temp_tasks_data.at(slot);
}

/// A quest text with a name in place of "o" and a region's in place of "m"; a region out of reach stays unnamed.
std::string fillIn(const char* text, const std::string& name, int region = -1);

/// Somebody to whom the hero can be sent: the more he has seen, the farther away.
int pickHost();

/// What a character wants, and gives for it.
struct Barter {
    static constexpr int kNoThanks = -1;

    int wanted;
    int count;
    int askRow;
    int reward;
    int thanksRow = kNoThanks;
    bool exact = false;
};

/// Proposes the barter, if the hero has the goods.
void offer(const Barter& barter);
/// The talk of a character who barters; false for any other.
bool talkOfBarter(int npc);

/// The talk of an NPC who gives a step of content/quest_steps.tsv: he offers it, waits for it, pays for it once.
void talkOfStep(int npc);
/// The same talk, of one step.
void talkOfStep(const QuestStep& step);
/// Marks those of `steps` that asked for a win over `npc` as done, once they have been given.
void noteStepWin(int npc, std::span<const QuestStep> steps = NPC::quest_steps);

/// The two ends of the stone errand.
void talkAtQuarry();
void talkAtBuildingSite();

/// The gate of the forge valley: the way in, or the test.
void talkAtForgeGate();

/// The ronin who trades an invitation to the tournament for the hero's valuables.
void talkOfInvitation();
/// The tournament's registrar.
void talkOfSigningUp();

}  // namespace quests
