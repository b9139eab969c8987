/*
 * Runs the service on real loopback sockets and checks how it counts failed logins, trusts named
 * proxies, turns away unfinished or oversized requests, and keeps what it has acknowledged. Most
 * tests start a cloud::Server inside the test process on an in-memory database. ServiceProcess
 * forks one instead where a test needs a limit of its own or a sudden kill, and learns its address
 * through a pipe. RawRequest sends exact bytes from a chosen loopback address, and playerFrom
 * wraps it in a Client, so that commands can arrive from several peers or with forwarded hops.
 * Tests that keep many connections open hold them in a deque until their checks are done.
 */
#include "cloud/Server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <thread>

#include "Platform/Storage/Files.h"
#include "Platform/Strings.h"
#include "cloud/Client.h"
#include "cloud/Gate.h"
#include "drive/TemporaryFolder.h"

namespace {

using platform::Json;

/// A service in a process of its own, killed without warning when this object goes.
class ServiceProcess {
public:
    /// With `openFiles`, the service cannot raise its limit of open files above it.
    explicit ServiceProcess(const std::filesystem::path& database, rlim_t openFiles = 0) {
        // The child writes its address into ends[1] once it listens, and the parent blocks on
        // ends[0] until then, so the constructor returns with a service that can be reached.
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        m_process = fork();
        // serve() does not return, so what follows runs in the parent alone.
        if (m_process == 0) serve(database, openFiles, ends[1]);
        // The parent must give up its copy of the writing end. Otherwise read() would wait forever
        // on a child that exits without reporting, instead of returning 0 and failing the
        // expectation.
        close(ends[1]);
        std::array<char, 64> address{};
        // One byte less than the zeroed array is read, so the address always ends in a null
        // character when it is taken as a string.
        EXPECT_GT(read(ends[0], address.data(), address.size() - 1), 0);
        close(ends[0]);
        m_origin = address.data();
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;
    ~ServiceProcess() {
        // After a failed fork m_process is -1, and kill(-1, ...) would signal every process this
        // user may signal.
        if (m_process <= 0) return;
        kill(m_process, SIGKILL);
        // Waiting reaps the child and makes sure it is gone before a successor opens the same
        // database file.
        waitpid(m_process, nullptr, 0);
    }

    const std::string& origin() const { return m_origin; }

    httplib::Client connect() const {
        httplib::Client http(m_origin);
        http.set_read_timeout(60);
        return http;
    }

    Client client(const std::string& name) const {
        // The lambda holds this object, not its address text, so a Client must not outlive it. It
        // reads m_origin and connects anew for each command.
        const auto post = [this](const std::string& form) {
            const httplib::Result reply = connect().Post("/saveback.php", form, "application/json");
            // A request without a reply yields an empty body, which the Client sees in place of an
            // answer.
            return reply ? reply->body : "";
        };
        return {post, name};
    }

private:
    [[noreturn]] static void serve(const std::filesystem::path& database, rlim_t openFiles, int report) {
        // The kernel kills the service if the test dies before its destructor can run, so a
        // crashed test leaves no service behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit limit{openFiles, openFiles};
        // Zero keeps the inherited limit. Otherwise the soft and hard limits are set alike, before
        // the server starts and can look at them.
        if (openFiles != 0) setrlimit(RLIMIT_NOFILE, &limit);
        std::string error;
        const auto server = cloud::Server::start({.database = database}, error);
        // The last character of the address is left off, as in originOf(). After reporting, the
        // process sleeps in pause() while the server works, until it is killed.
        if (server && write(report, server->address().data(), server->address().size() - 1) > 0) pause();
        // A failed start leaves through _exit, so the child does not run the exit handlers it
        // inherited from the test program.
        _exit(1);
    }

    pid_t m_process = 0;
    std::string m_origin;
};

/// An address of loopback, IPv4 or IPv6, at a port; `size` is how much of it counts.
sockaddr_storage socketAddress(const char* numeric, int port, socklen_t& size) {
    // This storage is large enough and suitably aligned for both address families, and zeroing it
    // leaves no stray bytes in the fields not set below.
    sockaddr_storage address{};
    const auto inNetworkOrder = htons(static_cast<std::uint16_t>(port));
    // A colon occurs in every numeric IPv6 address and in no IPv4 one, so it decides the family.
    if (std::string_view(numeric).find(':') == std::string_view::npos) {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
        ipv4 = {.sin_family = AF_INET, .sin_port = inNetworkOrder};
        inet_pton(AF_INET, numeric, &ipv4.sin_addr);
        size = sizeof ipv4;
    } else {
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
        ipv6 = {.sin6_family = AF_INET6, .sin6_port = inNetworkOrder};
        inet_pton(AF_INET6, numeric, &ipv6.sin6_addr);
        size = sizeof ipv6;
    }
    return address;
}

/// A connection from a loopback address, to the service at that port on loopback of the same kind, that sends what it
/// is given and no more, and hangs up when it goes.
class RawRequest {
public:
    RawRequest(int port, const std::string& sent, const char* from = "127.0.0.1") {
        socklen_t size = 0;
        // Port 0 lets the kernel choose a free port for this side, so many requests can come from
        // the same address.
        const sockaddr_storage own = socketAddress(from, 0, size);
        // This call writes `size` again, but with the same family and so the same value, which is
        // why one variable serves both bind() and connect().
        const sockaddr_storage address = socketAddress(own.ss_family == AF_INET ? "127.0.0.1" : "::1", port, size);
        m_socket = socket(own.ss_family, SOCK_STREAM, 0);
        // Nothing here waits for more than a few seconds.
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&own), size), 0);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), size), 0);
        // MSG_NOSIGNAL turns a service that has already hung up into a failed expectation. Without
        // it SIGPIPE would end the test program.
        EXPECT_EQ(send(m_socket, sent.data(), sent.size(), MSG_NOSIGNAL), std::ssize(sent));
    }
    // The destructor closes the socket, so a copy would close it twice.
    RawRequest(const RawRequest&) = delete;
    RawRequest& operator=(const RawRequest&) = delete;
    ~RawRequest() { close(m_socket); }

    /// Whether the service hangs up on it before this side's patience is over, without an answer.
    bool isCutOff() const {
        char answer = 0;
        // Zero means an orderly hang-up, and an error such as a reset counts as one too. EAGAIN or
        // EWOULDBLOCK means that the five seconds ran out, and a byte received means that there
        // was an answer; both give false.
        const ssize_t count = recv(m_socket, &answer, 1, 0);
        return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
    /// Whether the service still holds it, as far as has been heard.
    bool isOpen() const {
        char answer = 0;
        // MSG_DONTWAIT returns at once and MSG_PEEK leaves any byte in place for a later answer().
        // Nothing to read on a live connection shows as EAGAIN, while a hang-up gives 0 and so
        // false.
        return recv(m_socket, &answer, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    /// All that the service answers before it hangs up, or before this side's patience is over.
    std::string answer() const {
        std::string answer;
        std::array<char, 4096> bytes{};
        for (ssize_t count = 0; (count = recv(m_socket, bytes.data(), bytes.size(), 0)) > 0;)
            answer.append(bytes.data(), count);
        return answer;
    }

private:
    int m_socket = -1;
};

/// The refusal's words in an answer to a raw request.
std::string wordsOf(const std::string& answer) {
    // The body starts after the blank line, four characters on. An answer without one, or with a
    // body that is not JSON, falls back to an empty Json, so the comparison in the test fails
    // rather than the parsing.
    const std::size_t body = answer.find("\r\n\r\n");
    return Json::parse(body == std::string::npos ? "" : answer.substr(body + 4)).value_or(Json())["desc"].toText();
}

int portOf(const std::string& origin) {
    return platform::leadingInteger(origin.substr(origin.rfind(':') + 1));
}

/// The address of a service in this process, as a client takes it.
std::string originOf(const cloud::Server& server) {
    const std::string& address = server.address();
    return address.substr(0, address.size() - 1);
}

/// A player who reaches the service at that port from a loopback address, perhaps through a proxy that sends those
/// hops in `X-Forwarded-For`.
Client playerFrom(int port, const std::string& name, const char* from, const std::string& hops = {}) {
    // `from` is captured as a pointer, so its text must live as long as the Client, while `hops`
    // is copied.
    const auto post = [port, from, hops](const std::string& form) {
        const std::string forwarded = hops.empty() ? "" : "X-Forwarded-For: " + hops + "\r\n";
        const std::string answer = RawRequest(port,
                                              "POST /saveback.php HTTP/1.1\r\nHost: loopback\r\n" + forwarded +
                                                  platform::format("Content-Length: %d\r\n\r\n", form.size()) + form,
                                              from)
                                       .answer();
        // Without a blank line find() gives npos, and adding 4 wraps round to 3. Taking the
        // smaller of that and the length keeps substr() in range, so an empty answer gives an
        // empty body instead of an exception.
        return answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4));
    };
    return {post, name};
}

