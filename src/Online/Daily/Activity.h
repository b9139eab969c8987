#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Toolkit/UIUtils.h"

// What the daily activities have in common.
namespace daily {

/// A bit of an online parameter by which the service can close an activity.
struct Switch {
    bool isOn() const;

    const char* parameter;
    int byDefault;
    int bit;
};

/// An online parameter by which the service can turn old builds away from an activity.
struct LowestBuild {
    bool isMet() const;

    const char* parameter;
    int byDefault;
};

/// Shows the refusal unless `allowed`, and answers `allowed`.
bool require(bool allowed, const std::string& refusal);
/// The gate, with `name` ending its refusals, and then the level that fighting activities ask for.
bool admitsFighter(const std::string& name);

/// A menu at `x`, of entries of one length. A cancel repaints the map; a confirm goes to `onChosen` with the entry's
/// index.
void showMenu(std::vector<std::string> entries, int x, Continuation onChosen, bool closeOnConfirm = true);

/// Counts by item id.
using ItemCounts = std::map<int, int>;
/// Reads "id:count|id:count"; of two entries with one id the first counts.
ItemCounts parseItemCounts(const std::string& text);
/// Whether the id is an item's, and not that of the empty slot.
bool isItem(int id);
/// Gives the hero as many of the pieces as his bag holds, and answers how many that was.
int gainPieces(int item, int count);
/// Whether his bag holds all those pieces.
bool hasRoomFor(int item, int count);
/// Gives him the items, their counts multiplied by `factor`, and answers the list of those he got in words, which
/// says so when the bag was too full for some.
std::string grantItems(const ItemCounts& items, float factor = 1);

/// Switches the keys on and redraws the ranking board after a moment, if one is open then.
void refreshBoardAfter(float seconds);

}  // namespace daily
