/*
 * Runs tables of inputs through three functions: one judges the head of an HTTP request, one
 * brings an address to a single spelling, one names the group an address counts under. Each row
 * holds an input and the exact answer, so a new rule is tried by adding a row. The tests share no
 * state and open no socket.
 */
#include "cloud/Gate.h"

#include <gtest/gtest.h>

namespace {

TEST(GateTest, AHeadIsPassedOnWithTheLengthItAnnouncesOrRefusedWhenItCouldBeReadAnotherWay) {
    // The limit itself is still allowed: a body of 100 passes and one of 101 gets 413.
    constexpr std::size_t kLongestBody = 100;
    const std::string post = "POST /saveback.php HTTP/1.1\r\nHost: loopback\r\n";
    // The value alone fills the longest head, so this is refused with or without its closing blank
    // line. Cut to kLongestHead - 2, it reaches exactly the limit once the loop adds "v=", and is
    // merely unfinished.
    const std::string cookie = "GET /time HTTP/1.1\r\nCookie: " + std::string(cloud::Gate::kLongestHead, 'c');
    // The two twenty-digit lengths lie on either side of what 64 bits hold: 2^64 - 1 is a number
    // too large to accept (413), while 2^64 + 1, which would wrap round to 1, counts as malformed
    // (400).
    const struct {
        std::string head;
        /// The body's announced length; nothing while the head has not all come.
        std::optional<std::size_t> body;
        // The HTTP status to refuse with, or 0 for none. Rows with a refusal ignore their body.
        int refusal;
    } cases[] = {
        {"GET /time HTTP/1.1\r\nHost: loopback\r\n\r\n", 0, 0},
        {"GET /time HTTP/1.1\nHost: loopback\n\n", 0, 0},
        {"GET /time HTTP/1.1\r\nHost: loopback\r\n", std::nullopt, 0},
        {post + "content-LENGTH:  7 \r\n\r\n", 7, 0},
        {post + "Content-Length: 100\r\nContent-Length: 100\r\n\r\n", 100, 0},
        {post + "Content-Length: 101\r\n\r\n", 0, 413},
        {post + "Content-Length: 18446744073709551615\r\n\r\n", 0, 413},
        {post + "Content-Length: 18446744073709551617\r\n\r\n", 0, 400},
        {post + "Content-Length: -5\r\n\r\n", 0, 400},
        {post + "Content-Length: +5\r\n\r\n", 0, 400},
        {post + "Content-Length: 0x10\r\n\r\n", 0, 400},
        {post + "Content-Length:\r\n\r\n", 0, 400},
        {post + "Content-Length: 4\r\nContent-Length: 40\r\n\r\n", 0, 400},
        {post + "Content-Length : 40\r\n\r\n", 0, 400},
        {post + "X-Note: one\r\n Content-Length: 40\r\n\r\n", 0, 400},
        {post + "Transfer-Encoding: chunked\r\n\r\n", 0, 411},
        {post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", 0, 411},
        {cookie, 0, 431},
        {cookie + "\r\n\r\n", 0, 431},
        {cookie.substr(0, cloud::Gate::kLongestHead - 2), std::nullopt, 0},
    };
    for (const auto& [head, body, refusal] : cases) {
        // The two extra bytes play the start of a body, so the head's end has to be found at its
        // blank line and not at the end of the input.
        const cloud::Verdict verdict = cloud::judgeRequest(head + "v=", kLongestBody);
        EXPECT_EQ(verdict.refusal, refusal) << head.substr(0, 200);
        // The length covers head and body together, even when the body has not all come: an
        // announced 7 gives head.size() + 7. It is 0 both for a refused head and for an unfinished
        // one, so only the refusal tells these apart.
        EXPECT_EQ(verdict.length, refusal == 0 && body ? head.size() + *body : 0) << head.substr(0, 200);
    }
}

TEST(GateTest, AnAddressIsWrittenOneWayWhateverWayItIsGiven) {
    // An IPv4 address mapped into IPv6 comes out as plain IPv4, and a zone such as %eth0 is
    // dropped. A host name, an octet above 255 and empty text give no address.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"127.0.0.1", "127.0.0.1"},  {"::ffff:127.0.0.2", "127.0.0.2"}, {"0:0::1", "::1"},  {"fe80::1%eth0", "fe80::1"},
        {"localhost", std::nullopt}, {"10.0.0.256", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [given, written] : cases) EXPECT_EQ(cloud::numericAddress(given), written) << given;
}

TEST(GateTest, AnIPv6AddressCountsByItsFirstSixtyFourBitsAndAnIPv4AddressWhole) {
    // Four groups of 16 bits make the 64 that count, so the first two rows share a name and the
    // third, differing in its fourth group, does not.
    const std::pair<const char*, const char*> cases[] = {
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"2001:db8::1", "2001:db8::/64"},
        {"198.51.100.7", "198.51.100.7"},
        {"198.51.100.8", "198.51.100.8"},
    };
    for (const auto& [address, crowd] : cases) EXPECT_EQ(cloud::crowdOf(address), crowd) << address;
}

}  // namespace