TEST(ServerTest, OnlyANamedProxySaysWhoseFailedLoginsTheyAreAndWithoutOneLoopbackIsNotCounted) {
    constexpr int kGuesses = 20;
    // Each run has a server and an in-memory database of its own, so failures counted under one
    // list of proxies cannot reach the other run. The four texts returned are the answers to a
    // registered player's logins after the guessing.
    const auto check = [](const std::vector<std::string>& proxies) {
        std::string error;
        const auto server = cloud::Server::start({.database = ":memory:", .proxies = proxies}, error);
        EXPECT_TRUE(server) << error;
        const auto player = [port = portOf(originOf(*server))](const std::string& name, const char* from,
                                                               const std::string& hops = {}) {
            return playerFrom(port, name, from, hops);
        };
        EXPECT_TRUE(player("carl", "127.0.0.1").may("regist"));
        for (int guess = 0; guess < kGuesses; ++guess) {
            const std::string name = "guess" + std::to_string(guess);
            EXPECT_FALSE(player(name, "127.0.0.2", "198.51.100." + std::to_string(guess)).may("login"));
            EXPECT_FALSE(player(name, "127.0.0.3", "10.0.0.9, 203.0.113.7").may("login"));
        }
        return std::array{player("carl", "127.0.0.2", "198.51.100.99").send("login")["desc"].toText(),
                          player("carl", "127.0.0.3", "203.0.113.7").send("login")["desc"].toText(),
                          player("carl", "127.0.0.3", "10.0.0.9").send("login")["desc"].toText(),
                          player("carl", "127.0.0.4").send("login")["desc"].toText()};
    };
    const std::string shutOut = "这个网络登录失败太多次，10分钟后再试";
    // Behind the named proxy its word counts; any other peer counts as itself, whatever it says.
    EXPECT_EQ(check({"127.0.0.3"}), (std::array<std::string, 4>{shutOut, shutOut, "ok", "ok"}));
    // A game's own service hears its player from loopback, and counts nothing by address.
    EXPECT_EQ(check({}), (std::array<std::string, 4>{"ok", "ok", "ok", "ok"}));
}

