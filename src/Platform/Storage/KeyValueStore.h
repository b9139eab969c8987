#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Named byte strings in one checksummed file. Whenever the process dies, the file is wholly old or wholly new.
class KeyValueStore {
public:
    using Entries = std::map<std::string, std::string>;

    /// What loading had to do.
    enum class Recovery { kNone, kUsedPreviousCopy, kLostEverything };
    /// The steps of a save that can fail.
    enum class Step { kWrite, kSync, kKeepPrevious, kRename, kSyncFolder };

    /// Loads the file. A damaged one is set aside, never to be overwritten, and the previous copy is loaded. A file
    /// that cannot be read is not damaged: loading stops there, and neither file is touched.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();

    /// The store of this run; whoever opens it sets this.
    static inline KeyValueStore* current = nullptr;

    Recovery recovery() const { return m_recovery; }
    /// The file that could not be read and why, such as "/home/store: Permission denied"; empty when all went well.
    /// Such a store holds nothing and writes nothing.
    const std::string& unreadable() const { return m_unreadable; }
    std::optional<std::string> get(const std::string& key) const;
    /// Changes the entries together and writes the file; false when that failed. Changes that change nothing in a
    /// file that holds every entry are not written again. The values are moved in, so large ones are not copied.
    bool put(Entries changes);
    /// Whether the file holds every entry as it is in memory, as after loading it or writing it.
    bool isWritten() const { return m_written; }

    static std::string encode(const Entries& entries);
    /// The body of a file behind its heading and checksum.
    static std::string seal(const std::string& body);
    /// Nothing when the bytes are damaged.
    static std::optional<Entries> decode(std::string_view bytes);

    /// Asked before each step; true makes the step fail. For tests.
    std::function<bool(Step)> sabotage;
    /// Hears after each write whether it reached the disk; may be empty.
    std::function<void(bool written)> onWrite;

private:
    enum class Loading { kLoaded, kMissing, kDamaged, kUnreadable };
    Loading loadFrom(const std::filesystem::path& file);
    bool save() const;
    /// Makes the files, keeping what spares the checksum of one most of its work when it begins as the last did.
    class Sealer;

    std::filesystem::path m_file;
    Entries m_entries;
    Recovery m_recovery = Recovery::kNone;
    std::string m_unreadable;
    bool m_written = false;
    std::unique_ptr<Sealer> m_sealer;
};

}  // namespace platform
