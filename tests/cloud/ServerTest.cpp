#include "cloud/Server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <deque>

#include "Platform/Storage/Files.h"
#include "Platform/Strings.h"
#include "cloud/Client.h"
#include "drive/TemporaryFolder.h"

namespace {

using platform::Json;

/// A service in a process of its own, killed without warning when this object goes.
class ServiceProcess {
public:
    explicit ServiceProcess(const std::filesystem::path& database) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        m_process = fork();
        if (m_process == 0) serve(database, ends[1]);
        close(ends[1]);
        std::array<char, 64> address{};
        EXPECT_GT(read(ends[0], address.data(), address.size() - 1), 0);
        close(ends[0]);
        m_origin = address.data();
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;
    ~ServiceProcess() {
        if (m_process <= 0) return;
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }

    httplib::Client connect() const {
        httplib::Client http(m_origin);
        http.set_read_timeout(60);
        return http;
    }

    Client client(const std::string& name) const {
        const auto post = [this](const std::string& form) {
            const httplib::Result reply = connect().Post("/saveback.php", form, "application/json");
            return reply ? reply->body : "";
        };
        return {post, name};
    }

private:
    [[noreturn]] static void serve(const std::filesystem::path& database, int report) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::string error;
        const auto server = cloud::Server::start({.database = database}, error);
        if (server && write(report, server->address().data(), server->address().size() - 1) > 0) pause();
        _exit(1);
    }

    pid_t m_process = 0;
    std::string m_origin;
};

/// A connection on loopback that sends the first half of a request and no more, and hangs up when it goes.
class HalfSentRequest {
public:
    HalfSentRequest(int port, const std::string& half) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // Nothing here waits for more than a few seconds.
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(send(m_socket, half.data(), half.size(), MSG_NOSIGNAL), std::ssize(half));
    }
    HalfSentRequest(const HalfSentRequest&) = delete;
    HalfSentRequest& operator=(const HalfSentRequest&) = delete;
    ~HalfSentRequest() { close(m_socket); }

    /// Whether the service hangs up on it before this side's patience is over; it never answers.
    bool isCutOff() const {
        char answer = 0;
        const ssize_t count = recv(m_socket, &answer, 1, 0);
        return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int m_socket;
};

/// The address of a service in this process, as a client takes it.
std::string originOf(const cloud::Server& server) {
    const std::string& address = server.address();
    return address.substr(0, address.size() - 1);
}

TEST(ServerTest, BehindAProxyOnItsMachineFailedLoginsCountForTheAddressThatItGives) {
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:"}, error);
    ASSERT_TRUE(server) << error;
    const auto forwardedFor = [origin = originOf(*server)](const std::string& name, const std::string& hops) {
        const auto post = [origin, hops](const std::string& form) {
            httplib::Headers headers;
            if (!hops.empty()) headers.emplace("X-Forwarded-For", hops);
            const httplib::Result reply = httplib::Client(origin).Post("/saveback.php", headers, form, "text/plain");
            return reply ? reply->body : "";
        };
        return Client{post, name};
    };
    ASSERT_TRUE(forwardedFor("carl", "").may("regist"));
    for (int name = 0; name < 20; ++name) {
        EXPECT_FALSE(forwardedFor("guess" + std::to_string(name), "10.0.0.9, 203.0.113.7").may("login"));
        EXPECT_FALSE(forwardedFor("guess" + std::to_string(name), "").may("login"));
    }
    EXPECT_EQ(forwardedFor("carl", "203.0.113.7").send("login")["desc"].toText(),
              "这个网络登录失败太多次，10分钟后再试");
    EXPECT_TRUE(forwardedFor("carl", "10.0.0.9").may("login"));
    EXPECT_TRUE(forwardedFor("carl", "").may("login"));
}

