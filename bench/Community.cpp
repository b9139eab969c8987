// The community service under load: how fast it saves, what a long ranking costs its readers and its writers, and what
// a page of many guilds costs.
#include <atomic>
#include <chrono>
#include <functional>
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

/// A service on a file of its own, which `fill` writes into before the service opens it.
struct FilledService {
    explicit FilledService(const std::function<void(cloud::Transaction&)>& fill) {
        platform::useSteppedClock(1767240000);
        { cloud::Service made(file); }
        cloud::Database database(file);
        cloud::Transaction db(database);
        fill(db);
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

/// A ranking of `rows` rows in challenge 1, with the caller "last" at its foot.
struct RankedService : FilledService {
    explicit RankedService(int rows)
        : FilledService([rows](cloud::Transaction& db) {
              db.run(R"(
                  WITH RECURSIVE players (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM players WHERE n < ?)
                  INSERT INTO damage SELECT 1, 'visitor-' || n, 'name' || n, 60, 200, 1 + abs(random()) % 1000000, 0, n
                  FROM players)",
                     {rows - 1});
              db.run("INSERT INTO damage VALUES (1, ?, 'last', 60, 200, 0, 0, 0)",
                     {cloud::storedVisitor(Client{{}, "last"}.uid())});
          }) {}
};

/// `count` guilds of one to five members each, added as a game adds them, so that the guilds count them.
struct GuildedService : FilledService {
    explicit GuildedService(int count)
        : FilledService([count](cloud::Transaction& db) {
              db.run(R"(
                  WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
                  INSERT INTO guilds (name, brief) SELECT 'guild' || n, 'a guild' FROM numbers)",
                     {count});
              db.run(R"(
                  WITH RECURSIVE seats (guild, seat) AS (
                      SELECT id, 0 FROM guilds UNION ALL SELECT guild, seat + 1 FROM seats WHERE seat < guild % 5)
                  INSERT INTO accounts (name, email, password) SELECT 'player' || guild || '-' || seat, '', ''
                  FROM seats)");
              db.run(R"(
                  INSERT INTO members (account, guild, rank, age, sex, level)
                  SELECT id, CAST(substr(name, 7) AS INTEGER), iif(name LIKE '%-0', 9, 0), 20, id % 2, id % 100
                  FROM accounts)");
          }) {}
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

/// The first page of the guilds, largest first, and the members of one, among three numbers of guilds. The page is of
/// ten, which even the fewest guilds fill.
void aGuildListPage(State& state) {
    constexpr int kRequests = 200;
    constexpr int kPage = 10;
    for (const int guilds : {10, 1000, 30000}) {
        GuildedService guilded(guilds);
        const Client reader = guilded.client("reader");
        std::vector<double> list;
        std::vector<double> members;
        for (int request = 0; request < kRequests; ++request) {
            Clock::time_point start = Clock::now();
            if (reader.data("gonghui_list", {{"pagesize", kPage}}).elements().size() != std::size_t{kPage})
                return state.SkipWithError("the page is not full");
            list.push_back(millisecondsSince(start));
            start = Clock::now();
            if (reader.data("gonghui_list", {{"pagesize", kPage}, {"groupid", 4}, {"sex", -1}}).elements().size() != 5)
                return state.SkipWithError("the members are wrong");
            members.push_back(millisecondsSince(start));
        }
        state.counters[platform::format("list_ms_%d", guilds)] = median(list);
        state.counters[platform::format("members_ms_%d", guilds)] = median(members);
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
MEASURE(aGuildListPage);
MEASURE(savesBesideARankingReader);
