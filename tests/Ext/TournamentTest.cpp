/*
 * Drives the tournament ring by scripted keys and reads the outcome from its counters in
 * lasting_tasks: fleeing scores a loss, and a later visit resets the tally.
 */
#include "Core/Combat/Battle.h"
#include "support/GameTest.h"

namespace {

using TournamentTest = HeroTest;

TEST_F(TournamentTest, RunningFromTheRingIsALoss) {
    run("set played_time 4320\nset lasting_tasks[14] 3\nset lasting_tasks[16] 10002\nvisit TournamentRing\nkey "
        "confirm\nwait 2");
    // Set by hand before the win, so the bout must end as a flight, with the loser's text.
    Battle::sBattle->escaped = true;
    run("win\nexpect 甘拜下风\nkey confirm\nis battle 0\nis lasting_tasks[16] 10000\nis lasting_tasks[20] 1");
}

TEST_F(TournamentTest, ALaterTournamentStartsAfreshAndVeteransHigher) {
    for (const auto& [best, start] : {std::pair{"299", "0"}, {"300", "60"}}) {
        run("set played_time 8640\nset lasting_tasks[14] 3\nset lasting_tasks[15] 90\nset lasting_tasks[17] 9");
        run(std::string("set lasting_tasks[21] ") + best +
            "\nvisit TournamentRing\nkey confirm\nleave\nis lasting_tasks[15] " + start);
        run("is lasting_tasks[14] 2\nis lasting_tasks[17] 0");
    }
}

}  // namespace
