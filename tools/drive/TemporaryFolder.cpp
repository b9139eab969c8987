/*
 * Makes a uniquely named folder, in shared memory when that is writable, and deletes the whole
 * tree on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <unistd.h>
#include <cstdlib>

#include "drive/Driver.h"

namespace drive {

TemporaryFolder::TemporaryFolder()
    : TemporaryFolder(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
    // `mkdtemp` overwrites the six X's in place, so the name must be a writable string.
    std::string name = parent / "gooseridge-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw Failure("no temporary folder could be made in " + parent.string());
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace drive
