#include "cloud/Database.h"

#include <sqlite3.h>

#include "Platform/Device/Log.h"

namespace cloud {
namespace {

Json readRow(sqlite3_stmt* statement) {
    Json::Object row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Json value;
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            value = std::int64_t{sqlite3_column_int64(statement, column)};
        } else if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            value = std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
        }
        row.emplace_back(sqlite3_column_name(statement, column), std::move(value));
    }
    return row;
}

void bindValue(sqlite3_stmt* statement, int place, const Json& value) {
    const std::string text = value.toText();
    if (value.isText())
        sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (value.isInteger()) sqlite3_bind_int64(statement, place, value.toInt64());
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
    constexpr int kPatienceMillis = 5000;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    m_connection.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errstr(result));
    sqlite3_busy_timeout(opened, kPatienceMillis);
}

void Database::runScript(const char* sql) {
    if (sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(m_connection.get()));
}

Json::Array Database::rows(const char* sql, Values values) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(m_connection.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    Json::Array found;
    if (result == SQLITE_OK) {
        int place = 0;
        for (const Json& value : values) bindValue(prepared, ++place, value);
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) found.push_back(readRow(prepared));
    }
    if (result != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(m_connection.get()));
    return found;
}

Json Database::row(const char* sql, Values values) {
    Json::Array found = rows(sql, values);
    return found.empty() ? Json() : std::move(found.front());
}

Transaction::~Transaction() {
    try {
        if (m_database != nullptr) m_database->run("ROLLBACK");
    } catch (const DatabaseError& error) {
        platform::logError("rolling back: %s", error.what());
    }
}

void Transaction::commit() {
    m_database->run("COMMIT");
    m_database = nullptr;
}

}  // namespace cloud
