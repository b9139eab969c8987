#pragma once

#include <string>

// Both take tens of milliseconds, on purpose: call them outside a transaction.
namespace cloud {

/// What is stored in a password's place: "scrypt$log2(N)$salt$hash", with a fresh salt.
std::string hashPassword(const std::string& password);

/// Whether `stored` was made from this password.
bool matchesHash(const std::string& password, const std::string& stored);

}  // namespace cloud
