#include "cloud/Names.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "Platform/Strings.h"

namespace cloud {
namespace {

/// The marks that set a direction. Their bidirectional class is that of a letter, so only their codes tell them.
constexpr char32_t kLeftToRightMark = 0x200E;
constexpr char32_t kRightToLeftMark = 0x200F;
constexpr char32_t kArabicLetterMark = 0x061C;

bool turnsDirection(char32_t character) {
    if (character == kLeftToRightMark || character == kRightToLeftMark || character == kArabicLetterMark) return true;
    switch (utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->bidi_class) {
        case UTF8PROC_BIDI_CLASS_LRE:
        case UTF8PROC_BIDI_CLASS_LRO:
        case UTF8PROC_BIDI_CLASS_RLE:
        case UTF8PROC_BIDI_CLASS_RLO:
        case UTF8PROC_BIDI_CLASS_PDF:
        case UTF8PROC_BIDI_CLASS_LRI:
        case UTF8PROC_BIDI_CLASS_RLI:
        case UTF8PROC_BIDI_CLASS_FSI:
        case UTF8PROC_BIDI_CLASS_PDI: return true;
        default: return false;
    }
}

utf8proc_category_t categoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool isControl(char32_t character) {
    const utf8proc_category_t category = categoryOf(character);
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool isBlank(char32_t character) {
    return categoryOf(character) == UTF8PROC_CATEGORY_ZS;
}

}  // namespace

std::string foldName(std::string_view name) {
    // What utf8proc_NFKC_Casefold does, for a text of known length.
    constexpr int kFolding = UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_IGNORE;
    utf8proc_uint8_t* folded = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()), static_cast<utf8proc_ssize_t>(name.size()),
                     &folded, static_cast<utf8proc_option_t>(kFolding));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, std::free);
    // Only malformed UTF-8 fails, and no account's name is.
    if (length < 0) return std::string(name);
    return {reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length)};
}

std::string faultInNewName(std::string_view name) {
    if (!platform::isValidUtf8(name)) return {};
    const std::u32string characters = platform::toCodePoints(name);
    for (const char32_t character : characters) {
        if (isControl(character)) return "用户名不能含有控制字符";
        if (turnsDirection(character)) return "用户名不能含有改变方向的字符";
        if (categoryOf(character) == UTF8PROC_CATEGORY_CF) return "用户名不能含有不可见的字符";
    }
    if (!characters.empty() && (isBlank(characters.front()) || isBlank(characters.back())))
        return "用户名首尾不能是空格";
    if (!characters.empty() && foldName(name).empty()) return "用户名须有看得见的字";
    return {};
}

}  // namespace cloud