TEST(ServerTest, ClientsOfOneIPv6NetworkBehindTheProxyAreCountedAsOneAddress) {
    constexpr int kGuesses = 20;
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:", .host = "::1", .proxies = {"::1"}}, error);
    ASSERT_TRUE(server) << error;
    EXPECT_TRUE(server->address().starts_with("http://[::1]:")) << server->address();
    const int port = portOf(originOf(*server));
    // Registering from a third network, 2001:db8:9::, keeps this request out of the two networks
    // compared below.
    ASSERT_TRUE(playerFrom(port, "carl", "::1", "2001:db8:9::1").may("regist"));
    for (int guess = 0; guess < kGuesses; ++guess) {
        const std::string name = "guess" + std::to_string(guess);
        // The guesses come from 2001:db8:1:2:0::1 to 2001:db8:1:2:13::1, twenty addresses that
        // share their first four groups, that is, 64 bits.
        EXPECT_FALSE(playerFrom(port, name, "::1", platform::format("2001:db8:1:2:%x::1", guess)).may("login"));
    }
    // This address was not used before, but its first four groups are those of the guessers, so it
    // is shut out with them. The next login differs in the fourth group, 3 instead of 2, and goes
    // through.
    EXPECT_EQ(playerFrom(port, "carl", "::1", "2001:db8:1:2:ffff::2").send("login")["desc"].toText(),
              "这个网络登录失败太多次，10分钟后再试");
    EXPECT_EQ(playerFrom(port, "carl", "::1", "2001:db8:1:3::1").send("login")["desc"].toText(), "ok");
}

