#include "support/FirstHours.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/LREventListener.h"
#include "Platform/Device/Random.h"
#include "support/Guide.h"
#include "support/Road.h"

namespace {

/// The kill quests of the first hours name those of this bounty and below.
constexpr int kFirstBounties = 4;
constexpr int kHighestLevel = 16;

/// The schooled hero, made once from the journey, as a save.
std::string& schooled() {
    static std::string save;
    return save;
}

void school(drive::Driver& driver) {
    Player& hero = *Player::si();
    if (!schooled().empty()) {
        hero.reset();
        hero.loadStr(schooled());
        return;
    }
    std::ifstream journey(GOOSERIDGE_JOURNEYS "/first_hour.drive");
    std::stringstream script;
    for (std::string line; std::getline(journey, line) && line.rfind("# Home again", 0) != 0;) script << line << "\n";
    driver.run(script.str());
    hero.hp = hero.hp_max = hero.hp_full;
    schooled() = hero.toSaveString();
}

/// Fights a fresh opponent to the end with auto attack; true when the hero won.
bool wins(drive::Driver& driver, int npc, unsigned seed, int villainsBefore) {
    platform::seedRandom(seed);
    if (npc == NpcId::kVillain) {
        // The constable draws a new one to the hero's measure; the first of them, as the counter is reset.
        task::temp_tasks_data.fill(0);
        task::temp_tasks_data[1] = villainsBefore;
        task::temp_tasks_data[34] = villainsBefore;
        task::KillWanted();
        driver.run("leave confirm");
    } else {
        KTLR::Map::si()->setNpcAlive(npc, true);
        NPC::ResetData(npc);
    }
    const int depth = LREventListener::depth();
    Battle::start(npc, 0);
    road::fightOut(depth);
    return KTLR::Map::si()->isNpcDead(npc);
}

/// The people of the town and of its houses, and the kill quests' first targets.
std::vector<int> aroundTheTown() {
    std::vector<int> npcs;
    const auto add = [&](int npc) {
        if (npc >= 0 && std::ranges::find(npcs, npc) == npcs.end()) npcs.push_back(npc);
    };
    for (int map = MapId::kPeaceTown; map <= MapId::kFortFamilyHouse; ++map)
        for (const int code : MapInfo::GetMapEvent(map)) add(EventCode::npcOf(code));
    for (int npc = 0; npc < VeskData::kKillTaskNpcCount; ++npc)
        if (VeskData::kill_task_table[npc] <= kFirstBounties) add(npc);
    return npcs;
}

}  // namespace

void firsthours::become(drive::Driver& driver, int level) {
    if (level <= 1) return school(driver);
    guide::makeEven(driver, {level});
}

int firsthours::winsOf(drive::Driver& driver, int npc, int seeds, int villainsBefore) {
    Player& hero = *Player::si();
    const std::string save = hero.toSaveString();
    int won = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        won += wins(driver, npc, static_cast<unsigned>(seed), villainsBefore) ? 1 : 0;
        hero.reset();
        hero.loadStr(save);
    }
    return won;
}

void firsthours::printTable(drive::Driver& driver, std::vector<int> npcs, int seeds) {
    if (npcs.empty()) npcs = aroundTheTown();
    std::vector<std::string> heroes;
    std::printf("%-22s", "level");
    for (int level = 1; level <= kHighestLevel; ++level) {
        become(driver, level);
        heroes.push_back(Player::si()->toSaveString());
        std::printf(" %3d", level);
    }
    std::printf("\n");
    for (const int npc : npcs) {
        std::printf("%3d %-18s", npc, NPC::NPC_names[npc].c_str());
        for (const std::string& save : heroes) {
            Player::si()->reset();
            Player::si()->loadStr(save);
            std::printf(" %3d", winsOf(driver, npc, seeds));
        }
        std::printf("\n");
    }
}
