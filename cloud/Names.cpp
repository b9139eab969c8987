#include "cloud/Names.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Platform/Strings.h"

namespace cloud {
namespace {

/// Letters that show as blank space without being one: the Braille pattern with no dots. The Hangul fillers, which
/// look the same, are already default-ignorable.
constexpr char32_t kBlankBraille = 0x2800;
/// The most combining marks that one letter may carry; Vietnamese needs two.
constexpr int kMostMarks = 2;

struct CheckerCloser {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Refuses names whose scripts do not belong together: Latin may stand beside Han, kana, Hangul and Bopomofo, but not
/// beside Cyrillic or Greek, whose letters look like its own. Its checks only read it, from any thread.
const USpoofChecker& checker() {
    static const std::unique_ptr<USpoofChecker, CheckerCloser> made = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CheckerCloser> opened(uspoof_open(&status));
        uspoof_setRestrictionLevel(opened.get(), USPOOF_HIGHLY_RESTRICTIVE);
        uspoof_setChecks(opened.get(), USPOOF_RESTRICTION_LEVEL, &status);
        if (U_FAILURE(status)) throw std::runtime_error(std::string("spoof checker: ") + u_errorName(status));
        return opened;
    }();
    return *made;
}

/// What an ICU function writes, which it is asked for twice: first for the length, then for the text.
std::optional<std::string> writtenByIcu(const std::function<int32_t(UChar*, int32_t, UErrorCode*)>& write) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = write(nullptr, 0, &status);
    std::u16string written(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    status = U_ZERO_ERROR;
    write(written.data(), length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return platform::toUtf8(written);
}

/// `text` normalised by one of ICU's normalisers.
std::string normalised(const UNormalizer2* normaliser, std::string_view text) {
    const std::u16string source = platform::toUtf16(text).value_or(u"");
    return writtenByIcu([&](UChar* result, int32_t capacity, UErrorCode* status) {
               return unorm2_normalize(normaliser, source.data(), static_cast<int32_t>(source.size()), result, capacity,
                                       status);
           })
        .value_or("");
}

const UNormalizer2* normaliser(const UNormalizer2* (*instance)(UErrorCode*)) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* found = instance(&status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("normaliser: ") + u_errorName(status));
    return found;
}

bool isControl(char32_t character) {
    const int8_t type = u_charType(static_cast<UChar32>(character));
    return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool isBlank(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

bool has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

/// The variation selectors show nothing themselves, but only choose how the character before them is drawn, as the
/// keyboards of phones do for emoji.
bool showsNothing(char32_t character) {
    return character == kBlankBraille ||
           (has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !has(character, UCHAR_VARIATION_SELECTOR));
}

/// Whether a letter carries more marks than one can read, counted with every mark taken apart from its letter.
bool stacksMarks(std::string_view name) {
    int marks = 0;
    for (const char32_t character : platform::toCodePoints(normalised(normaliser(unorm2_getNFDInstance), name))) {
        marks = (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0 ? marks + 1 : 0;
        if (marks > kMostMarks) return true;
    }
    return false;
}

bool mixesScripts(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t found =
        uspoof_checkUTF8(&checker(), name.data(), static_cast<int32_t>(name.size()), nullptr, &status);
    return U_SUCCESS(status) && (found & USPOOF_RESTRICTION_LEVEL) != 0;
}

}  // namespace

std::string foldName(std::string_view name) {
    // Only malformed UTF-8 fails, and no account's name is.
    if (!platform::isValidUtf8(name)) return std::string(name);
    return normalised(normaliser(unorm2_getNFKCCasefoldInstance), name);
}

std::string lookOfName(std::string_view foldedName) {
    const std::u16string source = platform::toUtf16(foldedName).value_or(u"");
    return writtenByIcu([&](UChar* skeleton, int32_t capacity, UErrorCode* status) {
               return uspoof_getSkeleton(&checker(), 0, source.data(), static_cast<int32_t>(source.size()), skeleton,
                                         capacity, status);
           })
        .value_or(std::string(foldedName));
}

std::string faultInNewName(std::string_view name) {
    if (!platform::isValidUtf8(name)) return {};
    const std::u32string characters = platform::toCodePoints(name);
    for (const char32_t character : characters) {
        if (isControl(character)) return "用户名不能含有控制字符";
        if (has(character, UCHAR_BIDI_CONTROL)) return "用户名不能含有改变方向的字符";
        if (u_charType(static_cast<UChar32>(character)) == U_FORMAT_CHAR) return "用户名不能含有不可见的字符";
    }
    if (!characters.empty() && (isBlank(characters.front()) || isBlank(characters.back())))
        return "用户名首尾不能是空格";
    if (!characters.empty() && std::ranges::all_of(characters, showsNothing)) return "用户名须有看得见的字";
    if (std::ranges::any_of(characters, showsNothing)) return "用户名不能含有显示为空白的字符";
    if (stacksMarks(name)) return "用户名不能在一个字上叠加两个以上的符号";
    if (mixesScripts(name)) return "用户名不能混用不同文字的字母";
    return {};
}

}  // namespace cloud
