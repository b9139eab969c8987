#include "cloud/Database.h"

#include <gtest/gtest.h>

#include <cerrno>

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
    cloud::Service(file).setParameter("probe", "1");

    failing::inject(failing::Call::kOpenForWriting, file, EIO);
    cloud::Service service(file);
    Client ann{[&service](const std::string& form) { return service.answerCommand(form); }, "ann"};
    EXPECT_EQ(ann.send("regist")["desc"].toText(), "服务器繁忙，请稍后再试");
    failing::heal();
    EXPECT_TRUE(ann.enter());
    EXPECT_NE(service.answerUpdateCheck().find("probe"), std::string::npos);
}

}  // namespace
