/*
 * Turns the hero into one text and back. The text is a row of named records, and arrays are
 * flattened into comma-separated ints. Writing and reading walk the arrays through the same
 * forEachInt, and the plain numbers through forEachSavedNumber, so both directions agree on the
 * order. Loading resets the hero, fills in what the records hold and hands the result to
 * repairLoaded, since the parsing itself hardly judges the values.
 */
#include <algorithm>
#include <cstdlib>
#include <map>

#include "Core/Player/SavedFields.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/VeskTemp.h"
#include "Platform/Strings.h"

namespace {

// A record looks like `food:::::80;;;;;`.
constexpr std::string_view kAfterKey = ":::::";
constexpr std::string_view kAfterRecord = ";;;;;";
// Turns away the one-letter marks, such as the "D" of Clean, that can stand in a slot instead of a
// save.
constexpr std::size_t kShortestSave = 5;

// Calls `visit` with each int of a saved value, in the order of the save string.
void forEachInt(auto& value, auto& visit) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, int>) {
        visit(value);
    } else if constexpr (std::is_same_v<T, SkillSlot>) {
        for (auto* column : {&value.id, &value.level, &value.progress, &value.spare, &value.threshold}) visit(*column);
    } else if constexpr (std::is_same_v<T, BagSlot>) {
        for (auto* column : {&value.id, &value.word, &value.count}) visit(*column);
    } else if constexpr (std::is_same_v<T, BoxSlot>) {
        for (auto* column : {&value.id, &value.word}) visit(*column);
    } else {
        // Slots follow one another without a mark between them, so only the fixed number of ints
        // in each (five for a skill, three for the bag, two for the box) tells them apart. Adding
        // or moving a column would shift everything after it in existing saves.
        for (auto& element : value) forEachInt(element, visit);
    }
}

std::string intArray2String(const auto& array) {
    std::string text;
    auto append = [&](int value) { text.append(text.empty() ? "" : ",").append(std::to_string(value)); };
    forEachInt(array, append);
    return text;
}

void String2IntArray(const std::string& text, auto& array) {
    if (text.size() < 2) return;
    const std::vector<std::string> pieces = platform::split(text, ",");
    // The counter lives in the lambda, which forEachInt passes on by reference; a copy at each
    // level would start over. Ints beyond the last piece keep their value, so a shorter array from
    // an older save still loads.
    auto take = [&, next = std::size_t{0}](int& value) mutable {
        if (next < pieces.size()) value = platform::leadingInteger(pieces[next++]);
    };
    forEachInt(array, take);
}

std::string get_train_npc_str(const Player::NpcValues& values) {
    std::string text;
    // Only values above 0 are written, each with its index: 12 at index 3 and 5 at index 7 give
    // `3_12,7_5`.
    for (int npc = 0; npc < NpcId::kCount; ++npc)
        if (values[npc] > 0) text += platform::format(text.empty() ? "%d_%d" : ",%d_%d", npc, values[npc]);
    return text;
}

void init_train_npc(const std::string& text, Player::NpcValues& values) {
    for (const std::string& piece : platform::split(text, ",")) {
        const std::vector<std::string> parts = platform::split(piece, "_");
        const int npc = platform::leadingInteger(parts[0]);
        if (parts.size() >= 2 && npc >= 0 && npc < NpcId::kCount)
            values[npc] = std::max(platform::leadingInteger(parts[1]), 0);
    }
}

std::map<std::string, std::string> parseRecords(const std::string& text) {
    std::map<std::string, std::string> records;
    // A piece without a value is dropped, and of two records with the same name the first counts.
    for (const std::string& record : platform::split(text, kAfterRecord))
        if (const auto parts = platform::split(record, kAfterKey); parts.size() >= 2)
            records.emplace(parts[0], parts[1]);
    return records;
}

}  // namespace

std::string Player::cleanName(std::string_view name) {
    std::string clean(name);
    // These bytes build the separators, so a name that held them could break up its record. In
    // UTF-8 they are never part of a longer character.
    std::erase_if(clean, [](char byte) { return byte == ';' || byte == ':'; });
    return clean;
}

