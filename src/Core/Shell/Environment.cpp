/*
 * Prepares the home folder and all that the game keeps open in it, and takes it down again at the
 * end. open() runs the steps in a fixed order, each answering with a message that is empty on
 * success, and the first fault stops the rest. The resulting Environment owns the lock, the store
 * and the built-in service, while KeyValueStore::current is only a pointer into it, valid as long
 * as the Environment lives.
 */
#include "Core/Shell/Environment.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>

#include "App/Floors.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/AppConfig.h"
#include "Online/BuiltInService.h"
#include "Online/Online.h"
#include "Online/UserConfig.h"
#include "Online/VskCloud.h"
#include "Platform/Net/Http.h"
#include "Platform/Storage/FileDescriptor.h"
#include "Platform/Storage/KeyValueStore.h"

namespace fs = std::filesystem;
using platform::KeyValueStore;

// Members are destroyed from last to first, so the service and the store are gone before the lock
// is given up to another game.
struct Environment::Holdings {
    std::optional<platform::FileDescriptor> lock;
    std::optional<KeyValueStore> store;
    std::unique_ptr<BuiltInService> service;
};

namespace {

// A relative XDG_DATA_HOME is passed over. With HOME=/home/me the answer is then
// /home/me/.local/share/gooseridge; without HOME it is a relative path, which open() makes
// absolute.
fs::path defaultHome() {
    const auto variable = [](const char* name) {
        // A path cannot be made from a null pointer, so an unset variable counts as an empty path.
        return fs::path(std::getenv(name) != nullptr ? std::getenv(name) : "");
    };
    const fs::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "gooseridge";
}

using platform::FatalMessage;
using platform::FatalText;

/// Each of these answers what is wrong; empty when nothing is.
FatalMessage takeLock(const fs::path& home, std::optional<platform::FileDescriptor>& lock) {
    const fs::path file = home / "lock";
    // The descriptor is built in the caller's optional because the lock must outlive this
    // function.
    if (!lock.emplace(file, O_RDWR | O_CREAT).isOpen())
        return {FatalText::kLockUnopened, {file.string(), FatalMessage::systemReason(lock->openError())}};
    if (lock->lock()) return {};
    // Kept at once, since the calls that build a message may change errno.
    const int error = errno;
    if (error == EWOULDBLOCK) return {FatalText::kAlreadyRunning, {home.string()}};
    // Some network and FUSE file systems have no locks, and without one two games could write the same save.
    if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP)
        return {FatalText::kNoFileLocks, {home.string(), FatalMessage::systemReason(error)}};
    return {FatalText::kLockRefused, {file.string(), FatalMessage::systemReason(error)}};
}

/// Opening the lock file is not enough: a folder that refuses new files may still hold a writable lock.
FatalMessage probeWriting(const fs::path& home) {
    const fs::path probe = home / ".write-test";
    const auto refused = [&](int error) {
        return FatalMessage(FatalText::kHomeUnwritable, {home.string(), FatalMessage::systemReason(error)});
    };
    // `written` lives only as long as this if statement, so the probe is closed before it is
    // removed. One left behind by an earlier run is simply truncated.
    if (const platform::FileDescriptor written(probe, O_WRONLY | O_CREAT | O_TRUNC); !written.isOpen())
        return refused(written.openError());
    std::error_code removal;
    fs::remove(probe, removal);
    return removal ? refused(removal.value()) : FatalMessage();
}

/// The text of settings.json; "{}" when there is none, nothing with the reason in `fault` when it cannot be read.
std::optional<std::string> settingsText(const fs::path& file, FatalMessage& fault) {
    const platform::FileDescriptor input(file, O_RDONLY);
    // Only a missing file means "no settings"; the empty object then yields the defaults.
    if (!input.isOpen() && input.openError() == ENOENT) return "{}";
    std::string text;
    if (input.readAll(text)) return text;
    fault = {FatalText::kSettingsUnreadable, {FatalMessage::systemReason(errno)}};
    return std::nullopt;
}

