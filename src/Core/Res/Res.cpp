/*
 * Serves the compiled-in text tables, with overrides kept in a map by table and row, and turns
 * image ids into files. Both forms of resReplace end in that map, and readtext looks there before
 * the compiled-in row. getInnerData and readSkillView read through readtext, so an override
 * changes parsed numbers and skill pages too.
 */
#include "Core/Res/Res.h"

#include "Platform/Device/Log.h"
#include "Platform/Scene/Texture.h"
#include "Platform/Storage/Files.h"
#include "Platform/Strings.h"

namespace {

constexpr const char* kFallbackImage = "editbox.png";

bool isTable(int table) {
    return table >= 0 && table < TextTable::kCount;
}

int eventCode(const std::string& field) {
    if (field == "x") return Res::kNoEventCode;
    if (field == "r") return Res::kRoomCode;
    if (field == "b") return Res::kBackCode;
    return platform::leadingInteger(field);
}

/// The values before the closing "x", behind the number of pairs they make; an unclosed row counts none.
std::vector<int> countedPairs(const std::vector<std::string>& fields) {
    // The first place is held for the count. "10,50,11,60,x" gives {2, 10, 50, 11, 60}, as (5 - 1)
    // / 2 = 2; without the "x" it stays 0 and NPCSKILLINFO::fromCountedPairs reads no skills.
    std::vector<int> values{0};
    for (const std::string& field : fields) {
        if (field == "x") {
            values[0] = static_cast<int>(values.size() - 1) / 2;
            break;
        }
        values.push_back(platform::leadingInteger(field));
    }
    return values;
}

}  // namespace

decltype(Res::m_pngFiles) Res::m_pngFiles{"png/hp.png",  "png/fp.png", "png/mp.png",  "png/hit.png",
                                          "png/num.png", "png/bd.png", "png/ctr.png", "png/d.png",
                                          "png/l.png",   "png/u.png",  "png/r.png"};
decltype(Res::m_procLines) Res::m_procLines;
std::string Res::STR_BXEXT_CUSTEM = message(Message::kConfirmButtons);

Res* Res::si() {
    static Res reader;
    return &reader;
}

std::string Res::readtext(int table, int row) {
    if (!isTable(table) || row < 0) return {};
    // Tested before the overrides, so an override cannot add a row beyond the table's end.
    if (row >= string_count[table]) return "越界";
    const auto replaced = m_procLines.find({table, row});
    return replaced != m_procLines.end() ? replaced->second : alltext[table][row];
}

void Res::resReplace(int table, int row, std::string text) {
    if (isTable(table) && row >= 0) m_procLines[{table, row}] = std::move(text);
}

void Res::resReplace(int table, int row, const std::string& from1, const std::string& to1, const std::string& from2,
                     const std::string& to2) {
    if (!isTable(table) || row < 0 || row >= string_count[table]) return;
    // Starts from the compiled-in row, so an earlier override is replaced and not built upon.
    const std::string firstPass = from1.empty() ? to1 : platform::replaceAll(alltext[table][row], from1, to1);
    resReplace(table, row, platform::replaceAll(firstPass, from2, to2));
}

std::vector<int> Res::getInnerData(int kind, int row) {
    // Relies on InnerData listing its kinds in the order of the three adjacent text tables: kind 2
    // is table 6 + 2 = 8, the NPC skills.
    const int table = TextTable::kMapElements + kind;
    if (row < 0 || row >= string_count.at(table)) {
        platform::logError("6 7 8 越界");
        row = 1;
    }
    const std::vector<std::string> fields = platform::split(readtext(table, row), ",");
    if (kind == InnerData::kNpcSkills) return countedPairs(fields);
    std::vector<int> values;
    values.reserve(fields.size());
    for (const std::string& field : fields)
        values.push_back(kind == InnerData::kMapEvents ? eventCode(field) : platform::leadingInteger(field));
    return values;
}

std::vector<std::string> Res::readSkillView(int skill) {
    return platform::split(readtext(TextTable::kSkillPages, skill), "##");
}

std::string Res::imageFile(int id) {
    constexpr int kFirstNamed = 2000;
    constexpr int kFirstSprite = 20000;
    constexpr int kFirstSmall = 21000;
    constexpr int kFirstCard = 21300;
    constexpr int kLastCard = 30000;
    if (id < 0 || id > kLastCard) return kFallbackImage;
    // The ranges are tested from the highest down, so each test needs only its lower bound. 21305
    // is 108/5.png, 21005 is mini/5.png, and 20007 keeps its whole id as mutinpc/20007.png.
    if (id >= kFirstCard) return platform::format("108/%d.png", id - kFirstCard);
    if (id >= kFirstSmall) return platform::format("mini/%d.png", id - kFirstSmall);
    if (id >= kFirstSprite) return platform::format("mutinpc/%d.png", id);
    if (id < kFirstNamed) return platform::format("png/%d.png", id);
    // Id 2003 is entry 3, png/hit.png; 2011 is past the eleven names and gets the fallback.
    return id - kFirstNamed < std::ssize(m_pngFiles) ? m_pngFiles[id - kFirstNamed] : kFallbackImage;
}

platform::TexturePtr Res::loadimage(int id) {
    const platform::TexturePtr picture = platform::loadTexture(imageFile(id));
    // The result is still null if the fallback picture fails to load as well.
    return picture ? picture : platform::loadTexture(kFallbackImage);
}

std::string Res::getFileString(const std::string& name) const {
    return platform::readFile(name).value_or("");
}
