/*
 * Keeps the martial school going: its students, its takings and the challenger who comes to its
 * yard. `WG_time_step` drives it, giving lessons, moving the challenger's clock and charging for
 * his waiting, while `WG_fight_challenger` ends the wait through `settleWithChallenger`. Students
 * and clocks live in the hero's saved slots; the shorter counters are temporaries.
 * `Ud::kChallengerHours` has two meanings: from 0 up it counts hours already charged, and below 0
 * it marks the outcome of the last challenge.
 */
#include <algorithm>
#include <span>

#include "Core/Toolkit/Screen.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;

namespace {

constexpr int kHour = 3600;
constexpr int kGraduateLevel = 550;
constexpr int kAnyStudent = -1;

/// What `Ud::kChallengerHours` holds in the minute after a challenge.
constexpr int kStudentMayCome = -1;
// Both marks are negative so that they cannot be mistaken for a count of charged hours.
constexpr int kStudentMayGo = -2;

/// The school's takings come in multiples of this.
struct Takings {
    int money = 50;
    int exp = 10;
    int potential = 15;
};
constexpr Takings kLesson;
/// What an hour of the challenger's waiting costs.
constexpr int kLessonsPerHour = 10;

// A view of the saved slots, not a copy: writing to an element changes the student. A level of 1
// or more is a student, and 0 is a vacant place.
std::span<int> students() {
    return std::span(hero().ud).subspan(Ud::kFirstStudent, Ud::kStudentCount);
}

bool isPlace(int slot) {
    return slot >= 0 && slot < Ud::kStudentCount;
}

/// For how long the challenger has stood in the yard; he is not there unless this is above 0.
int secondsWaited() {
    constexpr int kSecondsOfPeace = 5 * kHour;
    // Negative during the five hours of peace. With 6 hours on the clock this is 3600, an hour of
    // waiting.
    return std::max(saved(Ud::kChallengerSeconds), 0) - kSecondsOfPeace;
}

// Takes negative counts for charges. The product is formed in 64 bits and then saturated: 3
// lessons are worth 150 money, 30 experience and 45 potential.
Takings worthOf(std::int64_t lessons) {
    return {saturate(lessons * kLesson.money), saturate(lessons * kLesson.exp), saturate(lessons * kLesson.potential)};
}

void book(const Takings& takings) {
    town::WG_p_set_student_moneyadd(takings.money);
    town::WG_p_set_student_expadd(takings.exp);
    town::WG_p_set_student_potadd(takings.potential);
}

// `total` is the index of a saved slot. A negative amount lowers the school's total and the hero's
// own value alike.
void addToBoth(int total, std::int64_t& herosOwn, int amount) {
    addSaturating(saved(total), amount);
    addSaturating(herosOwn, amount);
}

// Holds on to the pointer and not the text, so `news` must still exist when the map becomes free;
// the callers pass string literals.
void announce(const char* news) {
    whenMapIsFree([news] { UI::Announce(news); });
}

/// A minute after a challenge, word of it has got round.
void spreadWord(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kArrivalChance = 35;
    constexpr int kDepartureChance = 65;
    temp(TownTemp::kStudentMoveSeconds) += seconds;
    if (temp(TownTemp::kStudentMoveSeconds) < kMinute) return;
    // Taking the mark out resets the slot to 0, so there is one draw per challenge, whether or not
    // a student moves.
    const int word = std::exchange(saved(Ud::kChallengerHours), 0);
    const int count = town::WG_p_get_student_count();
    if (word == kStudentMayCome && chance(kArrivalChance) && count < Ud::kStudentCount) {
        town::WG_p_change_student(true, 0);
        announce("一位弟子慕名而来向你拜师学艺。");
    } else if (word == kStudentMayGo && chance(kDepartureChance) && count > 0) {
        town::WG_p_change_student(false, 0);
        announce("你的一位弟子见你技不如人，另寻名师。");
    }
}

void chargeForChallenger(int hoursCharged) {
    constexpr int kLongestWait = 24 * kHour;
    const int waited = secondsWaited();
    if (waited <= 0) return;
    // Charges just the full hours not yet charged. With 1 charged and 3 waited, 10 * (1 - 3) = -20
    // lessons, which costs 1000 money, 200 experience and 300 potential.
    if (const int hours = waited / kHour; hoursCharged < hours) {
        book(worthOf(kLessonsPerHour * (std::int64_t{hoursCharged} - hours)));
        saved(Ud::kChallengerHours) = hours;
    }
    // He gives up after 24 hours of waiting, which is 29 on the clock, and the peace begins anew.
    if (waited >= kLongestWait) saved(Ud::kChallengerSeconds) = 0;
}

void refundCharges() {
    // After a loss the slot holds a mark and no hours.
    const std::int64_t hours = std::max(std::exchange(saved(Ud::kChallengerHours), kStudentMayCome), 0);
    const auto [money, exp, potential] = worthOf(kLessonsPerHour * hours);
    // Twice the charge: once as the refund, once as the reward. After 2 charged hours the text
    // names 1000 money in both places and 2000 are booked.
    book(worthOf(2 * kLessonsPerHour * hours));
    UI::Tell(platform::format("返还扣除的金钱：%d，经验：%d，潜能：%d。\n并获奖励金钱：%d，经验：%d，潜能：%d", money,
                              exp, potential, money, exp, potential));
}

void settleWithChallenger(int /*npc*/, Outcome outcome) {
    UI::RepaintMap();
    // Without a decision the clock runs on and the challenger stays.
    if (outcome == Outcome::kUndecided) return;
    saved(Ud::kChallengerSeconds) = 0;
    temp(TownTemp::kStudentMoveSeconds) = 0;
    // The slot must still hold the charged hours here, because `refundCharges` reads them before
    // it puts its own mark there. A loss overwrites them, so nothing is refunded.
    if (outcome == Outcome::kWon)
        return UI::Tell("金山找向你一抱拳说道：“今日学艺不精，他日学成再战。”说罢转身离开...", refundCharges);
    saved(Ud::kChallengerHours) = kStudentMayGo;
    UI::Tell("金山找哼了一声，“英雄武馆也不过如此！”");
}

}  // namespace

