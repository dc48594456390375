#include "store/SqlStatement.h"

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>

#include "store/StatementCache.h"

namespace HoraluxHost {

SqlStatement::SqlStatement(sqlite3* db, const char* sql)
{
    if (!db || sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_failed = true;
    }
}

SqlStatement::SqlStatement(StatementCache& cache, const char* sql)
    : m_statement(cache.Take(sql)), m_cache(&cache), m_sql(sql)
{
    m_failed = m_statement == nullptr;
}

SqlStatement::~SqlStatement()
{
    if (m_cache && m_statement)
        m_cache->Give(m_sql.c_str(), m_statement);
    else
        sqlite3_finalize(m_statement);
}

int SqlStatement::ColumnCount(const char* columns)
{
    const std::string names(columns);
    if (names.find_first_not_of(' ') == std::string::npos) return 0;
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
    if (!m_statement || sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) m_failed = true;
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, double value)
{
    if (!m_statement || sqlite3_bind_double(m_statement, index, value) != SQLITE_OK) m_failed = true;
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const std::string& value)
{
    if (!m_statement || sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                            SQLITE_UTF8) != SQLITE_OK)
        m_failed = true;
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
        m_failed = true;
    return *this;
}

SqlStatement& SqlStatement::BindNull(int index)
{
    if (!m_statement || sqlite3_bind_null(m_statement, index) != SQLITE_OK) m_failed = true;
    return *this;
}

bool SqlStatement::Next()
{
    if (!m_statement || m_failed) return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) m_failed = true;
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
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

}  // namespace HoraluxHost
