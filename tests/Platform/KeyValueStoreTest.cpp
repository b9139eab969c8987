/*
 * Checks that the store on disk holds one whole edition whatever interrupts a save: a failing
 * step, a killed process, a full disk, a damaged file or one that cannot be read. A test saves a
 * known edition, disturbs the next save or the files, and then opens a new KeyValueStore, which
 * sees just what reached the disk. Faults come from the store's sabotage hook, called before a
 * step, or from the failing calls injected underneath it. Injected faults must be healed before
 * the files are read back for comparison.
 */
#include "Platform/Storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "Platform/Storage/Files.h"
#include "drive/TemporaryFolder.h"
#include "support/FailingCalls.h"

namespace {

using platform::KeyValueStore;
using Step = KeyValueStore::Step;
using Recovery = KeyValueStore::Recovery;

class KeyValueStoreTest : public ::testing::Test {
protected:
    /// Two entries, so that half a change would show.
    static KeyValueStore::Entries edition(const std::string& name) {
        // The zero bytes and the line end show that values are kept as raw bytes, and the 9000
        // bytes exceed the 4096 that the test of the full disk allows.
        return {{"a", name}, {"b", name + std::string(9000, '\0') + "\n"}};
    }

    /// The edition that a new run finds.
    std::string reload(Recovery expected = Recovery::kNone) const {
        // A new store knows nothing of earlier ones in memory, so what it returns was read from
        // the file.
        const KeyValueStore store(file);
        std::string name = store.get("a").value_or("");
        EXPECT_EQ(store.recovery(), expected);
        if (!name.empty()) {
            EXPECT_TRUE(store.get("b") == edition(name).at("b"));
        }
        return name;
    }

    // A failed assertion here leaves just this helper; the test that called it is marked as failed
    // but goes on.
    void save(const std::string& name) const { ASSERT_TRUE(KeyValueStore(file).put(edition(name))); }

