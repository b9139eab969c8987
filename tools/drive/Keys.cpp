/*
 * Turns a word of a script into a row id. A number is checked against the size of the table and a
 * key must match exactly; only when both fail does a looser comparison pick the nearest key for
 * the message.
 */
#include "drive/Keys.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string_view>
#include <vector>

#include "Core/Map/MapIds.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Platform/Strings.h"
#include "drive/Driver.h"

namespace drive {

const KeyedTable kCharacters{"character", ContentKeys::kNpcs, NpcId::kCount};
const KeyedTable kMaps{"map", ContentKeys::kMaps, MapId::kCount};
const KeyedTable kMapEvents{"map event", ContentKeys::kMapEvents, MapEvent::kCount};
const KeyedTable kItems{"item", ContentKeys::kItems, Items::kCount};
const KeyedTable kSkills{"skill", ContentKeys::kSkills, Skill::ct_skill};

namespace {

/// The letters and digits of a key in lower case, so that `PeaceTown` and `peace_town` are one.
std::string folded(std::string_view key) {
    // The cast to unsigned char matters because isalnum is undefined for negative values, which
    // bytes beyond ASCII can have.
    std::string letters;
    for (const char c : key)
        if (std::isalnum(static_cast<unsigned char>(c))) letters += static_cast<char>(std::tolower(c));
    return letters;
}

/// How many letters must be inserted, deleted or replaced to turn one word into the other.
int editDistance(const std::string& from, const std::string& to) {
    // One row of the usual table is enough: row[j] is the distance from the letters of "from" read
    // so far to the first j letters of "to". It starts as 0, 1, 2 and so on, since an empty word
    // needs j insertions. From "cat" to "cart" the last row is 3 2 1 1 1, so the distance is 1.
    std::vector<int> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= from.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const int replaced = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            // Keeps the old value before it is overwritten; the next column needs it as its upper
            // left neighbour.
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

std::string_view closestKey(const KeyedTable& table, const std::string& word) {
    const std::string wanted = folded(word);
    // The table must have at least one key, as min needs a non-empty range. On a tie the earlier
    // key wins.
    return std::ranges::min(table.keys, {},
                            [&](const ContentKey& key) { return editDistance(wanted, folded(key.key)); })
        .key;
}

}  // namespace

int idIn(const KeyedTable& table, const std::string& word) {
    // Numbers are tried first, so a key made up only of digits could not be reached by name.
    if (const std::optional<long long> number = platform::parseInteger(word)) {
        if (*number < 0 || *number >= table.count)
            throw Failure(platform::format("%d is not from 0 to %d", *number, table.count - 1));
        return static_cast<int>(*number);
    }
    const auto found = std::ranges::find(table.keys, word, &ContentKey::key);
    if (found != table.keys.end()) return found->id;
    throw Failure(word + " is not a known " + table.kind + " key; the closest is " +
                  std::string(closestKey(table, word)));
}

}  // namespace drive