TEST(ServerTest, HalfSentRequestsHoldNobodyUpAndAreCutOffInTime) {
    constexpr int kSlowClients = 64;
    std::string error;
    const auto server = cloud::Server::start({.database = ":memory:", .patience = std::chrono::seconds(1)}, error);
    ASSERT_TRUE(server) << error;
    const std::string origin = originOf(*server);
    const int port = platform::leadingInteger(origin.substr(origin.rfind(':') + 1));
    const std::string halves[] = {"GET /time HTTP/1.1\r\nHost: loopback\r\n",
                                  "POST /saveback.php HTTP/1.1\r\nContent-Length: 400\r\n\r\nv="};
    std::deque<HalfSentRequest> slow;
    for (int client = 0; client < kSlowClients; ++client) slow.emplace_back(port, halves[client % 2]);

    const auto asked = std::chrono::steady_clock::now();
    httplib::Client http(origin);
    const httplib::Result time = http.Get("/time");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_TRUE(time->body.ends_with(" UTC\n")) << time->body;
    for (const HalfSentRequest& client : slow) EXPECT_TRUE(client.isCutOff());
    EXPECT_EQ(http.Get("/time")->status, 200);
}

TEST(ServerTest, ACrowdIsServedAndWhatWasAcknowledgedOutlivesAKill) {
    constexpr int kCrowd = 64;
    const drive::TemporaryFolder folder;
    const std::filesystem::path database = folder.path() / "cloud.db";
    std::optional<ServiceProcess> service(database);
    Client founder = service->client("founder");
    ASSERT_TRUE(founder.enter());
    const Json guild = founder.data("gonghui_new")["id"];

    std::atomic<int> joined = 0;
    std::vector<std::jthread> players;
    for (int i = 0; i < kCrowd; ++i) {
        players.emplace_back([&, player = service->client(std::to_string(i))]() mutable {
            EXPECT_TRUE(player.enter());
            EXPECT_TRUE(player.may("setsave", {{"cun", player.name + std::string(20000, 'x')}}));
            EXPECT_TRUE(player.tell(founder, "jh"));
            const Json reply = player.send("gonghui_join", {{"groupid", guild}});
            EXPECT_TRUE(reply.has("err"));
            joined += reply["err"].toInt() == 0 ? 1 : 0;
        });
    }
    players.clear();
    EXPECT_EQ(joined, 49);

    service.emplace(database);
    EXPECT_EQ(founder.data("login")["grouphasin"].toInt(), 50);
    EXPECT_EQ(std::ssize(founder.data("getmail").elements()), kCrowd);
    for (int i = 0; i < kCrowd; ++i) {
        const Client player = service->client(std::to_string(i));
        const Json save = player.data("getsave", {{"userid", player.data("login")["id"]}, {"asker", player.uid()}});
        EXPECT_TRUE(save["cun"].toText().starts_with(player.name + "x")) << i;
    }
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(platform::readFile(file.path().string()).value_or("").find("secret-"), std::string::npos);
}

TEST(ServerTest, WhatIsTooLargeOrUnknownGetsARefusalThatAGameCanRead) {
    const ServiceProcess service(":memory:");
    httplib::Client http = service.connect();
    const auto words = [](const httplib::Result& reply) {
        return reply && reply->status == 200 ? Json::parse(reply->body).value_or(Json())["desc"].toText() : "";
    };
    const std::string flood(4 * cloud::Service::kLargestRequest, 'v');
    EXPECT_EQ(words(http.Post("/saveback.php", flood, "application/json")), "请求过大");
    EXPECT_EQ(words(http.Post("/saveback.php", "v=AAAA", "application/json")), "请求格式有误");
    EXPECT_EQ(words(http.Post("/" + std::string(4000, 'x'), "", "application/json")), "未知的请求");
    http.set_compress(true);
    EXPECT_EQ(words(http.Post("/saveback.php", flood, "application/json")), "请求过大");
    EXPECT_EQ(http.Get("/help/index.html")->status, 200);
    EXPECT_EQ(http.Get("/help/../xdj")->status, 404);
}

}  // namespace
