#pragma once

#include <filesystem>

// Faults of the disk, injected by standing in for the C library's open(), read(), write() and flock() in the tests'
// program.
namespace failing {

/// Which calls on the file fail.
enum class Call { kOpen, kOpenForWriting, kRead, kWrite, kLock };

/// From now on that call on that file fails with `error`, `times` times or, by default, until `heal()`.
void inject(Call call, const std::filesystem::path& file, int error, int times = -1);
/// Every call succeeds again.
void heal();

}  // namespace failing
