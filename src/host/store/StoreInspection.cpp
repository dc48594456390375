#include "store/StoreInspection.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/DurableFile.h"
#include "store/HostStore.h"
#include "store/SqlStatement.h"

namespace HoraluxHost {

namespace {

constexpr int kBusyTimeoutMs = 5000;
const char kSqliteMagic[] = "SQLite format 3";  // followed by a NUL in the 16-byte header
constexpr int kSqliteHeaderSize = 100;
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};
const char* const kLogs[] = {"-wal", "-journal"};

QString Tr(const char* text)
{
    return QCoreApplication::translate("HoraluxHost::StoreInspection", text);
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString SqliteMessage(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

// Not writable for this process, or marked read-only by its owner (which the superuser could
// still write, but the owner meant otherwise).
bool IsReadOnly(const QString& path)
{
    struct stat info {};
    if (::stat(path.toUtf8().constData(), &info) != 0) return false;
    return ::access(path.toUtf8().constData(), W_OK) != 0 || (info.st_mode & S_IWUSR) == 0;
}

bool HasSqliteHeader(const QString& path, qint64 size)
{
    if (size < kSqliteHeaderSize) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(sizeof kSqliteMagic);
    return header == QByteArray(kSqliteMagic, sizeof kSqliteMagic);
}

int ReadInt(sqlite3* db, const char* sql, bool* ok)
{
    SqlStatement statement(db, sql);
    if (!statement.Next()) {
        *ok = false;
        return 0;
    }
    return static_cast<int>(statement.Int(0));
}

// True when some stored value is sealed with the store's key: a person's card or door password,
// or the card issuer's password.
bool HoldsSealedValues(sqlite3* db)
{
    bool ok = true;
    const int persons = ReadInt(db,
                                "SELECT EXISTS(SELECT 1 FROM ACM_owner WHERE CARD_PASSWORD LIKE 'aes1:%' "
                                "OR PASSWORD2 LIKE 'aes1:%')",
                                &ok);
    const int issuer = ReadInt(db,
                               "SELECT EXISTS(SELECT 1 FROM setting WHERE grp = 'CardIssuer' AND "
                               "key = 'Password' AND CAST(value AS TEXT) LIKE 'aes1:%')",
                               &ok);
    // A store whose tables cannot be read is taken to hold sealed values: its key is kept.
    return !ok || persons != 0 || issuer != 0;
}

// Some of the sealed values as stored: a key that opens none of them is not the store's.
QStringList SealedSamples(sqlite3* db)
{
    constexpr int kSamples = 8;  // one value damaged on its own does not refuse the right key
    SqlStatement s(db,
                   "SELECT CARD_PASSWORD FROM ACM_owner WHERE CARD_PASSWORD LIKE 'aes1:%' UNION ALL "
                   "SELECT PASSWORD2 FROM ACM_owner WHERE PASSWORD2 LIKE 'aes1:%' UNION ALL "
                   "SELECT CAST(value AS TEXT) FROM setting WHERE grp = 'CardIssuer' AND key = 'Password' "
                   "AND CAST(value AS TEXT) LIKE 'aes1:%' LIMIT ?");
    s.Bind(1, kSamples);
    QStringList samples;
    while (s.Next()) samples << s.QText(0);
    return samples;
}

// The read-only look: the quick check (when full), then what the header says.
StoreInspection::Result Look(sqlite3* db, const QString& path, bool full)
{
    StoreInspection::Result result;
    const QString shown = Shown(path);
    if (full) {
        SqlStatement check(db, "PRAGMA quick_check(1)");
        const bool checked = check.Next();
        const QString verdict = checked ? check.QText(0) : SqliteMessage(db);
        if (!checked || verdict != QLatin1String("ok")) {
            const int code = sqlite3_errcode(db);
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                result.error = Tr("The store %1 is in use by another program.").arg(shown);
            else
                result.error = Tr("The store %1 is damaged (%2). It was left as it is; restore a copy or "
                                  "choose another data folder.")
                                   .arg(shown, verdict);
            return result;
        }
    }
    bool ok = true;
    const int version = ReadInt(db, "PRAGMA user_version", &ok);
    const int applicationId = ReadInt(db, "PRAGMA application_id", &ok);
    const int tables = ReadInt(db, "SELECT count(*) FROM sqlite_master", &ok);
    if (!ok) {
        const int code = sqlite3_errcode(db);
        result.error =
            code == SQLITE_BUSY || code == SQLITE_LOCKED
                ? Tr("The store %1 is in use by another program.").arg(shown)
                : Tr("The store %1 cannot be read (%2). It was left as it is.").arg(shown, SqliteMessage(db));
    } else if (applicationId != HostStore::kApplicationId && !(applicationId == 0 && tables == 0)) {
        // An SQLite file without tables holds nothing to lose: the schema is made in it.
        result.error = Tr("The file %1 is not a Horalux store. It was left as it is.").arg(shown);
    } else if (version > HostStore::kSchemaVersion) {
        result.error =
            Tr("The store %1 was written by a newer version of Horalux (schema %2; this version reads "
               "up to %3). It was left as it is.")
                .arg(shown)
                .arg(version)
                .arg(HostStore::kSchemaVersion);
    } else {
        result.ok = true;
        result.holdsSealedValues = tables > 0 && HoldsSealedValues(db);
        if (result.holdsSealedValues) result.sealedSamples = SealedSamples(db);
    }
    return result;
}

}  // namespace

bool StoreInspection::CheckFiles(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = Tr("%1 is not a file.").arg(Shown(path));
        return false;
    }
    for (const char* suffix : kCompanions) {
        const QString companion = path + QLatin1String(suffix);
        const QFileInfo companionInfo(companion);
        if (companionInfo.exists() && !companionInfo.isFile()) {
            *error = Tr("%1 is not a file.").arg(Shown(companion));
            return false;
        }
    }
    const QStringList files{path, path + QLatin1String("-wal"), path + QLatin1String("-shm"),
                            path + QLatin1String("-journal")};
    for (const QString& file : files) {
        if (!QFileInfo::exists(file) || !IsReadOnly(file)) continue;
        *error = Tr("The file %1 is read-only, but Horalux must write to its store %2. Nothing was changed; "
                    "make it writable for you (chmod 600) or choose another data folder.")
                     .arg(Shown(file), Shown(path));
        return false;
    }
    if (info.exists()) return true;
    for (const char* suffix : kLogs) {
        const QFileInfo log(path + QLatin1String(suffix));
        if (!log.exists() || log.size() == 0) continue;
        *error = Tr("The store %1 is missing, but its log %2 is still there and may hold data. Nothing was "
                    "changed; put the store back beside it, or move the log away to start a new store.")
                     .arg(Shown(path), Shown(log.filePath()));
        return false;
    }
    return true;
}

bool StoreInspection::HasHotJournal(const QString& path)
{
    const QFileInfo journal(path + QLatin1String("-journal"));
    return journal.exists() && journal.size() > 0;
}

bool StoreInspection::RollBackHotJournal(const QString& path, QString* error)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                              nullptr) == SQLITE_OK;
    QString problem;
    if (ok) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // The first read of the schema takes the shared lock, finds the journal hot and rolls it back.
        SqlStatement read(db, "SELECT count(*) FROM sqlite_master");
        ok = read.Next();
        if (!ok) problem = SqliteMessage(db);
    } else {
        problem = SqliteMessage(db);
    }
    sqlite3_close_v2(db);  // closes once the statement above is finalised
    if (ok && HasHotJournal(path)) {
        ok = false;
        problem = Tr("its journal is still there");
    }
    if (!ok)
        *error =
            Tr("The store %1 was cut short by a crash and cannot be recovered (%2). It was left as it is; "
               "restore a copy or choose another data folder.")
                .arg(Shown(path), problem);
    return ok;
}

