#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// How commands and replies are wrapped on their way between a game and the community service.
namespace platform {

/// The two DES keys. Every client has them, so they keep out the curious and nobody else.
struct EnvelopeKeys {
    std::string request = "gRq8Lm2x";
    std::string reply = "yN4pW7ck";
};

/// The text enciphered with DES-CBC, as Base64.
std::string sealEnvelope(std::string_view text, std::string_view key);
/// The text inside, or nothing when the envelope is malformed or empty.
std::optional<std::string> openEnvelope(std::string_view sealed, std::string_view key);

/// The text with every byte but letters, digits and "-._~" written as %XX.
std::string percentEncode(std::string_view text);
/// The reverse; a "+" is a blank, and a "%" without two hexadecimal digits stays.
std::string percentDecode(std::string_view text);
/// The decoded fields of a body of the form "a=1&b=2".
std::map<std::string, std::string> parseForm(std::string_view body);

}  // namespace platform
