#pragma once

#include <filesystem>

namespace drive {

/// A new empty folder, removed with all that is in it when this object goes.
class TemporaryFolder {
public:
    /// In memory, if the system allows: a driven game saves hundreds of times a second, and each save waits for the
    /// disk.
    TemporaryFolder();
    explicit TemporaryFolder(const std::filesystem::path& parent);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace drive
