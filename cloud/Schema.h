#pragma once

namespace cloud {

class Database;

/// Creates the tables in a new database, and brings an older one up to date. Throws a `DatabaseError` for one that a
/// later version has written.
void installSchema(Database& database);

/// Counts the rankings' rows anew, after rows were written straight into them, as the benchmarks fill them.
void recountDamage(Database& database);

}  // namespace cloud
