#include "support/Road.h"

#include <algorithm>
#include <ranges>

#include "Core/Combat/Battle.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Keys.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Town/Qixiazhen.h"
#include "Ext/Town/Town.h"
#include "Platform/Device/Random.h"
#include "drive/Driver.h"

namespace road {

namespace {

using namespace SkillId;

Player& hero() {
    return *Player::si();
}

Training training;  ///< what the hero being made has spent at the screens

}  // namespace

double stepAt(int speed) {
    return (160 - 2 * speed) / 1000.0;
}

namespace {

// ---- The hero

/// What a newcomer earns besides experience: the chores, the stone errand and the villains pay half of it again in
/// potential, the kill quests a quarter (times the potential multiplier), and a fifth of it comes as money (wages,
/// rewards and what the beaten carry).
constexpr std::int64_t kStartingPotential = 100;
std::int64_t potentialFor(std::int64_t exp) {
    return kStartingPotential + exp * 2 / 5 * potentialRate;
}
std::int64_t moneyFor(const Gate& gate) {
    return 100 + gate.exp / 5 + gate.prizeMoney;
}

/// The base skill that a skill builds on.
int baseOf(int skill) {
    const int weapon = Skill::skill_weapon_type[skill];
    return weapon == 0 ? Skill::base_skill[Skill::skill_type[skill]] : Skill::weapon_to_base_skill[weapon];
}

/// Whether a master is the one to go to: he teaches the sect's art further than the hero's master and its force as
/// far, or the hero has learnt all of the art that his master knows and he teaches the force further.
bool teachesFurther(int master, const Sect& sect) {
    const int teacher = hero().teacher_id;
    if (teacher <= 0) return true;
    const auto level = [](int npc, int skill) { return NPC::GetNPCSkillLevel(npc, skill); };
    const int art = level(teacher, sect.art);
    const int force = level(teacher, sect.force);
    const bool laterArt = sect.laterArt >= 0 && level(master, sect.laterArt) > level(teacher, sect.laterArt);
    // Nor does he leave the master of the later art for one who teaches less of it.
    if (sect.laterArt >= 0 && level(master, sect.laterArt) < level(teacher, sect.laterArt)) return false;
    return (level(master, sect.art) > art && level(master, sect.force) >= force) ||
           (hero().GetSkillLevel(sect.art) > art && level(master, sect.force) > force) ||
           (laterArt && level(master, sect.force) >= force);
}

/// The highest master of the sect who takes the hero now; the game's own apprenticeship decides.
void findMaster(drive::Driver& driver, const Sect& sect) {
    for (int npc = 0; npc < NPC::kCount; ++npc) {
        if (NPCINFO::NPC_attribute[npc].class_id != sect.id || npc == hero().teacher_id) continue;
        if (NPC::GetNPCSkillLevel(npc, sect.force) == 0 || !teachesFurther(npc, sect)) continue;
        UI::Apprentice(npc);
        driver.run("leave confirm");
    }
}

/// How far the hero's teachers take a skill: his master, the schoolmaster whom anybody may ask, and the lone hero
/// once he deigns to teach.
int teacherLevel(int skill) {
    constexpr int kLoneHeroFrom = 200000;
    int level = hero().teacher_id > 0 ? NPC::GetNPCSkillLevel(hero().teacher_id, skill) : 0;
    level = std::max(level, NPC::GetNPCSkillLevel(NpcId::kShiShuweng, skill));
    if (hero().exp >= kLoneHeroFrom) level = std::max(level, NPC::GetNPCSkillLevel(NpcId::kLoneHero, skill));
    return level;
}

/// Lessons in a skill until a level is gained; answers whether one was.
bool studyOneLevel(int skill) {
    const int slot = hero().SetNewSkill(skill);
    const int teacher = teacherLevel(skill);
    if (teacher == 0) return false;
    for (;;) {
        training.study += stepAt(hero().GetStudySpeed());
        const StudyResult result = hero().StudySkill(slot, teacher);
        if (result == StudyResult::kLevelGained) return true;
        if (result != StudyResult::kProgress) return false;
    }
}

/// Study spread evenly, the lowest first, until nothing more can be learnt or each is at the level wanted. When his
/// teachers know no more of the lowest, `newMaster` is asked whether a higher master takes him now, as a player goes
/// to one as soon as he may, before he spends his potential on what the schoolmaster teaches.
/// `everyFewLevels` is asked now and then whether there is more to study; it may add to `skills`.
bool study(std::vector<int>& skills, const std::function<int(int)>& wanted, const std::function<bool()>& newMaster,
           const std::function<void()>& everyFewLevels = nullptr) {
    constexpr int kLevelsBetweenVisits = 5;
    bool learnt = false;
    std::vector<int> open = skills;
    while (!open.empty()) {
        const auto lowest = std::ranges::min_element(open, {}, [](int skill) { return hero().GetSkillLevel(skill); });
        if ((!wanted || hero().GetSkillLevel(*lowest) < wanted(*lowest)) && studyOneLevel(*lowest)) {
            learnt = true;
            if (everyFewLevels && hero().GetSkillLevel(*lowest) % kLevelsBetweenVisits == 0) {
                const std::size_t known = skills.size();
                everyFewLevels();
                open.insert(open.end(), skills.begin() + static_cast<std::ptrdiff_t>(known), skills.end());
            }
        } else if (const int taught = teacherLevel(*lowest);
                   (taught > 0 && hero().GetSkillLevel(*lowest) <= taught) || !newMaster()) {
            open.erase(lowest);
        }
    }
    return learnt;
}

/// Practice until it stops; answers whether a level was gained.
bool practise(int skill) {
    // Meditation has thickened his hit points; what it added is not a wound.
    hero().hp = hero().hp_max = hero().hp_full = hero().GetHPMax();
    const int slot = hero().SetNewSkill(skill);
    bool gained = false;
    for (;;) {
        training.practice += stepAt(hero().GetPracticeSpeed(slot));
        const PracticeResult result = hero().PracticeSkill(slot);
        if (result == PracticeResult::kLevelGained) {
            gained = true;
        } else if (result != PracticeResult::kProgress) {
            return gained;
        }
    }
}

}  // namespace

void meditate() {
    Player& me = hero();
    do {
        if (const int need = 2 * me.fp_level - me.fp; need > 0) {
            // The time it would have taken: one empty step tells what a step brings.
            me.fp = 0;
            me.Meditation();
            training.meditation += stepAt(me.GetFPSpeed()) * ((need + me.fp - 1) / std::max(me.fp, 1));
            me.fp = 2 * me.fp_level;
        }
    } while (me.Meditation() == MeditationResult::kProgress);
}

void boostToLimit() {
    Player& me = hero();
    const int boostBase = me.GetSkillLevel(kBasicForce);
    me.fp_plus = boostBase == 0 ? 0 : (me.get_select_skill_level(Selected::kForce) + boostBase / 2) / 2;
}

namespace {

/// Spends the money on the best weapon for his art and then on what to wear, slot by slot, as the shops sell them.
/// A weapon for an art that he takes up later waits in his bag; answers its place there, or -1.
int shop(int art, bool wield, std::int64_t& money) {
    int bagged = -1;
    std::vector<int> goods;
    for (const NpcShop& shop : NPC::NPC_sell_list)
        if (shop.count > 0 && shop.count != NpcShop::kNoShop)
            for (int i = 0; i < shop.count; ++i) goods.push_back(shop.items[i]);
    const auto best = [&](auto fits, std::int64_t budget) {
        int chosen = 0;
        for (const int item : goods) {
            const ITEMATTRIB& row = Items::item_attribs[item];
            if (row.isGemPriced() || row.price > budget || !fits(row)) continue;
            if (chosen == 0 || row.value > Items::item_attribs[chosen].value) chosen = item;
        }
        return chosen;
    };
    const auto buy = [&](int item, bool worn) {
        if (item == 0) return;
        money -= Items::item_attribs[item].price;
        const int place = hero().indexWithGainOneItem(item, 0);
        if (worn) {
            hero().UseItem(place);
        } else {
            bagged = place;
        }
    };
    const int weaponType = Skill::skill_weapon_type[art];
    if (weaponType != 0)
        buy(best([&](const ITEMATTRIB& row) { return row.kind == ItemKind::kWeapon && row.subtype == weaponType; },
                 money / 2),
            wield);
    for (const int slot : wornSlots)
        buy(best([&](const ITEMATTRIB& row) { return row.kind == ItemKind::kArmour && row.subtype == slot; },
                 money / 2),
            true);
    return bagged;
}

// ---- The fights

}  // namespace

void fightOut(int depth) {
    constexpr int kMostLines = 20000;
    for (int lines = 0; Battle::sBattle || !LREventListener::isEnabled() || LREventListener::depth() > depth; ++lines) {
        if (lines == kMostLines) throw drive::Failure("the fight does not end");
        if (uibattle::curShowMainMenu) {
            Battle::sBattle->beginAutoAttack();
        } else if (LREventListener::isEnabled()) {
            LREventListener::KeyTirgger(Key::kConfirm);
        }
        RunLoop::RunEngineClock(2);
    }
}

namespace {

/// Fights an NPC as he stands to the end; answers whether he fell.
bool felled(int npc) {
    KTLR::Map::SetNPCDead(npc, 0);
    Battle::start(npc, 0);
    fightOut();
    return KTLR::Map::si()->isNpcDead(npc);
}

}  // namespace

bool killed(int npc) {
    NPC::ResetData(npc);
    if (opponentScale != 1) {
        NPCATTRIB& row = NPC::NPC_attrib[npc];
        for (int* value : {&row.hp, &row.hp_max, &row.hp_full, &row.hit, &row.fp, &row.fp_level, &row.fp_plus})
            *value = static_cast<int>(*value * opponentScale);
    }
    if (tuneOpponent) tuneOpponent(npc);
    return felled(npc);
}

namespace {

/// Whom the kill quest names for the hero as he stands, chosen as the quest chooses.
bool killsQuestTarget() {
    const int candidates = VeskData::GetKillTaskTable((hero().GetSkillAverageLevel() + 5) / 5);
    return candidates > 0 && killed(VeskData::kill_task_temp_table[platform::randomBelow(candidates)]);
}

}  // namespace

std::function<bool()> villain(int earlier, bool leftStanding) {
    return [earlier, leftStanding] {
        auto& state = task::temp_tasks_data;
        state[TempTask::kVillainActive] = leftStanding ? 1 : 0;
        state[TempTask::kVillainsIssued] = earlier;
        state[TempTask::kVillainStrength] = earlier;
        // Long enough after the last that the constable posts another; for an easy one, the last has stood for the
        // twenty-five minutes that the guide tells him to wait.
        constexpr int kSecondsSinceTheLast = 900;
        constexpr int kSecondsLeftStanding = 25 * 60;
        state[TempTask::kVillainSeconds] = leftStanding ? kSecondsLeftStanding : kSecondsSinceTheLast;
        task::KillWanted();
        fightOut();
        return felled(NpcId::kVillain);
    };
}

namespace {

/// A generated opponent, made by `make`, which is handed the end of his fight.
bool beatsGenerated(const std::function<void(Wulin::FightEnd)>& make) {
    bool won = false;
    make([&won](int result, const Continuation& leave) {
        won = result >= Wulin::kWon;
        leave(0);
    });
    Battle::start(Wulin::wl_npc_id, ImageId::kMaskedMan);
    fightOut();
    return won;
}

/// The forge valley's four bouts, as its master sets them.
bool passesForgeTest() {
    hero().lasting_tasks[Lasting::kForgeTestPassed] = 0;
    task::PKMoxie();
    fightOut();
    return hero().lasting_tasks[Lasting::kForgeTestPassed] == 1;
}

Step fight(const std::string& name, int gate, int earlier, int npc) {
    return {name, gate, earlier, [npc] { return killed(npc); }};
}

/// The guards who stand before an altar's lord and stay where they fall: he beats them one by one, resting between.
Step guards(const std::string& name, int gate, int first, int last) {
    return {name, gate, kNoGate, [first, last] {
                const int force = hero().fp;
                for (int npc = first; npc <= last; ++npc) {
                    hero().hp = hero().hp_max = hero().hp_full;
                    hero().fp = force;
                    if (!killed(npc)) return false;
                }
                return true;
            }};
}

Step generated(const std::string& name, int gate, int earlier, const std::function<void(Wulin::FightEnd)>& make) {
    return {name, gate, earlier, [make] { return beatsGenerated(make); }};
}

/// The first robber of an escort, as the game springs him on the way: the ambush is drawn on each map that the
/// escort enters, and the fight is the game's own, matched to the hero.
bool beatsEscortRobber() {
    constexpr int kRegionBias = 10;  // as the agency offers a region
    constexpr int kMostMaps = 1000;
    town::temp(TownTemp::kEscortGoal) = kRegionBias;
    town::temp(TownTemp::kRobberiesLeft) = 1;
    town::temp(TownTemp::kRobbersBeaten) = 0;
    town::temp(TownTemp::kEscortLevel) = hero().GetPlayerLevel();
    Wulin::m_luren_c1cb = nullptr;
    for (int map = 0; !Wulin::m_luren_c1cb; ++map) {
        if (map == kMostMaps) throw drive::Failure("no robber comes");
        Qixiazhen::Biaoju(MapId::kTollRoad);
    }
    fightOut();
    return town::temp(TownTemp::kRobbersBeaten) == 1;
}

/// The first bandit of the stronghold's first floor, whom the game matches to the hero as he steps up to him.
bool beatsFirstBandit() {
    town::HFZ_reset_npcshow();
    Qixiazhen::HFZ_fight_process(NpcId::kBlackWindMinion1, false);
    fightOut();
    return !Qixiazhen::HFZ_get_npcshow(NpcId::kBlackWindMinion1);
}

/// The sect's leader, whom the hero challenges once he has learnt all from him.
int leaderOf(int sect) {
    return VeskData::class_leader_id[sect];
}

// ---- The gates

enum GateIndex {
    kStoneErrandsEnd,
    kFirstMap,
    kForge,
    kSecondMap,
    kThirdMap,
    kFourthMap,
    kFifthMap,
    kSixthMap,
    kSeventhMap,
    kLastMap,
    kTournament,
    kPort,
    kVeteran,
    kLeader,
    kUnderworld,
    kFirstSchooling,
    kChoresEnd,
};

}  // namespace

const std::vector<Sect>& sects() {
    static const std::vector<Sect> kSects = {
        {"八卦门", SectId::kBagua, kPrimalForce, kBaguaBlade, kRoamingDragonStep, {22, 20, 20, 18}},
        {"太极门",
         SectId::kTaiji,
         kTaijiForce,
         kMysticBlade,
         kConfluenceStep,
         {16, 18, 28, 18},

         {{kTaijiFist, 100}, {kBasicFist, 100}}},
        {"红莲教", SectId::kRedLotus, kUniversalForce, kWildWindStaff, kCraneStep, {30, 16, 18, 16}},
        {"尹贺谷",
         SectId::kNinja,
         kNinjutsu,
         kLawlessFist,
         kShadowlessStep,
         {24, 20, 18, 18},
         {},
         kMapleBlade,
         180000,
         {{"地罡坛的地图", 65}, {"朱雀坛的地图", 67}, {"山岚坛的地图", 67}, {"玄武坛的地图", 67}}},
        {"花间派",
         SectId::kFlower,
         kThreeFlowersForce,
         kWillowBlade,
         kButterflyStep,
         {18, 22, 22, 18},
         {{kPlumBlossomHand, 60}, {kBasicFist, 60}, {kYouthfulness, 75}, {kLiteracy, 100}}},
    };
    return kSects;
}

namespace {

/// Makes the hero; `laterArt` says whether he keeps money for the weapon of the sect's later art.
bool buildHero(drive::Driver& driver, const Sect& sect, const Gate& gate, bool laterArt) {
    Player& me = hero();
    training = {};
    // Study and practice roll dice: the same gate makes the same hero, whatever was fought before.
    constexpr unsigned kHeroSeed = 1;
    platform::seedRandom(kHeroSeed);
    me.reset();
    std::tie(me.pre_force, me.pre_agility, me.pre_savvy, me.pre_aptitude) = std::tuple_cat(sect.points);
    me.sex = sect.id == SectId::kFlower ? 1 : 0;  // who takes only women
    me.face_level = 0;                            // the plainest that creation gives: looks come from training
    me.exp = gate.exp;
    me.potential = potentialFor(gate.exp);
    me.played_time = gate.hours * 60;
    me.hp = me.hp_max = me.hp_full = me.GetHPMax();
    findMaster(driver, sect);
    me.money = moneyFor(gate);
    const int laterWeapon = shop(laterArt ? sect.laterArt : sect.art, !laterArt, me.money);

    const int base = baseOf(sect.art);
    std::vector<int> asked;
    for (const auto& [skill, level] : sect.asked) asked.push_back(skill);
    const auto wantedLevel = [&](int skill) {
        return std::ranges::find(sect.asked, skill, &std::pair<int, int>::first)->second;
    };
    std::vector<int> studied = {kBasicForce, base, kBasicLight, kBasicParry, sect.force};
    std::vector<int> practised = {sect.art, sect.light};
    // The later art, once a master teaches it: he wields its weapon, and fights and parries with it.
    bool tookUp = false;
    const auto takeUpLaterArt = [&] {
        if (tookUp || sect.laterArt < 0 || me.exp <= sect.laterArtAfter || hero().teacher_id <= 0 ||
            NPC::GetNPCSkillLevel(hero().teacher_id, sect.laterArt) == 0)
            return;
        tookUp = true;
        if (!laterArt) return;
        if (laterWeapon >= 0) me.UseItem(laterWeapon);
        me.SetNewSkill(sect.laterArt);
        me.SelectSkill(sect.laterArt, Skill::skill_type[sect.laterArt]);
        me.SelectSkill(sect.laterArt, Selected::kParry);
        studyOneLevel(sect.laterArt);
        studied.push_back(baseOf(sect.laterArt));
        practised.insert(practised.begin(), sect.laterArt);
    };
    for (const int skill : {sect.art, sect.light, sect.force}) {
        me.SetNewSkill(skill);
        me.SelectSkill(skill, Skill::skill_type[skill]);
    }
    me.SelectSkill(sect.art, Selected::kParry);
    // A level in each of the arts he practises, bought before the potential goes to the rest.
    studyOneLevel(sect.art);
    studyOneLevel(sect.light);
    // What he does when his teachers know no more of a skill: brings his force and arts up to what his master tests,
    // and asks the higher masters.
    const auto newMaster = [&] {
        const int master = me.teacher_id;
        meditate();
        for (const int skill : practised) practise(skill);
        findMaster(driver, sect);
        takeUpLaterArt();
        return me.teacher_id != master;
    };
    // A sect with a later art: he looks in on its master every few levels, to take it up before his potential is spent.
    const auto visitLaterMaster = [&] {
        if (tookUp) return;
        meditate();
        for (const int skill : practised) practise(skill);
        findMaster(driver, sect);
        takeUpLaterArt();
    };
    for (bool growing = true; growing;) {
        const bool visits = sect.laterArt >= 0 && me.exp > sect.laterArtAfter;
        growing = study(studied, nullptr, newMaster, visits ? visitLaterMaster : std::function<void()>{});
        if (me.teacher_id != leaderOf(sect.id)) growing = study(asked, wantedLevel, newMaster) || growing;
        meditate();
        for (const int skill : practised) growing = practise(skill) || growing;
        const int master = me.teacher_id;
        findMaster(driver, sect);
        takeUpLaterArt();
        growing = growing || me.teacher_id != master;
    }
    me.addSkillLv(gate.levelGain);
    me.fp_level += gate.forceGain;
    me.fp = 2 * me.fp_level;
    boostToLimit();
    me.hp = me.hp_max = me.hp_full = me.GetHPMax();
    return tookUp;
}

}  // namespace

std::string makeHero(drive::Driver& driver, const Sect& sect, const Gate& gate) {
    // He saves for the later art's weapon only where the road takes him to its master.
    if (buildHero(driver, sect, gate, false) && sect.laterArt >= 0) buildHero(driver, sect, gate, true);
    return hero().toSaveString();
}

const Training& lastTraining() {
    return training;
}

std::vector<Gate> gates(drive::Driver& driver, const Sect& sect) {
    // The experience of a hero who goes on as soon as the game lets him, and the altars' prizes on the way.
    // The quests and the villains are drawn to the hero's measure, so no earlier hero is tried on them.
    std::vector<Gate> list = {
        {"石料差事之末", 30000, 3},
        {"青龙坛的地图", 80001, 6},
        {"铸剑谷", 100000, 7},
        {"地罡坛的地图", 130001, 8},
        {"朱雀坛的地图", 180001, 9, 0, 0, 50000},
        {"山岚坛的地图", 180001, 9, 150, 0, 50000},
        {"玄武坛的地图", 180001, 10, 350, 0, 110000},
        {"紫煞坛的地图", 240001, 12, 550, 0, 110000},
        {"天微坛的地图", 240001, 12, 550, 3, 170000},
        {"总舵的地图", 300001, 14, 550, 6, 170000},
        {"武林大会", 0, 0},
        {"七十五级", 0, 0},
        {"七十级", 0, 0},
        {"学尽掌门", 0, 0},
        {"地府", 3000001, 150},
        {"头一回学艺", 300, 1},
        {"老婆婆不再使唤", 10000, 2},
    };
    // The gates that the guide names by level: the least experience that makes them.
    const auto firstWith = [&](Gate& gate, const std::function<bool()>& holds) {
        constexpr std::int64_t kExpAnHour = 20000;
        const auto tryAt = [&](std::int64_t exp) {
            gate.exp = exp;
            gate.hours = static_cast<int>(exp / kExpAnHour);
            makeHero(driver, sect, gate);
            return holds();
        };
        std::int64_t low = 1000, high = kFarthest;
        if (!tryAt(high)) {
            gate.exp = kUnreached;
            return;
        }
        while (high - low > high / 50) {
            const std::int64_t middle = (low + high) / 2;
            (tryAt(middle) ? high : low) = middle;
        }
        tryAt(high);
    };
    firstWith(list[kPort], [] { return hero().GetPlayerLevel() >= kPortLevel; });
    // The sign-up asks 300,000 experience; the guide sends him to the first ring at a level.
    constexpr std::int64_t kSignUp = 300000;
    firstWith(list[kTournament], [] { return hero().exp >= kSignUp && hero().GetPlayerLevel() >= kRingLevel; });
    firstWith(list[kVeteran], [] { return hero().GetPlayerLevel() >= town::kVeteranLevel; });
    const int leader = leaderOf(sect.id);
    // He has taught his disciple all when the disciple knows the sect's force and art as well as he does.
    firstWith(list[kLeader], [=] {
        return hero().teacher_id == leader &&
               hero().GetSkillLevel(sect.force) >= NPC::GetNPCSkillLevel(leader, sect.force) &&
               hero().GetSkillLevel(sect.art) >= NPC::GetNPCSkillLevel(leader, sect.art);
    });
    // Where the guide tells his sect to train on before it goes, the gate waits for that level as well.
    for (const auto& [name, level] : sect.trainTo) {
        Gate& gate = *std::ranges::find(list, name, &Gate::name);
        const std::int64_t given = gate.exp;
        firstWith(gate, [=] { return hero().exp >= given && hero().GetPlayerLevel() >= level; });
    }
    return list;
}

std::vector<Step> steps() {
    using namespace NpcId;
    return {
        fight("流氓", kFirstSchooling, kNoGate, kHooligan),
        {"头一个杀人差事", kChoresEnd, kNoGate, killsQuestTarget},
        {"头一个恶人", kStoneErrandsEnd, kNoGate, villain(0)},
        {"好对付的恶人", kStoneErrandsEnd, kNoGate, villain(1, true)},
        fight("青龙坛主", kFirstMap, kStoneErrandsEnd, kAzureDragonLord),
        guards("地罡坛的喽啰", kSecondMap, kEarthStarMinion, kEarthStarMinion),
        fight("地罡坛主", kSecondMap, kFirstMap, kEarthStarLord),
        guards("朱雀坛的喽啰", kThirdMap, kVermilionBirdMinion1, kVermilionBirdMinion2),
        fight("朱雀坛主", kThirdMap, kSecondMap, kVermilionBirdLord),
        guards("山岚坛的喽啰", kFourthMap, kMountainMistMinion1, kMountainMistMinion3),
        fight("山岚坛主", kFourthMap, kSecondMap, kMountainMistLord),
        guards("玄武坛的喽啰", kFifthMap, kBlackTortoiseMinion1, kBlackTortoiseMinion3),
        fight("玄武坛主", kFifthMap, kSecondMap, kBlackTortoiseLord),
        guards("紫煞坛的喽啰", kSixthMap, kPurpleFiendMinion1, kPurpleFiendMinion4),
        fight("紫煞坛主", kSixthMap, kThirdMap, kPurpleFiendLord),
        guards("天微坛的喽啰", kSeventhMap, kFaintStarMinion1, kFaintStarMinion4),
        fight("天微坛主", kSeventhMap, kThirdMap, kFaintStarLord),
        guards("总舵的喽啰", kLastMap, kDarkMinion1, kDarkMinion4),
        fight("总瓢把子", kLastMap, kSixthMap, kGrandChief),
        {"铸剑谷四场", kForge, kStoneErrandsEnd, passesForgeTest},
        {"劫镖的蒙面人", kVeteran, kForge, beatsEscortRobber},
        // The robber stands before the stronghold's door again on every visit, and a loss to him kills.
        fight("李鬼", kVeteran, kNoGate, kLiGui),
        {"黑风寨的喽啰", kVeteran, kForge, beatsFirstBandit},
        {"本门掌门", kLeader, kLastMap, [] { return killed(leaderOf(hero().class_id)); }},
        fight("秦广王", kUnderworld, kLeader, kKingQinguang),
        generated("擂台第一级", kTournament, kSixthMap,
                  [](Wulin::FightEnd end) {
                      Wulin::GenLeitaiNpc(1);
                      Wulin::isLuren = true;
                      Wulin::lurenName = Wulin::GetNpcName();
                      Wulin::m_luren_c1cb = std::move(end);
                  }),
        fight("金龙港码头", kPort, kFirstMap, kDockMinion1),
    };
}

void settleScene(drive::Driver& driver) {
    constexpr double kAfterAFight = 1;
    driver.wait(kAfterAFight);
}

int wins(drive::Driver& driver, const std::string& saved, const Step& step, int seeds, int firstSeed) {
    int won = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        hero().reset();
        hero().loadStr(saved);
        platform::seedRandom(seed);
        won += step.attempt() ? 1 : 0;
        settleScene(driver);
    }
    Battle::DeleteBattle();
    return won;
}

