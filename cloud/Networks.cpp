/*
 * Reduces addresses to one spelling and derives from it the texts of the networks around them, so
 * that clients can be compared and counted as plain strings. `forwardedClient` passes each hop it
 * reads through `numericAddress`, and `networksOf` relies on having that spelling. `crowdOf` is
 * the first entry of what `networksOf` returns. Nothing is kept between calls.
 */
#include "cloud/Networks.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

#include "Platform/Strings.h"

namespace cloud {
namespace {

/// The network of the first `bytes` bytes of an address, written with its width.
std::string networkOf(int family, std::array<unsigned char, sizeof(in6_addr)> bytes, std::size_t size,
                      std::size_t kept) {
    // Clearing the bytes after `kept` gives all addresses of one network the same text:
    // 2001:db8:1:2::5 with 6 bytes kept becomes "2001:db8:1::/48". The array is a copy, so the
    // caller can go on to the next width.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(kept), bytes.begin() + static_cast<std::ptrdiff_t>(size), 0);
    std::array<char, INET6_ADDRSTRLEN> written{};
    return std::string(inet_ntop(family, bytes.data(), written.data(), written.size())) + "/" +
           std::to_string(kept * 8);
}

}  // namespace

std::optional<std::string> numericAddress(std::string_view text) {
    // `inet_pton` takes no zone such as "%eth0", so it is cut off; without a "%", `find` gives
    // npos and the whole text stays.
    const std::string address(text.substr(0, text.find('%')));
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    std::array<char, INET6_ADDRSTRLEN> written{};
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1)
        return inet_ntop(AF_INET, bytes.data(), written.data(), written.size());
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return std::nullopt;
    constexpr std::size_t kMappedPrefix = 12;
    const auto* mapped = reinterpret_cast<const in6_addr*>(bytes.data());
    if (IN6_IS_ADDR_V4MAPPED(mapped))
        return inet_ntop(AF_INET, bytes.data() + kMappedPrefix, written.data(), written.size());
    return inet_ntop(AF_INET6, bytes.data(), written.data(), written.size());
}

Forwarded forwardedClient(const std::vector<std::string>& headers, const std::vector<std::string>& proxies) {
    std::vector<std::string> hops;
    for (const std::string& header : headers) {
        for (const std::string& hop : platform::split(header, ",")) {
            if (!platform::trim(hop).empty()) hops.emplace_back(platform::trim(hop));
        }
    }
    std::string client;
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        const std::optional<std::string> address = numericAddress(*hop);
        if (!address) return {.unreadable = *hop};
        client = *address;
        if (std::ranges::find(proxies, client) == proxies.end()) break;
    }
    // Without any hop the loop does not run, and both fields are empty.
    return {.client = client};
}

std::vector<Network> networksOf(const std::string& address) {
    constexpr std::size_t kIPv4Bytes = 4;
    if (address.empty()) return {};
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    // A mapped IPv4 address would be taken for IPv6 here and share "::/64" with every other one,
    // so it has to be rewritten by `numericAddress` first.
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) {
        // The order matters: `crowdOf` takes the front, and the newcomers' statements are chosen
        // by place.
        return {{networkOf(AF_INET6, bytes, bytes.size(), 8), Span::kLine},
                {networkOf(AF_INET6, bytes, bytes.size(), 7), Span::kHome},
                {networkOf(AF_INET6, bytes, bytes.size(), 6), Span::kSite}};
    }
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) != 1) return {{address, Span::kAddress}};
    return {{address, Span::kAddress}, {networkOf(AF_INET, bytes, kIPv4Bytes, 3), Span::kBlock}};
}

std::string crowdOf(const std::string& address) {
    const std::vector<Network> networks = networksOf(address);
    return networks.empty() ? std::string() : networks.front().name;
}

int Ceilings::of(Span span) const {
    switch (span) {
        case Span::kLine: return line;
        case Span::kHome: return home;
        case Span::kSite: return site;
        case Span::kAddress: return address;
        case Span::kBlock: return block;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

}  // namespace cloud
