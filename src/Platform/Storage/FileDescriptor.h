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
    /// Why the file could not be opened, as an errno; 0 when it is open.
    int openError() const { return m_openError; }
    // Each is false, with errno set, when it fails; on a file that could not be opened errno tells why it could not.
    bool write(std::string_view bytes) const;
    /// Reads on to the end.
    bool readAll(std::string& bytes) const;
    bool sync() const;
    /// Takes the file's lock until it is closed; false when another holds it.
    bool lock() const;

private:
    /// False, with errno set to the open's error, when the file is not open.
    bool usable() const;

    int m_number;
    int m_openError;
};

}  // namespace platform
