#include "cloud/Names.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <opencc/Config.hpp>
#include <opencc/Converter.hpp>
#include <opencc/Exception.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "Platform/Json.h"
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
/// The flag that a run of tags, ended by the cancelling tag, turns into a region's, as "gbsct" turns it into
/// Scotland's. The game draws the tags as nothing, and so the region's flag as the black flag alone.
constexpr char32_t kBlackFlag = 0x1F3F4;
constexpr char32_t kFirstTag = 0xE0020;
constexpr char32_t kLastTag = 0xE007E;
constexpr char32_t kCancelTag = 0xE007F;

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

/// Folds Chinese characters, one at a time, never words: so a character folds alike in every name. Traditional
/// characters become simplified; then the variants that Taiwan and Hong Kong write become the standard traditional
/// form, which becomes simplified again. So "張" is "张", "裡" and "裏" are "里", "説" and "說" are "说". Characters
/// that simplified writing merges are one, as "後" and "后", "髮" and "發" and "发", or "乾" and "幹" and "干" are,
/// although "乾" stands for itself too in simplified writing. The tables of Japanese forms are left out: they go by
/// meaning, not by form, and would make "聯" of "連", or "濾" of "沪".
class HanFolding {
public:
    HanFolding() {
        const auto table = [](const char* name) {
            return platform::Json::Object{{"type", "ocd2"}, {"file", std::string(GOOSERIDGE_HAN_TABLES) + "/" + name}};
        };
        const platform::Json simplified = platform::Json::Object{{"dict", table("TSCharacters.ocd2")}};
        const platform::Json variants = platform::Json::Object{
            {"dict", platform::Json::Object{
                         {"type", "group"},
                         {"dicts", platform::Json::Array{table("TWVariantsRev.ocd2"), table("HKVariantsRev.ocd2")}}}}};
        const platform::Json configuration = platform::Json::Object{
            {"name", "names"},
            {"segmentation", platform::Json::Object{{"type", "mmseg"}, {"dict", table("TSCharacters.ocd2")}}},
            {"conversion_chain", platform::Json::Array{simplified, variants, simplified}}};
        try {
            m_converter = opencc::Config().NewFromString(configuration.write(), "");
        } catch (const opencc::Exception& missing) {
            std::string reason = missing.what();
            if (reason.ends_with('.')) reason.pop_back();
            throw std::runtime_error("names cannot be compared without the tables of Chinese characters: " + reason);
        }
    }

    std::string operator()(std::string_view text) const {
        // The converter promises nothing of threads, and stops at a NUL, which no request's name holds, but the text
        // of a caller may.
        const std::scoped_lock lock(m_converting);
        const std::vector<std::string> pieces = platform::split(text, std::string_view("\0", 1));
        std::string folded = m_converter->Convert(pieces.front());
        for (std::size_t at = 1; at < pieces.size(); ++at)
            folded.append(1, '\0').append(m_converter->Convert(pieces[at]));
        return folded;
    }

private:
    opencc::ConverterPtr m_converter;
    mutable std::mutex m_converting;
};

/// Made at the first call; one that throws is made again at the next.
const HanFolding& hanFolding() {
    static const HanFolding folding;
    return folding;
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

/// The characters that only stretch the line between letters, which join them as the zero width joiner does, though
/// they are drawn: the Arabic tatweel, the N'Ko lajanyalan and the Mongolian nirugu. The tatweels that carry a mark,
/// letters of their own, stay.
bool onlyStretches(char32_t character) {
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_JOINING_TYPE) == U_JT_JOIN_CAUSING &&
           typeOf(character) != U_OTHER_LETTER;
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

/// The number of characters at `at`, after a black flag, that are the tags of a region's flag: one tag or more, and the
/// cancelling tag that ends them. 0 where they are not, or only in part.
std::size_t flagTagsAt(const std::u32string& characters, std::size_t at) {
    if (at == 0 || characters[at - 1] != kBlackFlag) return 0;
    std::size_t end = at;
    while (end < characters.size() && characters[end] >= kFirstTag && characters[end] <= kLastTag) ++end;
    return end > at && end < characters.size() && characters[end] == kCancelTag ? end + 1 - at : 0;
}

/// The characters without the joiners and tags that belong to an emoji, which show as its part and hide nothing.
std::u32string withoutEmojiGlue(const std::u32string& characters) {
    std::u32string kept;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (const std::size_t tags = flagTagsAt(characters, at); tags > 0) {
            at += tags - 1;
        } else if (characters[at] != kJoiner || !joinsPictures(characters, at)) {
            kept.push_back(characters[at]);
        }
    }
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

void loadNameFolding() {
    hanFolding();
}

std::string foldName(std::string_view name) {
    // Only malformed UTF-8 fails, and no stored name is.
    if (!platform::isValidUtf8(name)) return std::string(name);
    const UNormalizer2* folding = normaliser(unorm2_getNFKCCasefoldInstance);
    std::string folded = normalised(folding, name);
    // A stretcher dropped from between a letter and its mark lets them compose.
    std::u32string characters = platform::toCodePoints(folded);
    if (std::erase_if(characters, onlyStretches) > 0)
        folded = normalised(folding, platform::fromCodePoints(characters));
    return hanFolding()(folded);
}

Looks looksOfName(std::string_view name) {
    return {.folded = lookOf(foldName(name)), .written = lookOf(name)};
}

std::string faultInNewName(std::string_view name, std::string_view label) {
    if (!platform::isValidUtf8(name)) return {};
    const std::u32string characters = withoutEmojiGlue(platform::toCodePoints(name));
    const auto fault = [&](const char* words) { return platform::format(words, label); };
    for (const char32_t character : characters) {
        if (isControl(character)) return fault("%s不能含有控制字符");
        if (has(character, UCHAR_BIDI_CONTROL)) return fault("%s不能含有改变方向的字符");
        if (typeOf(character) == U_FORMAT_CHAR) return fault("%s不能含有不可见的字符");
    }
    if (!characters.empty() && (isBlank(characters.front()) || isBlank(characters.back())))
        return fault("%s首尾不能是空格");
    // A name of stretchers alone shows a line, but is compared as nothing.
    if (!characters.empty() && (std::ranges::all_of(characters, showsNothing) || foldName(name).empty()))
        return fault("%s须有看得见的字");
    if (std::ranges::any_of(characters, showsNothing)) return fault("%s不能含有显示为空白的字符");
    if (stacksMarks(name)) return fault("%s不能在一个字上叠加两个以上的符号");
    if (mixesScripts(characters)) return fault("%s不能混用不同文字的字母");
    return {};
}

}  // namespace cloud
