// The community service under load: how fast it saves, and what a long ranking costs its readers and its writers.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Measure.h"
#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"
#include "cloud/Client.h"
#include "cloud/Database.h"
#include "cloud/Schema.h"
#include "cloud/Service.h"
#include "cloud/Visitors.h"
#include "drive/TemporaryFolder.h"

namespace {

using benchmark::State;
using Clock = std::chrono::steady_clock;

constexpr int kSavers = 16;
constexpr int kLongRanking = 100000;
constexpr auto kStretch = std::chrono::seconds(3);
/// About the size of a hero's save in the middle of his journey.
constexpr std::size_t kSaveBytes = 20000;

/// A service on a file of its own, with a ranking of `rows` rows in challenge 1 and the caller "last" at its foot.
struct RankedService {
    explicit RankedService(int rows) {
        platform::useSteppedClock(1767240000);
        { cloud::Service made(file); }
        cloud::Database database(file);
        cloud::Transaction db(database);
        db.run(R"(
            WITH RECURSIVE players (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM players WHERE n < ?)
            INSERT INTO damage SELECT 1, 'visitor-' || n, 'name' || n, 60, 200, 1 + abs(random()) % 1000000, 0, n
            FROM players)",
               {rows - 1});
        db.run("INSERT INTO damage VALUES (1, ?, 'last', 60, 200, 0, 0, 0)",
               {cloud::storedVisitor(Client{{}, "last"}.uid())});
        db.commit();
        cloud::recountDamage(database);
        service.emplace(file);
    }

    Client client(const std::string& name) {
        return {[this](const std::string& form) { return service->answerCommand(form); }, name};
    }

    const drive::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "cloud.db";
    std::optional<cloud::Service> service;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// Page 1 and the place of the player at the foot of rankings of three lengths.
void aRankingRequest(State& state) {
    constexpr int kRequests = 200;
    for (const int rows : {1000, 10000, kLongRanking}) {
        RankedService ranked(rows);
        const Client last = ranked.client("last");
        std::vector<double> samples;
        for (int request = 0; request < kRequests; ++request) {
            const Clock::time_point start = Clock::now();
            if (last.data("getmttd", {{"fbh", 1}, {"pagesize", 50}})["rank"].toInt() != rows)
                return state.SkipWithError("the caller's place is wrong");
            samples.push_back(millisecondsSince(start));
        }
        state.counters[platform::format("ms_%dk", rows / 1000)] = median(samples);
    }
}

/// The saves per second of 16 games at once, and their median time, while `reading` re-reads the ranking.
std::pair<double, double> savesPerSecond(RankedService& ranked, bool reading, double& readsPerSecond) {
    const std::string save(kSaveBytes, 's');
    std::atomic<bool> going = true;
    std::atomic<int> reads = 0;
    std::vector<std::vector<double>> times(kSavers);
    {
        std::vector<std::jthread> games;
        for (int game = 0; game < kSavers; ++game)
            games.emplace_back([&, game] {
                const Client saver = ranked.client(platform::format("saver%d", game));
                while (going) {
                    const Clock::time_point start = Clock::now();
                    if (saver.may("setsave", {{"cun", save}})) times[game].push_back(millisecondsSince(start));
                }
            });
        if (reading)
            games.emplace_back([&] {
                const Client reader = ranked.client("last");
                while (going)
                    if (reader.may("getmttd", {{"fbh", 1}, {"pagesize", 50}})) ++reads;
            });
        std::this_thread::sleep_for(kStretch);
        going = false;
    }
    std::vector<double> all;
    for (const std::vector<double>& game : times) all.insert(all.end(), game.begin(), game.end());
    const double seconds = std::chrono::duration<double>(kStretch).count();
    readsPerSecond = reads / seconds;
    return {static_cast<double>(all.size()) / seconds, all.empty() ? 0 : median(all)};
}

/// Saves of 16 games alone, and beside a game that re-reads a ranking of 100,000 rows all along.
void savesBesideARankingReader(State& state) {
    RankedService ranked(kLongRanking);
    double reads = 0;
    const auto [alone, aloneMs] = savesPerSecond(ranked, false, reads);
    const auto [beside, besideMs] = savesPerSecond(ranked, true, reads);
    state.counters["saves_per_s_alone"] = alone;
    state.counters["saves_per_s_beside_reader"] = beside;
    state.counters["ratio"] = alone / beside;
    state.counters["p50_ms_alone"] = aloneMs;
    state.counters["p50_ms_beside_reader"] = besideMs;
    state.counters["reads_per_s"] = reads;
}

}  // namespace

MEASURE(aRankingRequest);
MEASURE(savesBesideARankingReader);
