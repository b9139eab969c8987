#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Content/MapIds.h"
#include "Content/MoveLines.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Messages.h"

namespace platform {
class Texture;
}

/// The numbers of the ten text tables.
namespace TextTable {
enum Value : int {
    kItemDescriptions,
    kNpcDescriptions,
    kMoves,
    kSpecialMoves,
    kHits,
    kDialogs,
    kMapElements,
    kMapEvents,
    kNpcSkills,
    kSkillPages,
    kCount
};
}

/// The kinds of numeric row that `Res::getInnerData` parses.
namespace InnerData {
enum Value : int { kMapElements, kMapEvents, kNpcSkills };
}

/// One parsed element row or event row of a map.
struct MAPINFO {
    std::vector<int> data;

    int size() const { return static_cast<int>(data.size()); }
};

/// Reads the compiled-in texts, with their run-time overrides, and the files of the resource folder.
class Res {
public:
    /// Pixels of an image file per logical pixel of the emulated screen.
    static constexpr int PngScale = 2;
    static constexpr int itemDescTable = TextTable::kItemDescriptions;
    static constexpr int dialogTable = TextTable::kDialogs;
    /// The rows of each table, as many as the content has.
    static constexpr std::array<int, TextTable::kCount> string_count{
        ItemId::kCount,   NpcId::kCount, TableSize::kMoves, MoveLine::kCount, TableSize::kHits,
        DialogId::kCount, MapId::kCount, MapId::kCount,     NpcId::kCount,    SkillId::kCount};

    /// What the letters "x", "r" and "b" of a map's event row read as.
    static constexpr int kNoEventCode = 900101;
    static constexpr int kRoomCode = 900102;
    static constexpr int kBackCode = 900001;

    /// The rows as compiled in, by table number.
    static const std::array<std::span<const char* const>, TextTable::kCount> alltext;

    /// The button line of a custom confirmation box; its opener assigns it first.
    static std::string STR_BXEXT_CUSTEM;

    /// The one reader.
    static Res* si();

    /// One of the fixed messages.
    static const char* message(Message slot);

    /// A row's text or its override; "" for a bad table or a negative row, "越界" past the table's end.
    static std::string readtext(int table, int row);

    /// Makes a row read as `text` for the rest of the run.
    static void resReplace(int table, int row, std::string text);

    /// Overrides a row with its compiled-in text after two replace-all passes.
    /// An empty `from1` makes the text `to1` whole; an empty `from2` skips the second pass.
    static void resReplace(int table, int row, const std::string& from1, const std::string& to1,
                           const std::string& from2, const std::string& to2);

    /// A numeric row of an `InnerData` kind; a row outside its table reads as row 1.
    /// An NPC's skills come as the number of pairs followed by the {skill, level} pairs.
    static std::vector<int> getInnerData(int kind, int row);

    /// A skill's page: its difficulty grade, its description, then one field for each special move.
    static std::vector<std::string> readSkillView(int skill);

    /// The file, under the resource search path, that an image id stands for.
    static std::string imageFile(int id);

    /// The picture of an image id, or the fallback picture when it has none.
    static std::shared_ptr<const platform::Texture> loadimage(int id);

    /// A resource file whole; "" when it is missing.
    std::string getFileString(const std::string& name) const;

private:
    static const std::array<const char*, static_cast<int>(Message::kNpcView)> m_messages;
    /// The files of the few images that have names, from id 2000 on.
    static const std::array<const char*, 11> m_pngFiles;
    /// The overrides, by table and row.
    static std::map<std::pair<int, int>, std::string> m_procLines;
};
