/*
 * Checks how an address is turned into the networks it is counted by, and how the client's own
 * address is picked from the hops that proxies report. Both tests walk a table and compare whole
 * results, including the order of the networks. The first also ties networksOf to crowdOf, whose
 * answer has to be the name of the first network listed.
 */
#include "cloud/Networks.h"

#include <gtest/gtest.h>

namespace {

using cloud::Span;

TEST(NetworksTest, AnAddressIsCountedByEachNetworkThatOnePartyCommonlyHolds) {
    const struct {
        // The fourth group shows where a /56 cuts: 2ff is 02ff in full, of which the upper byte
        // stays, giving 200, while the /48 drops the group altogether.
        const char* address;
        // Ordered from the narrowest network to the widest; the comparison below fails if the
        // order changes. IPv6 gives three networks, IPv4 two, and an empty address none.
        std::vector<std::pair<std::string, Span>> networks;
    } cases[] = {
        {"2001:db8:1:2:3:4:5:6",
         {{"2001:db8:1:2::/64", Span::kLine}, {"2001:db8:1::/56", Span::kHome}, {"2001:db8:1::/48", Span::kSite}}},
        {"2001:db8:1:2ff:ffff:ffff:ffff:ffff",
         {{"2001:db8:1:2ff::/64", Span::kLine},
          {"2001:db8:1:200::/56", Span::kHome},
          {"2001:db8:1::/48", Span::kSite}}},
        {"2001:db8:ffff:ffff::1",
         {{"2001:db8:ffff:ffff::/64", Span::kLine},
          {"2001:db8:ffff:ff00::/56", Span::kHome},
          {"2001:db8:ffff::/48", Span::kSite}}},
        {"::1", {{"::/64", Span::kLine}, {"::/56", Span::kHome}, {"::/48", Span::kSite}}},
        {"198.51.100.7", {{"198.51.100.7", Span::kAddress}, {"198.51.100.0/24", Span::kBlock}}},
        {"198.51.100.255", {{"198.51.100.255", Span::kAddress}, {"198.51.100.0/24", Span::kBlock}}},
        {"", {}},
    };
    for (const auto& [address, networks] : cases) {
        std::vector<std::pair<std::string, Span>> found;
        for (const cloud::Network& network : cloud::networksOf(address)) found.emplace_back(network.name, network.span);
        EXPECT_EQ(found, networks) << address;
        // The narrowest network serves as the crowd, and an address without networks has an empty
        // one.
        EXPECT_EQ(cloud::crowdOf(address), networks.empty() ? "" : networks.front().first) << address;
    }
}

TEST(NetworksTest, TheClientBehindNamedProxiesIsTheRightmostHopThatIsNoneOfThem) {
    const std::vector<std::string> proxies = {"192.0.2.1", "2001:db8:ff::1"};
    const struct {
        // The values of the header in the order received. They read as one list, so the last hop
        // of the last value is the nearest one; empty entries between commas are passed over.
        std::vector<std::string> headers;
        const char* client;
        // The text of the hop that stopped the search because it is no plain address; a port or
        // brackets are enough for that. The client is then empty. Both are empty when there was no
        // hop at all.
        const char* unreadable;
    } cases[] = {
        {{"203.0.113.7"}, "203.0.113.7", ""},
        {{" 203.0.113.7 "}, "203.0.113.7", ""},
        {{"::ffff:203.0.113.7"}, "203.0.113.7", ""},
        {{"2001:db8:1::9"}, "2001:db8:1::9", ""},
        // What a client writes to the left of the hop that the proxy adds counts for nothing, read or not.
        {{"10.0.0.9, 203.0.113.7"}, "203.0.113.7", ""},
        {{"unknown, 203.0.113.7"}, "203.0.113.7", ""},
        {{"192.0.2.1, 203.0.113.7"}, "203.0.113.7", ""},
        // Through a chain of named proxies, in one header or in several, however each writes its address.
        {{"203.0.113.7, 192.0.2.1"}, "203.0.113.7", ""},
        {{"198.51.100.5, 203.0.113.7, 2001:db8:ff::1, ::ffff:192.0.2.1"}, "203.0.113.7", ""},
        {{"198.51.100.5", "203.0.113.7", "192.0.2.1"}, "203.0.113.7", ""},
        {{"203.0.113.7, 192.0.2.1", ""}, "203.0.113.7", ""},
        {{"203.0.113.7,,", " , 192.0.2.1"}, "203.0.113.7", ""},
        {{"192.0.2.1, 2001:db8:ff::1"}, "192.0.2.1", ""},
        // A hop that has to be read and is no address.
        {{"unknown"}, "", "unknown"},
        {{"203.0.113.5:8080"}, "", "203.0.113.5:8080"},
        {{"[2001:db8:1::9]"}, "", "[2001:db8:1::9]"},
        {{"203.0.113.7, 192.0.2.1, garbage"}, "", "garbage"},
        {{"unknown, 192.0.2.1"}, "", "unknown"},
        {{"203.0.113.7", "nobody, 192.0.2.1"}, "", "nobody"},
        {{"203.0.113.256"}, "", "203.0.113.256"},
        {{""}, "", ""},
        {{" , "}, "", ""},
    };
    for (const auto& [headers, client, unreadable] : cases) {
        const cloud::Forwarded forwarded = cloud::forwardedClient(headers, proxies);
        // Labels a failure with the first header only, and " ..." if more followed.
        const std::string given = headers.empty() ? "" : headers.front() + (headers.size() > 1 ? " ..." : "");
        EXPECT_EQ(forwarded.client, client) << given;
        EXPECT_EQ(forwarded.unreadable, unreadable) << given;
    }
}

}  // namespace
