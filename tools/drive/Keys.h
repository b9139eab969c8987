#pragma once

#include <span>
#include <string>

#include "Content/Keys.h"

namespace drive {

/// A content table whose rows a script names by id or by the key that content/ gives them.
struct KeyedTable {
    const char* kind;  ///< What a row is, for messages.
    std::span<const ContentKey> keys;
    int count;  ///< Ids run from 0 to below it.
};

extern const KeyedTable kCharacters;
extern const KeyedTable kMaps;
extern const KeyedTable kMapEvents;
extern const KeyedTable kItems;
extern const KeyedTable kSkills;

/// The id that `word` names in the table, a number or a key. A `Failure` for any other word names the closest key.
int idIn(const KeyedTable& table, const std::string& word);

}  // namespace drive
