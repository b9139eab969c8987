#pragma once

namespace cloud {

class Database;

/// Creates the tables in a new database, and brings an older one up to date. Throws a `DatabaseError` for one that a
/// later version has written.
void installSchema(Database& database);

}  // namespace cloud