TEST(ServerTest, BehindAChainOfNamedProxiesEachClientCountsAloneAndAHopThatIsNoAddressIsRefused) {
    constexpr int kGuessers = 25;
    constexpr const char* kProxy = "127.0.0.3";
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:", .proxies = {kProxy, "192.0.2.1"}}, error);
    ASSERT_TRUE(server) << error;
    const int port = portOf(originOf(*server));
    ASSERT_TRUE(playerFrom(port, "carl", kProxy, "198.51.100.1, 192.0.2.1").may("regist"));
    for (int guesser = 0; guesser < kGuessers; ++guesser) {
        const std::string hops = platform::format("10.0.0.1, 203.0.113.%d, 192.0.2.1", guesser);
        EXPECT_EQ(playerFrom(port, "guess" + std::to_string(guesser), kProxy, hops).send("login")["desc"].toText(),
                  "用户名或密码错误");
    }
    EXPECT_EQ(playerFrom(port, "carl", kProxy, "203.0.113.99, 192.0.2.1").send("login")["desc"].toText(), "ok");

    const auto forward = [port](const std::string& hops) {
        const std::string form = "v=x";
        return RawRequest(port,
                          "POST /saveback.php HTTP/1.1\r\nHost: loopback\r\nX-Forwarded-For: " + hops + "\r\n" +
                              platform::format("Content-Length: %d\r\n\r\n", form.size()) + form,
                          kProxy)
            .answer();
    };
    // A word, an address with a port, plain nonsense and a control character all fail to be an
    // address.
    for (const char* hop : {"unknown", "203.0.113.5:8080", "garbage", "\x7f"}) {
        for (const std::string& hops : {std::string(hop), std::string(hop) + ", 192.0.2.1"}) {
            ::testing::internal::CaptureStderr();
            const std::string answer = forward(hops);
            const std::string logged = ::testing::internal::GetCapturedStderr();
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 400 ")) << hops << ": " << answer.substr(0, 40);
            EXPECT_EQ(wordsOf(answer), "请求格式有误") << hops;
            // Each hop is named once for each proxy that passes it on.
            if (hops == hop) {
                EXPECT_TRUE(logged.starts_with("warning: community service: the proxy 127.0.0.3 passed on")) << logged;
                // Splitting a single line at its newline gives two parts, the line and an empty
                // rest, so 2 means exactly one warning.
                EXPECT_EQ(platform::split(logged, "\n").size(), 2U) << logged;
                // The control character is expected as "?" in the log, not as the raw byte.
                EXPECT_NE(logged.find(platform::format("\"%s\"", std::string(hop) == "\x7f" ? "?" : hop)),
                          std::string::npos)
                    << logged;
            } else {
                EXPECT_EQ(logged, "") << hops;
            }
        }
    }
}

