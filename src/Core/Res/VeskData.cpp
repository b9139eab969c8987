/*
 * Turns numbers into display words, holding each index inside its table, and picks the NPCs open
 * to a kill quest.
 */
#include "Core/Res/VeskData.h"

#include <algorithm>

#include "Core/Res/Ids.h"
#include "Platform/Strings.h"

namespace {

constexpr int kLevelsPerCycle = 500;
constexpr int kLevelsPerWord = 5;

}  // namespace

int VeskData::GetKillTaskTable(int measure) {
    int count = 0;
    for (int npc = 0; npc < kKillTaskNpcCount; ++npc)
        if (kill_task_table[npc] <= measure) kill_task_temp_table[count++] = npc;
    // Entries past this count are left over from earlier calls.
    return count;
}

const std::string& VeskData::sectName(int sect) {
    return class_name[sect >= 0 && sect <= ct_class ? sect : SectId::kNone];
}

const std::string& VeskData::levelWord(int level) {
    return level_name[std::clamp(level, 0, kLevelsPerCycle - 1) / kLevelsPerWord];
}

std::string VeskData::GetSkillLvDesc(int level) {
    // Level 620 is cycle 1 with 120 left over, which levelWord turns into word 24.
    const int cycle = std::clamp<int>(level / kLevelsPerCycle, 0, num_chars.size() - 1);
    return platform::format("%s「%s周天」", levelWord(level % kLevelsPerCycle), num_chars[cycle]);
}
