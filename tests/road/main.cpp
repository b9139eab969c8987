// Prints the road table of docs/content.md: for each step, the level of the hero whom the road has made by then and
// his wins in five fights, and the same for the hero of the gate before it.
#include <cstdio>
#include <string>
#include <vector>

#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "drive/Driver.h"
#include "support/Road.h"

int main(int argc, char** argv) {
    drive::Driver driver;
    driver.run("hero");
    std::vector<std::string> only(argv + 1, argv + argc);
    int seeds = road::kSeeds;
    while (only.size() >= 2 && (only.front() == "--seeds" || only.front() == "--scale")) {
        if (only.front() == "--seeds") {
            // More fights for each hero, to see how far the table's five stand for his odds.
            seeds = std::stoi(only[1]);
        } else {
            // Tries the named steps with the opponents' rows scaled, for tuning them.
            road::opponentScale = std::stod(only[1]);
        }
        only.erase(only.begin(), only.begin() + 2);
    }
    if (!only.empty() && only.front() == "--heroes") {
        // What the hero has at each gate.
        for (const road::Sect& sect : road::sects()) {
            for (const road::Gate& gate : road::gates(driver, sect)) {
                road::makeHero(driver, sect, gate);
                const Player& hero = *Player::si();
                std::printf("%s %s exp %lld level %d hp %d force %d/%d boost %d potential left %lld money %lld |",
                            sect.name, gate.name.c_str(), static_cast<long long>(gate.exp), hero.GetPlayerLevel(),
                            hero.hp_full, hero.fp, hero.fp_level, hero.fp_plus, static_cast<long long>(hero.potential),
                            static_cast<long long>(hero.money));
                for (const auto& skill : hero.skills)
                    if (skill.id >= 0 && skill.id < Skill::ct_skill)
                        std::printf(" %s %d", Skill::skill_name[skill.id].c_str(), skill.level);
                const road::Training& time = road::lastTraining();
                std::printf(" | hours: meditation %.1f study %.1f practice %.1f", time.meditation / 3600,
                            time.study / 3600, time.practice / 3600);
                std::printf(" |");
                for (const EquipSlot& worn : hero.equips)
                    if (worn.id != 0) std::printf(" %s", Items::item_names[worn.id].c_str());
                std::printf("\n");
            }
        }
        return 0;
    }
    std::vector<std::vector<road::Row>> table;
    std::string header = "| step |";
    std::string rule = "|---|";
    for (const road::Sect& sect : road::sects()) {
        table.push_back(road::walk(driver, sect, only, seeds));
        header += std::string(" ") + sect.name + " |";
        rule += "---|";
        std::fprintf(stderr, "%s done\n", sect.name);
    }
    std::printf("%s\n%s\n", header.c_str(), rule.c_str());
    for (std::size_t step = 0; step < table.front().size(); ++step) {
        std::printf("| %s |", table.front()[step].step.c_str());
        for (const auto& rows : table) {
            const road::Row& row = rows[step];
            if (!row.reached) {
                std::printf(" not reached ✗ |");
                continue;
            }
            std::printf(" %d: %d/%d", row.level, row.wins, seeds);
            if (row.earlierReached) std::printf(" (%d: %d/%d)", row.earlierLevel, row.earlierWins, seeds);
            std::printf("%s |", row.holds() ? "" : " ✗");
        }
        std::printf("\n");
    }
}