TEST(ServerTest, RequestsForwardedByPeersThatAreNotNamedAsProxiesAreWarnedOfOnceForEachPeerUpToAFew) {
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:", .proxies = {"127.0.0.3"}}, error);
    ASSERT_TRUE(server) << error;
    const int port = portOf(originOf(*server));
    // Sends one forwarded request from each listed peer, in order, and returns the warnings
    // written meanwhile, one to an element. Every request must still be answered: the warning
    // refuses nothing.
    const auto warnings = [port](const std::vector<std::string>& peers) {
        ::testing::internal::CaptureStderr();
        for (const std::string& peer : peers)
            EXPECT_TRUE(playerFrom(port, "carl", peer.c_str(), "198.51.100.1").may("getmail")) << peer;
        std::vector<std::string> lines = platform::split(::testing::internal::GetCapturedStderr(), "\n");
        // The text after the last newline is empty and is dropped. When nothing was logged it is
        // the only part, which leaves an empty list.
        lines.pop_back();
        return lines;
    };
    ::testing::internal::CaptureStderr();
    // Neither a named proxy that forwards nor an unnamed peer without the header gives cause for a
    // warning.
    EXPECT_TRUE(playerFrom(port, "carl", "127.0.0.3", "198.51.100.1").may("getmail"));
    EXPECT_TRUE(playerFrom(port, "ann", "127.0.0.5").may("getmail"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // A client who sends the header himself, before the real proxy does, does not keep the proxy from being named.
    const std::vector<std::string> first = warnings({"127.0.0.2", "127.0.0.2", "127.0.0.4", "127.0.0.2"});
    ASSERT_EQ(first.size(), 2U);
    for (const std::string& line : first) EXPECT_TRUE(line.starts_with("warning: ")) << line;
    EXPECT_TRUE(first[0].ends_with("start the service with --proxy 127.0.0.2.")) << first[0];
    EXPECT_TRUE(first[1].ends_with("start the service with --proxy 127.0.0.4.")) << first[1];

    std::vector<std::string> peers;
    for (int peer = 1; peer <= 40; ++peer) peers.push_back(platform::format("127.0.1.%d", peer));
    const std::vector<std::string> later = warnings(peers);
    // Two peers were named above, so kMostNamed - 2 more fit, and one closing line speaks of the
    // rest. If the limit were 8, for instance, seven lines would come, the sixth naming 127.0.1.6.
    // The forty peers must outnumber the places left for this to hold.
    ASSERT_EQ(later.size(), cloud::Notices::kMostNamed - 2 + 1);
    EXPECT_TRUE(later[later.size() - 2].ends_with(platform::format("--proxy 127.0.1.%d.", later.size() - 1)));
    EXPECT_NE(later.back().find("further peers"), std::string::npos) << later.back();
    // The peers already named and those beyond the limit both stay silent the second time.
    EXPECT_EQ(warnings(peers), std::vector<std::string>());
}

TEST(ServerTest, UnfinishedRequestsOfEveryKindAreRefusedAtOnceAndHoldNobodyUp) {
    constexpr int kEachKind = 48;
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:"}, error);
    ASSERT_TRUE(server) << error;
    const std::string post = "POST /saveback.php HTTP/1.1\r\nHost: loopback\r\n";
    // Each request stops short of what it announces, so the refusal has to come from the part
    // already sent. 18446744073709551617 is 2^64 + 1 and would wrap round to a length of 1 in 64
    // bits. The last kind has a head that passes the limit by more than 100 bytes without ever
    // ending.
    const struct {
        std::string sent;
        std::string status;
        std::string words;
    } kinds[] = {
        {post + "Transfer-Encoding: chunked\r\n\r\n10\r\nv=", "411", "请求格式有误"},
        {post + "Content-Length: 600000\r\n\r\nv=AAAA", "413", "请求过大"},
        {post + "Content-Length: -5\r\n\r\nv=", "400", "请求格式有误"},
        {post + "Content-Length: 18446744073709551617\r\n\r\nv=", "400", "请求格式有误"},
        {"GET /time HTTP/1.1\r\nCookie: " + std::string(cloud::Gate::kLongestHead + 100, 'c'), "431", "请求过大"},
    };
    // A RawRequest can be neither copied nor moved, and a deque builds it in place and does not
    // relocate it as it grows. Each one keeps its connection open until the test ends.
    std::deque<RawRequest> unfinished;
    for (const auto& kind : kinds)
        for (int client = 0; client < kEachKind; ++client)
            unfinished.emplace_back(portOf(originOf(*server)), kind.sent, "127.0.0.2");

    const auto asked = std::chrono::steady_clock::now();
    // This is asked while all 240 refused connections are still open on this side.
    const httplib::Result time = httplib::Client(originOf(*server)).Get("/time");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_TRUE(time->body.ends_with(" UTC\n")) << time->body;
    for (std::size_t client = 0; client < unfinished.size(); ++client) {
        // The requests were made kind by kind, so numbers 0 to 47 belong to the first kind, 48 to
        // 95 to the second, and so on.
        const auto& kind = kinds[client / kEachKind];
        const std::string answer = unfinished[client].answer();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + kind.status + " ")) << client << ": " << answer.substr(0, 40);
        EXPECT_EQ(wordsOf(answer), kind.words) << client;
    }
}

TEST(ServerTest, HalfSentRequestsHoldNobodyUpAndAreCutOffInTime) {
    constexpr int kSlowClients = 64;
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:", .patience = std::chrono::seconds(1)}, error);
    ASSERT_TRUE(server) << error;
    const std::string origin = originOf(*server);
    // One half breaks off within the head and the other within the body, after 2 of 400 bytes. The
    // clients take them in turn, 32 each.
    const std::string halves[] = {"GET /time HTTP/1.1\r\nHost: loopback\r\n",
                                  "POST /saveback.php HTTP/1.1\r\nContent-Length: 400\r\n\r\nv="};
    std::deque<RawRequest> slow;
    for (int client = 0; client < kSlowClients; ++client) slow.emplace_back(portOf(origin), halves[client % 2]);

    const auto asked = std::chrono::steady_clock::now();
    httplib::Client http(origin);
    const httplib::Result time = http.Get("/time");
    // The answer must come sooner than the service's patience of one second, so it cannot have
    // waited for the slow clients to be cut off.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_TRUE(time->body.ends_with(" UTC\n")) << time->body;
    // The service gives up after one second, while a RawRequest listens for five, so a hang-up is
    // heard well before this side's own timeout.
    for (const RawRequest& client : slow) EXPECT_TRUE(client.isCutOff());
    EXPECT_EQ(http.Get("/time")->status, 200);
}

