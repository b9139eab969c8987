#include "cloud/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include "Platform/Strings.h"

namespace cloud {
namespace {

/// How long a statement waits for another process, such as the operator's, to finish writing.
constexpr int kBusyMilliseconds = 5000;
/// The bits of an extended result code that give its primary code.
constexpr int kPrimaryCode = 0xff;

int bind(sqlite3_stmt* statement, int place, const Json& value) {
    if (value.isNull()) return sqlite3_bind_null(statement, place);
    if (!value.isText()) return sqlite3_bind_int64(statement, place, value.toInt64());
    const std::string text = value.toText();
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json readColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
}

Json readRow(sqlite3_stmt* statement) {
    Json::Object row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.emplace_back(sqlite3_column_name(statement, column), readColumn(statement, column));
    return row;
}

}  // namespace

void Connection::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Connection::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Connection::open() {
    // The statements belong to the connection they were prepared on.
    m_statements.clear();
    m_open = false;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(m_file.c_str(), &connection);
    m_connection.reset(connection);
    check(status);
    check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
    // A full sync at every commit: what was acknowledged outlives a power cut. The log stays in the file's header once
    // the writer has set it. A commit that takes the log past 1,000 pages folds it back into the file, and the first
    // commit after that cuts the log down to 4 MiB, so that a busy spell leaves no larger log behind.
    runScript(m_reading ? "PRAGMA query_only = ON"
                        : "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; "
                          "PRAGMA wal_autocheckpoint = 1000; PRAGMA journal_size_limit = 4194304");
    m_open = true;
}

void Connection::reopenIfFailed() {
    // A file that cannot be opened for writing is opened for reading only, and would stay so; that is no fault of a
    // reader.
    if (!m_open || (!m_reading && sqlite3_db_readonly(m_connection.get(), "main") != 0)) open();
}

void Connection::runScript(const char* sql) {
    check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Connection::prepared(const char* sql) {
    if (const auto known = m_statements.find(sql); known != m_statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    m_statements[sql].reset(statement);
    return statement;
}

void Connection::check(int status) {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    sqlite3* connection = m_connection.get();
    const int cause = (connection != nullptr ? sqlite3_extended_errcode(connection) : status) & kPrimaryCode;
    // The cause of the last failure of the system, which its extended code alone does not tell.
    const int systemError = sqlite3_system_errno(connection);
    if (cause == SQLITE_IOERR || cause == SQLITE_CANTOPEN || cause == SQLITE_FULL || cause == SQLITE_READONLY)
        m_open = false;
    if (cause == SQLITE_FULL || (cause == SQLITE_IOERR && systemError == ENOSPC))
        throw DatabaseError("the disk is full");
    std::string words = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(status);
    if ((cause == SQLITE_IOERR || cause == SQLITE_CANTOPEN) && systemError != 0)
        words += platform::format(" (%s)", std::strerror(systemError));
    throw DatabaseError(words);
}

std::unique_ptr<Connection> Database::takeReader() {
    const std::lock_guard turn(m_readersTurn);
    if (m_idleReaders.empty()) return std::make_unique<Connection>(m_file, true);
    std::unique_ptr<Connection> reader = std::move(m_idleReaders.back());
    m_idleReaders.pop_back();
    return reader;
}

void Database::giveBack(std::unique_ptr<Connection> reader) {
    if (!reader->isOpen()) return;
    const std::lock_guard turn(m_readersTurn);
    m_idleReaders.push_back(std::move(reader));
}

void Database::vacuum() {
    const std::lock_guard turn(m_turn);
    m_writer.reopenIfFailed();
    m_writer.runScript("VACUUM");
}

Transaction::Transaction(Database& database, Access access)
    : m_database(database),
      m_reading(access == Access::kRead && !database.readersShareTheWriter()),
      m_turn(database.m_turn, std::defer_lock) {}

Transaction::~Transaction() {
    if (hasBegun()) sqlite3_exec(m_connection->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    if (m_reader) m_database.giveBack(std::move(m_reader));
}

void Transaction::begin() {
    if (hasBegun()) return;
    if (m_reading) {
        if (!m_reader) m_reader = m_database.takeReader();
        m_reader->reopenIfFailed();
        // A deferred transaction, which takes its view of the file at its first read.
        m_reader->runScript("BEGIN");
        m_connection = m_reader.get();
        return;
    }
    if (!m_turn.owns_lock()) m_turn.lock();
    m_database.m_writer.reopenIfFailed();
    m_database.m_writer.runScript("BEGIN IMMEDIATE");
    m_connection = &m_database.m_writer;
}

void Transaction::commit() {
    if (!hasBegun()) return;
    m_connection->runScript("COMMIT");
    m_connection = nullptr;
    if (m_reader) m_database.giveBack(std::move(m_reader));
    if (m_turn.owns_lock()) m_turn.unlock();
}

Json::Array Transaction::rows(const char* sql, Parameters parameters) {
    begin();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(m_connection->prepared(sql), sqlite3_reset);
    int place = 0;
    for (const Json& parameter : parameters) m_connection->check(bind(statement.get(), ++place, parameter));

    Json::Array found;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) found.push_back(readRow(statement.get()));
    m_connection->check(status);
    return found;
}

Json Transaction::row(const char* sql, Parameters parameters) {
    Json::Array found = rows(sql, parameters);
    return found.empty() ? Json() : std::move(found.front());
}

int Transaction::run(const char* sql, Parameters parameters) {
    rows(sql, parameters);
    return sqlite3_changes(m_connection->handle());
}

void Transaction::runScript(const char* sql) {
    begin();
    m_connection->runScript(sql);
}

}  // namespace cloud
