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

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Database::open() {
    // The statements belong to the connection they were prepared on.
    m_statements.clear();
    m_open = false;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(m_file.c_str(), &connection);
    m_connection.reset(connection);
    check(status);
    check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
    // A full sync at every commit: what was acknowledged outlives a power cut.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    m_open = true;
}

void Database::reopenIfFailed() {
    // A file that cannot be opened for writing is opened for reading only, and would stay so.
    if (!m_open || sqlite3_db_readonly(m_connection.get(), "main") != 0) open();
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::prepared(const char* sql) {
    if (const auto known = m_statements.find(sql); known != m_statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    m_statements[sql].reset(statement);
    return statement;
}

void Database::check(int status) {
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

Transaction::~Transaction() {
    if (m_turn.owns_lock()) sqlite3_exec(m_database.m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::begin() {
    if (m_turn.owns_lock()) return;
    m_turn.lock();
    m_database.reopenIfFailed();
    m_database.runScript("BEGIN IMMEDIATE");
}

void Transaction::commit() {
    if (!m_turn.owns_lock()) return;
    m_database.runScript("COMMIT");
    m_turn.unlock();
}

Json::Array Transaction::rows(const char* sql, Parameters parameters) {
    begin();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(m_database.prepared(sql), sqlite3_reset);
    int place = 0;
    for (const Json& parameter : parameters) m_database.check(bind(statement.get(), ++place, parameter));

    Json::Array found;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) found.push_back(readRow(statement.get()));
    m_database.check(status);
    return found;
}

Json Transaction::row(const char* sql, Parameters parameters) {
    Json::Array found = rows(sql, parameters);
    return found.empty() ? Json() : std::move(found.front());
}

int Transaction::run(const char* sql, Parameters parameters) {
    rows(sql, parameters);
    return sqlite3_changes(m_database.m_connection.get());
}

void Transaction::runScript(const char* sql) {
    begin();
    m_database.runScript(sql);
}

}  // namespace cloud
