// Prints the road table of docs/content.md: for each step, the level of the hero whom the road has made by then and
// his wins in five fights, and the same for the hero of the gate before it; the guide's table, each of its claims
// beside what the hero it describes does; and the first hours' table of the newcomers' wins around the town.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "drive/Driver.h"
#include "drive/Keys.h"
#include "support/FirstHours.h"
#include "support/Guide.h"
#include "support/Road.h"

namespace {

constexpr const char* kUsage =
    "usage: gooseridge-road [--potential P] [--seeds N] [--scale S] [STEP...]\n"
    "       gooseridge-road [--potential P] --heroes\n"
    "       gooseridge-road --guide [--seeds N|FROM-TO] [WORD...]\n"
    "       gooseridge-road --first-hours [NPC...]\n"
    "\n"
    "With no mode, prints the road table: each step (or only the named ones) fought by the hero whom the road has\n"
    "made at its gate, and by the hero of the gate before.\n"
    "  --potential P  the heroes of the potential multiplier P (1)\n"
    "  --seeds N      fights for each hero (5)\n"
    "  --scale S      the share of their hit points, hit and force that the opponents keep, for tuning\n"
    "  --heroes       lists what the hero has at each gate, and the hours his training took\n"
    "  --guide        measures each sentence of the guide that states odds, a level or a time, with the hero that\n"
    "                 it describes, and prints the guide's words beside the measure, with a mark where they\n"
    "                 disagree; words, when given, keep only the claims whose page, words or opponent contain one\n"
    "                 of them; --seeds fights each claim of odds once on each seed from FROM to TO, or from 1\n"
    "                 to N (1-1000); exits with 1 when a claim is off\n"
    "  --first-hours  prints the wins, in two hundred fights, of the schooled hero\n"
    "                 of level 1 and of the guide's disciples of levels 2 to 16 against each of the NPCs, named by\n"
    "                 key or id; without NPCs, against the people of the town and its houses and the first targets\n"
    "                 of the kill quests\n";

/// The fights of each cell of the first hours' table.
constexpr int kFirstHoursFights = 200;

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> only(argv + 1, argv + argc);
    if (!only.empty() && (only.front() == "--help" || only.front() == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    for (const std::string& word : only) {
        if (word.rfind("--", 0) == 0 && word != "--seeds" && word != "--scale" && word != "--potential" &&
            word != "--heroes" && word != "--guide" && word != "--first-hours") {
            std::fprintf(stderr, "gooseridge-road: unknown option %s\n\n%s", word.c_str(), kUsage);
            return 2;
        }
    }
    drive::Driver driver;
    if (!only.empty() && only.front() == "--first-hours") {
        // The schooled hero is made by the first-hour journey, from the making of the hero on.
        std::vector<int> npcs;
        for (auto word = only.begin() + 1; word != only.end(); ++word) {
            try {
                npcs.push_back(drive::idIn(drive::kCharacters, *word));
            } catch (const drive::Failure& failure) {
                std::fprintf(stderr, "gooseridge-road: %s\n", failure.what());
                return 2;
            }
        }
        firsthours::printTable(driver, npcs, kFirstHoursFights);
        return 0;
    }
    driver.run("hero");
    if (!only.empty() && only.front() == "--guide") {
        only.erase(only.begin());
        guide::Seeds seeds;
        if (only.size() >= 2 && only.front() == "--seeds") {
            // A range of seeds, or a count of them from the first.
            const std::size_t dash = only[1].find('-');
            seeds = dash == std::string::npos
                        ? guide::Seeds{1, std::stoi(only[1])}
                        : guide::Seeds{std::stoi(only[1].substr(0, dash)), std::stoi(only[1].substr(dash + 1))};
            if (seeds.first < 1 || seeds.count() < 1) {
                std::fprintf(stderr, "gooseridge-road: no seeds in %s\n\n%s", only[1].c_str(), kUsage);
                return 2;
            }
            only.erase(only.begin(), only.begin() + 2);
        }
        const std::vector<guide::Measured> rows = guide::measure(driver, only, {}, seeds);
        std::printf("%s\n", guide::oddsTable().c_str());
        std::fputs(guide::table(rows).c_str(), stdout);
        const auto off = std::ranges::count_if(rows, [](const guide::Measured& row) { return !row.holds(); });
        std::fprintf(stderr, "seeds %d-%d: %zu claims, %td off the guide's words\n", seeds.first, seeds.last,
                     rows.size(), off);
        return off > 0 ? 1 : 0;
    }
    int seeds = road::kSeeds;
    while (only.size() >= 2 &&
           (only.front() == "--seeds" || only.front() == "--scale" || only.front() == "--potential")) {
        if (only.front() == "--potential") {
            // The heroes of a higher potential multiplier, as the guide's first page tells of them.
            road::potentialRate = std::stoi(only[1]);
        } else if (only.front() == "--seeds") {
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