void town::patchSchoolStreet() {
    constexpr int kSignSlot = 38;
    world().setElement(kSignSlot, ownsSchool() ? ImageId::kMartialSchool : ImageId::kShopForSale);
}

void town::patchSchoolYard() {
    constexpr int kRackSlot = 5;
    constexpr int kChallengerSlot = 9;
    constexpr int kFirstStudentSlot = 13;
    const bool owned = ownsSchool();
    // Changes the image alone, while `place` also sets the event, so that a vacant place cannot be
    // talked to.
    const auto furnish = [owned](int slot, int image) { world().setElement(slot, owned ? image : blankElement(1)); };
    const auto place = [owned](bool there, int slot, int image, int code) {
        there &= owned;
        world().setSlot(slot, there ? image : blankElement(1), there ? code : EventCode::kNothing);
    };
    if (owned) world().setSlot(kShopkeeperSlot, ImageId::kSteward, NpcId::kOldSteward);
    furnish(kRackSlot, ImageId::kWeaponRack);
    for (const int slot : {kChallengerSlot - 2, kChallengerSlot + 2}) furnish(slot, ImageId::kTrainingDummy);
    place(secondsWaited() > 0, kChallengerSlot, ImageId::kChallenger, NpcId::kJinShanzhao);
    // Students stand in every second slot, 13, 15, 17 and so on. The event carries the place
    // number, which `WG_onenter_student` subtracts out again.
    for (int i = 0; i < Ud::kStudentCount; ++i)
        place(students()[i] >= 1, kFirstStudentSlot + 2 * i, ImageId::kStudent,
              EventCode::event(MapEvent::kStudentFirst + i));
}

