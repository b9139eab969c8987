#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Device/FatalMessage.h"
#include "Platform/Net/Envelope.h"

/// The addresses, links and cipher keys of this installation. Each has a default and can be set, under the name of its
/// field, in settings.json in the home folder. An address that is not absolute is relative to the community service.
struct AppConfig {
    /// The community service: an address, "off", or empty for the one built into the game.
    std::string cloud;
    /// A page that begins with the Unix time and a blank.
    std::string timePage = "time";
    std::string helpPage = "help/index.html";
    std::string feedbackPage;
    std::string ratingPage;
    /// Where a newer version is to be had.
    std::string downloadPage = "help/index.html";

    /// The start of the links that open the players' chat program, such as "chat://"; empty when there is none.
    std::string messengerScheme;
    /// The players' group in that program, and the key that admits to it; empty when there is none.
    std::string groupNumber;
    std::string groupKey;

    /// The key of the enciphered store: eight ASCII characters. Saves written under one key cannot be read under
    /// another.
    std::string storeKey = "yL7qG2ns";
    std::string configKey = "gR5ue";
    std::string backsaveKey = "3b9e61c7d04f48a2b5c8e17f6a20d953";
    std::string requestKey = platform::EnvelopeKeys{}.request;
    std::string replyKey = platform::EnvelopeKeys{}.reply;

    /// What a test server's "innertest" parameter must be for this build to run against it.
    static constexpr int kTestBuildGate = 1;

    /// The configuration in force.
    static AppConfig& current();

    /// The defaults overridden by the JSON text; nothing, with the bad entry named in `error`, when it is unusable.
    static std::optional<AppConfig> parse(std::string_view json, platform::FatalMessage& error);

    /// One of the addresses above made absolute; empty when it is relative and the community service is off.
    static std::string resolve(const std::string& address);
};
