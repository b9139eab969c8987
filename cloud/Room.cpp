/*
 * Measures the free bytes under the database afresh for each answer and grades them against the
 * reserve's two marks; the check for new things reads the grade already stored in the request.
 */
#include "cloud/Room.h"

#include <sys/statvfs.h>

#include "Platform/Strings.h"
#include "cloud/Request.h"

namespace cloud {

Room Room::of(const std::filesystem::path& database, const Reserve& reserve) {
    if (database == ":memory:") return {[] { return std::nullopt; }, reserve};
    // A bare file name has an empty parent path, which `statvfs` would reject, so the working
    // directory stands in.
    const std::filesystem::path folder = database.has_parent_path() ? database.parent_path() : ".";
    const auto measure = [folder]() -> std::optional<std::uint64_t> {
        struct statvfs system {};
        if (statvfs(folder.c_str(), &system) != 0) return std::nullopt;
        // What an unprivileged writer may still take; a root's share of the file system is left for the system.
        return std::uint64_t{system.f_bavail} * system.f_frsize;
    };
    return {measure, reserve};
}

Allowance Room::allowance() const {
    if (m_reserve.newcomers == 0 && m_reserve.writes == 0) return Allowance::kAnything;
    const std::optional<std::uint64_t> free = m_gauge();
    if (!free || *free >= m_reserve.newcomers) return Allowance::kAnything;
    // With marks of 256 and 32 MiB, 100 MiB free gives `kNothingNew` and 31 MiB gives
    // `kReadingOnly`.
    return *free >= m_reserve.writes ? Allowance::kNothingNew : Allowance::kReadingOnly;
}

void requireRoomForNew(const Request& request, const char* what) {
    require(request.allowance == Allowance::kAnything, platform::format("服务器的空间不多了，暂时不能%s", what));
}

}  // namespace cloud