TEST(ServerTest, AnAddressThatKeepsTooManyWaitingLosesItsLongestWaitingAndOthersAreAnsweredAtOnce) {
    // Three times the allowance makes two thirds of the burst surplus.
    constexpr std::size_t kBurst = 3 * cloud::Gate::kWaitingPerAddress;
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:"}, error);
    ASSERT_TRUE(server) << error;
    const int port = portOf(originOf(*server));
    std::deque<RawRequest> burst;
    for (std::size_t client = 0; client < kBurst; ++client)
        burst.emplace_back(port, "GET /time HTTP/1.1\r\nHost: loopback\r\n", "127.0.0.2");

    const auto asked = std::chrono::steady_clock::now();
    const std::string time = RawRequest(port, "GET /time HTTP/1.1\r\nHost: loopback\r\n\r\n", "127.0.0.3").answer();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_TRUE(time.starts_with("HTTP/1.1 200 ") && time.ends_with(" UTC\n")) << time;
    for (std::size_t client = 0; client < kBurst; ++client) {
        // The oldest go and the newest stay. With an allowance of 10, the burst would be 30:
        // clients 0 to 19 are cut off and 20 to 29 are still held.
        if (client + cloud::Gate::kWaitingPerAddress < kBurst) {
            EXPECT_TRUE(burst[client].isCutOff()) << client;
        } else {
            EXPECT_TRUE(burst[client].isOpen()) << client;
        }
    }
}

TEST(ServerTest, WithFewOpenFilesHalfSentRequestsFromManyAddressesLeaveRoomToAnswer) {
    constexpr rlim_t kOpenFiles = 256;
    constexpr int kAddresses = 16;
    constexpr int kEach = 25;
    // The limit holds for a whole process. In a process of its own the service alone is bound by
    // it, and not the test, which opens 400 sockets itself.
    const ServiceProcess service(":memory:", kOpenFiles);
    const int port = portOf(service.origin());
    std::deque<RawRequest> slow;
    std::vector<std::string> addresses;
    for (int address = 0; address < kAddresses; ++address)
        addresses.push_back(platform::format("127.0.1.%d", address + 1));
    // The 400 requests exceed the 256 files, so some must be dropped. The addresses take turns, so
    // each ends up with 25.
    for (int client = 0; client < kAddresses * kEach; ++client)
        slow.emplace_back(port, "GET /time HTTP/1.1\r\nHost: loopback\r\n", addresses[client % kAddresses].c_str());

    const auto asked = std::chrono::steady_clock::now();
    const httplib::Result time = service.connect().Get("/time");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_EQ(time->status, 200);
    // A quarter of the files is kept for answering.
    EXPECT_LE(std::ranges::count_if(slow, &RawRequest::isOpen), std::ptrdiff_t{kOpenFiles * 3 / 4});
    // Room is made at the expense of earlier requests, so the newest one is still held.
    EXPECT_TRUE(slow.back().isOpen());
}

