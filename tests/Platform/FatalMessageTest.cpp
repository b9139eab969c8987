/*
 * Checks the texts shown when the program cannot go on: which language the locale chooses, whether
 * both languages are complete, and how details are put in and shortened. A FatalMessage holds a
 * text and its details, which may be messages themselves, and turns into words only when a
 * language is given. The built-in font is tested here too, since the English texts must be
 * drawable with it alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <regex>
#include <set>

#include "Platform/Device/FatalMessage.h"
#include "Platform/Scene/BuiltInFont.h"
#include "Platform/Strings.h"

namespace platform {
namespace {

// The first of the three values that is set and not empty decides alone. With "C", "zh_CN.UTF-8",
// "zh_CN.UTF-8" the answer is English, although both later values ask for Chinese.
TEST(FatalMessageTest, TheLanguageFollowsTheLocaleOfMessagesAsPosixChoosesIt) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        Language language;
    } kCases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", Language::kChinese},
        {nullptr, nullptr, "zh_TW.UTF-8", Language::kChinese},
        {nullptr, nullptr, "zh_HK", Language::kChinese},
        {nullptr, nullptr, "zh", Language::kChinese},
        {nullptr, nullptr, "zh_SG.GB2312", Language::kChinese},
        {nullptr, nullptr, "en_US.UTF-8", Language::kEnglish},
        {nullptr, nullptr, "C", Language::kEnglish},
        {nullptr, nullptr, "POSIX", Language::kEnglish},
        {nullptr, nullptr, nullptr, Language::kEnglish},
        // Another language whose name merely begins with the same letters.
        {nullptr, nullptr, "zha_CN", Language::kEnglish},
        {"zh_CN.UTF-8", nullptr, "C", Language::kChinese},
        {"C", "zh_CN.UTF-8", "zh_CN.UTF-8", Language::kEnglish},
        {nullptr, "zh_CN.UTF-8", "C", Language::kChinese},
        {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", Language::kEnglish},
        // Set but empty counts as unset.
        {"", "", "zh_CN.UTF-8", Language::kChinese},
        {"", "C", "zh_CN.UTF-8", Language::kEnglish},
    };
    for (const auto& [all, messages, lang, language] : kCases) {
        SCOPED_TRACE(testing::Message() << (all ? all : "-") << ' ' << (messages ? messages : "-") << ' '
                                        << (lang ? lang : "-"));
        EXPECT_EQ(languageOfLocale(all, messages, lang), language);
    }
}

/// The numbers of the places in a text where its details go.
std::multiset<std::string> placesIn(std::string_view words) {
    // The matches point into this string, so it needs a name and must outlive the loop.
    const std::string text(words);
    const std::regex place(R"(\{\d+\})");
    // A multiset notices a place that occurs twice in one language and once in the other, yet
    // ignores order, which may differ between languages.
    std::multiset<std::string> places;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), place); found != std::sregex_iterator(); ++found)
        places.insert(found->str());
    return places;
}

TEST(FatalMessageTest, EveryTextIsInBothLanguagesWithTheSamePlacesForItsDetails) {
    // Running up to kCount brings a newly added text under these checks without a change here.
    for (int i = 0; i < static_cast<int>(FatalText::kCount); ++i) {
        const auto text = static_cast<FatalText>(i);
        const std::string_view english = wordsOf(text, Language::kEnglish);
        const std::string_view chinese = wordsOf(text, Language::kChinese);
        SCOPED_TRACE(english);
        EXPECT_EQ(placesIn(english), placesIn(chinese));
        EXPECT_NE(english, chinese);
        EXPECT_TRUE(std::ranges::all_of(english, [](char c) { return hasBuiltInGlyph(static_cast<unsigned char>(c)); }))
            << "the built-in font cannot draw it";
        // A byte of 0x80 or more occurs in UTF-8 only within a character outside ASCII, so a
        // Chinese entry left in plain English letters fails.
        EXPECT_TRUE(std::ranges::any_of(chinese, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    }
}

TEST(FatalMessageTest, DetailsGoInTheirPlacesInEachLanguageAndLongNamesAreCutInTheirMiddle) {
    const std::string home = "/home/雁/" + std::string(300, 'a') + "/z";
    // The reason is a message within a message, so asking for Chinese must translate the inner
    // parts as well.
    const FatalMessage message(
        FatalText::kSettingsFault,
        {home + "/settings.json", FatalMessage(FatalText::kSettingsUnreadable, {FatalMessage::systemReason(EACCES)})});
    EXPECT_EQ(message.in(Language::kEnglish), home + "/settings.json: it cannot be read: Permission denied");
    EXPECT_EQ(message.in(Language::kChinese), home + "/settings.json：无法读取：权限不够");
    // Length counts characters and not bytes: 雁 takes three bytes but counts once, and
    // "/settings.json" adds 14.
    EXPECT_EQ(message.longestName(), static_cast<std::size_t>(characterCount(home)) + 14);

    const std::string cut = message.in(Language::kEnglish, 40);
    // The name is cut to exactly 40 characters: 19 from its beginning, the ellipsis, and 20 from
    // its end. The words around it do not count towards the limit.
    EXPECT_EQ(cut, "/home/雁/aaaaaaaaaaa…aaaa/z/settings.json: it cannot be read: Permission denied");
    EXPECT_EQ(cutInMiddle("short", 40), "short");
    // A reason that the table does not know is the system's own in both.
    EXPECT_EQ(FatalMessage::systemReason(EXDEV).in(Language::kChinese), "Invalid cross-device link");
}

TEST(BuiltInFontTest, EveryPrintableCharacterHasAGlyphOfItsOwnInsideItsCell) {
    // A glyph that is already in the set belongs to an earlier character, so a failed insertion
    // reveals two characters that look the same.
    std::set<BuiltInGlyph> seen;
    for (char32_t character = U'!'; character <= U'~'; ++character) {
        SCOPED_TRACE(static_cast<char>(character));
        const BuiltInGlyph& glyph = builtInGlyph(character);
        EXPECT_TRUE(std::ranges::any_of(glyph, [](std::uint8_t row) { return row != 0; }));
        // A row is a set of bits, one for each column, so a value of 1 << width or more would draw
        // outside the cell.
        EXPECT_TRUE(std::ranges::all_of(glyph, [](std::uint8_t row) { return row < (1 << kBuiltInGlyphWidth); }));
        EXPECT_TRUE(seen.insert(glyph).second) << "drawn as another character is";
    }
    EXPECT_TRUE(std::ranges::all_of(builtInGlyph(U' '), [](std::uint8_t row) { return row == 0; }));
    // Comparing addresses shows that a character without a glyph gets the question mark's own
    // entry.
    EXPECT_EQ(&builtInGlyph(U'雁'), &builtInGlyph(U'?'));
    EXPECT_FALSE(hasBuiltInGlyph(U'\n'));
}

}  // namespace
}  // namespace platform
