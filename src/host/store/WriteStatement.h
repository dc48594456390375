#pragma once
// The shape of most single changes of the store: one statement, its values bound, run in a write
// of its own and committed. Inside an open write it is a savepoint, kept only by the outer commit.

#include <sqlite3.h>

#include "store/HostStore.h"
#include "store/SqlStatement.h"

namespace HoraluxHost {

// What the statement must have changed for its write to be kept. An update of one named record
// changes exactly one row when that record exists.
enum class ChangedRows { Any, ExactlyOne };

// Runs sql with its values bound by bind(SqlStatement&). True when it ran, changed the rows asked
// for and was committed; otherwise everything it did is rolled back.
template <typename Binder>
bool WriteStatement(HostStore& store, const char* sql, ChangedRows rows, Binder&& bind)
{
    HostStore::Writer writer(store);
    SqlStatement s(writer.Statements(), sql);
    bind(s);
    if (!s.Run()) return false;
    if (rows == ChangedRows::ExactlyOne && sqlite3_changes(writer.Db()) != 1) return false;
    return writer.Commit();
}

// WriteStatement with the values bound to parameters 1, 2, ... in their order.
template <typename... Values>
bool WriteValues(HostStore& store, const char* sql, const Values&... values)
{
    return WriteStatement(store, sql, ChangedRows::Any, [&](SqlStatement& s) { s.BindAll(values...); });
}

// WriteValues for an update that must change exactly one row.
template <typename... Values>
bool UpdateOne(HostStore& store, const char* sql, const Values&... values)
{
    return WriteStatement(store, sql, ChangedRows::ExactlyOne,
                          [&](SqlStatement& s) { s.BindAll(values...); });
}

}  // namespace HoraluxHost
