#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The languages that the program speaks to its user in.
enum class Language { kEnglish, kChinese };

/// The language that a locale asks messages in, as POSIX chooses the locale of messages: LC_ALL, else LC_MESSAGES,
/// else LANG, each only where it is set and not empty. Chinese for zh and every zh_*, English for any other or none.
Language languageOfLocale(const char* all, const char* messages, const char* lang);
/// The language that this process's environment asks for.
Language userLanguage();

/// The texts that end the program, with {1}, {2} and so on where their details go. The table beside this holds each
/// in every language.
enum class FatalText {
    kBadCommandLine,
    kBadWindowSize,
    kWindowSizeRule,
    kLockUnopened,
    kAlreadyRunning,
    kNoFileLocks,
    kLockRefused,
    kHomeUnwritable,
    kSettingsFault,
    kSettingsUnreadable,
    kSettingsNotAnObject,
    kNoSuchSetting,
    kSettingNotAText,
    kStoreKeyLength,
    kCloudNotAnAddress,
    kServiceDidNotStart,
    kStoreUnreadable,
    kSavesUndeciphered,
    kAccountUndeciphered,
    kNoDisplay,
    kWaylandWithoutSeat,
    /// Not fatal: what the terminal is told when the display goes away and the game saves and ends.
    kDisplayLost,
    kNoChineseFont,
    kWindowUnopened,
    kGameDidNotStart,
    kUnexpectedError,
    /// The caption of the button that closes a message.
    kClose,
    kCount
};

/// The words of a text in a language.
std::string_view wordsOf(FatalText text, Language language);

/// A message that ends the program, kept in every language until it is told: a text with its details, each of which
/// is a message again or a name as it is, such as a path, a setting from the user's file or what the system said.
class FatalMessage {
public:
    static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

    /// No message.
    FatalMessage() = default;
    /// A name as it is, the same in every language.
    FatalMessage(std::string name) : m_english(std::move(name)) {}
    FatalMessage(const char* name) : m_english(name) {}
    FatalMessage(FatalText text, std::vector<FatalMessage> details = {})
        : m_text(text), m_isText(true), m_details(std::move(details)) {}

    /// What the system says of an error number, in Chinese too for the common ones.
    static FatalMessage systemReason(int error);

    bool empty() const { return !m_isText && m_english.empty(); }
    /// The message in that language, each name longer than `longestName` characters cut in its middle, where a path
    /// keeps what tells it apart: its beginning and its file.
    std::string in(Language language, std::size_t longestName = kWhole) const;
    /// The most characters that any of its names has: cutting them to fewer shortens the message.
    std::size_t longestName() const;

private:
    std::string m_english;
    /// Empty where the name is the same in Chinese.
    std::string m_chinese;
    FatalText m_text = FatalText::kCount;
    bool m_isText = false;
    std::vector<FatalMessage> m_details;
};

/// The name cut to `longest` characters in its middle, where "…" stands for what is left out.
std::string cutInMiddle(std::string_view name, std::size_t longest);

}  // namespace platform
