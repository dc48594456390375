/*
 * Keeps idle statements in a stack for each SQL text; Take pops one or compiles anew, and Give
 * pushes it back. The connection must stay open until the destructor has finalized them.
 */
#include "store/StatementCache.h"

#include <sqlite3.h>

namespace HoraluxHost {

StatementCache::~StatementCache()
{
    for (auto& entry : m_idle) {
        for (sqlite3_stmt* statement : entry.second) sqlite3_finalize(statement);
    }
}

sqlite3_stmt* StatementCache::Take(const char* sql)
{
    std::vector<sqlite3_stmt*>& idle = m_idle[sql];
    if (!idle.empty()) {
        sqlite3_stmt* statement = idle.back();
        idle.pop_back();
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void StatementCache::Give(const char* sql, sqlite3_stmt* statement)
{
    if (!statement) return;
    // A statement left on a row would keep its read open.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_idle[sql].push_back(statement);
}

}  // namespace HoraluxHost