// Puts the settings in force, with the command line's cloud address overriding the one in the
// file.
FatalMessage readSettings(const fs::path& home, const std::string& cloudFlag) {
    const fs::path file = home / "settings.json";
    FatalMessage fault;
    const std::optional<std::string> text = settingsText(file, fault);
    const std::optional<AppConfig> config = text ? AppConfig::parse(*text, fault) : std::nullopt;
    // `fault` comes from settingsText() if the file could not be read, and from parse() otherwise;
    // the message wraps it together with the file's path.
    if (!config) return {FatalText::kSettingsFault, {file.string(), fault}};
    AppConfig::current() = *config;
    std::string& cloud = AppConfig::current().cloud;
    if (!cloudFlag.empty()) cloud = cloudFlag;
    if (cloud.empty() || cloud == "off" || cloud.starts_with("http://") || cloud.starts_with("https://")) return {};
    // A flag that is not empty has replaced the file's value, so the flag is what gets the blame.
    if (!cloudFlag.empty()) return {FatalText::kCloudNotAnAddress, {"--cloud"}};
    return {FatalText::kSettingsFault, {file.string(), FatalMessage(FatalText::kCloudNotAnAddress, {"\"cloud\""})}};
}

// Needs readSettings() to have run. "off" leaves the base address empty, and an http or https
// address gets a closing slash if it has none. Only an empty setting starts the built-in service;
// otherwise `service` stays null.
FatalMessage chooseService(const fs::path& home, std::unique_ptr<BuiltInService>& service) {
    const AppConfig& config = AppConfig::current();
    if (!config.cloud.empty()) {
        VskCloud::baseUrl = config.cloud == "off" ? "" : config.cloud + (config.cloud.ends_with('/') ? "" : "/");
        return {};
    }
    std::string fault;
    service = BuiltInService::start(home / "cloud.db", fault);
    return service ? FatalMessage() : FatalMessage(FatalText::kServiceDidNotStart, {fault});
}

/// A store that cannot be read whole is left as it is, so that nothing is lost while its cause is mended.
FatalMessage openStore(const fs::path& home, std::optional<KeyValueStore>& store) {
    if (!store.emplace(home / "store").unreadable().empty())
        return {FatalText::kStoreUnreadable, {store->unreadable()}};
    // Set ahead of the two cipher checks and taken back if either fails. The address stays good
    // when the Environment is handed on, because the Holdings sit on the heap and do not move.
    KeyValueStore::current = &*store;
    const auto undecipherable = [&](FatalText text) {
        KeyValueStore::current = nullptr;
        return FatalMessage(text, {(home / "store").string(), (home / "settings.json").string()});
    };
    if (!SafeStore::canDecipher()) return undecipherable(FatalText::kSavesUndeciphered);
    // Else the account settings and the mails kept with them would be lost at the next save.
    if (!UserConfig::canDecipher()) return undecipherable(FatalText::kAccountUndeciphered);
    return {};
}

}  // namespace

Environment::Environment() : m_holdings(std::make_unique<Holdings>()) {}

Environment::~Environment() {
    // The body runs before m_holdings is destroyed, so HTTP stops while the store and the service
    // still exist, and `current` is cleared before its store goes.
    platform::shutDownHttp();
    KeyValueStore::current = nullptr;
}

std::unique_ptr<Environment> Environment::open(const LaunchOptions& options, platform::FatalMessage& error) {
    registerFloors();
    std::error_code ignored;
    const fs::path home = fs::absolute(options.home.empty() ? defaultHome() : options.home, ignored);
    // A failure here is not reported at once: without the folder, takeLock() cannot open its file
    // and gives the reason.
    fs::create_directories(home, ignored);
    std::unique_ptr<Environment> environment(new Environment);
    Holdings& held = *environment->m_holdings;
    // The lock comes first, so that a second game is turned away before it writes its probe or
    // opens the store. Settings precede chooseService(), which reads them.
    error = takeLock(home, held.lock);
    if (error.empty()) error = probeWriting(home);
    if (error.empty()) error = readSettings(home, options.cloud);
    if (error.empty()) error = chooseService(home, held.service);
    if (error.empty()) error = openStore(home, held.store);
    // On a fault the half-built Environment is destroyed here, which also lets go of the lock.
    return error.empty() ? std::move(environment) : nullptr;
}

void Environment::reportDamage() {
    // `current` is used without a test, so this may be called only after a successful open() and
    // while that Environment lives.
    const KeyValueStore::Recovery recovery = KeyValueStore::current->recovery();
    if (recovery == KeyValueStore::Recovery::kNone) return;
    const std::string outcome =
        recovery == KeyValueStore::Recovery::kUsedPreviousCopy ? "已读取上一份完好的存档。" : "没有找到完好的备份。";
    Online::showAlert("存档损坏", "存档文件已损坏，" + outcome + "损坏的文件已改名，仍留在存档目录中。", "知道了",
                      nullptr);
}
