#include "cloud/Names.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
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
/// What glues the pictures of an emoji into one, as in the technologist, a man and a computer.
constexpr char32_t kJoiner = 0x200D;

/// Scripts whose letters pass for each other's, so that one word written in two of them is a disguise.
constexpr std::array kLookAlikeScripts{USCRIPT_LATIN, USCRIPT_CYRILLIC, USCRIPT_GREEK, USCRIPT_CHEROKEE};

struct CheckerCloser {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Only its skeletons are asked for, which read it alone, from any thread.
const USpoofChecker& checker() {
    static const std::unique_ptr<USpoofChecker, CheckerCloser> made = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CheckerCloser> opened(uspoof_open(&status));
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

std::string skeleton(std::string_view text) {
    const std::u16string source = platform::toUtf16(text).value_or(u"");
    return writtenByIcu([&](UChar* result, int32_t capacity, UErrorCode* status) {
               return uspoof_getSkeleton(&checker(), 0, source.data(), static_cast<int32_t>(source.size()), result,
                                         capacity, status);
           })
        .value_or(std::string(text));
}

/// The skeleton is folded and taken again, because it may hold capitals, as that of the Cherokee "ᏚᎢᎪᎡ" does, which
/// are to look like their small letters just as the names they stand for count as one.
std::string lookOf(std::string_view text) {
    return skeleton(foldName(skeleton(text)));
}

bool has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

int8_t typeOf(char32_t character) {
    return static_cast<int8_t>(u_charType(static_cast<UChar32>(character)));
}

bool isControl(char32_t character) {
    const int8_t type = typeOf(character);
    return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool isBlank(char32_t character) {
    return typeOf(character) == U_SPACE_SEPARATOR;
}

bool isMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

/// The variation selectors show nothing themselves, but only choose how the character before them is drawn, as the
/// keyboards of phones do for emoji.
bool showsNothing(char32_t character) {
    return character == kBlankBraille ||
           (has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !has(character, UCHAR_VARIATION_SELECTOR));
}

/// Whether the joiner at `at` stands between two pictures, which it draws as one emoji; the first may be chosen to be
/// drawn in colour or in a skin's tone.
bool joinsPictures(const std::u32string& characters, std::size_t at) {
    if (at + 1 >= characters.size() || !has(characters[at + 1], UCHAR_EXTENDED_PICTOGRAPHIC)) return false;
    std::size_t before = at;
    while (before > 0 &&
           (has(characters[before - 1], UCHAR_VARIATION_SELECTOR) || has(characters[before - 1], UCHAR_EMOJI_MODIFIER)))
        --before;
    return before > 0 && has(characters[before - 1], UCHAR_EXTENDED_PICTOGRAPHIC);
}

/// The characters without the joiners that belong to an emoji, which show as its part and hide nothing.
std::u32string withoutEmojiJoiners(const std::u32string& characters) {
    std::u32string kept;
    for (std::size_t at = 0; at < characters.size(); ++at)
        if (characters[at] != kJoiner || !joinsPictures(characters, at)) kept.push_back(characters[at]);
    return kept;
}

/// Whether a letter carries more marks than one can read, counted with every mark taken apart from its letter.
bool stacksMarks(std::string_view name) {
    int marks = 0;
    for (const char32_t character : platform::toCodePoints(normalised(normaliser(unorm2_getNFDInstance), name))) {
        marks = isMark(character) ? marks + 1 : 0;
        if (marks > kMostMarks) return true;
    }
    return false;
}

/// Whether one word, a run of letters and their marks, is written in two scripts that pass for each other, as "cаrl"
/// with the Cyrillic "а" is. Letters of other scripts, such as Han, kana, Hangul or Georgian, may stand beside any.
bool mixesScripts(const std::u32string& characters) {
    UScriptCode wordScript = USCRIPT_INVALID_CODE;
    for (const char32_t character : characters) {
        if ((U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_L_MASK | U_GC_M_MASK)) == 0) {
            wordScript = USCRIPT_INVALID_CODE;
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
        if (U_FAILURE(status) || std::ranges::find(kLookAlikeScripts, script) == kLookAlikeScripts.end()) continue;
        if (wordScript != USCRIPT_INVALID_CODE && wordScript != script) return true;
        wordScript = script;
    }
    return false;
}

}  // namespace

std::string foldName(std::string_view name) {
    // Only malformed UTF-8 fails, and no stored name is.
    if (!platform::isValidUtf8(name)) return std::string(name);
    return normalised(normaliser(unorm2_getNFKCCasefoldInstance), name);
}

Looks looksOfName(std::string_view name) {
    return {.folded = lookOf(foldName(name)), .written = lookOf(name)};
}

std::string faultInNewName(std::string_view name, std::string_view label) {
    if (!platform::isValidUtf8(name)) return {};
    const std::u32string characters = withoutEmojiJoiners(platform::toCodePoints(name));
    const auto fault = [&](const char* words) { return platform::format(words, label); };
    for (const char32_t character : characters) {
        if (isControl(character)) return fault("%s不能含有控制字符");
        if (has(character, UCHAR_BIDI_CONTROL)) return fault("%s不能含有改变方向的字符");
        if (typeOf(character) == U_FORMAT_CHAR) return fault("%s不能含有不可见的字符");
    }
    if (!characters.empty() && (isBlank(characters.front()) || isBlank(characters.back())))
        return fault("%s首尾不能是空格");
    if (!characters.empty() && std::ranges::all_of(characters, showsNothing)) return fault("%s须有看得见的字");
    if (std::ranges::any_of(characters, showsNothing)) return fault("%s不能含有显示为空白的字符");
    if (stacksMarks(name)) return fault("%s不能在一个字上叠加两个以上的符号");
    if (mixesScripts(characters)) return fault("%s不能混用不同文字的字母");
    return {};
}

}  // namespace cloud
