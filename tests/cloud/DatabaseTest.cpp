/*
 * These tests make the disk fail, or hold the database's write lock, under a running
 * cloud::Service and check what a player and the log get to see. A Client passes its forms
 * straight to answerCommand, so no network is involved. Faults set with failing::inject hit one
 * kind of call on one file and last until failing::heal, after which the same service object has
 * to work again without being rebuilt.
 */
#include "cloud/Database.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "Platform/Device/Clock.h"
#include "cloud/Client.h"
#include "cloud/Service.h"
#include "drive/TemporaryFolder.h"
#include "support/FailingCalls.h"

namespace {

TEST(DatabaseTest, AFileThatCouldNotBeOpenedForWritingIsOpenedAgainOnTheNextRequest) {
    platform::useSteppedClock(1767240000);
    const drive::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "cloud.db";
    // This temporary service is gone at the end of the statement. Its parameter stays in the file,
    // so finding "probe" at the end shows that the later service reads this same database.
    cloud::Service(file).setParameter("probe", "1");

    failing::inject(failing::Call::kOpenForWriting, file, EIO);
    cloud::Service service(file);
    Client ann{[&service](const std::string& form) { return service.answerCommand(form); }, "ann"};
    EXPECT_EQ(ann.send("regist")["desc"].toText(), "服务器繁忙，请稍后再试");
    failing::heal();
    // enter() is true only if both the registration and the login succeed, so the registration
    // refused above must go through now.
    EXPECT_TRUE(ann.enter());
    EXPECT_NE(service.answerUpdateCheck().find("probe"), std::string::npos);
}

TEST(DatabaseTest, AFaultOfTheDiskAtTheStartLastsUntilTheFirstRequestAfterItAndIsNamed) {
    platform::useSteppedClock(1767240000);
    struct Fault {
        const char* file;
        std::optional<failing::Call> call;  ///< None: a folder stands in the file's way.
        int error;
        const char* logged;
    };
    // The same failing write to the -wal file is listed with EIO and with ENOSPC, because the log
    // has to tell a full disk from a broken one.
    const Fault faults[] = {
        {"cloud.db-wal", std::nullopt, 0, "(Is a directory)"},
        {"cloud.db-shm", failing::Call::kOpen, EIO, "Input/output error"},
        {"cloud.db", failing::Call::kWrite, EIO, "cloud.db: disk I/O error"},
        {"cloud.db-wal", failing::Call::kWrite, EIO, "disk I/O error"},
        {"cloud.db-wal", failing::Call::kWrite, ENOSPC, "the disk is full"},
        {"cloud.db-shm", failing::Call::kWrite, ENOSPC, "the disk is full"},
    };
    for (const auto& [name, call, error, logged] : faults) {
        SCOPED_TRACE(logged);
        const drive::TemporaryFolder folder;
        const std::filesystem::path faulty = folder.path() / name;
        // Both branches of the conditional must be void, hence the cast of create_directory's
        // bool. The fault has to be in place before the service is constructed.
        call ? failing::inject(*call, faulty, error) : void(std::filesystem::create_directory(faulty));
        ::testing::internal::CaptureStderr();
        cloud::Service service(folder.path() / "cloud.db");
        Client ann{[&service](const std::string& form) { return service.answerCommand(form); }, "ann"};
        EXPECT_EQ(ann.send("regist")["desc"].toText(), "服务器繁忙，请稍后再试");
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(logged), std::string::npos) << log;
        call ? failing::heal() : void(std::filesystem::remove(faulty));
        EXPECT_TRUE(ann.enter());
    }
}

TEST(DatabaseTest, AFullDiskIsSaidToBeFullAndTheServiceGoesOnOnceThereIsRoom) {
    platform::useSteppedClock(1767240000);
    const drive::TemporaryFolder folder;
    cloud::Service service(folder.path() / "cloud.db");
    Client ann{[&service](const std::string& form) { return service.answerCommand(form); }, "ann"};
    ASSERT_TRUE(ann.enter());
    // The account is entered first, so this fault meets a service that has already written
    // successfully.
    failing::inject(failing::Call::kWrite, folder.path() / "cloud.db-wal", ENOSPC);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ann.send("setsave", {{"cun", "a save"}})["desc"].toText(), "服务器繁忙，请稍后再试");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the disk is full"), std::string::npos) << log;
    failing::heal();
    EXPECT_TRUE(ann.may("setsave", {{"cun", "a save"}}));
}

TEST(DatabaseTest, RankingsGuildsAndSavesAreReadWhileAnotherHoldsTheTurnToWrite) {
    platform::useSteppedClock(1767240000);
    const drive::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "cloud.db";
    cloud::Service service(file);
    Client ann{[&service](const std::string& form) { return service.answerCommand(form); }, "ann"};
    ASSERT_TRUE(ann.enter());
    // Whatever the reads below expect has to be stored before the other transaction opens, since
    // SQLite admits one writer at a time.
    ASSERT_TRUE(ann.may("setmttd", {{"fbh", 1}, {"hurt", 90}, {"ulv", 60}, {"sexcl", 0}}));
    ASSERT_TRUE(ann.may("setsave", {{"cun", "a save"}}));

    // The operator's command, say, in the middle of its write: a reader that waited for it would give up.
    cloud::Database operatorsFile(file);
    // Nothing commits this transaction, so it stays open until the test ends and all the reads
    // below run beside it.
    cloud::Transaction writing(operatorsFile);
    writing.run("INSERT INTO parameters VALUES ('probe', '1')");
    const platform::Json ranking = ann.data("getmttd", {{"fbh", 1}});
    EXPECT_EQ(ranking["rank"].toInt(), 1);
    EXPECT_EQ(ranking["list"].elements().size(), 1U);
    EXPECT_EQ(ann.data("getsave", {{"userid", ann.id}, {"asker", ann.uid()}})["cun"].toText(), "a save");
    EXPECT_TRUE(ann.may("gonghui_list", {{"hasinmin", 0}}));
}

}  // namespace
