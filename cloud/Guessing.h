#pragma once

#include <string>

#include "cloud/Networks.h"
#include "cloud/Request.h"

// Password guessing is slowed down by names, by addresses and by the networks around them, with the counts in the
// database so that a restart does not clear them.
namespace cloud {

/// The failed logins that each size of network may have for any names within ten minutes. A line or an IPv4 address is
/// as many as a café of players who mistype now and then; a customer's /56 is two of them, and a school's /48 or an
/// IPv4 /24 four rooms.
inline constexpr Ceilings kFailuresOfANetwork{.line = 20, .home = 40, .site = 80, .address = 20, .block = 80};

/// Refuses a login while its name has failed too often lately from its address or from everywhere, or a network of its
/// address has; the failures from everywhere do not hold back the account of `name` at an address it has logged in
/// from lately.
void refuseLogin(const Request& request, const std::string& foldedName, const std::string& name);

/// Refuses a login as `refuseLogin` does, and otherwise counts it as failed until `forgiveFailures` is called, so that
/// logins still being checked count as well.
void admitLogin(const Request& request, const std::string& foldedName, const std::string& name);

/// Forgets the failed logins of a name from the address that has just given its password right.
void forgiveFailures(const Request& request, const std::string& foldedName);

/// Notes the request's address as one that the account has logged in from.
void rememberAddress(const Request& request, const Json& accountId);

}  // namespace cloud
