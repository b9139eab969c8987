/*
 * Holds the quest state shared through `task`, with its starting values, and clears parts of it.
 */
#include "Core/Npc/Task.h"

std::array<int, TempTask::kCount> task::temp_tasks_data{};
int task::last_talk_npc_id = -1;
int task::bad_man_mapid = -1;
std::array<int, 50> task::bad_man_skill{};
std::array<int, 8> task::bad_man_map_flag{};
int task::t_gywReWardsTimes = 0;
int task::temp_skill61_task_state = 0;
bool task::task_in_get_skill62 = false;

void task::reset() {
    bad_man_skill[0] = 0;
    bad_man_mapid = -1;
}

void task::clearBadmanLoc(int mapId) {
    // Every entry is visited, so a map noted twice is cleared in both.
    for (int& taken : bad_man_map_flag) {
        if (taken == mapId) taken = 0;
    }
}
