// Each benchmark reports its own figures beside their floor. Those that open a window need a display.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include "Child.h"
#include "Measure.h"

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Res/Res.h"
#include "Core/Shell/AppConfig.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Online/UserConfig.h"
#include "Online/VskCloud.h"
#include "Platform/Device/Clock.h"
#include "Platform/Net/Envelope.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Scheduler.h"
#include "Platform/Sdl/Offscreen.h"
#include "Platform/Storage/FileDescriptor.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Platform/Strings.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using benchmark::State;

constexpr platform::Size kWindow{640, 960};

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

/// The medians of two pieces of work, taken in turn so that both meet the same conditions.
std::pair<double, double> medians(int rounds, const std::function<double()>& ours,
                                  const std::function<double()>& floor) {
    std::vector<double> first;
    std::vector<double> second;
    for (int round = 0; round < rounds; ++round) {
        first.push_back(ours());
        second.push_back(floor());
    }
    return {percentile(first, 50), percentile(second, 50)};
}

void compare(State& state, const std::string& unit, std::pair<double, double> figures) {
    state.counters[unit] = figures.first;
    state.counters["floor_" + unit] = figures.second;
    state.counters["ratio"] = figures.first / figures.second;
}

/// The game of this process, with a hero and a home on the disk.
drive::Driver& game() {
    static const drive::TemporaryFolder home(fs::temp_directory_path());
    static drive::Driver driver({.home = home.path(), .window = kWindow});
    if (!Vesk::PLAYING) driver.run("hero\naway 0");
    return driver;
}

/// A home with that hero's save, for a game in a real window.
struct SavedHome : drive::TemporaryFolder {
    SavedHome() : TemporaryFolder(fs::temp_directory_path()) { fs::copy(game().options().home / "store", path()); }
    std::vector<std::string> command() const { return {"gooseridge", "--home", path()}; }
};

bool hasDisplay(State& state) {
    const bool opened = Child({"gooseridge-bare"}).awaitFrame() && (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY"));
    if (!opened) state.SkipWithError("no display; try xvfb-run");
    return opened;
}

void launchToFirstFrame(State& state) {
    const SavedHome home;
    const auto launch = [](const std::vector<std::string>& command) {
        std::optional<Child> child;
        return millisecondsOf([&] { child.emplace(command).awaitFrame(); });
    };
    if (hasDisplay(state))
        compare(state, "ms",
                medians(
                    15, [&] { return launch(home.command()); }, [&] { return launch({"gooseridge-bare"}); }));
}

void memoryAfterATourOfAllMaps(State& state) {
    platform::Offscreen window(kWindow);
    for (int map = 0; map < Res::string_count[TextTable::kMapElements]; ++map) {
        game().run(platform::format("goto %d", map));
        for (int scroll = 0; scroll <= Vesk::sMap->maxScroll(); scroll += Vesk::ZPN_ORG_WIDTH / 2) {
            Vesk::sMap->DrawMap(scroll);
            game().settle();
            window.record();
            window.flush();
        }
    }
    game().run("goto 0");
    const Child bare({"gooseridge-bare"});
    if (bare.awaitFrame()) compare(state, "MB", {residentMegabytes(getpid()), residentMegabytes(bare.id())});
}

void aStillScreen(State& state) {
    constexpr int kSeconds = 10;
    if (!hasDisplay(state)) return;
    const SavedHome home;
    const Child child(home.command());
    std::this_thread::sleep_for(std::chrono::seconds(3));
    child.framesDrawn();
    const double before = child.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    state.counters["percent_of_a_core"] = (child.cpuSeconds() - before) / kSeconds * 100;
    state.counters["frames_drawn"] = child.framesDrawn();
}

void timeKeys(State& state, int (*keyAt)(int step)) {
    platform::Offscreen window(kWindow);
    std::vector<double> samples;
    for (int step = 0; step < 4000; ++step) {
        samples.push_back(millisecondsOf([&] {
            Input::VeskProcessKey(keyAt(step), Key::kTapSeconds);
            platform::Director::instance().runFrame(0);
            window.record();
        }));
        window.flush();
    }
    state.counters["median_ms"] = percentile(samples, 50);
    state.counters["p99_ms"] = percentile(samples, 99);
}

void aWalkingStep(State& state) {
    game().run("goto 0");
    timeKeys(state, [](int step) { return step / 100 % 2 == 0 ? PadKey::kRight : PadKey::kLeft; });
}

void aMenuKey(State& state) {
    game().run("meet 1\nkey confirm");
    timeKeys(state, [](int) { return PadKey::kDown; });
    game().run("leave");
}

/// The medians of the full save after a change of the hero's, as when he has played, and of its floor, a plain write
/// and sync of as many bytes as the store has. A save that changes nothing is not written.
std::pair<double, double> timeTheFullSave(int rounds) {
    const fs::path home = game().options().home;
    Vesk::WriteSave();
    const std::string bytes(fs::file_size(home / "store"), 'x');
    const auto writeAndSync = [&] {
        const platform::FileDescriptor file(home / "floor", O_WRONLY | O_CREAT | O_TRUNC);
        file.write(bytes);
        file.sync();
    };
    const auto save = [] {
        ++Player::si()->money;
        return millisecondsOf(Vesk::WriteSave);
    };
    return medians(rounds, save, [&] { return millisecondsOf(writeAndSync); });
}

/// Where the time of the full save after a change of the hero's goes, in medians of milliseconds: making the texts of
/// the configuration and the hero; writing the store, its checksum, write, syncs and renames; and the rest, the
/// store's text and cipher and the copies between.
struct SaveBreakdown {
    double serialising = 0;
    double writing = 0;
    double ciphers = 0;
};

SaveBreakdown breakTheFullSaveDown(int rounds, double save) {
    std::vector<double> serialising;
    std::vector<double> writing;
    for (int round = 0; round < rounds; ++round) {
        ++Player::si()->money;
        // The configuration enciphers again only what changed, which is nothing here.
        serialising.push_back(millisecondsOf([] {
            UserConfig::getInstance().saveToFile();
            Player::si()->Save();
        }));
        Vesk::WriteSave();
        // An entry after all the others, as the hero's part of the store comes near its end.
        writing.push_back(millisecondsOf([round] {
            platform::KeyValueStore::current->put({{"zbench", std::to_string(round)}});
        }));
    }
    SaveBreakdown parts{percentile(serialising, 50), percentile(writing, 50)};
    parts.ciphers = std::max(save - parts.serialising - parts.writing, 0.0);
    return parts;
}

void theFullSave(State& state) {
    const auto figures = timeTheFullSave(200);
    compare(state, "ms", figures);
    state.counters["extra_ms"] = figures.first - figures.second;
}

/// The full save after one mail of many has changed, the first or the last: the ciphers begin again from the change.
double timeASaveAfterAMailChanged(int rounds, bool first) {
    std::vector<StoredMail>& mails = UserConfig::getInstance()._mails;
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        StoredMail& mail = first ? mails.front() : mails.back();
        mail["type"] = mail["type"] == "1" ? "2" : "1";
        samples.push_back(millisecondsOf(Vesk::WriteSave));
    }
    return percentile(samples, 50);
}

