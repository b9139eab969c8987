#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Json.h"

struct sqlite3;

namespace cloud {

using platform::Json;

/// The database could not do what was asked.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A connection to an SQLite file. Values go in as bound parameters, and rows come out as objects by column name.
class Database {
public:
    using Values = std::initializer_list<Json>;

    explicit Database(const std::filesystem::path& file);

    /// Runs statements that take no values.
    void runScript(const char* sql);
    Json::Array rows(const char* sql, Values values = {});
    /// The first row; null when there is none.
    Json row(const char* sql, Values values = {});
    void run(const char* sql, Values values = {}) { rows(sql, values); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// All or nothing: undone when it goes without `commit`.
class Transaction {
public:
    explicit Transaction(Database& database) : m_database(&database) { database.run("BEGIN IMMEDIATE"); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database* m_database;
};

}  // namespace cloud
