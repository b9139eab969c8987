/*
 * Writes the pages of the status screen: each `DrawPlayer...` function turns the hero's data into
 * lines of text and gives them to `_draw_player_info`, as one wide block or as two columns. Values
 * that depend on fighting are read through a `Rehearsal`, which copies the hero into a battle
 * first and deletes the battle when the page is done. Levels and ranks become words by their
 * position in the tables of `VeskData`. Most pages come to five lines a column, which is what a
 * column shows without paging.
 */
#include "Core/Menus/StatusPages.h"

#include <algorithm>
#include <array>

#include "Core/Combat/Battle.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/ServicePoints.h"
#include "Platform/Strings.h"

using platform::format;

namespace {

using Lines = std::vector<std::string>;
constexpr int kHero = Battle::kHero;
constexpr int kLeftX = 5;
constexpr int kRightX = 78;
constexpr int kTextEnd = 152;

void showPage(Lines lines) {
    UI::_draw_player_info(std::move(lines), kLeftX, kTextEnd - kLeftX);
}

// Each call opens a screen of its own, the right one above the left. Keep both at five lines or
// fewer: with more, the right column would take the down key before the left one could turn.
void showColumns(Lines left, Lines right) {
    UI::_draw_player_info(std::move(left), kLeftX, kRightX - kLeftX - 2);
    UI::_draw_player_info(std::move(right), kRightX, kTextEnd - kRightX);
}

/// The hero as he would enter a fight, for as long as a page reads his values.
class Rehearsal {
public:
    // A battle that is already there is used instead of a new one. The copy that follows is made
    // in both cases, so the page shows the hero as he is now.
    Rehearsal() : m_battle(Battle::sBattle ? Battle::sBattle : Battle::NewIfNeedDeleteBattle(-1, 0, true, 1)) {
        m_battle->CopyPlayerData();
    }
    ~Rehearsal() { Battle::DeleteBattle(); }
    // Not to be copied, since each object deletes the battle at its end and a copy would do so a
    // second time.
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    const Battle* operator->() const { return m_battle.get(); }

private:
    std::shared_ptr<Battle> m_battle;
};

bool isWoman(const Player& person) {
    return person.sex == 1;
}

std::string looksOf(const Player& person) {
    const int looks = person.SetFaceLevel();
    // For the first two years of play, counted in minutes, his looks are not judged; a negative
    // level gets the same words.
    if (person.played_time < 2 * Player::kMinutesPerYear || looks < 0) return "一脸稚气";
    // The words alternate between the sexes; his own and the next better one are quoted.
    const int word = 2 * looks + (isWoman(person) ? 1 : 0);
    // Looks 3 quotes words 6 and 8 for a man, 7 and 9 for a woman. The table needs one more pair
    // after the highest level, or `at` fails there.
    return format("长得%s,%s", VeskData::face_level_name.at(word), VeskData::face_level_name.at(word + 2));
}

/// What people see in someone, under a heading.
Lines describe(std::string heading, const Player& person, const std::string& pronoun) {
    // The heading and four lines about the person fill one page exactly; a sixth line would bring
    // up the paging cursor.
    return {std::move(heading), format("%s是一位%d岁的%s", pronoun, person.age(), isWoman(person) ? "女性" : "男性"),
            pronoun + looksOf(person),
            format("武艺看起来%s,出手似乎%s", VeskData::levelWord(person.GetPlayerLevel()),
                   VeskData::attack_level_name.at(person.GetAttackLevel())),
            "江湖声望" + VeskData::shengwang_level_name.at(UI::ReputationRank(person.puren[Puren::kFame]))};
}

Lines levelsOf(std::initializer_list<int> skills) {
    Lines lines;
    for (const int skill : skills)
        lines.push_back(format("%s [%d]", Skill::skill_name[skill], Player::si()->GetSkillLevel(skill)));
    return lines;
}

/// How many of the skills that `table` files under `kind` the hero knows, and how many there are.
std::string tally(const char* label, const std::array<int, Skill::ct_skill>& table, int kind) {
    // The same test picks the skills for both numbers, so they can be compared. The check for an
    // enabled skill comes first, which keeps an id that it rejects from being used as an index
    // into `table`.
    const auto counts = [&](int id) {
        return Skill::checkSkillEnable(id) && !Skill::Is_Base_Skill(id) && table[id] == kind;
    };
    int total = 0;
    for (int id = 0; id < Skill::ct_skill; ++id) total += counts(id) ? 1 : 0;
    // The projection hands `counts` the id of each slot. Three known skills out of twelve of the
    // kind read "[3/12]".
    return format("%s [%d/%2d]", label, std::ranges::count_if(Player::si()->skillSlots(), counts, &SkillSlot::id),
                  total);
}

}  // namespace

