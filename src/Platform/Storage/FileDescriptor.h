#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// An open file, closed when this object goes.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    bool isOpen() const { return m_number >= 0; }
    bool write(std::string_view bytes) const;
    /// Reads on to the end; false, with errno set, when a read fails.
    bool readAll(std::string& bytes) const;
    bool sync() const;
    /// Takes the file's lock until it is closed; false when another holds it.
    bool lock() const;

private:
    int m_number;
};

}  // namespace platform
