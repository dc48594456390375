#pragma once
// Damage of a store's file as a failing disk leaves it: a page of one table in the middle of that
// table becomes unreadable, so that a scan reads the rows before it and then fails. Rows come in
// bulk through SQL of the test's own, on a connection of its own.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <vector>

namespace StoreDamage {

// Runs sql on the store's file; true when it ran. The store must not be open.
inline bool Run(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) qWarning("%s", sqlite3_errmsg(db));
    sqlite3_close(db);
    return ok;
}

// Overwrites the leaf page in the middle of the table's tree (as the tree orders its leaves) with
// bytes that no page starts with. The store may be open: its connection has not read that page
// yet when nothing read the table since it opened. The number of the table's leaves, 0 when the
// table has fewer than three (no leaf lies between others).
inline int DamageMiddleLeaf(const QString& path, const char* table)
{
    sqlite3* db = nullptr;
    std::vector<int64_t> leaves;
    int pageSize = 0;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) leaves.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW) pageSize = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    if (leaves.size() < 3 || pageSize <= 0) return 0;
    const QByteArray garbage(pageSize, '\xff');
    const int fd = ::open(path.toUtf8().constData(), O_WRONLY);
    const off_t at = off_t(leaves[leaves.size() / 2] - 1) * pageSize;
    const bool written = fd >= 0 && ::pwrite(fd, garbage.constData(), size_t(pageSize), at) == pageSize;
    if (fd >= 0) ::close(fd);
    return written ? int(leaves.size()) : 0;
}

}  // namespace StoreDamage
