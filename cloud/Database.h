#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cloud {

using platform::Json;

/// The database could not be opened, read or written.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One SQLite connection, which threads take in turn through a `Transaction`.
class Database {
public:
    /// Opens the file, creating it if need be, when the first transaction begins; ":memory:" gives a database that
    /// lasts as long as this object.
    explicit Database(const std::filesystem::path& file) : m_file(file) {}

    /// Whether the file is open, and the disk has not failed since.
    bool isOpen() const { return m_open; }

private:
    friend class Transaction;

    void open();
    /// Opens the file again when the last open failed, left it read-only, or the disk has failed since, so that one
    /// failure lasts one request.
    void reopenIfFailed();

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void runScript(const char* sql);
    sqlite3_stmt* prepared(const char* sql);
    /// Throws a `DatabaseError` for a status other than success, in words that name the cause.
    void check(int status);

    std::filesystem::path m_file;
    bool m_open = false;
    std::mutex m_turn;
    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> m_statements;
};

/// A unit of work. It begins with its first statement, and whatever has not been committed is undone when it ends.
/// Statements are literals; outside values get in only as parameters (integers, texts or null).
class Transaction {
public:
    using Parameters = std::initializer_list<Json>;

    explicit Transaction(Database& database) : m_database(database), m_turn(database.m_turn, std::defer_lock) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// The rows of a statement, each an object whose members are named after the columns.
    Json::Array rows(const char* sql, Parameters parameters = {});
    /// The first of them; null when there is none.
    Json row(const char* sql, Parameters parameters = {});
    bool exists(const char* sql, Parameters parameters = {}) { return !row(sql, parameters).isNull(); }
    /// Runs a statement and answers how many rows it changed.
    int run(const char* sql, Parameters parameters = {});
    /// Runs several statements that have no parameters.
    void runScript(const char* sql);

    /// Puts the changes on the disk and lets other threads in. A further statement begins anew.
    void commit();

private:
    void begin();

    Database& m_database;
    std::unique_lock<std::mutex> m_turn;
};

}  // namespace cloud
