/*
 * Spends gems on attributes for the hero's self-made weapon. Its sockets lie in a run of
 * `hero.puren`, where each value says locked, empty or which grade. A prayer turns a locked socket
 * into an empty one, as far as the weapon's quality permits, and an enchantment then fills, raises
 * or moves an attribute. The offers only ask; gems and sockets change in the step that runs on
 * consent, which also saves unless a setting forbids it.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "Core/Map/Forge.h"
#include "Core/Map/Map.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

using forge::tell;

constexpr int kEnchantGems = 5;
constexpr int kGemsPerSocket = 20;  ///< A prayer costs this for every socket, the new one included.
constexpr int kMostSockets = 4;
constexpr int kGrades = TableSize::kSocketGrades;

// What a socket holds.
constexpr int kLocked = 0;
constexpr int kEmpty = 1;
// A filled socket stores its grade index plus this: a value of 4 means index 2 in the grade
// tables.
constexpr int kLowestGrade = 2;
constexpr int kHighestGrade = kLowestGrade + kGrades - 1;

// Indexed by socket kind, so the order must match the sockets in `puren` and the blocks of
// `weapon_solts_name`.
constexpr const char* kSocketHeadings[Puren::kSocketCount] = {
    "命中后降低敌人攻击力：\n", "命中后降低敌人防御力：\n", "命中后降低敌人命中率：\n",   "命中后降低敌人闪避率：\n",
    "命中后有机率沉默敌人：\n", "命中后有机率眩晕敌人：\n", "命中后持续造成中毒伤害：\n", "装备后提升人物膂力：\n",
    "装备后提升人物敏捷：\n",   "装备后提升人物悟性：\n",   "装备后提升人物根骨：\n",     "装备后提升人物防御力：\n",
    "装备后提升人物命中率：\n", "装备后提升人物闪避率：\n"};

/// The weapon's attributes: their names in a row or, `inFull`, their effects a line each.
std::string listAttributes(const Player& hero, bool inFull) {
    std::string list;
    for (int kind = 0; kind < Puren::kSocketCount; ++kind) {
        const int socket = hero.puren[Puren::kFirstSocket + kind];
        if (socket < kLowestGrade) continue;
        // Capped before it becomes an index, since a larger value would read into the names of the
        // next kind.
        const int grade = std::min(socket, kHighestGrade) - kLowestGrade;
        const std::string& name = VeskData::weapon_solts_name[kGrades * kind + grade];
        const int value = VeskData::weapon_solts_data[kind].by_grade[grade];
        list += inFull ? "\n" + platform::format(VeskData::weapon_solts_desc[kind], name, value) : name + " ";
    }
    return list;
}

/// Saved at once, so that a poor roll cannot be undone by quitting.
void keepOutcome() {
    // Only a setting of 0 turns the save off.
    if (DataSync::online_getInt("autosv_fm", 1) != 0) Vesk::WriteSave();
}

/// Every grade but the lowest must win a second roll.
bool rollGrowth(int socket) {
    constexpr int kChance = 65;
    constexpr int kSecondChance[] = {85, 70, 50};
    if (platform::randomBelow(100) >= kChance) return false;
    // Step 0 is the lowest grade and needs no second roll. A socket of 3 gives step 1, so it grows
    // with 65% times 85%, about 55%. A socket already at the top rolls with the odds of the grade
    // below it.
    const int step = std::min(socket, kHighestGrade - 1) - kLowestGrade;
    return step <= 0 || platform::randomBelow(100) < kSecondChance[step - 1];
}

/// Fills a socket, raises one, or failing that changes the kind of one. Answers the row that tells which.
int rollEnchantment(Player& hero) {
    // The search answers an index into `puren`, with 0 meaning that no socket fits.
    if (const int empty = hero.getWeaponSoltid(SocketSearch::kEmpty)) {
        hero.puren[empty] = kLowestGrade;
        return DialogId::kEnchantNewAttribute;
    }
    // When the growth roll fails, control falls through to the move below.
    if (const int lesser = hero.getWeaponSoltid(SocketSearch::kImprovable);
        lesser != 0 && rollGrowth(hero.puren[lesser])) {
        hero.puren[lesser] = std::min(hero.puren[lesser] + 1, kHighestGrade);
        return DialogId::kEnchantRaised;
    }
    const int from = hero.getWeaponSoltid(SocketSearch::kAnyOpen);
    const int to = hero.getWeaponSoltid(SocketSearch::kLocked);
    // The whole value moves, so the attribute keeps its grade. The old socket locks as the new one
    // opens, which leaves the number of open sockets unchanged. Without both indices, entry 0 of
    // `puren` would be touched.
    if (from != 0 && to != 0) hero.puren[to] = std::exchange(hero.puren[from], kLocked);
    return DialogId::kEnchantChanged;
}

void enchant() {
    Player& hero = *Player::si();
    // The offer names the price without checking it, so the check stands here, ahead of the roll.
    if (hero.bs < kEnchantGems) return tell(DialogId::kForgeNeedsGems);
    hero.bs -= kEnchantGems;
    const std::string outcome = UI::readDialogText(rollEnchantment(hero));
    UI::Tell(platform::replaceAll(outcome, "KT", Items::item_names[ItemId::kSelfMadeWeapon]),
             [&hero] { UI::Tell("附魔成功，你的武器当前属性为：" + listAttributes(hero, true)); });
    keepOutcome();
}

void offerEnchantment(const Player& hero) {
    // With no open socket there is nothing to enchant: quality 0 calls for more forging, a higher
    // one for a prayer.
    if (hero.getWeaponSolts() < 1)
        return UI::Tell(forge::quality(hero) == 0 ? "未经祈祷的武器终究是一块凡铁，毫无灵性..."
                                                  : "当前品质的武器可以拥有更多的属性，还是先让我给它祈祷吧。");
    UI::Ask(forge::welcome(hero) + "\n当前属性：" + listAttributes(hero, false) +
                platform::format("\n附魔需要宝石：%d", kEnchantGems),
            enchant);
}

void offerPrayer(Player& hero) {
    const int open = hero.getWeaponSolts();
    if (open >= kMostSockets) return tell(DialogId::kPrayAtMaximum);
    // Each point of quality allows one socket, up to four. Quality 3 with one open socket gives 3
    // - 1 - 1 = 1 more prayer after this one; a negative result means the quality does not allow
    // even this one.
    const int leftAfterwards = std::min(forge::quality(hero), kMostSockets) - open - 1;
    if (leftAfterwards < 0) return tell(DialogId::kPrayQualityTooLow);
    // The first socket costs 20 gems, the second 40 and the fourth 80.
    const int gems = (open + 1) * kGemsPerSocket;
    if (hero.bs < gems) return tell(DialogId::kForgeNeedsGems);

    UI::Ask(platform::format("解锁新的属性种类需要为它祈祷，本次祈祷消耗%d宝石。", gems),
            [&hero, gems, leftAfterwards] {
                UI::Tell(leftAfterwards > 0
                             ? platform::format("祈祷成功，你的武器还可以拥有%d种属性，快去附魔吧。", leftAfterwards)
                             : "祈祷成功，你的武器暂时不能进行更多祈祷了！");
                hero.bs -= gems;
                // The socket opens empty, so the next enchantment fills it before it tries
                // anything else.
                if (const int socket = hero.getWeaponSoltid(SocketSearch::kLocked)) hero.puren[socket] = kEmpty;
                keepOutcome();
            });
}

/// Five names a line; `ending` follows the last one.
std::string enumerate(std::span<const std::string> names, const char* ending) {
    constexpr std::size_t kPerLine = 5;
    std::string text;
    // The last name is added after the loop, so `names` must not be empty. Seven names break after
    // the fifth; five names get no break but the one in `ending`.
    for (std::size_t count = 1; count < names.size(); ++count)
        text += names[count - 1] + (count % kPerLine == 0 ? "、\n" : "、");
    return text + names.back() + ending;
}

std::string listGradeNames() {
    // The first part ends in a comma, so that both tables read as one list.
    return enumerate(VeskData::weapon_first_name, "、\n") + enumerate(VeskData::weapon_last_name, "。\n");
}

// Each heading is followed by its own block of `kGrades` names, cut from the flat table.
std::string listSocketKinds() {
    std::string text;
    for (int kind = 0; kind < Puren::kSocketCount; ++kind)
        text += kSocketHeadings[kind] +
                enumerate(std::span(VeskData::weapon_solts_name).subspan(kGrades * kind, kGrades), "。\n");
    return text;
}

}  // namespace

void KTLR::Map::weapon_enchant(int pray) {
    Player& hero = *Player::si();
    if (!forge::hasWeapon(hero)) return tell(DialogId::kForgeNoWeapon);
    if (pray != 0) return offerPrayer(hero);
    offerEnchantment(hero);
}

void KTLR::Map::weapon_desc_view(int which) {
    UI::DrawLongTip(which == 0 ? listGradeNames() : listSocketKinds(), 8, 2, 4);
}
