#pragma once

#include <string>

#include "cloud/Request.h"

// Password guessing is slowed down by names and by addresses, with the counts in the database so that a restart
// does not clear them.
namespace cloud {

/// Refuses a login while its name has failed too often lately from its address or from everywhere, or its address
/// has; the failures from everywhere do not hold back the account of `name` at an address it has logged in from
/// lately. Otherwise counts the login as failed until `forgiveFailures` is called, so that logins still being checked
/// count as well.
void admitLogin(const Request& request, const std::string& foldedName, const std::string& name);

/// Forgets the failed logins of a name from the address that has just given its password right.
void forgiveFailures(const Request& request, const std::string& foldedName);

/// Notes the request's address as one that the account has logged in from.
void rememberAddress(const Request& request, const Json& accountId);

}  // namespace cloud
