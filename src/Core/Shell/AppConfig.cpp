#include "Core/Shell/AppConfig.h"

#include <algorithm>
#include <array>

#include "Online/VskCloud.h"
#include "Platform/Json.h"

namespace {

struct Entry {
    std::string_view name;
    std::string AppConfig::*field;
};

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

}  // namespace

AppConfig& AppConfig::current() {
    static AppConfig config;
    return config;
}

std::optional<AppConfig> AppConfig::parse(std::string_view json, std::string& error) {
    const platform::Json settings = platform::Json::parse(json).value_or(platform::Json());
    if (!settings.isObject()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    AppConfig config;
    for (const auto& [name, value] : settings.members()) {
        const auto* entry = std::ranges::find(kEntries, name, &Entry::name);
        if (entry == kEntries.end() || !value.isText()) {
            error = '"' + name + (entry == kEntries.end() ? "\" is no setting" : "\" must be a text");
            return std::nullopt;
        }
        config.*entry->field = value.toText();
    }
    return config;
}

std::string AppConfig::resolve(const std::string& address) {
    if (address.empty() || address.find(':') != std::string::npos) return address;
    return VskCloud::baseUrl.empty() ? "" : VskCloud::baseUrl + address;
}
