#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The read-only files that come with the game.
namespace platform {

/// Sets the folder that names and search paths are relative to: the one that holds "res". By default it is the
/// folder of the running program.
void setResourceRoot(const std::filesystem::path& folder);

/// Adds a folder, under the resource root or absolute, in which findFile() looks before it looks in the root itself.
void addSearchPath(const std::filesystem::path& folder);

/// The regular file of that name in the first search path that has one. An absolute name stands for itself.
std::optional<std::filesystem::path> findFile(std::string_view name);

/// The bytes of the file that findFile() finds, or nothing.
std::optional<std::string> readFile(std::string_view name);

/// The text entries of a property list's dictionary; none when the file is missing or malformed.
std::map<std::string, std::string> readPlist(std::string_view name);

}  // namespace platform
