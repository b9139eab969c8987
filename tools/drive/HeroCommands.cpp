/*
 * Reads, changes and checks the hero by field name, and hands him items and skills. A name is
 * resolved to a Field, a pair of closures over the live hero: one command prints its reading, one
 * compares it and one writes it. Fields that other subjects added to the driver are found the same
 * way but cannot be written. The remaining commands call the hero's own methods and turn a refusal
 * into a Failure.
 */
#include <functional>
#include <iostream>
#include <span>

#include "Core/Npc/Task.h"
#include "Core/Player/SavedFields.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/Saturate.h"
#include "Platform/Strings.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Keys.h"

namespace drive {
namespace {

/// A value that a script can name.
struct Field {
    // An empty read marks a name that was not found; an empty write marks a field that is
    // read-only.
    Driver::Reading read;
    std::function<void(Arguments&)> write;
    const KeyedTable* values = nullptr;  ///< The table whose rows the value names, if any.
};

// Both closures hold a reference, so the number must outlive the Field. A written value passes
// through saturate on its way from 64 bits to Number.
template <typename Number>
Field numberField(Number& value) {
    return {[&value] { return std::to_string(value); },
            [&value](Arguments& arguments) { value = saturate<Number>(arguments.integer()); }};
}

// The value is taken when the field is looked up, not when it is read, so such a Field should be
// used at once.
Field reading(int value, const KeyedTable* values = nullptr) {
    return {[value] { return std::to_string(value); }, {}, values};
}

/// A field of the form name[index].
Field indexedField(Player& hero, const std::string& name, Arguments index) {
    // The spans view the hero's own arrays, so writing through the result changes him. The index
    // is checked against the size of the span: an array of 10 takes 0 to 9.
    const std::map<std::string, std::span<int>> arrays{{"ud", hero.ud},
                                                       {"puren", hero.puren},
                                                       {"lasting_tasks", hero.lasting_tasks},
                                                       {"select_skills", hero.select_skills},
                                                       {"tnpep", hero.tnpep},
                                                       {"tnppt", hero.tnppt},
                                                       {"temp", task::temp_tasks_data}};
    if (const auto array = arrays.find(name); array != arrays.end())
        return numberField(array->second[index.id(static_cast<int>(array->second.size()))]);
    if (name == "item") return reading(hero.GetItemCount(index.id(kItems)));
    if (name == "skill") return reading(hero.GetSkillLevel(index.id(kSkills)));
    // Passing the item table lets a check name the worn item by key instead of by number.
    if (name == "equips") return reading(hero.equips[index.id(Equip::kCount)].id, &kItems);
    if (name == "enrich") return reading(hero.package_getItemEnrichLv(index.id(Player::kMaxBagSlots)));
    if (name == "extbox") return reading(hero.extbox_getItemId(index.id(Player::kMaxBoxSlots)));
    return {};
}

Field findField(const Driver& driver, const std::string& name) {
    Player& hero = *Player::si();
    Field found;
    // Generic because the saved numbers differ in type. A later match replaces an earlier one,
    // here and in the steps below.
    const auto offer = [&](const char* key, auto& value) {
        if (name == key) found = numberField(value);
    };
    forEachSavedNumber(hero, offer);
    offer("played_time", hero.played_time);
    offer("bgmt", hero.bgmt);
    offer("hp_full", hero.hp_full);
    offer("auto_mode", hero.auto_mode);
    offer("potential_rate", hero.potential_rate);
    for (const auto& text : kSavedNames) {
        std::string& value = hero.*text.member;
        if (name == text.key)
            found = {[&value] { return value; },
                     [&value](Arguments& arguments) { value = Player::cleanName(arguments.rest()); }};
    }
    if (name == "level") found = reading(hero.GetPlayerLevel());
    // For "item[12]" the bracket is at 4 and the size is 8, so the name is the first 4 characters
    // and the index the 8 - 4 - 2 = 2 characters from 5, "12".
    if (const std::size_t open = name.find('['); open != std::string::npos && name.ends_with(']'))
        found = indexedField(hero, name.substr(0, open), Arguments(name.substr(open + 1, name.size() - open - 2)));
    // Looked up last, so an added field hides a field of the hero with the same name.
    if (const Driver::AddedField* added = driver.findField(name)) found = {added->read, {}, added->values};
    if (!found.read) throw Failure("there is no field " + name);
    return found;
}

/// Fails unless the field holds `wanted`: a value, a key of the field's table, `""`, or a bound after `>` or `<`.
void check(const Field& field, std::string wanted) {
    // Bounds, integers and the quoted empty string are taken as they stand; any other word is
    // looked up as a key if the field has a table.
    const bool plain = wanted.front() == '>' || wanted.front() == '<' || platform::parseInteger(wanted);
    if (field.values && !plain && wanted != "\"\"") wanted = std::to_string(idIn(*field.values, wanted));
    const std::string actual = field.read();
    const long long number = platform::parseInteger(actual).value_or(0);
    // Dropping the first character removes the sign: ">5" gives 5, and a reading of 7 passes.
    // Without a sign the bound is not used. Text that is no integer counts as 0 in a comparison,
    // while equality compares the strings themselves.
    const long long bound = platform::parseInteger(platform::trim(wanted.substr(1))).value_or(0);
    const bool holds = wanted.front() == '>'   ? number > bound
                       : wanted.front() == '<' ? number < bound
                                               : actual == (wanted == "\"\"" ? "" : wanted);
    if (!holds) throw Failure("it is " + actual);
}

void give(Arguments& arguments) {
    const int item = arguments.id(kItems);
    // Items are gained one by one, so those that fitted stay in the bag when a later one fails. A
    // count of zero or less gives nothing.
    for (auto count = arguments.integerOr(1); count > 0; --count)
        if (!Player::si()->GainOneItem(item)) throw Failure("the bag is full");
}

void enrich(Arguments& arguments) {
    const int slot = Player::si()->ExistItem(arguments.id(kItems), 1);
    if (slot < 0) throw Failure("the hero has no such item");
    // The argument of id is an exclusive limit: qualities run from 0 to 4 and enrichment levels
    // from 0 to 25.
    Player::si()->package_setItemQuality(slot, arguments.id(5));
    Player::si()->package_setItemEnrichLv(slot, arguments.id(26));
}

void teach(Arguments& arguments) {
    const int slot = Player::si()->SetNewSkill(arguments.id(kSkills));
    if (slot < 0) throw Failure("no skill slot is free");
    Player::si()->skills[slot].level = arguments.id(1001);
}

void wear(Arguments& arguments) {
    const int slot = Player::si()->indexWithGainOneItem(arguments.id(kItems), 0);
    // UseItem answers with a text; an empty one counts as success and any other becomes the
    // message.
    if (const std::string refusal = Player::si()->UseItem(slot); !refusal.empty()) throw Failure(refusal);
}

}  // namespace

void addHeroCommands(Driver& driver) {
    driver.addCommand("get",
                      [&](Arguments& arguments) { std::cout << findField(driver, arguments.word()).read() << '\n'; });
    driver.addCommand("is", [&](Arguments& arguments) {
        // The field name is one word and the rest of the line is the wanted value, which may
        // therefore contain blanks.
        const Field field = findField(driver, arguments.word());
        check(field, arguments.rest());
    });
    driver.addCommand("set", [&](Arguments& arguments) {
        const Field field = findField(driver, arguments.word());
        if (!field.write) throw Failure("that field is read-only");
        field.write(arguments);
    });
    driver.addCommand("give", give);
    driver.addCommand("enrich", enrich);
    driver.addCommand("teach", teach);
    driver.addCommand("wear", wear);
    driver.addCommand("select", [](Arguments& arguments) {
        const int skill = arguments.id(kSkills);
        // Without a second word, the skill goes to the place given by its own type.
        Player::si()->SelectSkill(skill, arguments.empty() ? Skill::skill_type[skill] : arguments.id(Selected::kCount));
    });
}

}  // namespace drive
