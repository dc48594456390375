/*
 * Wraps one SQLite statement from preparation to release, so that callers can chain binds and
 * check for errors once at the end. An error in any step goes through Fail, which marks the object
 * and records the reason for the thread; Next then refuses to step, and Run reports it. The usual
 * order is construct, Bind, then Next with the column getters or Run, and Reset before another
 * round.
 */
#include "store/SqlStatement.h"

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>

#include "store/StatementCache.h"

namespace HoraluxHost {

namespace {
thread_local uint64_t t_failures = 0;
thread_local std::string t_lastFailure;
thread_local std::string t_lastFailedSql;
}  // namespace

// The object keeps its own copy of the SQL, so the caller may pass the text of a temporary string.
SqlStatement::SqlStatement(sqlite3* db, const char* sql) : m_sql(sql)
{
    if (!db || sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        Fail(db);
    }
}

SqlStatement::SqlStatement(StatementCache& cache, const char* sql)
    : m_statement(cache.Take(sql)), m_cache(&cache), m_sql(sql)
{
    if (!m_statement) Fail(cache.Db());
}

uint64_t SqlStatement::FailureCount()
{
    return t_failures;
}

std::string SqlStatement::LastFailure()
{
    return t_lastFailure;
}

std::string SqlStatement::LastFailedSql()
{
    return t_lastFailedSql;
}

sqlite3* SqlStatement::Connection() const
{
    return m_statement ? sqlite3_db_handle(m_statement) : nullptr;
}

void SqlStatement::Fail(sqlite3* db)
{
    // The first reason is kept. Binding to a statement that did not compile calls this again with
    // a null connection, which would otherwise replace SQLite's message with "no connection".
    if (m_failed) return;
    m_failed = true;
    ++t_failures;
    t_lastFailure = db ? std::string(sqlite3_errmsg(db)) : std::string("no connection");
    t_lastFailedSql = m_sql;
}

SqlStatement::~SqlStatement()
{
    // A borrowed statement goes back under the text it was taken with, so the cache must outlive
    // this object. Finalizing null does nothing.
    if (m_cache && m_statement)
        m_cache->Give(m_sql.c_str(), m_statement);
    else
        sqlite3_finalize(m_statement);
}

int SqlStatement::ColumnCount(const char* columns)
{
    const std::string names(columns);
    if (names.find_first_not_of(' ') == std::string::npos) return 0;
    // Counts commas, so "a, b, c" gives 2 + 1 = 3. The list must hold plain names: an expression
    // with a comma inside would count twice.
    return 1 + static_cast<int>(std::count(names.begin(), names.end(), ','));
}

std::string SqlStatement::Placeholders(const char* columns)
{
    std::string text;
    for (int k = 0; k < ColumnCount(columns); ++k) text += k ? ",?" : "?";
    return text;
}

std::string SqlStatement::InsertText(const char* head, const char* columns)
{
    return std::string(head) + "(" + columns + ") VALUES (" + Placeholders(columns) + ")";
}

SqlStatement& SqlStatement::Bind(int index, int64_t value)
{
    if (!m_statement || sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) Fail(Connection());
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, double value)
{
    if (!m_statement || sqlite3_bind_double(m_statement, index, value) != SQLITE_OK) Fail(Connection());
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const std::string& value)
{
    // SQLite copies the bytes at once, so value may die before the statement runs; the explicit
    // size keeps embedded zero characters.
    if (!m_statement || sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                            SQLITE_UTF8) != SQLITE_OK)
        Fail(Connection());
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const QString& value)
{
    if (value.isNull()) return BindNull(index);
    return Bind(index, value.toStdString());
}

SqlStatement& SqlStatement::BindBlob(int index, const QByteArray& value)
{
    if (!m_statement || sqlite3_bind_blob64(m_statement, index, value.constData(), value.size(),
                                            SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(Connection());
    return *this;
}

SqlStatement& SqlStatement::BindNull(int index)
{
    if (!m_statement || sqlite3_bind_null(m_statement, index) != SQLITE_OK) Fail(Connection());
    return *this;
}

bool SqlStatement::Next()
{
    // A statement with a failed bind is not run, as the unbound parameter would silently count as
    // NULL.
    if (!m_statement || m_failed) return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail(Connection());
    return false;
}

bool SqlStatement::Run()
{
    while (Next()) {
    }
    return !m_failed;
}

void SqlStatement::Reset()
{
    if (!m_statement) return;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    // Only the object's mark is cleared, not the thread's count, so a failure before a Reset still
    // shows in FailureCount.
    m_failed = false;
}

int64_t SqlStatement::Int(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqlStatement::Real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::string SqlStatement::Text(int column) const
{
    // The text is fetched before its length, because fetching may convert the value and change its
    // size.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string();
}

QString SqlStatement::QText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)) : QString("");
}

QByteArray SqlStatement::Blob(int column) const
{
    const void* data = sqlite3_column_blob(m_statement, column);
    return data ? QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, column))
                : QByteArray();
}

bool SqlStatement::IsNull(int column) const
{
    // Ask this before reading the column with another getter: after a conversion SQLite leaves the
    // type undefined.
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

}  // namespace HoraluxHost