TEST(ServerTest, ACrowdIsServedAndWhatWasAcknowledgedOutlivesAKill) {
    constexpr int kCrowd = 64;
    const drive::TemporaryFolder folder;
    const std::filesystem::path database = folder.path() / "cloud.db";
    // The database is a real file because it must outlast the process, and the optional lets the
    // service be replaced later in the test.
    std::optional<ServiceProcess> service(database);
    Client founder = service->client("founder");
    ASSERT_TRUE(founder.enter());
    const Json guild = founder.data("gonghui_new")["id"];

    std::atomic<int> joined = 0;
    std::vector<std::jthread> players;
    for (int i = 0; i < kCrowd; ++i) {
        players.emplace_back([&, player = service->client(std::to_string(i))]() mutable {
            // Only so many hash their passwords at once, and the others are asked to come again.
            for (const char* command : {"regist", "login"}) {
                Json reply;
                // The busy refusal alone is tried again. Any other answer ends the loop and is
                // judged by the expectation below.
                while ((reply = player.send(command))["desc"].toText() == "服务器正忙着核对密码，请稍后再试")
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // The default of -1 makes a missing "err" count as a failure instead of passing
                // for 0.
                EXPECT_EQ(reply["err"].toInt(-1), 0) << command << ": " << reply["desc"].toText();
                if (reply["data"].has("name")) player.id = reply["data"]["id"].toInt();
            }
            // The save begins with the player's name, so that it can be recognised after the
            // restart.
            EXPECT_TRUE(player.may("setsave", {{"cun", player.name + std::string(20000, 'x')}}));
            EXPECT_TRUE(player.tell(founder, "jh"));
            const Json reply = player.send("gonghui_join", {{"groupid", guild}});
            // A join may be refused once the guild is full, but it must be answered. The check
            // also matters for the next line, where a missing "err" would read as 0.
            EXPECT_TRUE(reply.has("err"));
            joined += reply["err"].toInt() == 0 ? 1 : 0;
        });
    }
    // Destroying a jthread joins it. The count is therefore final, and no player thread is running
    // when the next service is forked.
    players.clear();
    // With the founder that makes 50 members, so 15 of the 64 were turned away.
    EXPECT_EQ(joined, 49);

    // emplace() destroys the old object first, which kills and reaps the service, and then starts
    // another on the same file. The new object takes the same place in the optional, so the
    // founder's Client, which points there, now reaches the new service.
    service.emplace(database);
    EXPECT_EQ(founder.data("login")["grouphasin"].toInt(), 50);
    EXPECT_EQ(std::ssize(founder.data("getmail").elements()), kCrowd);
    for (int i = 0; i < kCrowd; ++i) {
        const Client player = service->client(std::to_string(i));
        // The arguments are evaluated before the call, so the login comes first. It supplies the
        // id, which this newly made Client has not heard yet.
        const Json save = player.data("getsave", {{"userid", player.data("login")["id"]}, {"asker", player.uid()}});
        EXPECT_TRUE(save["cun"].toText().starts_with(player.name + "x")) << i;
    }
    // Every file in the folder is searched, including what the database may keep beside its main
    // file, for the prefix that the test players' passwords share.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(platform::readFile(file.path().string()).value_or("").find("secret-"), std::string::npos);
}

TEST(ServerTest, WhatIsTooLargeOrUnknownGetsARefusalThatSaysWhy) {
    const ServiceProcess service(":memory:");
    httplib::Client http = service.connect();
    // Gives the refusal's words only when the HTTP status is 200, because a refused command is
    // still an HTTP success. The 413 above the length limit is therefore checked separately.
    const auto words = [](const httplib::Result& reply) {
        return reply && reply->status == 200 ? Json::parse(reply->body).value_or(Json())["desc"].toText() : "";
    };
    const std::string flood(4 * cloud::Service::kLargestRequest, 'v');
    // The length alone is refused, before the body has come.
    const httplib::Result flooded = http.Post("/saveback.php", flood, "application/json");
    ASSERT_TRUE(flooded) << httplib::to_string(flooded.error());
    EXPECT_EQ(flooded->status, 413);
    EXPECT_EQ(Json::parse(flooded->body).value_or(Json())["desc"].toText(), "请求过大");
    EXPECT_EQ(words(http.Post("/saveback.php", "v=AAAA", "application/json")), "请求格式有误");
    EXPECT_EQ(words(http.Post("/" + std::string(4000, 'x'), "", "application/json")), "未知的请求");
    // Compressed, a single repeated letter shrinks far below the limit, so the announced length
    // passes. The refusal must come from the size after unpacking, and it arrives with status 200
    // instead of 413.
    http.set_compress(true);
    EXPECT_EQ(words(http.Post("/saveback.php", flood, "application/json")), "请求过大");
    EXPECT_EQ(http.Get("/help/index.html")->status, 200);
    // A path that climbs out of /help is answered as not found.
    EXPECT_EQ(http.Get("/help/../xdj")->status, 404);
}

}  // namespace