    drive::TemporaryFolder folder;
    // Declared after the folder, because its initial value is made from the folder's path.
    std::filesystem::path file = folder.path() / "store";
};

TEST_F(KeyValueStoreTest, AFailureOrADeathAtAnyStepLeavesOneWholeEdition) {
    for (const Step step : {Step::kWrite, Step::kSync, Step::kKeepPrevious, Step::kRename, Step::kSyncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        // The new edition counts from the rename on, so among these steps only the folder's sync
        // comes too late to keep the old one.
        const std::string survivor = step == Step::kSyncFolder ? "new" : "old";
        save("old");
        KeyValueStore failing(file);
        failing.sabotage = [step](Step next) { return next == step; };
        // Once the new file is in place the save stands, though the folder's sync failed; the log tells of that.
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(failing.put(edition("new")), step == Step::kSyncFolder);
        EXPECT_EQ(::testing::internal::GetCapturedStderr().find("not synced") != std::string::npos,
                  step == Step::kSyncFolder);
        EXPECT_EQ(reload(), survivor);

        save("old");
        KeyValueStore dying(file);
        // The kill strikes at the chosen step and leaves no time for destructors or buffers,
        // unlike an error. It happens in the child process that EXPECT_EXIT starts, so the parent
        // lives on to read the file.
        dying.sabotage = [step](Step next) { return next == step && raise(SIGKILL) == 0; };
        EXPECT_EXIT(dying.put(edition("new")), ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(reload(), survivor);
    }
}

TEST_F(KeyValueStoreTest, AChangeThatChangesNothingIsWrittenOnlyWhenTheFileLacksIt) {
    save("old");
    KeyValueStore store(file);
    int writes = 0;
    // The count goes up at each write, but the comparison is never true, so this hook counts
    // without making anything fail.
    store.sabotage = [&](Step step) { return step == Step::kWrite && ++writes < 0; };
    EXPECT_TRUE(store.put(edition("old")));
    EXPECT_TRUE(store.put({}));
    EXPECT_EQ(writes, 0) << "the file holds them already";

    // The counter stands at 0, so the first write fails and the second passes. The repeated put
    // must write again, although its value is the same as in the call before.
    store.sabotage = [&](Step step) { return step == Step::kWrite && ++writes == 1; };
    EXPECT_FALSE(store.put({{"a", "new"}}));
    EXPECT_FALSE(store.isWritten());
    EXPECT_TRUE(store.put({{"a", "new"}})) << "a failed write is not taken for one that reached the disk";
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(KeyValueStore(file).get("a"), "new");
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeOpenedForItsSyncIsLoggedWithTheReason) {
    // The folder is opened for its sync after the new file is in place, so the put succeeds and
    // the failure appears only in the log.
    failing::inject(failing::Call::kOpen, folder.path(), EACCES);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(KeyValueStore(file).put(edition("new")));
    failing::heal();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("not synced: Permission denied"), std::string::npos) << log;
    EXPECT_EQ(reload(), "new");
}

TEST_F(KeyValueStoreTest, AWriteThatIsCutShortIsReported) {
    save("old");
    const auto saveOnAFullDisk = [this] {
        constexpr rlimit kRoom{4096, 4096};
        // By default, exceeding the file size limit kills the process with this signal. Ignored,
        // it lets the write return an error, which the store has to report.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &kRoom);
        // The exit code is reversed: 0 means that the put failed as it should. The limit is set in
        // the child alone and does not touch the tests that follow.
        _exit(KeyValueStore(file).put(edition("new")) ? 1 : 0);
    };
    EXPECT_EXIT(saveOnAFullDisk(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(reload(), "old");
}

// The checksum of a file is hashed on from where it first differs from the last; each edit changes a different part
// of a value that spans many of the steps the hash is kept at.
TEST_F(KeyValueStoreTest, AFileWrittenAfterAnotherHoldsTheBytesOfOneWrittenAlone) {
    std::string large(100'000, 'x');
    for (std::size_t at = 0; at < large.size(); ++at) large[at] = static_cast<char>(at * 31 % 251);
    const std::vector<std::pair<const char*, std::function<void(KeyValueStore::Entries&)>>> kEdits = {
        {"nothing", [](auto&) {}},
        {"its last byte", [](auto& entries) { entries["m"].back() ^= 1; }},
        {"a byte in the middle", [](auto& entries) { entries["m"][50'000] ^= 1; }},
        {"a byte at a step", [](auto& entries) { entries["m"][16'384 - 40] ^= 1; }},
        {"its length", [](auto& entries) { entries["m"].insert(70'000, "more"); }},
        {"an entry before", [](auto& entries) { entries["a"] = "changed"; }},
        {"an entry after", [](auto& entries) { entries["z"] = std::string(20'000, 'z'); }},
        {"a shorter one", [](auto& entries) { entries["m"].resize(30'000); }},
        {"a longer one", [](auto& entries) { entries["m"] += std::string(60'000, 'y'); }},
        {"its first byte", [](auto& entries) { entries["m"][0] ^= 1; }},
        {"an emptied one", [](auto& entries) { entries["m"].clear(); }},
    };
    KeyValueStore::Entries entries{{"a", "1"}, {"m", large}};
    // One store writes all the editions, so what it keeps of the last hash is used for the next
    // file, while encode builds the expected bytes from the entries alone.
    KeyValueStore store(file);
    for (const auto& [edit, make] : kEdits) {
        SCOPED_TRACE(edit);
        make(entries);
        ASSERT_TRUE(store.put(entries));
        EXPECT_TRUE(platform::readFile(file.string()) == KeyValueStore::encode(entries));
    }
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideForGoodAndThePreviousCopyLoads) {
    const std::string whole = KeyValueStore::encode(edition("new"));
    std::string altered = whole;
    altered[altered.size() / 2] ^= 1;
    // The three kinds of damage are an empty file, one that lacks its last byte, and one with a
    // single bit flipped in its middle.
    const std::vector<std::string> damages{"", whole.substr(0, whole.size() - 1), altered};
    for (const std::string& damaged : damages) {
        // Two saves are needed: the second moves "old" to the previous copy, which has to take
        // over once the current file is damaged.
        save("old");
        save("new");
        std::ofstream(file) << damaged;
        EXPECT_EQ(reload(Recovery::kUsedPreviousCopy), "old");
    }
    // The numbers run from 1 to 3 in the order of the damages, so a later damaged file does not
    // replace an earlier one.
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_TRUE(platform::readFile(file.string() + ".damaged-" + std::to_string(i + 1)) == damages[i]) << i;

    for (const char* suffix : {"", ".previous"}) std::ofstream(file.string() + suffix) << altered;
    EXPECT_EQ(reload(Recovery::kLostEverything), "");
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsNamedAndLeftAsItIs) {
    using failing::Call;
    const std::filesystem::path previous = file.string() + ".previous";
    const struct {
        Call call;
        bool withoutCurrent;
        const std::filesystem::path& named;
        int error;
    } kCases[] = {{Call::kOpen, false, file, EACCES},
                  {Call::kRead, false, file, EIO},
                  {Call::kRead, true, previous, EIO},
                  {Call::kOpen, true, previous, EACCES}};
    for (const auto& fault : kCases) {
        save("old");
        save("new");
        // Without the current file the store turns to the previous copy, which is then the one
        // that fails.
        if (fault.withoutCurrent) std::filesystem::remove(file);
        const auto contents = [&] {
            return std::pair(platform::readFile(file.string()), platform::readFile(previous.string()));
        };
        const auto before = contents();
        // The fault has to be in place before the store is made, because reading happens in its
        // constructor.
        failing::inject(fault.call, fault.named, fault.error);
        KeyValueStore store(file);
        EXPECT_EQ(store.unreadable(), fault.named.string() + ": " + std::strerror(fault.error));
        EXPECT_EQ(store.recovery(), Recovery::kNone);
        // A put is refused here, since it would replace entries that exist but could not be read.
        EXPECT_FALSE(store.put(edition("lost")));
        failing::heal();
        EXPECT_TRUE(contents() == before) << store.unreadable();
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
        EXPECT_EQ(reload(), fault.withoutCurrent ? "old" : "new");
    }
}

}  // namespace