// Row 33 is for someone unknown; better titles lie towards row 0 and worse ones towards the end of
// the table.
int UI::ReputationRank(int fame) {
    constexpr int kUnknown = 33;
    constexpr int kMostInfamous = VeskData::shengwang_level_name.size() - 1;
    // One row down for each full 20 points below zero: -19 still gives 33, -20 gives 34 and -45
    // gives 35. The last row is the limit, however bad the fame.
    if (fame < 0) return std::min(kUnknown - fame / 20, kMostInfamous);
    // Each better title takes ten points more than the one before.
    int rank = kUnknown;
    // A fame of 100 passes 30 and leaves 70, passes 40 and leaves 30, then stops before 50: two
    // steps up, row 31. Exactly 30 is not enough for the first step, 31 is. Row 0 ends the climb.
    for (int span = 30; fame > span && rank > 0; span += 10, --rank) fame -= span;
    return rank;
}

std::string UI::EquipNameAt(int place) {
    const int item = Player::si()->equips.at(place).id;
    // An id of 0 is an empty place; an id that is no valid item is shown in the same way.
    return item != 0 && Items::isValid(item) ? Items::item_names[item] : "无";
}

// The fight's values come from the rehearsal, while food, water, experience and potential are the
// hero's own.
void UI::DrawPlayerStatus() {
    const Player& hero = *Player::si();
    const Rehearsal battle;
    const auto pool = [&](const char* name, BatDataType now, BatDataType most, BatDataType boost) {
        return format("%s:%d/%d(+%d)", name, battle->getFPMP(kHero, now), battle->getFPMP(kHero, most),
                      battle->getFPMP(kHero, boost));
    };
    const int limit = battle->getHp(kHero, Bat::kHpLimit);
    const bool wounded = hero.hp_full >= 1 && hero.hp_max < hero.hp_full;
    // The share of full health that his wounds leave within reach: a limit of 450 out of 600 shows
    // 75%. Without wounds it is set to 100 and not calculated.
    const int soundness = wounded ? saturate(limit * 100.0F / battle->getHp(kHero, Bat::kHpMax)) : 100;
    // What he can hold grows with his inborn strength: 20 gives room for 375 of food and, in the
    // next line, 360 of water.
    const std::string food = format("食物:%d/%d", hero.food, 15 * hero.pre_force + 75);
    const std::string water = format("饮水:%d/%d", hero.water, 15 * hero.pre_force + 60);
    // Mana is shown to members of this sect, and to others once their maximum is above 100.
    const bool casts = hero.class_id == SectId::kMaoshan || battle->getFPMP(kHero, Bat::kMpMax) > 100;

    // With a mana line to come, food and water share one line. The page has five lines either way.
    Lines lines = casts ? Lines{food + "    " + water} : Lines{food, water};
    lines.push_back(format("生命:%d/%d(%d%%)", battle->getHp(kHero), limit, soundness));
    lines.push_back(pool("内力", Bat::kFp, Bat::kFpMax, Bat::kForceBoost));
    if (casts) lines.push_back(pool("法力", Bat::kMp, Bat::kMpMax, Bat::kManaBoost));
    lines.push_back(format("经验:%lld 潜能:%lld", hero.exp, hero.potential));
    showPage(std::move(lines));
}

void UI::DrawPlayerDesc() {
    const Player& hero = *Player::si();
    showPage(describe(format("[%s]%s", VeskData::sectName(hero.GetClassID()), hero.player_name), hero, "你"));
}

void UI::DrawPlayerEquip() {
    const auto worn = [](const char* label, int place) { return format("%s:%s", label, EquipNameAt(place)); };
    showColumns({worn("手持", WearSlot::kWeapon), worn("身披", WearSlot::kArmour), worn("腰系", WearSlot::kWaist),
                 worn("饰１", WearSlot::kRing), worn("饰２", WearSlot::kWrist)},
                {worn("头戴", WearSlot::kHead), worn("衣着", WearSlot::kBody), worn("足蹬", WearSlot::kFeet),
                 worn("饰３", WearSlot::kTrinket), worn("饰４", WearSlot::kGem)});
}

