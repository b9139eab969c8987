/*
 * Turns the reading of a book into progress for the hero and a message for the player.
 * Player::readBook checks literacy and hit points, then chooses by subtype: a rune is used up when
 * learned and a general manual when read, while a skill book stays in the bag and either begins
 * its skill or adds effort to it. The helpers change the hero directly and rely on those checks.
 */
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/Saturate.h"

namespace {

/// The spider's hand eats a spider at every level; false when it wants one and there is none.
bool feedSpider(Player& hero, int skill) {
    if (skill != SkillId::kSpiderHand) return true;
    if (hero.GetItemCount(ItemId::kMottledSpider) < 1) return false;
    hero.LoseItem(ItemId::kMottledSpider, 1);
    return true;
}

std::string learnRune(Player& hero, int slot, int id) {
    const int mask = Items::item_attribs[id].runeMask();
    int& learned = hero.lasting_tasks[Lasting::kRunesLearned];
    if (learned & mask) return "你已经学会符文的画法了。";
    learned |= mask;
    hero.LosePackage(slot, 1);
    return "你学会了" + Items::item_names[id] + "的画法。";
}

std::string beginSkill(Player& hero, int skill) {
    const int slot = hero.SetNewSkill(skill);
    if (slot < 0) return {};
    if (!feedSpider(hero, skill)) return "需要斑斓蛛才能学习";
    hero.skills[slot].level = 1;
    hero.SetSkillUpgrate(slot);
    return "你学会了" + Skill::skill_name[skill];
}

/// The book's measure is what its last level takes; each level before takes its share.
std::int64_t experienceToRead(const ITEMATTRIB& book, int level) {
    // Scaling by 1000 before the division keeps the fraction of a share: a measure of 1000 over 30
    // levels gives 33333, so a hero at level 9 needs 33333 * 10 / 1000 = 333.
    constexpr std::int64_t kPrecision = 1000;
    return book.bookExperience() * kPrecision / book.bookMaxLevel() * (level + 1) / kPrecision;
}

std::string studyBook(Player& hero, const ITEMATTRIB& book) {
    const int slot = hero.skillSlotOf(book.bookSkill());
    SkillSlot& skill = hero.skills[slot];
    if (skill.threshold < 1) hero.SetSkillUpgrate(slot);
    if (book.bookMaxLevel() < skill.level) return "书上所说的对你太浅了";
    if (hero.exp < experienceToRead(book, skill.level)) return "你的实战经验不足";

    // Literacy 6 gives 9, lifted to 10; literacy 21 gives 31, which an ingredient manual takes
    // from the potential and counts as 279 progress.
    const int effort = std::max(10, static_cast<int>(1.5F * hero.GetSkillLevel(SkillId::kLiteracy)));
    if (book.subtype == BookType::kIngredientManual) {
        if (hero.potential < effort) return "你的潜能不足";
        hero.potential -= effort;
        addSaturating(skill.progress, 9 * effort);
    } else {
        hero.hp -= book.readingHpCost();
        addSaturating(skill.progress, effort);
    }
    if (skill.progress <= skill.threshold) return "你埋头研读,似乎有点心得";
    // The cost is already paid and the progress counted here, so without a spider the progress
    // stays above the threshold for a later reading.
    if (!feedSpider(hero, skill.id)) return "需要斑斓蛛才能继续提升";
    hero.raiseSkill(slot);
    return "你的功夫进步了";
}

}  // namespace

std::string Player::readBook(int slot) {
    const int id = bagAt(slot).id;
    const ITEMATTRIB& book = Items::item_attribs[id];
    if (GetSkillLevel(SkillId::kLiteracy) <= 0) return "你还是个文盲!";
    if (hp < book.readingHpCost()) return "你现在太疲倦了,没法研读";
    if (book.subtype == BookType::kRune) return learnRune(*this, slot, id);
    if (book.subtype != BookType::kGeneralManual)
        return GetSkillLevel(book.bookSkill()) > 0 ? studyBook(*this, book) : beginSkill(*this, book.bookSkill());
    // Every skill held rises, without the experience and progress that studyBook asks for.
    for (int skill = 0; skill < skill_gezi; ++skill)
        if (!skills[skill].empty()) raiseSkill(skill);
    LosePackage(slot, 1);
    return "你的功夫整体得到了提升！";
}
