#pragma once
// Prepared statements of one connection kept for reuse, so that operations called thousands of
// times (a person's month, a person) do not compile their SQL each time. Used only under the
// store's lock; a statement taken twice at once is simply prepared twice.

#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace HoraluxHost {

class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : m_db(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A statement ready to bind and run; null when the SQL does not compile.
    sqlite3_stmt* Take(const char* sql);
    // Takes the statement back: reset, bindings cleared.
    void Give(const char* sql, sqlite3_stmt* statement);
    sqlite3* Db() const { return m_db; }

private:
    sqlite3* m_db;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> m_idle;
};

}  // namespace HoraluxHost
