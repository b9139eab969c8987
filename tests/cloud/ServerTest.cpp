#include "cloud/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "Platform/Storage/Files.h"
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
