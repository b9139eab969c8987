/*
 * Finds files by trying a list of folders under one root, and reads them whole or as a flat map of
 * strings. `readPlist` reads through `readFile`, which asks `findFile`, so a new root or search
 * path counts from the next lookup on. Both are state shared by the whole process.
 */
#include "Platform/Storage/Files.h"

#include <plist/plist.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace platform {
namespace fs = std::filesystem;
namespace {

/// The program's own folder, or the shared data folder of an installed copy.
fs::path defaultRoot() {
    std::error_code ignored;
    // Without "res" beside it, a program /opt/x/bin/game takes /opt/x/share/gooseridge.
    const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return fs::exists(beside / "res", ignored) ? beside : beside.parent_path() / "share/gooseridge";
}

fs::path& root() {
    static fs::path folder = defaultRoot();
    return folder;
}

std::vector<fs::path> g_searchPaths{""};

// Takes over text that came from malloc and frees it once the result holds a copy; null gives an
// empty string.
std::string takeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, std::free);
    return text != nullptr ? text : "";
}

}  // namespace

void setResourceRoot(const fs::path& folder) {
    root() = folder;
}

void addSearchPath(const fs::path& folder) {
    // New folders go in before the last entry, so they are tried in the order they were added. One
    // already listed keeps its place.
    if (std::ranges::count(g_searchPaths, folder) == 0) g_searchPaths.insert(g_searchPaths.end() - 1, folder);
}

std::optional<fs::path> findFile(std::string_view name) {
    std::error_code ignored;
    for (const fs::path& folder : g_searchPaths)
        if (fs::path path = root() / folder / name; fs::is_regular_file(path, ignored)) return path;
    return std::nullopt;
}

std::optional<std::string> readFile(std::string_view name) {
    // Opened at its end, so that `tellg` gives the size.
    std::ifstream file(findFile(name).value_or(""), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    return file.seekg(0).read(bytes.data(), std::ssize(bytes)) ? std::optional(std::move(bytes)) : std::nullopt;
}

std::map<std::string, std::string> readPlist(std::string_view name) {
    const std::string xml = readFile(name).value_or("");
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &parsed);
    const std::unique_ptr<void, void (*)(plist_t)> dictionary(parsed, plist_free);
    if (!dictionary || plist_get_node_type(parsed) != PLIST_DICT) return {};

    plist_dict_iter started = nullptr;
    plist_dict_new_iter(parsed, &started);
    const std::unique_ptr<void, void (*)(void*)> iterator(started, std::free);
    std::map<std::string, std::string> entries;
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        // The key is a copy for the caller to free, but the value still belongs to the dictionary.
        plist_dict_next_item(parsed, started, &key, &value);
        // Taken before the test for the end, so that the key is freed on each way out.
        const std::string entry = takeText(key);
        if (value == nullptr) return entries;
        if (plist_get_node_type(value) == PLIST_STRING) entries[entry] = plist_get_string_ptr(value, nullptr);
    }
}

}  // namespace platform
