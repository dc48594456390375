#pragma once
// A prepared SQLite statement with bound values. Every value reaches SQL through Bind, never by
// splicing text. Columns and parameters count from 0 and 1, as in SQLite.

#include <QString>
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace HoraluxHost {

class StatementCache;

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql);
    // Borrows a prepared statement from the cache and gives it back when destroyed.
    SqlStatement(StatementCache& cache, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // False when the text did not compile; every later call then fails too.
    bool IsValid() const { return m_statement != nullptr; }

    SqlStatement& Bind(int index, int64_t value);
    SqlStatement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
    SqlStatement& Bind(int index, uint32_t value) { return Bind(index, static_cast<int64_t>(value)); }
    SqlStatement& Bind(int index, double value);
    SqlStatement& Bind(int index, const std::string& value);
    // A null QString binds as NULL; read back it gives an empty text.
    SqlStatement& Bind(int index, const QString& value);
    SqlStatement& BindBlob(int index, const QByteArray& value);
    SqlStatement& BindNull(int index);
    // Binds the values to parameters 1, 2, ... in their order.
    template <typename... Values>
    SqlStatement& BindAll(const Values&... values)
    {
        int index = 1;
        (Bind(index++, values), ...);
        return *this;
    }

    // Advances to the next row: true while a row is available. At the end, or on an error
    // (Failed() tells which), false. A statement that failed (to compile, bind or step) counts
    // among the calling thread's failures (FailureCount) and leaves its reason (LastFailure).
    bool Next();
    // Runs a statement that returns no rows to its end; true on success.
    bool Run();
    // Makes the statement ready to run again with new values.
    void Reset();
    bool Failed() const { return m_failed; }

    // Statements of the calling thread that failed so far (a count that only grows), and SQLite's
    // reason for the latest one and its SQL. A read compares the count at its start and end.
    static uint64_t FailureCount();
    static std::string LastFailure();
    static std::string LastFailedSql();

    // Statement texts from a column list written once ("a, b, c"): its number of names, one
    // parameter for each ("?,?,?"), and "head(a, b, c) VALUES (?,?,?)". A column added to the list
    // thus always has its parameter.
    static int ColumnCount(const char* columns);
    static std::string Placeholders(const char* columns);
    static std::string InsertText(const char* head, const char* columns);

    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    QString QText(int column) const;
    QByteArray Blob(int column) const;
    bool IsNull(int column) const;

private:
    // Marks the statement failed and counts the failure once, with SQLite's reason.
    void Fail(sqlite3* db);
    sqlite3* Connection() const;

    sqlite3_stmt* m_statement = nullptr;
    StatementCache* m_cache = nullptr;
    std::string m_sql;  // the cache's key
    bool m_failed = false;
};

}  // namespace HoraluxHost
