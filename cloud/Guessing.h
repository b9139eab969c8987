#pragma once

#include <string>

#include "cloud/Request.h"

// Password guessing is slowed down by names and by addresses, with the counts in the database so that a restart
// does not clear them.
namespace cloud {

/// Refuses a login while its name has failed too often lately from its address or from everywhere, or its address
/// has. Otherwise counts it as failed until `forgiveFailures` is called, so that logins still being checked count as
/// well.
void admitLogin(const Request& request, const std::string& foldedName);

/// Forgets the failed logins of a name from the address that has just given its password right.
void forgiveFailures(const Request& request, const std::string& foldedName);

}  // namespace cloud
