#include "drive/TemporaryFolder.h"

#include <cstdlib>

#include "drive/Driver.h"

namespace drive {

TemporaryFolder::TemporaryFolder() {
    // In memory if possible: a driven game saves hundreds of times a second, and each save waits for the disk.
    for (const std::filesystem::path& parent : {{"/dev/shm"}, std::filesystem::temp_directory_path()}) {
        std::string name = parent / "gooseridge-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) continue;
        m_path = name;
        return;
    }
    throw Failure("no temporary folder could be made");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace drive