StoreInspection::Result StoreInspection::Inspect(const QString& path, bool full,
                                                 const LongCheckNotice& notice)
{
    Result result;
    const QString shown = Shown(path);
    const qint64 size = QFileInfo(path).size();
    if (size == 0) {
        result.error = Tr("The store %1 is empty (0 bytes): it holds no data, perhaps a copy into it failed. "
                          "It was left as it is; restore a copy of the store, or remove the empty file to "
                          "start a new store.")
                           .arg(shown);
        return result;
    }
    if (!HasSqliteHeader(path, size)) {
        result.error =
            Tr("The file %1 is not a Horalux store, or it is damaged. It was left as it is.").arg(shown);
        return result;
    }
    const bool hadLog = QFileInfo::exists(path + QLatin1String("-wal"));
    const bool hadIndex = QFileInfo::exists(path + QLatin1String("-shm"));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        result.error = Tr("The store %1 cannot be opened: %2").arg(shown, SqliteMessage(db));
    } else {
        // Never checkpoints: nothing is written to the file whatever is found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (full && size >= notice.fromBytes && notice.notify)
            notice.notify(
                Tr("Checking the store %1: Horalux did not stop cleanly last time. This takes a moment.")
                    .arg(shown));
        result = Look(db, path, full);
    }
    sqlite3_close_v2(db);  // closes once the statements here are finalised
    {
        // The read-only connection makes an empty log and its index beside a store in WAL mode;
        // they go again, so that a store refused after this look is left as it was found.
        const QFileInfo log(path + QLatin1String("-wal"));
        if (!hadLog && log.exists() && log.size() == 0) DurableFile::RemoveIfPresent(log.filePath());
        if (!hadIndex) DurableFile::RemoveIfPresent(path + QLatin1String("-shm"));
    }
    return result;
}

}  // namespace HoraluxHost