std::vector<Row> walk(drive::Driver& driver, const Sect& sect, const std::vector<std::string>& only, int seeds) {
    Magic::MAGIC_ENABLE.fill(true);
    const std::vector<Gate> gateList = gates(driver, sect);
    std::vector<std::string> heroes(gateList.size());
    std::vector<int> levels(gateList.size());
    const auto heroAt = [&](int gate) -> const std::string& {
        if (heroes[gate].empty()) {
            heroes[gate] = makeHero(driver, sect, gateList[gate]);
            levels[gate] = hero().GetPlayerLevel();
        }
        return heroes[gate];
    };
    std::vector<Row> rows;
    for (const Step& step : steps()) {
        if (!only.empty() && std::ranges::find(only, step.name) == only.end()) continue;
        Row row{step.name, seeds};
        if (gateList[step.gate].exp == kUnreached) {
            rows.push_back(row);
            continue;
        }
        row.reached = true;
        row.wins = wins(driver, heroAt(step.gate), step, seeds);
        row.level = levels[step.gate];
        if (step.earlier != kNoGate && gateList[step.earlier].exp != kUnreached) {
            row.earlierReached = true;
            row.earlierWins = wins(driver, heroAt(step.earlier), step, seeds);
            row.earlierLevel = levels[step.earlier];
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace road