std::string Player::typedName(std::string_view typed, const std::string& otherwise) {
    std::string name = cleanName(typed);
    return platform::showsNothing(name) ? otherwise : name;
}

bool Player::checkStr(const std::string& text) {
    constexpr std::size_t kFewestRecords = 3;
    return platform::split(text, kAfterRecord).size() > kFewestRecords;
}

bool Player::sameBesidesClocks(std::string_view one, std::string_view other) {
    const auto withoutClocks = [](std::string_view text) {
        std::string kept(text);
        for (const std::string_view name : {"played_time", "food", "water"}) {
            // The separator in front makes the whole name match, not just the end of a longer one;
            // a record at the very start of the text is therefore not found.
            const std::string record = std::string(kAfterRecord).append(name).append(kAfterKey);
            const std::size_t start = kept.find(record);
            if (start == std::string::npos) continue;
            const std::size_t value = start + record.size();
            // Only the value goes, so `food:::::80` and `food:::::75` become equal. Without a
            // closing separator the rest of the text is erased.
            kept.erase(value, kept.find(kAfterRecord, value) - value);
        }
        return kept;
    };
    return withoutClocks(one) == withoutClocks(other);
}

std::string Player::toSaveString() const {
    std::string text;
    const auto write = [&](std::string_view name, const std::string& value) {
        text.append(name).append(kAfterKey).append(value).append(kAfterRecord);
    };
    const auto writeNumber = [&](std::string_view name, std::int64_t value) { write(name, std::to_string(value)); };
    for (const auto& name : kSavedNames)
        if (name.member != &Player::orig_pn || !orig_pn.empty()) write(name.key, cleanName(this->*name.member));
    forEachSavedNumber(*this, writeNumber);
    write("skills", intArray2String(skillSlots()));
    write("lasting_tasks", intArray2String(lasting_tasks));
    write("select_skills", intArray2String(select_skills));
    write("item_package", intArray2String(item_package));
    write("extbox", intArray2String(extbox));
    write("tnpep", get_train_npc_str(tnpep));
    write("tnppt", get_train_npc_str(tnppt));
    writeNumber("played_time", played_time);
    // A hero from a newer build keeps its higher key, by which Save and checkVersion recognise it.
    writeNumber("key", std::max(key, build));
    writeNumber("bgmt", bgmt);
    write("puren", intArray2String(puren));
    write("ud", intArray2String(ud));
    return text;
}

// A text that is too short leaves the hero untouched, but one without records fails only after the
// reset.
bool Player::loadStr(const std::string& text) {
    if (text.size() < kShortestSave) return false;
    reset();
    std::map<std::string, std::string> records = parseRecords(text);
    if (records.empty()) return false;

    const auto readNumber = [&]<typename T>(const char* name, T& field) {
        // A missing record reads as an empty text and gives 0; a number too large for the field is
        // saturated instead of wrapping.
        field = saturate<T>(std::strtoll(records[name].c_str(), nullptr, 10));
    };
    for (const auto& name : kSavedNames) this->*name.member = cleanName(records[name.key]);
    forEachSavedNumber(*this, readNumber);
    readNumber("played_time", played_time);
    readNumber("key", key);
    // Without this check an older save would set bgmt to 0 instead of leaving it as reset() did.
    if (records.contains("bgmt")) readNumber("bgmt", bgmt);
    // A save that lacks these marks is older than they are.
    puren[Puren::kFurniture] = ud[Ud::kSaveStage] = 0;
    String2IntArray(records["skills"], skills);
    String2IntArray(records["lasting_tasks"], lasting_tasks);
    String2IntArray(records["select_skills"], select_skills);
    String2IntArray(records["item_package"], item_package);
    String2IntArray(records["extbox"], extbox);
    // Has to follow the zeroing above, so that the marks stay 0 only where the save does not reach
    // them.
    String2IntArray(records["puren"], puren);
    String2IntArray(records["ud"], ud);
    init_train_npc(records["tnpep"], tnpep);
    init_train_npc(records["tnppt"], tnppt);

    repairLoaded();
    VeskTemp::ClearAllData();
    return true;
}
