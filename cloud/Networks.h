#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The networks by which the service counts its clients. One party commonly holds a few networks around its address,
// and a client there may take any address of them.
namespace cloud {

/// The one way of writing an IP address that the service compares: IPv4 in IPv6 as IPv4. Nothing when it is none.
std::optional<std::string> numericAddress(std::string_view text);

/// The client of a request that a named proxy passed on, from its `X-Forwarded-For` headers in order.
struct Forwarded {
    /// As `numericAddress` writes it; empty when a hop that has to be read is no address.
    std::string client;
    /// That hop, trimmed.
    std::string unreadable;
};

/// Reads the hops of all the headers as one list, right to left: the client is the first hop that is not one of the
/// named `proxies` (numeric addresses), or the leftmost when they all are. Empty hops are none, and the hops to the
/// left of the client, which he may have written himself, are not read. A list without a hop is unreadable.
Forwarded forwardedClient(const std::vector<std::string>& headers, const std::vector<std::string>& proxies);

/// The sizes of network, each of what one party commonly holds.
enum class Span : std::uint8_t {
    kLine,     ///< An IPv6 /64, which a provider gives one home or one line.
    kHome,     ///< An IPv6 /56, which many providers give one customer for all his lines.
    kSite,     ///< An IPv6 /48, which a provider gives a business, a school or a campus.
    kAddress,  ///< An IPv4 address, which a home, a school or a café shares behind its router.
    kBlock,    ///< An IPv4 /24, the smallest block that is routed on its own.
};

struct Network {
    /// As "2001:db8:1::/48", or an IPv4 address alone.
    std::string name;
    Span span;
};

/// The networks of a numeric address, narrowest first: an IPv6 address's /64, /56 and /48, and an IPv4 address itself
/// and its /24. None for an empty address, which is not counted; text that is no address is one network of its own.
std::vector<Network> networksOf(const std::string& address);

/// The narrowest of them, under which the clients of one home or one line are counted together: "2001:db8::/64", or
/// an IPv4 address whole.
std::string crowdOf(const std::string& address);

/// How many of something each size of network may bring within the time that it counts.
struct Ceilings {
    int line;
    int home;
    int site;
    int address;
    int block;

    int of(Span span) const;
};

}  // namespace cloud
