/*
 * Decides who answers when the hero talks to a character. Talk offers the talk first to a pending
 * visit errand, then to the region's own scenes, and last to `answer`, which goes by character id
 * and then by the talk column of the character's row. CommonDialog is the fallback remark, and
 * fillIn serves quest texts with placeholders.
 */
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

using quests::state;

void speak(int row) {
    const std::string text = platform::replaceAll(UI::readDialogText(row), "$o", UI::npc_name);
    UI::Say(platform::replaceAll(text, "$n", Player::si()->player_name));
}

// True means the talk was used up by the errand. Only the target of an active, not yet completed
// visit qualifies, so a second talk with the same character gets an ordinary answer.
bool takeVisit(int npc) {
    const bool expected = state(TempTask::kFindPeopleActive) == 1 && state(TempTask::kFindPeopleDone) == 0;
    if (!expected || npc != state(TempTask::kFindPeopleTarget)) return false;
    UI::RepaintMap();
    UI::Say(DialogId::kVisitReceived);
    state(TempTask::kFindPeopleDone) = 1;
    return true;
}

int pickOwnLine(int npc, int firstRow) {
    const auto* several = std::ranges::find(NPCINFO::NPC_mutiltalk, npc, &MultiTalk::npc);
    if (several == NPCINFO::NPC_mutiltalk.end()) return firstRow;
    const int row = firstRow + platform::randomBelow(several->count);
    // A row without text falls back to the first one, so the table's count may cover gaps.
    return UI::readDialogText(row).empty() ? firstRow : row;
}

void answer(int npc) {
    UI::RepaintMap();
    if (npc == NpcId::kSecondRonin && Player::si()->lasting_tasks[Lasting::kTournamentEntry] == 0)
        return quests::talkOfInvitation();
    if (npc == NpcId::kBaiXiaosheng) return quests::talkOfSigningUp();
    if (npc == NpcId::kVillain) return UI::Say("小兔崽子儿，我看你是不想活了！！");

    // Two values are special and are tested before the sign; any other negative value means a
    // scripted scene, and the rest are dialog rows. The characters handled above never get as far
    // as this column.
    const int talk = NPCINFO::NPC_attribute[npc].talk;
    // A gatekeeper who bars the way says what he wants to see, where another would only shrug.
    if (const int pass = KTLR::Map::passOf(npc);
        talk == NPCATTRIB::kCommonTalk && pass > 0 && KTLR::Map::MapPassable(npc))
        return UI::Say(platform::format("没有%s，谁也别想从这里过去。", Items::item_names[pass].c_str()));
    if (talk == NPCATTRIB::kCommonTalk) return task::CommonDialog();
    if (talk == NPCATTRIB::kStepTalk) return quests::talkOfStep(npc);
    if (talk < 0) return task::SpecialDialog(npc);
    speak(pickOwnLine(npc, talk));
}

}  // namespace

void task::Talk(int npc) {
    if (!NPC::isValid(npc)) return;
    // Short-circuiting keeps it to one answer: regionTalk is not even asked once the visit is
    // taken.
    if (!takeVisit(npc) && !people::regionTalk(npc)) answer(npc);
    last_talk_npc_id = npc;
}

void task::CommonDialog() {
    // Both ends count, hence the + 1; the remarks must fill all the rows between these two ids.
    constexpr int kShrugs = DialogId::kShrugKnowsNothing - DialogId::kShrugPuzzled + 1;
    UI::RepaintMap();
    speak(DialogId::kShrugPuzzled + platform::randomBelow(kShrugs));
}

// Every "o" and "m" in the text is a placeholder, so neither letter can appear there for its own
// sake. A region outside 0 to kTangCastle simply removes the "m".
std::string quests::fillIn(const char* text, const std::string& name, int region) {
    const bool named = region >= 0 && region <= RegionId::kTangCastle;
    return platform::replaceAll(platform::replaceAll(text, "o", name), "m", named ? VeskData::map_name[region] : "");
}