void UI::DrawPlayerAttrib() {
    const Player& hero = *Player::si();
    const Rehearsal battle;
    // Turns an addition in hundredths of a percent into a multiplier: 2500 becomes 1.25.
    const auto factor = [](int hundredthsOfPerCent) { return hundredthsOfPerCent / 10000.0 + 1; };
    // Widened before adding, so that two large values cannot overflow an `int`. The page shows
    // half the sum, the mean of dodging and parrying: 120 and 80 give 100.
    const std::int64_t evasion = std::int64_t{battle->CalcPanelAvoid(kHero)} + battle->CalcPanelParry(kHero);
    // The first four lines on the left put the value in a fight before the inborn one.
    showColumns(
        {format("膂力 [%d/%d]", battle->getForce(kHero), hero.pre_force),
         format("敏捷 [%d/%d]", battle->getAgility(kHero), hero.pre_agility),
         format("悟性 [%d/%d]", battle->getSavvy(kHero), hero.pre_savvy),
         format("根骨 [%d/%d]", battle->getAptitude(kHero), hero.pre_aptitude),
         format("暴击 [%.1f/%.1f]", factor(battle->calcAttriCritP(kHero)), factor(battle->calcAttriCritR(kHero)))},
        {format("攻击 [%d]", battle->CalcPanelAttack(kHero)), format("防御 [%d]", battle->CalcPanelDefenseB(kHero)),
         format("破防 [%d]", battle->CalcPanelSunder(kHero)), format("命中 [%d]", battle->CalcPanelHit(kHero)),
         format("闪避 [%d]", evasion / 2)});
}

void UI::DrawPlayerQuality() {
    using namespace SkillId;
    showColumns(levelsOf({kBasicFist, kBasicLight, kBasicBlade, kBasicStaff, kBasicSpell}),
                levelsOf({kBasicForce, kBasicParry, kBasicSword, kBasicWhip, kBasicHidden}));
}

void UI::DrawPlayerWealth() {
    const Player& hero = *Player::si();
    showPage({format("宝石:%d", hero.bs), format("金钱:%lld", hero.money), format("声望:%d", hero.puren[Puren::kFame]),
              format("福缘:%d", hero.bliss), format("倍数:%d", hero.potential_rate)});
}

void UI::DrawPlayerArt() {
    // Arts with a weapon are told apart by the weapon table, the others by the type table. A kind
    // has a meaning only in its own table, so the two arguments of a tally must be changed
    // together.
    const auto& type = Skill::skill_type;
    const auto& weapon = Skill::skill_weapon_type;
    showColumns({tally("拳脚:", type, SkillType::kFist), tally("剑术:", weapon, WeaponType::kSword),
                 tally("鞭法:", weapon, WeaponType::kWhip), tally("内功:", type, SkillType::kForce),
                 tally("知识:", type, SkillType::kKnowledge)},
                {tally("刀法", weapon, WeaponType::kBlade), tally("杖法", weapon, WeaponType::kStaff),
                 tally("轻功", type, SkillType::kLight), tally("法术", type, SkillType::kSpell),
                 tally("暗器", weapon, WeaponType::kHidden)});
}

void UI::DrawPlayerMerry() {
    const Player& hero = *Player::si();
    // The stored spouse is read only when the hero has a consort's name; an old save in that slot
    // is not shown otherwise.
    const std::string save = hero.consort_name.empty() ? "" : Setting::get(Setting::kSpouseSlot);
    // With no save to describe, the page is a single line that takes the name from the community
    // service.
    if (save.empty()) return showPage({hero.GetConsortName(service::community.spouseName())});
    const auto spouse = std::make_unique<Player>();
    // The spouse is loaded into a `Player` apart from the hero's, who stays as he is. The reset
    // has to come first, as it would wipe what was loaded.
    spouse->reset();
    spouse->loadStr(save);
    showPage(describe(hero.GetConsortName(spouse->player_name), *spouse, isWoman(*spouse) ? "她" : "他"));
}