/// The enciphered reply of the service to a fetch of that many mails, each with an attachment and lasting until 2030.
std::string mailsReply(int count) {
    platform::Json::Array mails;
    for (int id = 1; id <= count; ++id) {
        mails.emplace_back(platform::Json::Object{{"id", std::to_string(id)},
                                                  {"type", "1"},
                                                  {"title", platform::format("第%d封信：江湖上的朋友送你一份薄礼", id)},
                                                  {"award", R"([{"id":12,"num":3}])"},
                                                  {"cttime", "2026-12-1 8:0:0"},
                                                  {"eptime", "2030-1-1 0:0:0"}});
    }
    const platform::Json reply(platform::Json::Object{{"err", 0}, {"desc", "ok"}, {"data", std::move(mails)}});
    return platform::sealEnvelope(reply.write(), AppConfig::current().replyKey);
}

/// A fetch's reply taken on the main thread, when none of the mails is kept yet and when all of them are, as at every
/// fetch after the first; and the full save with those mails kept.
void theMails(State& state) {
    std::vector<StoredMail>& kept = UserConfig::getInstance()._mails;
    const std::vector<StoredMail> before = kept;
    for (const int count : {50, 100, 200, 400, 800, 1600}) {
        const std::string reply = mailsReply(count);
        const auto fetch = [&reply] {
            VskCloud::readReply(reply, [](const platform::Json& mails, const auto&) { VskCloud::keepMails(mails); });
        };
        std::vector<double> first;
        std::vector<double> again;
        for (int round = 0; round < 20; ++round) {
            kept.clear();
            first.push_back(millisecondsOf(fetch));
            again.push_back(millisecondsOf(fetch));
        }
        const auto [save, floor] = timeTheFullSave(50);
        const SaveBreakdown parts = breakTheFullSaveDown(50, save);
        const std::string suffix = "_" + std::to_string(count);
        state.counters["first_fetch_ms" + suffix] = percentile(first, 50);
        state.counters["fetch_ms" + suffix] = percentile(again, 50);
        state.counters["save_ms" + suffix] = save;
        state.counters["save_ratio" + suffix] = save / floor;
        state.counters["save_serialising_ms" + suffix] = parts.serialising;
        state.counters["save_ciphers_ms" + suffix] = parts.ciphers;
        state.counters["save_writing_ms" + suffix] = parts.writing;
        for (const bool firstMail : {true, false}) {
            const double changed = timeASaveAfterAMailChanged(50, firstMail);
            const std::string which = firstMail ? "first" : "last";
            state.counters["save_" + which + "_mail_ratio" + suffix] = changed / floor;
        }
    }
    kept = before;
}

void theDriver(State& state) {
    constexpr int kSeconds = 3600;
    state.counters["times_real_time"] = kSeconds * 1000 / millisecondsOf([] { game().wait(kSeconds); });
}

void aDayOfPlay(State& state) {
    const auto playAnHour = [] {
        const std::int64_t end = platform::unixTime() + 3600;
        while (platform::unixTime() < end) game().run("monkey 100");
        game().run("recover\ngoto 0\nwait 10");
    };
    const auto census = [&](const std::string& when) {
        state.counters["nodes_" + when] = platform::Node::liveCount();
        state.counters["responders_" + when] = LREventListener::depth();
        state.counters["timers_" + when] = RunLoop::count() + platform::Director::instance().scheduler().count();
        state.counters["heap_MB_" + when] = mallinfo2().uordblks / 1048576.0;
    };
    playAnHour();
    census("1h");
    for (int hour = 1; hour < 24; ++hour) playAnHour();
    census("24h");
}

}  // namespace

MEASURE(launchToFirstFrame);
MEASURE(memoryAfterATourOfAllMaps);
MEASURE(aStillScreen);
MEASURE(aWalkingStep);
MEASURE(aMenuKey);
MEASURE(theFullSave);
MEASURE(theMails);
MEASURE(theDriver);
MEASURE(aDayOfPlay);
