#include "support/Guide.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <utility>

#include "Core/Combat/Battle.h"
#include "Core/Map/Gathering.h"
#include "Core/Map/Map.h"
#include "Core/Map/MapIds.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Player/HeroSlots.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Town/Qixiazhen.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"
#include "drive/Driver.h"
#include "support/Road.h"

namespace guide {

namespace {

using namespace SkillId;
using Measure = std::function<double(drive::Driver&)>;

constexpr const char* kWins = "胜";

Player& hero() {
    return *Player::si();
}

/// The seeds that `measure()` was asked for; every measure of odds fights once on each.
Seeds seedsEach;

/// The claim being measured.
const Claim* measuring = nullptr;

/// Wins of the hero as he stands in `fights` fights from the seed `first`.
double winsFrom(drive::Driver& driver, const std::function<bool()>& attempt, int fights, int first) {
    checkWorn(*measuring);
    return road::wins(driver, hero().toSaveString(), {"", 0, road::kNoGate, attempt}, fights, first);
}

/// Wins of the hero as he stands in a fight on each of the seeds asked for.
double winsOf(drive::Driver& driver, const std::function<bool()>& attempt) {
    return winsFrom(driver, attempt, seedsEach.count(), seedsEach.first);
}

std::function<bool()> npc(int id) {
    return [id] { return road::killed(id); };
}

std::function<bool()> step(const std::string& name) {
    for (const road::Step& each : road::steps())
        if (each.name == name) return each.attempt;
    throw drive::Failure("no step " + name);
}

Measure even(const Even& recipe, const std::function<bool()>& attempt) {
    return [=](drive::Driver& driver) {
        makeEven(driver, recipe);
        return winsOf(driver, attempt);
    };
}

Measure scholar(int level, int sword, const std::function<bool()>& attempt) {
    return [=](drive::Driver& driver) {
        makeScholar(driver, level, sword);
        return winsOf(driver, attempt);
    };
}

/// 尹贺谷's disciple who never takes up the blade, whom the guide compares with the one who does.
constexpr const char* kBareNinja = "尹贺谷空手";

const road::Sect& sectNamed(const std::string& name) {
    static const road::Sect bare = [] {
        road::Sect sect = *std::ranges::find(road::sects(), std::string("尹贺谷"), &road::Sect::name);
        sect.name = kBareNinja;
        sect.laterArt = -1;
        return sect;
    }();
    if (name == kBareNinja) return bare;
    return *std::ranges::find(road::sects(), name, &road::Sect::name);
}

/// The road's gate for a sect, found once.
road::Gate gateNamed(drive::Driver& driver, const std::string& sect, const std::string& name) {
    static std::map<std::pair<std::string, int>, std::vector<road::Gate>> found;
    auto [at, fresh] = found.try_emplace({sect, road::potentialRate});
    if (fresh) at->second = road::gates(driver, sectNamed(sect));
    return *std::ranges::find(at->second, name, &road::Gate::name);
}

/// The road's hero of a gate, as the guide's later pages make him; `exp`, when given, stands for the gate's own.
/// He buys the one weapon and the one piece of armour that the guide tells him to buy.
void makeAtGate(drive::Driver& driver, const std::string& sect, const std::string& gateName, std::int64_t exp = 0) {
    road::Gate gate = gateNamed(driver, sect, gateName);
    if (exp > 0) gate.exp = exp;
    const std::vector<int> roadSlots = std::exchange(road::wornSlots, {WearSlot::kArmour});
    road::makeHero(driver, sectNamed(sect), gate);
    road::wornSlots = roadSlots;
}

Measure atGate(const std::string& sect, const std::string& gate, const std::function<bool()>& attempt,
               std::int64_t exp = 0, const std::function<void()>& change = nullptr) {
    return [=](drive::Driver& driver) {
        makeAtGate(driver, sect, gate, exp);
        if (change) change();
        return winsOf(driver, attempt);
    };
}

/// 金龙帮主 fought by the road's hero of the underworld's gate grown to `exp`, who has `heard` the coolie's three
/// hints or none; with all three heard, the four days of hints are taken in turn when `anyDay`, else the day on which
/// the chief has lost his force and half his fist.
Measure portChief(std::int64_t exp, bool heard, bool anyDay) {
    return [=](drive::Driver& driver) {
        constexpr int kAllTopics = 7;
        constexpr int kDays = 4;
        constexpr int kVariantShift = 3;
        makeAtGate(driver, "八卦门", "地府", exp);
        // Each day's fights begin from the hero as he was grown, not as the last fight of the day before left him.
        const std::string grown = hero().toSaveString();
        double won = 0;
        int first = seedsEach.first;
        for (int day = 0; day < (anyDay ? kDays : 1); ++day) {
            hero().reset();
            hero().loadStr(grown);
            hero().ud[Ud::kPortHints] = heard ? kAllTopics | day << kVariantShift : 0;
            // The seeds shared among the days, each day its own.
            const int fights = anyDay ? (seedsEach.count() + day) / kDays : seedsEach.count();
            won += winsFrom(driver, npc(NpcId::kGoldenDragonChief), fights, first);
            first += fights;
        }
        return won;
    };
}

Measure levelAt(const std::string& sect, const std::string& gate) {
    return [=](drive::Driver& driver) {
        makeAtGate(driver, sect, gate);
        return static_cast<double>(hero().GetPlayerLevel());
    };
}

/// The fighting levels that the road's 八卦门 hero of the first altar loses when his palm, learnt as far as his blade,
/// stands as his parry.
double palmParryLevels(drive::Driver& driver) {
    makeAtGate(driver, "八卦门", "青龙坛的地图");
    const int withBlade = hero().GetPlayerLevel();
    hero().skills[hero().SetNewSkill(kBaguaPalm)].level = hero().GetSkillLevel(kBaguaBlade);
    hero().SelectSkill(kBaguaPalm, Selected::kParry);
    return withBlade - hero().GetPlayerLevel();
}

/// The road's experience at a gate, such as the least at which the hero has learnt all from his leader.
Measure expAt(const std::string& sect, const std::string& gate) {
    return [=](drive::Driver& driver) { return static_cast<double>(gateNamed(driver, sect, gate).exp); };
}

/// A measure of the heroes whom the potential multiplier `rate` makes.
Measure atRate(int rate, const Measure& measure) {
    return [=](drive::Driver& driver) {
        road::potentialRate = rate;
        const double value = measure(driver);
        road::potentialRate = 1;
        return value;
    };
}

Measure meditationHours(const std::string& sect, const std::string& gate) {
    return [=](drive::Driver& driver) {
        makeAtGate(driver, sect, gate);
        return road::lastTraining().meditation / 3600;
    };
}

/// Meditation at the screen's pace from a new hero's force to the limit that even arts at `level` give, in minutes.
Measure growingMinutes(int level) {
    return [=](drive::Driver& driver) {
        makeEven(driver, {level});
        hero().fp = 0;
        hero().fp_level = 0;
        double seconds = 0;
        while (true) {
            seconds += road::stepAt(hero().GetFPSpeed());
            if (hero().Meditation() != MeditationResult::kProgress) break;
        }
        return seconds / 60;
    };
}

/// The seconds that one filling of the pool takes at the limit that even arts at `level` give, from empty until the
/// bar is full.
Measure fillingSeconds(int level) {
    return [=](drive::Driver& driver) {
        makeEven(driver, {level});
        hero().fp = 0;
        double seconds = 0;
        while (hero().fp < 2 * hero().fp_level) {
            seconds += road::stepAt(hero().GetFPSpeed());
            hero().Meditation();
        }
        return seconds;
    };
}

/// Whether what 「查看」 shows of an NPC contains `words`: 1 when it does.
Measure viewShows(int npcId, const std::string& words) {
    return [=](drive::Driver&) { return UI::ViewNPC(npcId, true).find(words) != std::string::npos ? 1.0 : 0.0; };
}

/// The levels that a level word stands for, as "first-last", compared with `first` and `last`: 1 when they agree.
Measure wordSpans(const std::string& word, int first, int last) {
    return [=](drive::Driver&) {
        const auto is = [&](int level) { return VeskData::levelWord(level) == word; };
        return is(first) && is(last) && (first == 0 || !is(first - 1)) && !is(last + 1) ? 1.0 : 0.0;
    };
}

/// The fighting level that an NPC's row gives him, as 「查看」 reads it.
Measure fightingLevel(int npcId) {
    return [=](drive::Driver&) {
        const auto battle = Battle::NewIfNeedDeleteBattle(npcId, 0, false, 1);
        battle->CopyNPCData(npcId);
        const int level = battle->CalcFighterLevel(Battle::kOpponent);
        Battle::DeleteBattle();
        return static_cast<double>(level);
    };
}

/// What the hero of a gate has: `read` of him once he is made.
Measure ofHero(const std::string& sect, const std::string& gate, const std::function<double()>& read) {
    return [=](drive::Driver& driver) {
        makeAtGate(driver, sect, gate);
        return read();
    };
}

double averageSkillLevel() {
    return hero().GetSkillAverageLevel();
}

double forceLimit() {
    return hero().fp_level;
}

/// Lessons in one new skill from level `from` to `to` with a teacher far above, for the even hero of level 1 with all
/// the potential and experience he needs: the potential that they take, or the minutes at the screen's pace.
Measure lessons(int from, int to, bool minutes) {
    return [=](drive::Driver& driver) {
        makeEven(driver, {1});
        hero().exp = 4LL * to * to;
        hero().potential = 1000000;
        const int slot = hero().SetNewSkill(SkillId::kBasicSword);
        hero().skills[slot].level = from;
        double seconds = 0;
        const std::int64_t before = hero().potential;
        constexpr int kTeacher = 100;
        while (hero().skills[slot].level < to) {
            seconds += road::stepAt(hero().GetStudySpeed());
            if (const StudyResult result = hero().StudySkill(slot, kTeacher);
                result != StudyResult::kProgress && result != StudyResult::kLevelGained)
                break;
        }
        return minutes ? seconds / 60 : static_cast<double>(before - hero().potential);
    };
}

/// The draws of a bounty over which its least is taken.
constexpr unsigned kBountyDraws = 20;

/// The least bounty in experience or potential of the easy villain for the even hero of `level`.
Measure easyBounty(int slot, int level = 11) {
    return [=](drive::Driver& driver) {
        makeEven(driver, {level});
        double least = 1e18;
        for (unsigned seed = 1; seed <= kBountyDraws; ++seed) {
            platform::seedRandom(seed);
            auto& state = task::temp_tasks_data;
            state.fill(0);
            state[TempTask::kVillainActive] = 1;
            state[TempTask::kVillainsIssued] = 1;
            state[TempTask::kVillainStrength] = 1;
            constexpr int kSecondsLeftStanding = 25 * 60;
            state[TempTask::kVillainSeconds] = kSecondsLeftStanding;
            task::KillWanted();
            driver.run("leave confirm");
            least = std::min(least, static_cast<double>(state[slot]));
        }
        return least;
    };
}

/// The levels that the least bounty of the easy villain lets the even hero of `level`, with no potential of his own,
/// study each of his seven arts on by, at 商宝震's, one level of each in turn.
Measure prizeLevels(int level) {
    return [=](drive::Driver& driver) {
        const double exp = easyBounty(TempTask::kVillainExp, level)(driver);
        const double potential = easyBounty(TempTask::kVillainPotential, level)(driver);
        makeEven(driver, {level});
        hero().exp += static_cast<std::int64_t>(exp);
        hero().potential = static_cast<std::int64_t>(potential);
        constexpr int kTeacher = 50;
        const int arts[] = {kBasicForce, kBasicBlade,  kBasicLight,       kBasicParry,
                            kBaguaBlade, kPrimalForce, kRoamingDragonStep};
        int gained = 0;
        for (bool progress = true; progress;) {
            progress = false;
            for (const int art : arts) {
                const int slot = hero().SetNewSkill(art);
                StudyResult result = StudyResult::kProgress;
                while (result == StudyResult::kProgress) result = hero().StudySkill(slot, kTeacher);
                if (result == StudyResult::kLevelGained) {
                    ++gained;
                    progress = true;
                }
            }
        }
        return static_cast<double>(gained) / std::size(arts);
    };
}

/// The hit points that the even hero of level 10 in `armour` loses to `npc` on the average, made too thick to fall:
/// the fights last as long whatever he wears, since what he wears does not change his own blows.
double meanLoss(drive::Driver& driver, const std::vector<int>& armour, int npc) {
    constexpr int kThick = 1000000;
    makeEven(driver, {.level = 10, .armour = armour});
    hero().hp = hero().hp_max = hero().hp_full = kThick;
    const std::string saved = hero().toSaveString();
    double lost = 0;
    for (int seed = seedsEach.first; seed <= seedsEach.last; ++seed) {
        hero().reset();
        hero().loadStr(saved);
        platform::seedRandom(seed);
        road::killed(npc);
        road::settleScene(driver);
        lost += kThick - hero().hp;
    }
    Battle::DeleteBattle();
    return lost / seedsEach.count();
}

/// The share of the loss to 张屠夫's blade that `worn` takes off what `before` lets through, in tenths.
Measure armourCut(const std::vector<int>& before, const std::vector<int>& worn) {
    return [=](drive::Driver& driver) {
        constexpr double kTenths = 10;
        return kTenths * (1 - meanLoss(driver, worn, NpcId::kButcher) / meanLoss(driver, before, NpcId::kButcher));
    };
}

/// The game's ticks of five seconds until `done`, in minutes; at most a day of them.
double minutesUntil(const std::function<bool()>& done) {
    constexpr int kTick = 5;
    constexpr int kMostTicks = 24 * 3600 / kTick;
    int ticks = 0;
    while (!done() && ticks < kMostTicks) {
        VeskTemp::TimerFunc();
        ++ticks;
    }
    return ticks * kTick / 60.0;
}

/// The game's own clock, in seconds: its tick counts them while the game runs.
double playSeconds() {
    return task::temp_tasks_data[TempTask::kPlaySeconds];
}

/// The maps whose doors lead from the current one to the nearest map that passes `wanted`, nearest first; nothing
/// when the current one does, and no value when no door leads to one.
std::optional<std::vector<int>> doorsTo(const std::function<bool(int map, const std::vector<int>& codes)>& wanted) {
    const int from = KTLR::Map::si()->mapId;
    std::map<int, int> cameFrom{{from, from}};
    for (std::deque<int> queue{from}; !queue.empty(); queue.pop_front()) {
        const int at = queue.front();
        std::vector<int> codes = MapInfo::GetMapEvent(at);
        codes.back() = at == task::bad_man_mapid ? NpcId::kVillain : EventCode::kNothing;  // as the map loads
        if (wanted(at, codes)) {
            std::vector<int> way;
            for (int map = at; map != from; map = cameFrom[map]) way.insert(way.begin(), map);
            return way;
        }
        for (const int code : codes)
            if (const int to = KTLR::Map::doorTarget(code); to >= 0 && cameFrom.try_emplace(to, at).second)
                queue.push_back(to);
    }
    return std::nullopt;
}

void enterAll(drive::Driver& driver, const std::vector<int>& way) {
    for (const int map : way) driver.run(platform::format("enter %d", map));
}

/// Walks by the arrow keys to `npc`, does `what` there and walks back to the town's main street: through doors
/// where they lead there, else out the way he came.
void goDo(drive::Driver& driver, int npc, const std::function<void()>& what) {
    const std::optional<std::vector<int>> there = doorsTo([npc](int, const std::vector<int>& codes) {
        return std::ranges::any_of(codes, [npc](int code) { return EventCode::npcOf(code) == npc; });
    });
    if (!there) throw drive::Failure(platform::format("no door leads to %s", NPC::NPC_names[npc].c_str()));
    enterAll(driver, *there);
    driver.run("walk " + NPC::NPC_names[npc]);
    what();
    constexpr int kMostSteps = 20;
    for (int step = 0; KTLR::Map::si()->mapId != MapId::kPeaceTown; ++step) {
        if (step == kMostSteps) throw drive::Failure("no way back to the town");
        const std::optional<std::vector<int>> back =
            doorsTo([](int map, const std::vector<int>&) { return map == MapId::kPeaceTown; });
        if (back) {
            enterAll(driver, *back);
        } else {
            driver.run("exit");
        }
    }
}

/// Talks with `npc`, who answers with `expected`.
void callOn(drive::Driver& driver, int npc, const std::string& expected) {
    goDo(driver, npc, [&] { driver.run(platform::format("key confirm 2\nexpect %s\nleave", expected.c_str())); });
}

/// A new run of the game, as far as the errands go: no errand or villain under way, nobody dead that earlier fights
/// killed, and the count of rewards, which raises each by a fiftieth, from the first.
void newRun() {
    task::reset();
    task::temp_tasks_data.fill(0);
    task::t_gywReWardsTimes = 0;
    for (int npc = 0; npc < NpcId::kCount; ++npc) KTLR::Map::si()->setNpcAlive(npc, true);
}

/// One errand of the village chief, from 村长 to 村长 again.
void chiefErrand(drive::Driver& driver) {
    driver.run("key confirm 2\nleave\nexit");
    callOn(driver, task::temp_tasks_data[TempTask::kFindPeopleTarget], "多谢来访");
    driver.run("enter village_hall\nwalk 村长\nkey confirm 2\nexpect 你完成了任务\nleave\nexit");
    callOn(driver, NpcId::kShiShuweng, "你被奖励了");
    driver.run("enter village_hall\nwalk 村长");
}

/// The village chief's errands as a newcomer runs them by the arrow keys: from taking one at 村长 to the reward at
/// 石书翁 and back to 村长, over `kErrands` errands of each of a few seeds, from experience `exp`.
struct Errands {
    double minutes = 0;  ///< of one errand, on the average
    double exp = 0;      ///< that one pays, on the average, the rewards in potential counting none
};

Errands chiefErrands(drive::Driver& driver, std::int64_t exp, bool housewife) {
    static std::map<std::pair<std::int64_t, bool>, Errands> measured;
    if (const auto found = measured.find({exp, housewife}); found != measured.end()) return found->second;
    constexpr int kErrands = 13;
    constexpr unsigned kErrandSeeds = 4;
    double seconds = 0, gained = 0;
    newRun();
    makeEven(driver, {1});
    hero().exp = exp;
    const std::string saved = hero().toSaveString();
    for (unsigned seed = 1; seed <= kErrandSeeds; ++seed) {
        hero().reset();
        hero().loadStr(saved);
        platform::seedRandom(seed);
        // The count of rewards goes on, and round once over all the errands.
        task::temp_tasks_data.fill(0);
        driver.run("goto peace_town\nenter village_hall\nwalk 村长");
        const double start = playSeconds();
        const std::int64_t before = hero().exp;
        for (int errand = 0; errand < kErrands; ++errand) {
            chiefErrand(driver);
            // Her errand's base stays once paid: one of her own rolls, drawn as the chief's are.
            if (housewife && errand == 0)
                task::temp_tasks_data[TempTask::kFindItemReward] = task::temp_tasks_data[TempTask::kFindPeopleReward];
        }
        seconds += playSeconds() - start;
        gained += static_cast<double>(hero().exp - before);
    }
    constexpr int kAll = kErrands * kErrandSeeds;
    return measured[{exp, housewife}] = {seconds / 60 / kAll, gained / kAll};
}

constexpr double kMinutesPerHour = 60;
/// The experience between the end of the stone errands and the first altar's map.
constexpr double kStretch = 80001 - 30000;

/// The chief's errands: the minutes of one, or the experience of an hour of them.
Measure errandMinutes(std::int64_t exp) {
    return [=](drive::Driver& driver) { return chiefErrands(driver, exp, false).minutes; };
}
Measure errandExpPerHour(std::int64_t exp, bool housewife = false) {
    return [=](drive::Driver& driver) {
        const Errands errands = chiefErrands(driver, exp, housewife);
        return errands.exp * kMinutesPerHour / errands.minutes;
    };
}

/// How much more an hour of the chief's errands pays once the housewife's base stays, in tenths.
Measure housewifeShare(std::int64_t exp) {
    return [=](drive::Driver& driver) {
        constexpr double kTenths = 10;
        return kTenths * (errandExpPerHour(exp, true)(driver) / errandExpPerHour(exp)(driver) - 1);
    };
}

/// The level to which `exp` experience lets the new hero study a skill, with potential to spare and a teacher far
/// above.
double studiedTo(drive::Driver& driver, double exp) {
    makeEven(driver, {1});
    hero().exp = static_cast<std::int64_t>(exp);
    hero().potential = 1000000;
    const int slot = hero().SetNewSkill(SkillId::kBasicSword);
    constexpr int kTeacher = 100;
    for (StudyResult result = StudyResult::kProgress;
         result == StudyResult::kProgress || result == StudyResult::kLevelGained;)
        result = hero().StudySkill(slot, kTeacher);
    return hero().skills[slot].level;
}

/// The easy villains as the guide has them caught from the end of the stone errands: the constable posts one who is
/// let be, the chief's errands fill the twenty minutes, the easy one who follows is walked to and fought by auto
/// attack, the hero heals and fills his force, and he leaves the game and comes back, which counts the villains
/// anew. Over a few seeds, the experience of an hour of it.
struct Hunt {
    double minutes = 0;  ///< of one round, on the average
    double exp = 0;      ///< of one round, errands and bounty
};

Hunt huntEasyVillains(drive::Driver& driver) {
    static std::optional<Hunt> measured;
    if (measured) return *measured;
    constexpr int kEasyFromSeconds = 20 * 60;
    constexpr unsigned kRounds = 8;
    double seconds = 0, gained = 0;
    makeAtGate(driver, "八卦门", "石料差事之末");
    const std::string saved = hero().toSaveString();
    for (unsigned round = 1; round <= kRounds; ++round) {
        hero().reset();
        hero().loadStr(saved);
        platform::seedRandom(round);
        newRun();
        driver.run("goto peace_town\nwalk 捕快");
        const double start = playSeconds();
        const std::int64_t before = hero().exp;
        driver.run("key confirm 2\nleave\nenter village_hall\nwalk 村长");
        while (task::temp_tasks_data[TempTask::kVillainSeconds] < kEasyFromSeconds) chiefErrand(driver);
        driver.run("exit\nwalk 捕快\nkey confirm 2\nleave");
        goDo(driver, NpcId::kVillain, [&] {
            driver.run("key confirm\nkey down 3\nkey confirm\nis battle 1\nwait 3\nkey fly\nexpect 取消自动");
            constexpr int kMostWaits = 100;
            for (int wait = 0; wait < kMostWaits && Battle::sBattle; ++wait) driver.run("wait 5");
            driver.run("leave confirm");
        });
        // 疗伤 when a wound has lowered the hit points' limit, then meditation to fill the force.
        if (hero().hp_max < hero().hp_full)
            driver.run("key cancel\nkey left\nkey confirm 2\nkey down 3\nkey confirm\nwait 120\nleave");
        driver.run("key cancel\nkey left\nkey confirm 3");
        while (hero().fp < 2 * hero().fp_level * 85 / 100) driver.run("wait 1");
        driver.run("key cancel\nleave");
        seconds += playSeconds() - start;
        gained += static_cast<double>(hero().exp - before);
    }
    measured = Hunt{seconds / 60 / kRounds, gained / kRounds};
    return *measured;
}

double huntExpPerHour(drive::Driver& driver) {
    const Hunt hunt = huntEasyVillains(driver);
    return hunt.exp * kMinutesPerHour / hunt.minutes;
}

/// What the constable does when the hero of `level` asks again `minutes` after the first villain was posted and let
/// be, by the game's tick.
enum class Asked { kUrged, kPosted, kPostedEasy };

Asked askAgain(drive::Driver& driver, int level, int minutes) {
    constexpr int kTick = 5;
    makeEven(driver, {level});
    task::reset();
    task::temp_tasks_data.fill(0);
    task::KillWanted();
    driver.run("leave confirm");
    for (int tick = 0; tick < minutes * 60 / kTick; ++tick) VeskTemp::TimerFunc();
    task::KillWanted();
    driver.run("leave confirm");
    if (task::temp_tasks_data[TempTask::kVillainsIssued] < 2) return Asked::kUrged;
    // An easy one's arts are below half the hero's fighting level.
    return task::bad_man_skill[2] < hero().GetPlayerLevel() / 2 ? Asked::kPostedEasy : Asked::kPosted;
}

/// The least whole minutes after which asking again gets `wanted`.
Measure minutesUntilAsked(Asked wanted) {
    return [=](drive::Driver& driver) {
        constexpr int kMostMinutes = 60;
        for (int minutes = 0; minutes <= kMostMinutes; ++minutes)
            if (askAgain(driver, 11, minutes) == wanted) return static_cast<double>(minutes);
        return kMostMinutes + 1.0;
    };
}

/// Whether asking again after `minutes` gets an easy villain: 1 when it does.
Measure easyAfter(int minutes) {
    return [=](drive::Driver& driver) { return askAgain(driver, 11, minutes) == Asked::kPostedEasy ? 1.0 : 0.0; };
}

/// The levels by which the first villain's arts fall short of the hero's highest, for the even hero of `level`.
Measure villainShortfall(int level) {
    return [=](drive::Driver& driver) {
        makeEven(driver, {level});
        platform::seedRandom(1);
        task::reset();
        task::temp_tasks_data.fill(0);
        task::KillWanted();
        driver.run("leave confirm");
        int highest = 0;
        for (const auto& skill : hero().skills)
            if (skill.id >= 0 && skill.id < Skill::ct_skill) highest = std::max(highest, skill.level);
        return static_cast<double>(highest - task::bad_man_skill[2]);
    };
}

/// The highest level that a master teaches, which is his own in his best art.
Measure teachesTo(int master) {
    return [=](drive::Driver&) {
        int highest = 0;
        for (const NpcSkill& skill : NPC::GetNPCSkill(master).skills) highest = std::max(highest, skill.level);
        return static_cast<double>(highest);
    };
}

/// The levels to which the leaders of `sects` teach the base skills, as least and most.
std::pair<int, int> leadersBaseSkills(const std::vector<int>& sects) {
    int least = VeskData::level_max, most = 0;
    for (const int sect : sects) {
        const int leader = VeskData::class_leader_id[sect];
        for (const int base : {kBasicForce, kBasicLight, kBasicParry}) {
            least = std::min(least, NPC::GetNPCSkillLevel(leader, base));
            most = std::max(most, NPC::GetNPCSkillLevel(leader, base));
        }
    }
    return {least, most};
}

/// The clock of play, in hours, and the experience that tests/journeys/road/first_altar.drive pins at one of its marks:
/// the journey plays a hero by keys from an empty home through the forge valley's test, and checks both there.
std::pair<double, double> journeyAt(const std::string& mark) {
    const std::string heading = "# The clock of play, in minutes, and the experience: " + mark;
    std::ifstream journey(std::string(GOOSERIDGE_JOURNEYS) + "/road/first_altar.drive");
    for (std::string line; std::getline(journey, line);) {
        if (line != heading) continue;
        std::string minutes, exp;
        std::getline(journey, minutes);
        std::getline(journey, exp);
        const auto number = [](const std::string& check) { return std::stod(check.substr(check.rfind(' ') + 1)); };
        return {number(minutes) / kMinutesPerHour, number(exp)};
    }
    throw drive::Failure("the long journey has no mark " + mark);
}

constexpr const char* kAtMap = "at the first altar's map";
constexpr const char* kThroughForge = "through the forge valley's test";
constexpr const char* kStonesDone = "after the stone errands";

/// The hours that the road's hero spends at the exercise screens by a gate, found once.
double trainingHours(drive::Driver& driver, const std::string& sect, const std::string& gate) {
    static std::map<std::pair<std::string, std::string>, double> found;
    auto [at, fresh] = found.try_emplace({sect, gate});
    if (fresh) {
        makeAtGate(driver, sect, gate);
        const road::Training& time = road::lastTraining();
        at->second = (time.meditation + time.study + time.practice) / 3600;
    }
    return at->second;
}

/// The hours from the last altar to the leader: the training between the two gates, and the experience between them
/// at the easy villains' pace.
Measure hoursToLeader(const std::string& sect) {
    return [=](drive::Driver& driver) {
        const double exp =
            static_cast<double>(gateNamed(driver, sect, "学尽掌门").exp - gateNamed(driver, sect, "总舵的地图").exp);
        return trainingHours(driver, sect, "学尽掌门") - trainingHours(driver, sect, "总舵的地图") +
               exp / huntExpPerHour(driver);
    };
}

/// The hours to the last altar: the journey's to the forge valley, and the training between its gate and the last
/// altar's, whose rewards bring the experience.
double hoursToLastAltar(drive::Driver& driver) {
    return journeyAt(kThroughForge).first + trainingHours(driver, "八卦门", "总舵的地图") -
           trainingHours(driver, "八卦门", "铸剑谷");
}

/// What the new hero (strength and aptitude 20) eats and drinks, and how long it lasts: `prepare` from empty, then the
/// minutes until his water or food is gone.
Measure lasting(bool water, const std::function<void()>& prepare) {
    return [=](drive::Driver& driver) {
        makeEven(driver, {1});
        hero().water = hero().food = 1000;
        (water ? hero().water : hero().food) = 0;
        prepare();
        return minutesUntil([water] { return (water ? hero().water : hero().food) == 0; });
    };
}

void drinkUntilFull() {
    for (int before = -1; before != hero().water;) {
        before = hero().water;
        gathering::drinkAtWell(hero());
    }
}

void eatBuns(int count) {
    for (int bun = 0; bun < count; ++bun) hero().UseItem(hero().indexWithGainOneItem(ItemId::kBun, 0));
}

/// The least force limit at which 「吸气」 turns force into hit points, with the pool full and the hero hurt.
double breathingLimit(drive::Driver& driver) {
    makeEven(driver, {3});
    for (int limit = 1;; ++limit) {
        hero().fp_level = limit;
        hero().fp = 2 * limit;
        hero().hp = hero().hp_max / 2;
        if (const int before = hero().hp; (hero().Breathing(), hero().hp > before)) return limit;
    }
}

/// The even hero of the least level at which 「疗伤」 heals his wound, his force meditated to its limit and the pool
/// full: his 内功心法 with half his 基本内功, and his force limit. Found once.
struct Healing {
    double arts = 0, limit = 0;
};

Healing firstHealing(drive::Driver& driver) {
    static std::optional<Healing> found;
    constexpr int kMostLevel = 100;
    for (int level = 1; !found && level <= kMostLevel; ++level) {
        makeEven(driver, {level});
        hero().fp = 2 * hero().fp_level;
        hero().hp_max = hero().hp_full * 2 / 3;
        if (const int before = hero().hp_max; (hero().Recovery(), hero().hp_max > before))
            found = Healing{static_cast<double>(level + level / 2), static_cast<double>(hero().fp_level)};
    }
    if (!found) throw drive::Failure("疗伤 never heals the even hero");
    return *found;
}

/// The experience that 石书翁 pays for the village head's first ten errands of a game, on average over those paid in
/// experience (a quarter come as potential), in ten games.
Measure errandExperience(std::int64_t exp) {
    return [=](drive::Driver& driver) {
        constexpr int kGames = 10;
        constexpr int kErrands = 10;
        makeEven(driver, {1});
        double paid = 0;
        int inExperience = 0;
        for (int errand = 0; errand < kGames * kErrands; ++errand) {
            if (errand % kErrands == 0) {
                task::t_gywReWardsTimes = 0;
                platform::seedRandom(errand / kErrands + 1);
            }
            hero().exp = exp;
            task::FindPeople();
            driver.run("leave confirm");
            task::temp_tasks_data[TempTask::kFindPeopleDone] = 1;
            task::temp_tasks_data[TempTask::kFindPeopleFinished] = 1;
            task::GetAward();
            driver.run("leave confirm");
            if (hero().exp > exp) {
                paid += static_cast<double>(hero().exp - exp);
                ++inExperience;
            }
        }
        return paid / std::max(inExperience, 1);
    };
}

constexpr const char* kEvenMoney = "三样押下多少，长远看就赢回多少";
constexpr const char* kRaceWords = "平均一场能拿回一万三千文上下";
constexpr double kRaceLow = 11500, kRaceHigh = 14499;

/// The casino's games as 钱万通 offers them, in his menu's order, and the bets of the dice in theirs.
enum class Game { kReels, kWheel, kDice };
enum class Bet { kBig, kSmall, kTriple };

/// What `plays` plays at the least stake of 1,000 pay, played by the keys: the plays that paid more than their stake,
/// and all that they paid back, in stakes.
struct Plays {
    int won = 0;
    double returned = 0;
};

Plays playAtCasino(drive::Driver& driver, Game game, Bet bet, int plays) {
    constexpr double kStake = 1000;
    constexpr std::int64_t kPurse = 100000000;
    makeEven(driver, {1});
    hero().money = kPurse;
    driver.run(platform::format("meet QianWantong\nkey confirm 2\nkey down %d\nkey confirm\nkey confirm",
                                static_cast<int>(game)));
    // The dice ask for the bet before the first play, and keep it.
    if (game == Game::kDice) driver.run(platform::format("key down %d\nkey confirm", static_cast<int>(bet)));
    platform::seedRandom(1);
    Plays result;
    for (int play = 0; play < plays; ++play) {
        if (play > 0) driver.run("key confirm 2");
        const std::int64_t before = hero().money + static_cast<std::int64_t>(kStake);
        driver.run("until confirm 奖励了");
        const double prize = static_cast<double>(hero().money - before + static_cast<std::int64_t>(kStake));
        result.won += prize > kStake ? 1 : 0;
        result.returned += prize / kStake;
    }
    driver.run("leave");
    return result;
}

constexpr double kTenths = 10;
constexpr int kManyPlays = 4000;

/// The casino's plays, enough that a game's rare big prizes even out: found once for each game and bet.
const Plays& manyPlays(drive::Driver& driver, Game game, Bet bet) {
    static std::map<std::pair<Game, Bet>, Plays> played;
    auto [at, fresh] = played.try_emplace({game, bet});
    if (fresh) at->second = playAtCasino(driver, game, bet, kManyPlays);
    return at->second;
}

/// The share of plays of the dice on `bet` that win, in tenths.
Measure diceWins(Bet bet) {
    return [=](drive::Driver& driver) { return kTenths * manyPlays(driver, Game::kDice, bet).won / kManyPlays; };
}

/// What a game pays back for each stake, in tenths of it.
Measure casinoReturn(Game game, Bet bet = Bet::kBig) {
    return [=](drive::Driver& driver) { return kTenths * manyPlays(driver, game, bet).returned / kManyPlays; };
}

/// What a bet of 5,000 on three horses pays on the average when it is cashed as soon as the race is over, by the
/// race's own ticks, one race on each seed asked for.
double racePrize(drive::Driver& driver) {
    constexpr int kRaceSeconds = 600;
    makeEven(driver, {1});
    double paid = 0;
    for (int race = seedsEach.first; race <= seedsEach.last; ++race) {
        platform::seedRandom(race);
        for (int pick = 0; pick < Ud::kRacePickCount; ++pick) hero().ud[Ud::kFirstRacePick + pick] = pick;
        std::fill_n(&hero().ud[Ud::kFirstHorseProgress], Ud::kHorseCount, 0);
        hero().ud[Ud::kRaceClock] = 1;
        while (hero().ud[Ud::kRaceClock] <= kRaceSeconds) Qixiazhen::Duma_add_time(VeskTemp::kTickSeconds);
        const std::int64_t before = hero().money;
        Qixiazhen::Duma_award();
        driver.run("leave confirm");
        paid += static_cast<double>(hero().money - before);
    }
    return paid / seedsEach.count();
}

/// The hero's turns in a fight with `npc` on each seed asked for: sides take turns, so they follow from the steps of
/// the fight and from who took the last one.
std::vector<int> heroTurns(int npc) {
    const std::string saved = hero().toSaveString();
    std::vector<int> turns;
    for (int seed = seedsEach.first; seed <= seedsEach.last; ++seed) {
        hero().reset();
        hero().loadStr(saved);
        platform::seedRandom(seed);
        NPC::ResetData(npc);
        KTLR::Map::SetNPCDead(npc, 0);
        Battle::start(npc, 0);
        const std::shared_ptr<Battle> battle = Battle::sBattle;
        road::fightOut();
        const int steps = battle->stepCounter + 1;
        const bool heroLast = Battle::other(battle->actingSide) == Battle::kHero;
        turns.push_back(heroLast ? (steps + 1) / 2 : steps / 2);
    }
    Battle::DeleteBattle();
    return turns;
}

/// The share of fights with 王维扬 in which the road's hero of the underworld, with `weapon` in his hand when it is
/// given, has from `fewest` to `most` turns before the fight ends, in tenths.
Measure turnsWithWang(int fewest, int most, int weapon = 0) {
    return [=](drive::Driver& driver) {
        makeAtGate(driver, "八卦门", "地府");
        if (weapon > 0) hero().UseItem(hero().indexWithGainOneItem(weapon, 0));
        const std::vector<int> turns = heroTurns(NpcId::kWangWeiyang);
        const auto within = [&](int each) { return each >= fewest && each <= most; };
        return kTenths * static_cast<double>(std::ranges::count_if(turns, within)) / static_cast<double>(turns.size());
    };
}

/// An altar of the eight, as the guide gives its odds: for its lord alone, and for its guards and lord fought in turn.
struct Altar {
    const char* gate;  ///< the road's gate of its map
    int lord;
    const char* guards;  ///< the road's step of its guards, or null
    const char* lordWords;
    const char* lordPhrase;
    const char* allWords;
    const char* allPhrase;
};

const std::vector<Altar>& altars() {
    using namespace NpcId;
    // The words that several altars share: the lords alone, and the guards and the lord in turn.
    constexpr const char* kLords = "单和坛主打，青龙坛、地罡坛和山岚坛有六七成";
    constexpr const char* kLordsEven = "朱雀坛和紫煞坛五场能赢两三场";
    constexpr const char* kGuardsFewer = "这样算，胜算还要低些：地罡坛、山岚坛和玄武坛六七成";
    constexpr const char* kGuardsEven = "朱雀坛和总舵五场能赢两三场";
    static const std::vector<Altar> kAltars = {
        {"青龙坛的地图", kAzureDragonLord, nullptr, kLords, "六七成", "", ""},
        {"地罡坛的地图", kEarthStarLord, "地罡坛的喽啰", kLords, "六七成", kGuardsFewer, "六七成"},
        {"朱雀坛的地图", kVermilionBirdLord, "朱雀坛的喽啰", kLordsEven, "五场能赢两三场", kGuardsEven,
         "五场能赢两三场"},
        {"山岚坛的地图", kMountainMistLord, "山岚坛的喽啰", kLords, "六七成", kGuardsFewer, "六七成"},
        {"玄武坛的地图", kBlackTortoiseLord, "玄武坛的喽啰", "玄武坛六到八成", "六到八成", kGuardsFewer, "六七成"},
        {"紫煞坛的地图", kPurpleFiendLord, "紫煞坛的喽啰", kLordsEven, "五场能赢两三场", "最难的紫煞坛只有四五成",
         "四五成"},
        {"天微坛的地图", kFaintStarLord, "天微坛的喽啰", "天微坛十有八九", "十有八九", "天微坛七成上下", "七成上下"},
        {"总舵的地图", kGrandChief, "总舵的喽啰", "总舵五到七成", "五到七成", kGuardsEven, "五场能赢两三场"},
    };
    return kAltars;
}

/// The guards of `guards`, then `lord`, each met with the hit points and force that the hero set out with, as the
/// guide tells him to heal and meditate between; a loss to any of them ends the attempt.
std::function<bool()> inTurn(const std::function<bool()>& guards, int lord) {
    return [=] {
        const int force = hero().fp;
        if (!guards()) return false;
        hero().hp = hero().hp_max = hero().hp_full;
        hero().fp = force;
        return road::killed(lord);
    };
}

/// How the guide's counts of fights read, as a reader takes them: a count, with 「上下」 or without, stands for its
/// share and five hundredths either way; a span for the shares of its ends, the same way out; 「以上」 and 「至多」
/// for the shares from or up to the count read so.
constexpr double kNear = 0.05;
Odds count(const char* phrase, int wins, int of) {
    return {phrase, std::max(0.0, 1.0 * wins / of - kNear), std::min(1.0, 1.0 * wins / of + kNear)};
}
Odds span(const char* phrase, int fewest, int most, int of) {
    return {phrase, std::max(0.0, 1.0 * fewest / of - kNear), std::min(1.0, 1.0 * most / of + kNear)};
}
Odds atLeast(const char* phrase, int wins, int of) {
    return {phrase, 1.0 * wins / of - kNear, 1};
}
Odds atMost(const char* phrase, int wins, int of) {
    return {phrase, 0, 1.0 * wins / of + kNear};
}

/// A claim of odds: `phrase`, which its words use, gives the range, and `worn` names what the hero fights in.
Claim fight(std::string page, std::string words, const std::string& phrase, std::string heroText, std::string opponent,
            Measure measure, std::vector<std::string> worn) {
    const Odds& range = oddsOf(phrase);
    return {std::move(page),
            std::move(words),
            std::move(heroText),
            std::move(opponent),
            std::move(measure),
            range.low,
            range.high,
            kWins,
            phrase,
            std::move(worn)};
}

/// What the even hero of `recipe` wears and wields, by name.
std::vector<std::string> wornBy(const Even& recipe) {
    std::vector<std::string> worn;
    for (const int piece : recipe.armour) worn.push_back(Items::item_names[piece]);
    if (recipe.blade && recipe.armed) worn.push_back(Items::item_names[ItemId::kSteelBlade]);
    return worn;
}

/// A claim of odds for the even hero of `recipe`.
Claim fight(std::string page, std::string words, const std::string& phrase, std::string heroText, std::string opponent,
            const Even& recipe, const std::function<bool()>& attempt) {
    return fight(std::move(page), std::move(words), phrase, std::move(heroText), std::move(opponent),
                 even(recipe, attempt), wornBy(recipe));
}

/// What a hero of the road's later pages fights in: the weapon and the piece of armour that the guide tells him to
/// buy with what he has saved, or the armour alone for one who fights bare-handed.
const std::vector<std::string> kArmed = {kAnyWeapon, kAnyArmour};
const std::vector<std::string> kBareHanded = {kAnyArmour};

std::string evenText(int level) {
    return platform::format("八卦门, 七门 %d 级, 钢刀", level);
}

}  // namespace

void makeEven(drive::Driver& driver, const Even& even) {
    Player& me = hero();
    me.reset();
    driver.run(platform::format("hero\nset class_id %d\nset teacher_id %d", SectId::kBagua, NpcId::kShangBaozhen));
    for (const int piece : even.armour) driver.run(platform::format("wear %d", piece));
    if (even.blade && even.armed) driver.run(platform::format("wear %d", ItemId::kSteelBlade));
    const int base = even.blade ? kBasicBlade : kBasicFist;
    const int art = even.blade ? kBaguaBlade : kBaguaPalm;
    for (const int skill : {kBasicForce, base, kBasicLight})
        driver.run(platform::format("teach %d %d", skill, even.level));
    driver.run(platform::format("teach %d %d", kBasicParry, even.parry > 0 ? even.parry : even.level));
    for (const int skill : {art, kPrimalForce, kRoamingDragonStep})
        driver.run(platform::format("teach %d %d\nselect %d", skill, even.level, skill));
    me.SelectSkill(art, Selected::kParry);
    me.exp = 4LL * even.level * even.level;
    road::meditate();
    if (even.boost) road::boostToLimit();
    me.hp = me.hp_max = me.hp_full = me.GetHPMax();
    if (even.wounded) me.hp = me.hp_full / 2;
}

void makeScholar(drive::Driver& driver, int level, int sword) {
    hero().reset();
    driver.run(platform::format("hero\nwear %d\nwear %d", sword, ItemId::kLeatherVest));
    for (const int skill : {kBasicSword, kBasicParry, kBasicForce, kBasicLight})
        driver.run(platform::format("teach %d %d", skill, level));
    hero().exp = 4LL * level * level;
    road::meditate();
    hero().hp = hero().hp_max = hero().hp_full = hero().GetHPMax();
}

const std::vector<Odds>& odds() {
    static const std::vector<Odds> kOdds = {
        {"一场也赢不了", 0, 0.03},
        {"必死", 0, 0.05},
        {"打不过", 0, 0.05},
        {"多半打不过", 0, 0.45},
        {"一半上下", 0.45, 0.55},
        {"至少有一半上下", 0.45, 1},
        {"多半打得过", 0.55, 1},
        {"多半能过", 0.55, 1},
        {"十有八九", 0.8, 1},
        {"十拿九稳", 0.9, 1},
        count("十场只赢一场上下", 1, 10),
        count("两成上下", 2, 10),
        count("三成上下", 3, 10),
        count("四成上下", 4, 10),
        count("六成上下", 6, 10),
        count("七成上下", 7, 10),
        count("九成上下", 9, 10),
        atLeast("九成以上", 9, 10),
        span("一到三成", 1, 3, 10),
        span("一两成", 1, 2, 10),
        span("两三成", 2, 3, 10),
        span("三四成", 3, 4, 10),
        span("四五成", 4, 5, 10),
        span("五六成", 5, 6, 10),
        span("六七成", 6, 7, 10),
        span("五到七成", 5, 7, 10),
        span("七八成", 7, 8, 10),
        span("六到八成", 6, 8, 10),
        count("五场能赢三场", 3, 5),
        count("四场能赢三场", 3, 4),
        count("五场只赢两场上下", 2, 5),
        count("五场能赢四场上下", 4, 5),
        span("五场只赢一两场", 1, 2, 5),
        span("五场能赢两三场", 2, 3, 5),
        atLeast("五场能赢三场以上", 3, 5),
        atMost("五场至多赢两场", 2, 5),
        count("十场只赢两场上下", 2, 10),
        span("十场只赢一两场", 1, 2, 10),
        span("十场只赢两三场", 2, 3, 10),
        span("十回里能过六七回", 6, 7, 10),
        count("十场能赢七场上下", 7, 10),
        count("十场能赢八场上下", 8, 10),
        span("十场只赢零到五场", 0, 5, 10),
        span("十场也只赢四到八场", 4, 8, 10),
        span("十场能赢五到八场", 5, 8, 10),
        span("十场能赢六到九场", 6, 9, 10),
        span("十场能赢七到九场", 7, 9, 10),
        span("十场能赢八九场", 8, 9, 10),
        atLeast("十场能赢九场以上", 9, 10),
        count("二十场只赢一场上下", 1, 20),
        count("二十场只赢十场上下", 10, 20),
        count("二十场能赢十三场上下", 13, 20),
        count("二十场能赢十四场上下", 14, 20),
        span("二十场能赢十二到十六场", 12, 16, 20),
        atLeast("二十场能赢十六场以上", 16, 20),
    };
    return kOdds;
}

const Odds& oddsOf(const std::string& phrase) {
    const auto found = std::ranges::find(odds(), phrase, &Odds::phrase);
    if (found == odds().end()) throw drive::Failure("no odds for 「" + phrase + "」");
    return *found;
}

Interval wilson(int wins, int fights) {
    constexpr double kZ = 1.959964;
    const double n = fights, rate = wins / n, z2 = kZ * kZ;
    const double centre = (rate + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ * std::sqrt(rate * (1 - rate) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

const std::vector<Claim>& claims() {
    using namespace NpcId;
    static const std::vector<Claim> kClaims = [] {
        std::vector<Claim> list;
        const auto villainClaim = [&](const std::string& words, const std::string& phrase, const Even& recipe,
                                      const std::string& text) {
            list.push_back(fight("start.html", words, phrase, text, "头一个恶人", recipe, road::villain(0)));
        };
        // The constable's rules, which the first page and the regions' page both state: when the easy villain
        // comes, how long he only urges, and where the villain's arts fall ten levels short.
        const auto constable = [&](const std::string& page, const std::string& easy, const std::string& urged,
                                   const std::string& shortfall) {
            constexpr int kHeroLevel = 11, kLastSame = 25;
            const std::string text = evenText(kHeroLevel);
            for (const int minutes : {20, 40})
                list.push_back({page, easy, text, platform::format("放着 %d 分钟后发的是好对付的", minutes),
                                easyAfter(minutes), 1, 1, "真"});
            list.push_back(
                {page, urged, text, "头一个放着到发下一个的最少分钟", minutesUntilAsked(Asked::kPosted), 10, 10, "分"});
            for (const int level : {kLastSame, kLastSame + 1}) {
                const double below = level > kLastSame ? 10 : 0;
                list.push_back({page, shortfall, evenText(level), "头一个恶人的武功比你最高的一门低的级数",
                                villainShortfall(level), below, below, "级"});
            }
        };
        // ---- index.html
        const auto tenfold = [&](const std::string& words, const std::string& sect, const std::string& what,
                                 const Measure& measure, double low, double high, const std::string& unit) {
            list.push_back({"index.html", words, sect + ", 潜能十倍", what, atRate(10, measure), low, high, unit});
        };
        const auto pace = [&](const std::string& page, const std::string& words, const std::string& heroText,
                              const std::string& what, const Measure& measure, double low, double high,
                              const char* unit) {
            list.push_back({page, words, heroText, what, measure, low, high, unit});
        };
        const Measure journeyHours = [](drive::Driver&) { return journeyAt(kAtMap).first; };
        pace("index.html", "要玩二十个钟头上下", "八卦门, 长路之旅", "拿到头一座坛地图的钟头", journeyHours, 17, 24,
             "时");
        pace(
            "index.html", "再花几个钟头考过四场", "八卦门, 长路之旅", "地图到考过铸剑谷的钟头",
            [](drive::Driver&) { return journeyAt(kThroughForge).first - journeyAt(kAtMap).first; }, 1, 6, "时");
        pace("index.html", "打完最后一座坛时已玩了三十个钟头上下", "八卦门, 长路之旅和总舵的地图", "钟头",
             hoursToLastAltar, 25, 35, "时");
        for (const road::Sect& sect : road::sects())
            pace("index.html", "再学尽掌门的本事，还要一百到四百多个钟头", std::string(sect.name) + ", 总舵的地图",
                 "到学尽掌门的钟头", hoursToLeader(sect.name), 95, 499, "时");
        tenfold("同样拿到头一座坛的地图，战斗等级已在一百级上下", "八卦门", "青龙坛的地图时的战斗等级",
                levelAt("八卦门", "青龙坛的地图"), 90, 125, "级");
        tenfold("八卦门、太极门在经验五万到七万", "八卦门", "学尽掌门的经验", expAt("八卦门", "学尽掌门"), 50000, 75000,
                "经验");
        tenfold("八卦门、太极门在经验五万到七万", "太极门", "学尽掌门的经验", expAt("太极门", "学尽掌门"), 50000, 75000,
                "经验");
        tenfold("尹贺谷、红莲教在经验十一万到十六万", "尹贺谷", "学尽掌门的经验", expAt("尹贺谷", "学尽掌门"), 100000,
                170000, "经验");
        tenfold("尹贺谷、红莲教在经验十一万到十六万", "红莲教", "学尽掌门的经验", expAt("红莲教", "学尽掌门"), 100000,
                170000, "经验");
        tenfold("到头一座坛时打坐就要十到十八个钟头", "八卦门", "打坐的钟头", meditationHours("八卦门", "青龙坛的地图"),
                9.5, 18.5, "时");
        // ---- start.html: reading 「查看」
        const auto reading = [&](const std::string& words, const std::string& heroText, const std::string& what,
                                 const Measure& measure, double low, double high, const std::string& unit) {
            list.push_back({"start.html", words, heroText, what, measure, low, high, unit});
        };
        reading("从零到四级的「不堪一击」起", "", "词的级数对得上", wordSpans("不堪一击", 0, 4), 1, 1, "真");
        reading("「初出茅庐」已是三十到三十四级", "", "词的级数对得上", wordSpans("初出茅庐", 30, 34), 1, 1, "真");
        reading(
            "一路排下去，一共一百个词", "", "等级词的个数",
            [](drive::Driver&) { return static_cast<double>(VeskData::level_name.size()); }, 100, 100, "个");
        reading(
            "刚拜师的人还是「不堪一击」", "八卦门, 七门 2 级", "战斗等级",
            [](drive::Driver& driver) {
                makeEven(driver, {2});
                return static_cast<double>(hero().GetPlayerLevel());
            },
            0, 4, "级");
        reading(
            "你自己的分十档", "", "出手的词的个数",
            [](drive::Driver&) { return static_cast<double>(VeskData::attack_level_name.size()); }, 10, 10, "个");
        reading("再重的人也只看得出「不重」，连王维扬也是", "", "王维扬的查看", viewShows(kWangWeiyang, "出手似乎不重"),
                1, 1, "真");
        reading("武师教头看着是「初出茅庐，出手似乎不重」", "", "武师教头的查看",
                viewShows(kGuardInstructor, "初出茅庐，出手似乎不重"), 1, 1, "真");
        reading("其实是三十多级的人", "", "武师教头的战斗等级", fightingLevel(kGuardInstructor), 30, 39, "级");
        reading(
            "有六百多点气血", "", "武师教头的气血",
            [](drive::Driver&) {
                NPC::ResetData(kGuardInstructor);
                return static_cast<double>(NPC::NPC_attrib[kGuardInstructor].hp_full);
            },
            600, 699, "点");
        reading("他看着是「毫不足虑」，比你的「不堪一击」靠后一个词", "", "老裁缝的查看",
                viewShows(kOldTailor, "毫不足虑"), 1, 1, "真");
        reading("阿庆嫂看着也是「不足挂齿」", "", "阿庆嫂的查看", viewShows(kAuntAqing, "武艺看起来不足挂齿"), 1, 1,
                "真");
        reading(
            "七门十二级的人看自己是「不足挂齿」", "八卦门, 七门 12 级", "战斗等级的词是不足挂齿",
            [](drive::Driver& driver) {
                makeEven(driver, {12});
                return VeskData::levelWord(hero().GetPlayerLevel()) == "不足挂齿" ? 1.0 : 0.0;
            },
            1, 1, "真");
        list.push_back(fight("start.html", "和她交手二十场只赢一场上下", "二十场只赢一场上下", evenText(12), "阿庆嫂",
                             {12}, npc(kAuntAqing)));
        list.push_back(fight("start.html", "刚拜师的人和他交手，二十场一场也赢不了", "一场也赢不了", evenText(2),
                             "武师教头", {2}, npc(kGuardInstructor)));
        // ---- start.html
        // ---- start.html: food and water
        list.push_back({"start.html", "一杯水顶十来分钟", "新人, 膂力二十", "一杯井水喝完的分钟",
                        lasting(true, [] { gathering::drinkAtWell(hero()); }), 8, 15, "分"});
        list.push_back({"start.html", "膂力二十的人喝得下十几杯", "新人, 膂力二十", "从渴到喝饱的杯数",
                        [](drive::Driver& driver) {
                            makeEven(driver, {1});
                            hero().water = 0;
                            int cups = 0;
                            for (int before = -1; before != hero().water; ++cups) {
                                before = hero().water;
                                gathering::drinkAtWell(hero());
                            }
                            return static_cast<double>(cups - 1);
                        },
                        11, 19, "杯"});
        list.push_back({"start.html", "够四个钟头", "新人, 膂力二十", "喝饱的水喝完的钟头",
                        [](drive::Driver& driver) { return lasting(true, drinkUntilFull)(driver) / 60; }, 3.5, 4.5,
                        "时"});
        list.push_back({"start.html", "一个包子十文，顶十来分钟", "新人", "一个包子吃完的分钟",
                        lasting(false, [] { eatBuns(1); }), 8, 15, "分"});
        list.push_back({"start.html", "一口气吃上十个能撑两个多钟头", "新人", "十个包子吃完的钟头",
                        [](drive::Driver& driver) { return lasting(false, [] { eatBuns(10); })(driver) / 60; }, 2, 2.5,
                        "时"});
        list.push_back({"start.html", "根骨二十的人气血每分钟只回六点上下", "新人, 根骨二十", "一分钟回的气血",
                        [](drive::Driver& driver) {
                            makeEven(driver, {1});
                            hero().hp = 1;
                            constexpr double kMinutes = 10;
                            minutesUntil([ticks = 0]() mutable { return ++ticks > kMinutes * 12; });
                            return (hero().hp - 1) / kMinutes;
                        },
                        5, 7, "点"});
        list.push_back({"start.html", "头一回打坐，上限从零涨到四十上下要两分钟上下", "八卦门, 七门 3 级",
                        "打坐从零到上限的分钟", growingMinutes(3), 1.5, 3, "分"});
        list.push_back({"start.html", "再蓄满一回只要几秒（上限四十时六秒上下，上限越高越久）",
                        "八卦门, 七门 3 级 (上限四十)", "蓄满一回的秒数", fillingSeconds(3), 4, 8, "秒"});
        list.push_back({"start.html", "内力上限不到五十时，「吸气」只会说「你的内力不够", "八卦门, 七门 3 级",
                        "吸气见效的最低内力上限", breathingLimit, 50, 50, "点"});
        list.push_back({"start.html", "「疗伤」要内功心法加基本内功的一半满四十五", "八卦门, 七门同级",
                        "疗伤见效时的内功心法加基本内功一半",
                        [](drive::Driver& driver) { return firstHealing(driver).arts; }, 45, 45, "级"});
        list.push_back({"start.html", "各门学到三十级上下才行，那时内力上限已有四百多", "八卦门, 七门同级",
                        "疗伤见效时的内力上限", [](drive::Driver& driver) { return firstHealing(driver).limit; }, 400,
                        499, "点"});
        // What 何铁手 asks for the two pieces that the first page tells a newcomer to buy.
        const struct {
            const char* words;
            int item;
            double price;
        } prices[] = {{"先花四百文到铁匠铺向何铁手买件皮背心穿上", ItemId::kLeatherVest, 400},
                      {"正好再向何铁手买一把钢刀（六百文）", ItemId::kSteelBlade, 600}};
        for (const auto& each : prices)
            list.push_back(
                {"start.html", each.words, "", Items::item_names[each.item] + "的价钱",
                 [item = each.item](drive::Driver&) { return static_cast<double>(Items::item_attribs[item].price); },
                 each.price, each.price, "文"});
        list.push_back({"start.html", "头几回多半是七八十到一百的经验", "经验一百", "村长差事的赏",
                        errandExperience(100), 70, 100, "经验"});
        /// The town's people, fought by the even hero of a level; the list names the odds once, for all its rungs.
        struct Rung {
            const char* words;
            int level;
            int npc;
            const char* phrase = "至少有一半上下";
        };
        const Rung town[] = {
            {"到了这一级，胜算至少有一半上下……拜师学完头一课、打坐到上限以后：裁缝铺的老裁缝", 2, kOldTailor},
            {"到了这一级，胜算至少有一半上下……三级：酒楼的厨师", 3, kCook},
            {"到了这一级，胜算至少有一半上下……六级：商家堡院里的庄丁", 6, kRetainer},
            {"九级上下：商家堡柴房的阎基（鬼头刀），只有四五成", 9, kYanJi, "四五成"},
            {"十级时五场能赢两三场", 10, kYanJi, "五场能赢两三场"},
            {"学到二十级也不过六七成", 20, kYanJi, "六七成"},
            {"张屠夫……四五级时五场能赢两三场", 4, kButcher, "五场能赢两三场"},
            {"六级以后有五六成", 6, kButcher, "五六成"},
            {"十级以后有七八成", 10, kButcher, "七八成"},
            {"到了这一级，胜算至少有一半上下……十一级：后街南头官道上的车夫", 11, kCoachman},
            {"到了这一级，胜算至少有一半上下……十五级：街上的寻捕", 15, kPatrolman},
            {"到了这一级，胜算至少有一半上下……十五级：……杂货铺的杂货贩", 15, kGrocer},
            {"到了这一级，胜算至少有一半上下……十五级：……后街的流氓头", 15, kHooliganBoss},
            {"七八级的人碰上阿庆嫂必死", 8, kAuntAqing, "必死"},
            {"碰上土匪……或民团团丁，十场也只赢四到八场", 8, kBrigand, "十场也只赢四到八场"},
            {"碰上土匪……或民团团丁，十场也只赢四到八场", 8, kMilitiaman, "十场也只赢四到八场"},
            {"各门武功学到二十五上下……土匪和团丁就十有八九打得赢", 25, kBrigand, "十有八九"},
            {"各门武功学到二十五上下……土匪和团丁就十有八九打得赢", 25, kMilitiaman, "十有八九"},
            {"阿庆嫂也多半打得过了", 25, kAuntAqing, "多半打得过"},
        };
        for (const Rung& rung : town)
            list.push_back(fight("start.html", rung.words, rung.phrase, evenText(rung.level), NPC::NPC_names[rung.npc],
                                 {rung.level}, npc(rung.npc)));
        villainClaim("基本招架学到十一级、刀法只有八级的人……有六七成", "六七成", {8, true, true, 11},
                     "八卦门, 招架 11 级, 余下六门 8 级");
        villainClaim("七门学得一样高……头一个恶人二十场能赢十二到十六场", "二十场能赢十二到十六场", {11}, evenText(11));
        villainClaim("各门到了三十级上下，二十场能赢十六场以上", "二十场能赢十六场以上", {30}, evenText(30));
        villainClaim("学的是掌法的人空着手不加力去，有六七成", "六七成", {.level = 11, .blade = false, .boost = false},
                     "七门 11 级, 掌法, 不加力");
        villainClaim("学的是刀法的人收起刀、不加力去，只有两三成", "两三成",
                     {.level = 11, .boost = false, .armed = false}, "七门 11 级, 刀法, 空手, 不加力");
        villainClaim("气血只剩一半就去，只有五六成", "五六成", {.level = 11, .wounded = true},
                     evenText(11) + ", 气血一半");
        list.push_back(fight("start.html", "下一个好对付的已是第四个恶人……差不多的身手只有四五成胜算", "四五成",
                             evenText(11), "第四个恶人", {11}, road::villain(3, true)));
        for (int earlier = 0; earlier < 2; ++earlier)
            list.push_back(fight("regions.html", "所以学得平均、养足气血内力的人，头一个多半打得过", "多半打得过",
                                 evenText(11), "头一个恶人", {11}, road::villain(0)));
        for (int earlier = 1; earlier < 3; ++earlier)
            list.push_back(fight("regions.html", "第二个、第三个五场能赢两三场", "五场能赢两三场", evenText(11),
                                 earlier == 1 ? "第二个恶人" : "第三个恶人", {11}, road::villain(earlier)));
        list.push_back(fight("start.html", "他并不比头一个好打，也是二十场能赢十二到十六场", "二十场能赢十二到十六场",
                             evenText(11), "好对付的恶人", {11}, road::villain(1, true)));
        // The pace of play, at the game's own clock.
        list.push_back({"start.html", "村长的差事最快，来回一两分钟", "新人, 经验 300", "一趟差事的分钟",
                        errandMinutes(300), 0.8, 2.5, "分"});
        list.push_back({"start.html", "从进游戏算起只跑村长的差事，一个钟头有两千多到四千多经验", "新人, 经验 1000",
                        "一个钟头差事的经验", errandExpPerHour(1000), 2000, 4999, "经验"});
        list.push_back({"start.html", "够学到二三十级", "悟性二十", "一个钟头差事的经验学得到的级数",
                        [](drive::Driver& driver) { return studiedTo(driver, errandExpPerHour(1000)(driver)); }, 20, 39,
                        "级"});
        // What her base adds is measured where each sentence stands: at 1,000 experience and at 30,000.
        list.push_back({"start.html", "此后村长的每回赏都多出七成上下", "新人, 经验 1000, 先替中年妇人办过一回",
                        "一个钟头差事多出的经验", housewifeShare(1000), 6, 8, "成"});
        list.push_back({"start.html", "村长每回的赏便多一倍上下", "新人, 经验 30000, 先替中年妇人办过一回",
                        "一个钟头差事多出的经验", housewifeShare(30000), 8, 12, "成"});
        list.push_back({"start.html", "可这一个的赏就够七门武功各学高几级：十一级上下时各高四五级",
                        "八卦门, 七门 11 级, 没有潜能", "好对付的恶人的赏学得高的级数", prizeLevels(11), 3.5, 5.5,
                        "级"});
        list.push_back({"start.html", "十八级上下只高两三级", "八卦门, 七门 18 级, 没有潜能",
                        "好对付的恶人的赏学得高的级数", prizeLevels(18), 1.5, 3.5, "级"});
        list.push_back({"start.html", "只跑村长的差事，这五万经验要三十多个钟头", "经验三万", "三万到八万零一的钟头",
                        [](drive::Driver& driver) { return kStretch / errandExpPerHour(30000)(driver); }, 30, 45,
                        "时"});
        list.push_back({"start.html", "照下面的头一条捉好对付的恶人，也还要十三到十七个钟头", "八卦门, 石料差事之末",
                        "三万到八万零一的钟头", [](drive::Driver& driver) { return kStretch / huntExpPerHour(driver); },
                        12.5, 17.4, "时"});
        const Measure toEasy = minutesUntilAsked(Asked::kPostedEasy);
        for (const char* words : {"一个恶人要放二十分钟才换得来好对付的", "过二十分钟再找捕快，下一个就是好对付的",
                                  "发一个恶人放二十分钟，再去找捕快接下好对付的那个"})
            list.push_back(
                {"start.html", words, "八卦门, 七门 11 级", "头一个恶人放着的最少分钟", toEasy, 20, 20, "分"});
        constable("start.html", "一个恶人发出后放着二十到四十分钟不管", "恶人发出后十分钟之内，捕快只会催你",
                  "要等你七门武功都学到二十六级，才比那一门低十级");
        pace(
            "start.html", "照下面的头一条捉好对付的恶人，也还要十三到十七个钟头", "八卦门, 长路之旅",
            "三万到八万零一的钟头",
            [](drive::Driver&) { return journeyAt(kAtMap).first - journeyAt(kStonesDone).first; }, 12.5, 17.4, "时");
        list.push_back({"start.html", "这样三十分钟上下捉得一个", "八卦门, 石料差事之末", "一轮的分钟",
                        [](drive::Driver& driver) { return huntEasyVillains(driver).minutes; }, 25, 35, "分"});
        list.push_back({"start.html", "起初一门功夫练到六级约要二十点潜能", "悟性二十", "从零学到六级的潜能",
                        lessons(0, 6, false), 15, 25, "点"});
        list.push_back({"start.html", "到十级每门再要四十点上下", "悟性二十", "从六级学到十级的潜能",
                        lessons(6, 10, false), 32, 48, "点"});
        list.push_back({"start.html", "本门武功和基本功大约学到五十到六十级", "八卦门, 青龙坛的地图", "各门的平均等级",
                        ofHero("八卦门", "青龙坛的地图", averageSkillLevel), 50, 60, "级"});
        list.push_back({"start.html", "内力八百到一千", "八卦门, 青龙坛的地图", "内力上限",
                        ofHero("八卦门", "青龙坛的地图", forceLimit), 800, 1000, "点"});
        list.push_back({"start.html", "赏的却至少有一千五百多经验、七百多潜能", "八卦门, 七门 11 级",
                        "好对付的恶人的最少经验", easyBounty(TempTask::kVillainExp), 1500, 1e9, "经验"});
        list.push_back({"start.html", "赏的却至少有一千五百多经验、七百多潜能", "八卦门, 七门 11 级",
                        "好对付的恶人的最少潜能", easyBounty(TempTask::kVillainPotential), 700, 1e9, "潜能"});
        // ---- training.html
        list.push_back({"training.html", "一门从头学到二十级不过一分钟上下", "悟性二十", "从零学到二十级的分钟",
                        lessons(0, 20, true), 0.5, 1.5, "分"});
        pace(
            "training.html", "最快也要十几个钟头", "八卦门, 石料差事之末", "捉好对付的恶人, 三万到八万零一的钟头",
            [](drive::Driver& driver) { return kStretch / huntExpPerHour(driver); }, 10, 19, "时");
        list.push_back({"training.html", "八卦门的人战斗等级五十七八", "八卦门, 铸剑谷", "战斗等级",
                        levelAt("八卦门", "铸剑谷"), 56, 59, "级"});
        list.push_back({"training.html", "内力上限九百多", "八卦门, 铸剑谷", "内力上限",
                        ofHero("八卦门", "铸剑谷", forceLimit), 900, 999, "点"});
        list.push_back({"training.html", "再蓄满一回只要十几秒（上限九十时）", "八卦门, 七门 6 级 (上限九十)",
                        "蓄满一回的秒数", fillingSeconds(6), 10, 19, "秒"});
        list.push_back({"training.html", "两门内功都是六级时从零练到上限（九十）要十分钟", "八卦门, 七门 6 级",
                        "打坐从零到上限的分钟", growingMinutes(6), 7, 13, "分"});
        list.push_back({"training.html", "都是十级时（一百五十）要半个钟头", "八卦门, 七门 10 级",
                        "打坐从零到上限的分钟", growingMinutes(10), 22, 38, "分"});
        list.push_back({"training.html", "穿上一件衣甲，不能破防的兵器打过来的伤害就少四成上下", "八卦门, 七门 10 级",
                        "张屠夫的杀猪刀少打进来的", armourCut({}, {ItemId::kLeatherVest}), 3, 5, "成"});
        list.push_back({"training.html", "再添一件更贵的也不会多挡", "八卦门, 七门 10 级, 皮背心外加虎锦袄",
                        "张屠夫的杀猪刀又少打进来的",
                        armourCut({ItemId::kLeatherVest}, {ItemId::kLeatherVest, ItemId::kTigerJacket}), -0.5, 0.5,
                        "成"});
        list.push_back(fight("training.html", "八卦门的人战斗等级五十七八、内力上限九百多，十回里能过六七回",
                             "十回里能过六七回", "八卦门, 铸剑谷之路", "铸剑谷四场",
                             atGate("八卦门", "铸剑谷", step("铸剑谷四场")), kArmed));
        // ---- regions.html
        list.push_back(fight("regions.html", "经验刚满十万、学足练足的人多半能过", "多半能过", "八卦门, 铸剑谷之路",
                             "铸剑谷四场", atGate("八卦门", "铸剑谷", step("铸剑谷四场")), kArmed));
        const auto regions = [&](const std::string& words, const std::string& phrase, const std::string& sect,
                                 const std::string& gate, const std::string& opponent,
                                 const std::function<bool()>& attempt, std::int64_t exp = 0,
                                 const std::function<void()>& change = nullptr, const std::string& more = "",
                                 const std::vector<std::string>& worn = kArmed) {
            list.push_back(fight("regions.html", words, phrase, sect + ", " + gate + more, opponent,
                                 atGate(sect, gate, attempt, exp, change), worn));
        };
        regions("拿着能破防的兵器（像八卦门的护手钩）……刚拿到头一张地图时有七八成", "七八成", "八卦门", "青龙坛的地图",
                "李鬼", npc(kLiGui));
        regions("还拿着钢刀的只有三四成", "三四成", "八卦门", "青龙坛的地图", "李鬼", npc(kLiGui), 0,
                [] { hero().UseItem(hero().indexWithGainOneItem(ItemId::kSteelBlade, 0)); }, ", 钢刀",
                {"钢刀", kAnyArmour});
        regions("（红莲教弟子拿铁拐，六成上下）", "六成上下", "红莲教", "青龙坛的地图", "李鬼", npc(kLiGui));
        regions("七十级上下有九成以上", "九成以上", "八卦门", "七十级", "李鬼", npc(kLiGui));
        regions("空着手的尹贺谷弟子……刚拿到头一张地图时只有一两成", "一两成", "尹贺谷", "青龙坛的地图", "李鬼",
                npc(kLiGui), 0, nullptr, "", kBareHanded);
        regions("改练了川枫一刀流，到七十级上下就有九成以上", "九成以上", "尹贺谷", "七十级", "李鬼", npc(kLiGui));
        regions("刚过铸剑谷的人也多半打不过", "多半打不过", "八卦门", "铸剑谷", "劫镖的蒙面人", step("劫镖的蒙面人"));
        regions("过了七十级，劫匪照你的本事来，学足练足的人十有八九打得赢", "十有八九", "八卦门", "七十级",
                "劫镖的蒙面人", step("劫镖的蒙面人"));
        regions("不到七十级，寨里的人都有一百级的本事，去了只是挨打，一个也打不过", "打不过", "八卦门", "铸剑谷",
                "黑风寨的喽啰", step("黑风寨的喽啰"));
        regions("过了七十级，他们照你的本事来，头一个多半打得过", "多半打得过", "八卦门", "七十级", "黑风寨的喽啰",
                step("黑风寨的喽啰"));
        // The casino and the race, played by the keys and by the race's own ticks.
        for (const auto& [bet, name] : {std::pair{Bet::kBig, "押大"}, std::pair{Bet::kSmall, "押小"}})
            list.push_back({"regions.html", "掷骰子押大或押小，赢的一半上下", "一千文一把, 四千把",
                            std::string("掷骰子") + name + "赢的把数", diceWins(bet), kTenths * oddsOf("一半上下").low,
                            kTenths * oddsOf("一半上下").high, "成"});
        for (const auto& [game, name] : {std::pair{Game::kReels, "水果机"}, std::pair{Game::kWheel, "大转盘"},
                                         std::pair{Game::kDice, "掷骰子押大"}})
            list.push_back({"regions.html", kEvenMoney, "一千文一把, 四千把", std::string(name) + "赢回的赌注",
                            casinoReturn(game), 9, 11, "成"});
        list.push_back({"regions.html", kEvenMoney, "一千文一把, 四千把", "掷骰子押围骰赢回的赌注",
                        casinoReturn(Game::kDice, Bet::kTriple), 8, 12, "成"});
        list.push_back({"regions.html", kRaceWords, "押三匹马, 一到时候就兑奖", "一场兑得的钱", racePrize, kRaceLow,
                        kRaceHigh, "文"});
        list.push_back({"regions.html", "这样头一座坛时你在五十到六十级", "八卦门, 青龙坛的地图", "战斗等级",
                        levelAt("八卦门", "青龙坛的地图"), 50, 60, "级"});
        list.push_back({"regions.html", "最后一座时在七十五到九十六级", "八卦门, 总舵的地图", "战斗等级",
                        levelAt("八卦门", "总舵的地图"), 75, 96, "级"});
        // Each altar by the road's hero of its map: the lord alone, and the guards and the lord in turn.
        for (const Altar& altar : altars()) {
            regions(altar.lordWords, altar.lordPhrase, "八卦门", altar.gate, NPC::NPC_names[altar.lord],
                    npc(altar.lord));
            if (altar.guards)
                regions(altar.allWords, altar.allPhrase, "八卦门", altar.gate,
                        std::string(altar.guards) + "和" + NPC::NPC_names[altar.lord],
                        inTurn(step(altar.guards), altar.lord));
        }
        list.push_back({"regions.html", "招架若还是掌法，拿着兵器就不算数，「查看」里的战斗等级也要低好几级",
                        "八卦门, 青龙坛的地图, 招架掌法", "比招架选刀低的战斗等级", palmParryLevels, 3, 15, "级"});
        regions("空着手打的尹贺谷弟子刚拿到地罡坛地图（六十一级上下）就去，坛主一个人有五到七成", "五到七成", "尹贺谷",
                "地罡坛的地图", "地罡坛主", npc(kEarthStarLord), 130001, nullptr, "", kBareHanded);
        regions("练到六十五级上下再去，有六七成", "六七成", "尹贺谷", "地罡坛的地图", "地罡坛主", npc(kEarthStarLord),
                0, nullptr, "", kBareHanded);
        list.push_back({"regions.html", "赏格却至少有一千五百六十六点经验", "八卦门, 七门 11 级",
                        "好对付的恶人的最少经验", easyBounty(TempTask::kVillainExp), 1566, 1e9, "经验"});
        list.push_back({"regions.html", "七百八十三点潜能", "八卦门, 七门 11 级", "好对付的恶人的最少潜能",
                        easyBounty(TempTask::kVillainPotential), 783, 1e9, "潜能"});
        constable("regions.html", "过二十到四十分钟再去找捕快，他发下的会是个软柿子",
                  "通缉令发出十分钟之内，捕快只会催你去办", "你七门武功都学到二十六级，才比它低十级");
        list.push_back({"regions.html", "学艺和练功合起来不过一两个钟头", "八卦门, 总舵的地图", "请教和练功的钟头",
                        [](drive::Driver& driver) {
                            makeAtGate(driver, "八卦门", "总舵的地图");
                            return (road::lastTraining().study + road::lastTraining().practice) / 3600;
                        },
                        0.5, 2.5, "时"});
        list.push_back({"regions.html", "从头打坐到上限，到头一座坛时要五六个钟头", "八卦门, 青龙坛的地图",
                        "打坐的钟头", meditationHours("八卦门", "青龙坛的地图"), 4.5, 6.5, "时"});
        list.push_back({"regions.html", "到最后一座时要十到十五个钟头", "八卦门, 总舵的地图", "打坐的钟头",
                        meditationHours("八卦门", "总舵的地图"), 9.5, 15.5, "时"});
        regions("刚拿到头一张地图的人五场只赢一两场", "五场只赢一两场", "八卦门", "青龙坛的地图", "山大王",
                npc(kMountainKing));
        regions("拿到第二张地图（六七十级）时五场能赢两三场", "五场能赢两三场", "八卦门", "地罡坛的地图", "山大王",
                npc(kMountainKing));
        regions("七十五级时有七八成", "七八成", "八卦门", "七十五级", "山大王", npc(kMountainKing));
        regions("拿到紫煞坛的地图以后（七十八级上下）才十拿九稳", "十拿九稳", "八卦门", "紫煞坛的地图", "山大王",
                npc(kMountainKing));
        regions("刚满三十万经验的人只有三四成", "三四成", "八卦门", "总舵的地图", "擂台第一级", step("擂台第一级"),
                300000);
        regions("练到一百一十级上下再报名，五场能赢三场以上", "五场能赢三场以上", "八卦门", "武林大会", "擂台第一级",
                step("擂台第一级"));
        for (const char* sect : {"八卦门", "太极门"})
            list.push_back({"regions.html", "八卦门、太极门的人经验六七十万就到了", std::string(sect) + ", 一百一十级",
                            "经验", expAt(sect, "武林大会"), 600000, 799999, "经验"});
        for (const char* sect : {"红莲教", "尹贺谷"})
            list.push_back({"regions.html", "红莲教和尹贺谷要一百一二十万", std::string(sect) + ", 一百一十级", "经验",
                            expAt(sect, "武林大会"), 1100000, 1299999, "经验"});
        list.push_back(fight("regions.html",
                             "跟石书翁把基本剑术、招架、内功、轻功学到二三十级，买一把铁剑、穿上皮背心，十场只赢两三场",
                             "十场只赢两三场", "没有师父, 四门 25 级, 铁剑, 皮背心", "唐傲侠",
                             scholar(25, ItemId::kIronSword, npc(kTangAoxia)), {"铁剑", "皮背心"}));
        list.push_back(fight("regions.html", "换一把细剑……学到十级上下就去，十场能赢七场上下", "十场能赢七场上下",
                             "没有师父, 四门 10 级, 细剑, 皮背心", "唐傲侠",
                             scholar(10, ItemId::kRapier, npc(kTangAoxia)), {"细剑", "皮背心"}));
        regions("刚学尽掌门武功的人（一百零四到一百三十七级）五场至多赢两场", "五场至多赢两场", "八卦门", "学尽掌门",
                "秦广王", npc(kKingQinguang));
        regions("又跟掌门把基本功学到一百八十级上下的人（一百七十级上下），五场能赢三场以上", "五场能赢三场以上",
                "八卦门", "地府", "秦广王", npc(kKingQinguang));
        // 唐门's four elders, fought one at a time.
        const struct {
            const char* words;
            const char* phrase;
            const char* gate;
            int first, last;
        } elders[] = {
            {"打完八座坛的人十场只赢零到五场", "十场只赢零到五场", "总舵的地图", kTangHuaiyi, kTangHuaixin},
            {"学尽掌门的，对唐怀义只有两三成", "两三成", "学尽掌门", kTangHuaiyi, kTangHuaiyi},
            {"对另三位只有一到三成", "一到三成", "学尽掌门", kTangHuaizhi, kTangHuaixin},
            {"唐怀义十场能赢七到九场", "十场能赢七到九场", "地府", kTangHuaiyi, kTangHuaiyi},
            {"另三位十场能赢五到八场", "十场能赢五到八场", "地府", kTangHuaizhi, kTangHuaixin},
        };
        for (const auto& elder : elders)
            for (int id = elder.first; id <= elder.last; ++id)
                regions(elder.words, elder.phrase, "八卦门", elder.gate, NPC::NPC_names[id], npc(id));
        // ---- sects.html
        const struct {
            const char* words;
            int master;
            double level;
        } masters[] = {
            {"商家堡的商宝震，样样只教到五十级", kShangBaozhen, 50},
            {"武当山的苍月道长，只教到八十五级", kTaoistCangyue, 85},
            {"玉女峰的平婆婆，只收女子，教到五十五级", kGrannyPing, 55},
        };
        for (const auto& master : masters)
            list.push_back({"sects.html", master.words, "", NPC::NPC_names[master.master] + "教到的级数",
                            teachesTo(master.master), master.level, master.level, "级"});
        // The five sects that the guide's road follows, and the rest.
        std::vector<int> roadSects;
        for (const road::Sect& sect : road::sects()) roadSects.push_back(sect.id);
        std::vector<int> otherSects;
        for (int sect = SectId::kNone + 1; sect <= VeskData::ct_class; ++sect)
            if (std::ranges::count(roadSects, sect) == 0) otherSects.push_back(sect);
        for (const bool least : {true, false}) {
            const auto side = [least](const std::pair<int, int>& levels) {
                return static_cast<double>(least ? levels.first : levels.second);
            };
            list.push_back({"sects.html", "八卦门、红莲教、尹贺谷、太极门和花间派的掌门都把基本功教到一百八十级", "",
                            least ? "掌门教基本功到的最低级数" : "掌门教基本功到的最高级数",
                            [=](drive::Driver&) { return side(leadersBaseSkills(roadSects)); }, 180, 180, "级"});
            list.push_back({"sects.html", "别派的掌门教到一百四十到一百七十级", "",
                            least ? "掌门教基本功到的最低级数" : "掌门教基本功到的最高级数",
                            [=](drive::Driver&) { return side(leadersBaseSkills(otherSects)); }, 140, 170, "级"});
        }
        const auto leader = [&](const std::string& words, const std::string& phrase, const std::string& sect) {
            list.push_back(fight("sects.html", words, phrase, sect + ", 学尽掌门", "本门掌门",
                                 atGate(sect, "学尽掌门", step("本门掌门")), kArmed));
        };
        const auto leaderAt = [&](const std::string& words, const std::string& sect, const std::string& what,
                                  const Measure& measure, double low, double high, const std::string& unit) {
            list.push_back({"sects.html", words, sect + ", 学尽掌门", what, measure, low, high, unit});
        };
        leaderAt("太极门在一百二十级上下（经验七十多万）", "太极门", "战斗等级", levelAt("太极门", "学尽掌门"), 115,
                 125, "级");
        leaderAt("太极门在一百二十级上下（经验七十多万）", "太极门", "经验", expAt("太极门", "学尽掌门"), 700000,
                 799999, "经验");
        leaderAt("尹贺谷在一百一十五级上下（经验一百四十万上下）", "尹贺谷", "战斗等级", levelAt("尹贺谷", "学尽掌门"),
                 110, 120, "级");
        leaderAt("尹贺谷在一百一十五级上下（经验一百四十万上下）", "尹贺谷", "经验", expAt("尹贺谷", "学尽掌门"),
                 1300000, 1500000, "经验");
        for (const char* sect : {"红莲教", "花间派"}) {
            leaderAt("红莲教和花间派在一百三十五级上下（经验一百万到一百六十万）", sect, "战斗等级",
                     levelAt(sect, "学尽掌门"), 130, 140, "级");
            leaderAt("红莲教和花间派在一百三十五级上下（经验一百万到一百六十万）", sect, "经验",
                     expAt(sect, "学尽掌门"), 950000, 1650000, "经验");
        }
        list.push_back(
            {"sects.html", "在商宝震那里各门学满、八卦刀练到五十，就够了，多半在头一座坛之前", "八卦门, 青龙坛的地图",
             "师父是商剑鸣",
             ofHero("八卦门", "青龙坛的地图", [] { return hero().teacher_id == NpcId::kShangJianming ? 1.0 : 0.0; }), 1,
             1, "真"});
        leaderAt("学尽了他的武功（一百零五级上下）", "八卦门", "战斗等级", levelAt("八卦门", "学尽掌门"), 100, 110,
                 "级");
        for (const char* sect : {"八卦门", "红莲教"})
            leaderAt(
                "打完八座坛时经验三十万上下，离学尽掌门还差二十八万到一百三十万", sect, "学尽掌门还差的经验",
                [sect](drive::Driver& driver) {
                    return expAt(sect, "学尽掌门")(driver) - expAt(sect, "总舵的地图")(driver);
                },
                270000, 1350000, "经验");
        pace("sects.html", "一个钟头三千来经验", "八卦门, 石料差事之末", "捉好对付的恶人, 一个钟头的经验",
             huntExpPerHour, 3000, 3999, "经验");
        for (const road::Sect& sect : road::sects())
            pace("sects.html", "这一段要玩一百到四百多个钟头", std::string(sect.name) + ", 总舵的地图",
                 "到学尽掌门的钟头", hoursToLeader(sect.name), 95, 499, "时");
        leader("红莲教的弟子十有八九打得赢", "十有八九", "红莲教");
        leader("尹贺谷的有七八成", "七八成", "尹贺谷");
        leader("花间派也有七八成", "七八成", "花间派");
        leader("太极门只有四五成", "四五成", "太极门");
        leader("只有王维扬打不过", "打不过", "八卦门");
        // The hero of the underworld with the 护手钩 that the road buys him, and with the dearer 紫金刀.
        for (const auto& [weapon, name] : {std::pair{0, "护手钩"}, std::pair{ItemId::kPurpleGoldBlade, "紫金刀"}}) {
            const auto change = [weapon] {
                if (weapon > 0) hero().UseItem(hero().indexWithGainOneItem(weapon, 0));
            };
            list.push_back(fight("sects.html", "甚至经验过了三百万、一百七十级的弟子……同样打不过", "打不过",
                                 std::string("八卦门, 地府, ") + name, "王维扬",
                                 atGate("八卦门", "地府", npc(kWangWeiyang), 0, change), kArmed));
            list.push_back({"sects.html", "多半也只出得了一两回手就倒下", std::string("八卦门, 地府, ") + name,
                            "王维扬, 出手一两回就倒下的场数", turnsWithWang(1, 2, weapon), 5, 10, "成"});
        }

        list.push_back(fight("sects.html", "天微坛主空手有六七成", "六七成", "尹贺谷, 天微坛的地图, 不改练", "天微坛主",
                             atGate(kBareNinja, "天微坛的地图", npc(kFaintStarLord)), kBareHanded));
        list.push_back(fight("sects.html", "总瓢把子穿着英雄氅，空手十场只赢一两场", "十场只赢一两场",
                             "尹贺谷, 总舵的地图, 不改练", "总瓢把子",
                             atGate(kBareNinja, "总舵的地图", npc(kGrandChief)), kBareHanded));
        list.push_back({"sects.html", "改练以后战斗等级要掉三四级", "尹贺谷, 朱雀坛的地图", "比不改练低的战斗等级",
                        [](drive::Driver& driver) {
                            // At the experience that brings the map, before he trains back.
                            constexpr std::int64_t kMapExp = 180001;
                            makeAtGate(driver, kBareNinja, "朱雀坛的地图", kMapExp);
                            const int bare = hero().GetPlayerLevel();
                            makeAtGate(driver, "尹贺谷", "朱雀坛的地图", kMapExp);
                            return static_cast<double>(bare - hero().GetPlayerLevel());
                        },
                        3, 4, "级"});
        list.push_back(fight("sects.html", "天微坛主……拿刀十场能赢九场以上", "十场能赢九场以上", "尹贺谷, 天微坛的地图",
                             "天微坛主", atGate("尹贺谷", "天微坛的地图", npc(kFaintStarLord)), kArmed));
        list.push_back(fight("sects.html", "总瓢把子……拿刀十场能赢七到九场", "十场能赢七到九场", "尹贺谷, 总舵的地图",
                             "总瓢把子", atGate("尹贺谷", "总舵的地图", npc(kGrandChief)), kArmed));
        // ---- daily.html
        const auto port = [&](const std::string& words, const std::string& phrase, const std::string& sect,
                              const std::string& gate, int guard) {
            list.push_back(fight("daily.html", words, phrase, sect + ", " + gate, NPC::NPC_names[guard],
                                 atGate(sect, gate, npc(guard)), kArmed));
        };
        port("头一个喽啰也要到七十五级上下才打得过，有七八成", "七八成", "八卦门", "七十五级", kDockMinion1);
        port("尹贺谷弟子十有八九", "十有八九", "尹贺谷", "七十五级", kDockMinion1);
        port("刚打下头一座坛就去，五场能赢两三场", "五场能赢两三场", "八卦门", "地罡坛的地图", kDockMinion1);
        port("一百三十五级上下十场能赢六到九场", "十场能赢六到九场", "红莲教", "学尽掌门", kDockMinion2);
        port("一百三十五级上下十场能赢六到九场", "十场能赢六到九场", "花间派", "学尽掌门", kDockMinion2);
        port("第三个……那时有七八成", "七八成", "八卦门", "地府", kDockMinion3);
        const struct {
            const char* words;
            const char* phrase;
            std::int64_t exp;
            bool heard, anyDay;
        } chiefs[] = {
            {"三件事都打听过，经验九百万上下也只有四五成", "四五成", 9000000, true, true},
            {"六百万上下就有三四成", "三四成", 6000000, true, false},
            {"一句不问就去，要一千三百万上下才有六七成", "六七成", 13000000, false, false},
        };
        for (const auto& chief : chiefs)
            list.push_back(fight("daily.html", chief.words, chief.phrase,
                                 platform::format("八卦门, 经验 %lld 万", static_cast<long long>(chief.exp / 10000)),
                                 "金龙帮主", portChief(chief.exp, chief.heard, chief.anyDay), kArmed));
        port("一百一十级的只有尹贺谷弟子十有八九打得赢", "十有八九", "尹贺谷", "学尽掌门", kDockMinion2);
        list.push_back({"daily.html", "第三个要等到能下地府的时候（一百七十级上下）", "八卦门, 地府", "战斗等级",
                        levelAt("八卦门", "地府"), 160, 180, "级"});
        return list;
    }();
    return kClaims;
}

bool Measured::holds() const {
    if (claim->unit != kWins) return value >= claim->low && value <= claim->high;
    // Rounding the ends to a thousandth keeps a range's own ends, such as 0.55 read as 0.549999, within it.
    constexpr double kSlack = 1e-9;
    const Interval rate = wilson(static_cast<int>(value), seeds.count());
    return rate.low >= claim->low - kSlack && rate.high <= claim->high + kSlack;
}

void checkWorn(const Claim& claim) {
    std::vector<std::string> named = claim.worn;
    for (const EquipSlot& slot : hero().equips) {
        if (slot.id == 0) continue;
        const ITEMATTRIB& row = Items::item_attribs[slot.id];
        const auto fits = [&](const std::string& word) {
            return word == Items::item_names[slot.id] || (word == kAnyWeapon && row.kind == ItemKind::kWeapon) ||
                   (word == kAnyArmour && row.kind == ItemKind::kArmour);
        };
        const auto found = std::ranges::find_if(named, fits);
        if (found == named.end())
            throw drive::Failure("the hero of 「" + claim.words + "」 wears " + Items::item_names[slot.id] +
                                 ", which its page does not name");
        named.erase(found);
    }
    if (!named.empty())
        throw drive::Failure("the hero of 「" + claim.words + "」 goes without the " + named.front() +
                             " that its page names");
}

std::vector<Measured> measure(drive::Driver& driver, const std::vector<std::string>& only,
                              const std::vector<std::string>& except, Seeds seeds) {
    std::vector<Measured> rows;
    for (const Claim& claim : claims()) {
        const auto named = [&](const std::string& word) {
            return claim.page.find(word) != std::string::npos || claim.words.find(word) != std::string::npos ||
                   claim.opponent.find(word) != std::string::npos;
        };
        if ((!only.empty() && std::ranges::none_of(only, named)) || std::ranges::any_of(except, named)) continue;
        seedsEach = seeds;
        measuring = &claim;
        rows.push_back({&claim, claim.measure(driver), seeds});
    }
    return rows;
}

std::string oddsTable() {
    std::string text = "| phrase | share of fights won |\n|---|---|\n";
    for (const Odds& each : odds())
        text += platform::format("| %s | %.3g-%.3g |\n", each.phrase.c_str(), each.low, each.high);
    return text;
}

std::string table(const std::vector<Measured>& rows) {
    std::string text = "| page | the guide's words | hero | opponent or figure | within | measured |\n";
    text += "|---|---|---|---|---|---|\n";
    for (const Measured& row : rows) {
        const Claim& claim = *row.claim;
        std::string within, value;
        if (claim.unit == kWins) {
            const Interval rate = wilson(static_cast<int>(row.value), row.seeds.count());
            within = platform::format("「%s」 %.3g-%.3g", claim.phrase.c_str(), claim.low, claim.high);
            value = platform::format("%g/%d (%.1f%%-%.1f%%)", row.value, row.seeds.count(), 100 * rate.low,
                                     100 * rate.high);
        } else {
            within = claim.low == claim.high ? platform::format("%g %s", claim.low, claim.unit.c_str())
                                             : platform::format("%g-%g %s", claim.low, claim.high, claim.unit.c_str());
            value = platform::format("%.1f %s", row.value, claim.unit.c_str());
        }
        text += platform::format("| %s | %s | %s | %s | %s | %s%s |\n", claim.page.c_str(), claim.words.c_str(),
                                 claim.hero.c_str(), claim.opponent.c_str(), within.c_str(), value.c_str(),
                                 row.holds() ? "" : " ✗");
    }
    return text;
}

}  // namespace guide
