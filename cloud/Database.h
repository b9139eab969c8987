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

/// One SQLite connection to the file, with the statements prepared on it.
class Connection {
public:
    /// A reading connection refuses to write, and so never needs the writer's turn.
    Connection(const std::filesystem::path& file, bool reading) : m_file(file), m_reading(reading) {}

    /// Whether the file is open, and the disk has not failed since.
    bool isOpen() const { return m_open; }
    /// Opens the file again when the last open failed, left it read-only, or the disk has failed since, so that one
    /// failure lasts one request.
    void reopenIfFailed();

    void runScript(const char* sql);
    sqlite3_stmt* prepared(const char* sql);
    /// Throws a `DatabaseError` for a status other than success, in words that name the cause.
    void check(int status);
    sqlite3* handle() const { return m_connection.get(); }

private:
    void open();

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    std::filesystem::path m_file;
    bool m_reading;
    bool m_open = false;
    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> m_statements;
};

/// The file's connections: one that writes, which threads take in turn through a `Transaction`, and as many that read
/// as there are transactions reading at once. In the file's write-ahead log a reader sees the last commit before it
/// began, and neither waits for the writer nor holds it up.
class Database {
public:
    /// Opens the file, creating it if need be, when the first transaction begins; ":memory:" gives a database that
    /// lasts as long as this object, which its readers share with its writer.
    explicit Database(const std::filesystem::path& file) : m_file(file), m_writer(file, false) {}

    /// Whether the file is open, and the disk has not failed since.
    bool isOpen() const { return m_writer.isOpen(); }

    /// Writes the file anew, in its writer's turn, so that nothing that was deleted or overwritten is left in its free
    /// space. It needs room on the disk for a second copy.
    void vacuum();

private:
    friend class Transaction;

    /// An idle reader, or a new one.
    std::unique_ptr<Connection> takeReader();
    /// Keeps a reader for the next transaction, unless the disk failed under it.
    void giveBack(std::unique_ptr<Connection> reader);
    bool readersShareTheWriter() const { return m_file == ":memory:"; }

    std::filesystem::path m_file;
    Connection m_writer;
    std::mutex m_turn;
    std::mutex m_readersTurn;
    std::vector<std::unique_ptr<Connection>> m_idleReaders;
};

/// Whether a transaction only reads, and so runs beside the writer, or writes, in its turn.
enum class Access : std::uint8_t { kWrite, kRead };

/// A unit of work. It begins with its first statement, and whatever has not been committed is undone when it ends.
/// Statements are literals; outside values get in only as parameters (integers, texts or null).
class Transaction {
public:
    using Parameters = std::initializer_list<Json>;

    explicit Transaction(Database& database, Access access = Access::kWrite);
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

    /// Begins at once rather than at the first statement; a writer takes its turn.
    void begin();
    /// Puts the changes on the disk and lets other threads in. A further statement begins anew.
    void commit();

private:
    bool hasBegun() const { return m_connection != nullptr; }

    Database& m_database;
    bool m_reading;
    std::unique_lock<std::mutex> m_turn;
    std::unique_ptr<Connection> m_reader;
    /// The writer or the reader while the transaction runs; null before it begins and after it ends.
    Connection* m_connection = nullptr;
};

}  // namespace cloud