void Qixiazhen::WG_time_step(int seconds) {
    constexpr int kSecondsPerLesson = 10;
    // Read before `spreadWord`, which may reset the slot.
    const int hoursCharged = saved(Ud::kChallengerHours);
    if (hoursCharged < 0) spreadWord(seconds);
    // Without students neither lessons nor the challenger's clock advance. `spreadWord` comes
    // earlier so that a won challenge can still bring a student to an empty school.
    if (WG_p_get_student_count() == 0) return;
    addSaturating(saved(Ud::kChallengerSeconds), seconds);
    addSaturating(saved(Ud::kSchoolSeconds), seconds);
    chargeForChallenger(hoursCharged);
    temp(TownTemp::kLessonSeconds) += seconds;
    if (temp(TownTemp::kLessonSeconds) < kSecondsPerLesson) return;
    // Time beyond ten seconds is dropped: a step of 25 seconds gives one lesson, not two.
    temp(TownTemp::kLessonSeconds) = 0;
    WG_p_add_student_level(kAnyStudent, 1);
}

void town::WG_fight_challenger(int npc, bool spar) {
    // He grows stronger with each of the first five hours that he is kept waiting.
    matchHero(npc, 75 + 5 * std::clamp(secondsWaited() / kHour, 1, 5));
    fight(npc, spar, settleWithChallenger);
}

void town::WG_p_add_student_level(int slot, int n) {
    // Anything but a valid place means a random one. If it is vacant the lesson is lost, so a
    // fuller school earns more often.
    int& level = students()[isPlace(slot) ? slot : platform::randomBelow(Ud::kStudentCount)];
    if (level < 1) return;
    // A student at 549 rises to 550 and still pays; the next lesson that falls to him makes him
    // leave and earns nothing.
    if (level >= kGraduateLevel) {
        level = 0;
        return announce("一位弟子学成后离开。");
    }
    level += n;
    book(worthOf(n));
}

void town::WG_p_change_student(bool add, int from) {
    constexpr int kHighestFrom = 144;
    // Searches upwards from `from`. A start beyond the last place finds nothing and changes
    // nothing, as does a full school when adding.
    for (int slot = from >= 0 && from <= kHighestFrom ? from : 0; isPlace(slot); ++slot) {
        int& level = students()[slot];
        if (add ? level != 0 : level < 1) continue;
        level = add ? 1 : 0;
        return;
    }
}

int town::WG_p_get_student_count() {
    return static_cast<int>(std::ranges::count_if(students(), [](int level) { return level >= 1; }));
}

int town::WG_p_get_student_level(int slot) {
    constexpr std::array kLevelOfTenth{10, 30, 60, 100, 150, 210, 280, 360, 450, kGraduateLevel};
    if (!isPlace(slot)) return -1;
    const int level = students()[slot];
    // Counts the thresholds reached: 35 has passed 10 and 30 and gives 2, and 550 gives 10. Both a
    // vacant place and a student below 10 give 0.
    return level <= 0 ? level
                      : static_cast<int>(std::ranges::upper_bound(kLevelOfTenth, level) - kLevelOfTenth.begin());
}

// Adds `n` and does not replace the total; a negative `n` is a charge.
void town::WG_p_set_student_moneyadd(int n) {
    addToBoth(Ud::kSchoolMoney, hero().money, n);
}

void town::WG_p_set_student_expadd(int n) {
    addToBoth(Ud::kSchoolExp, hero().exp, n);
}

void town::WG_p_set_student_potadd(int n) {
    addToBoth(Ud::kSchoolPotential, hero().potential, n);
}

// The balance of takings, charges and refunds, independent of what the hero has spent.
int town::WG_p_get_student_moneyadd() {
    return saved(Ud::kSchoolMoney);
}

int town::WG_p_get_student_expadd() {
    return saved(Ud::kSchoolExp);
}

int town::WG_p_get_student_potadd() {
    return saved(Ud::kSchoolPotential);
}
