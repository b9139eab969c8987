/*
 * Turns the text of the settings into a configuration and makes page addresses absolute. parse()
 * fills a fresh AppConfig through a table of names and member pointers and hands it back only when
 * every entry and the final check pass. It leaves current() alone, so a caller must store the
 * result there to put it in force.
 */
#include "Core/Shell/AppConfig.h"

#include <algorithm>
#include <array>

#include "Core/Shell/ServicePoints.h"
#include "Platform/Json.h"
#include "Platform/Strings.h"

namespace {

// Pairs a setting's name with a member pointer, so that one loop can write whichever field an
// entry names.
struct Entry {
    std::string_view name;
    std::string AppConfig::*field;
};

// parse() refuses a name that is not listed here, so a new field needs a row before the settings
// can set it.
constexpr auto kEntries = std::to_array<Entry>({{"cloud", &AppConfig::cloud},
                                                {"timePage", &AppConfig::timePage},
                                                {"helpPage", &AppConfig::helpPage},
                                                {"feedbackPage", &AppConfig::feedbackPage},
                                                {"ratingPage", &AppConfig::ratingPage},
                                                {"downloadPage", &AppConfig::downloadPage},
                                                {"messengerScheme", &AppConfig::messengerScheme},
                                                {"groupNumber", &AppConfig::groupNumber},
                                                {"groupKey", &AppConfig::groupKey},
                                                {"storeKey", &AppConfig::storeKey},
                                                {"configKey", &AppConfig::configKey},
                                                {"backsaveKey", &AppConfig::backsaveKey},
                                                {"requestKey", &AppConfig::requestKey},
                                                {"replyKey", &AppConfig::replyKey}});

/// A name from the file as a message may show it: a long one is cut short.
std::string shown(std::string_view name) {
    // Counted in characters, not bytes: a name of 45 characters shows its first 40 and three dots.
    constexpr int kLongestShown = 40;
    const std::string start = platform::firstCharacters(name, kLongestShown);
    return '"' + start + (start.size() < name.size() ? "...\"" : "\"");
}

/// What is wrong with the settings taken together; empty when nothing is.
platform::FatalMessage faultIn(const AppConfig& config) {
    // The store's cipher takes eight bytes of key; another length would be cut or padded without a word.
    constexpr std::size_t kStoreKeyLength = 8;
    // Bytes of non-ASCII characters fail whether char is signed or not: they are either below the
    // blank or above the tilde.
    const auto isAscii = [](char c) { return c >= ' ' && c <= '~'; };
    if (config.storeKey.size() != kStoreKeyLength || !std::ranges::all_of(config.storeKey, isAscii))
        return platform::FatalText::kStoreKeyLength;
    return {};
}

}  // namespace

AppConfig& AppConfig::current() {
    // Made with the defaults on the first call. Callers get a reference, so a change made through
    // it is seen by all later readers.
    static AppConfig config;
    return config;
}

std::optional<AppConfig> AppConfig::parse(std::string_view json, platform::FatalMessage& error) {
    // Some editors begin a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());
    const platform::Json settings = platform::Json::parse(json).value_or(platform::Json());
    if (!settings.isObject()) {
        error = platform::FatalText::kSettingsNotAnObject;
        return std::nullopt;
    }
    AppConfig config;
    for (const auto& [name, value] : settings.members()) {
        const auto* entry = std::ranges::find(kEntries, name, &Entry::name);
        // The first bad entry ends the parse. An unknown name is reported as such even if its
        // value is not a text either.
        if (entry == kEntries.end() || !value.isText()) {
            error = {
                entry == kEntries.end() ? platform::FatalText::kNoSuchSetting : platform::FatalText::kSettingNotAText,
                {shown(name)}};
            return std::nullopt;
        }
        config.*entry->field = value.toText();
    }
    // This also overwrites whatever `error` held before the call, so a success leaves it empty.
    error = faultIn(config);
    return error.empty() ? std::optional(config) : std::nullopt;
}

std::string AppConfig::resolve(const std::string& address) {
    // A colon anywhere marks the address as absolute, and it is returned unchanged.
    if (address.empty() || address.find(':') != std::string::npos) return address;
    const std::string base = service::community.address();
    // Nothing is put between the two parts, so the base must bring its own closing slash: "/api/"
    // and "time" give "/api/time".
    return base.empty() ? "" : base + address;
}
