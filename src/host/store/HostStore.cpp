#include "store/HostStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

#include "store/SqlStatement.h"
#include "store/StoreSchema.h"

namespace HoraluxHost {

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;
const char kSqliteMagic[] = "SQLite format 3";  // followed by a NUL in the 16-byte header
constexpr int kSqliteHeaderSize = 100;

QString Tr(const char* text)
{
    return QCoreApplication::translate("HoraluxHost::HostStore", text);
}

QString SqliteMessage(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

// What the pre-write inspection of an existing file found.
struct Inspection {
    bool ok = false;
    QString error;
};

bool HasSqliteHeader(const QString& path, qint64 size)
{
    if (size < kSqliteHeaderSize) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(sizeof kSqliteMagic);
    return header == QByteArray(kSqliteMagic, sizeof kSqliteMagic);
}

int ReadPragmaInt(sqlite3* db, const char* sql, bool* ok)
{
    SqlStatement statement(db, sql);
    if (!statement.Next()) {
        *ok = false;
        return 0;
    }
    return static_cast<int>(statement.Int(0));
}

// Looks at an existing, non-empty file through a read-only connection that never checkpoints,
// so that nothing is written to the file whatever is found.
Inspection InspectExisting(const QString& path)
{
    Inspection result;
    const QString shown = QDir::toNativeSeparators(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        result.error = Tr("The store %1 cannot be opened: %2").arg(shown, SqliteMessage(db));
        sqlite3_close_v2(db);  // closes once the statements here are finalised
        return result;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    SqlStatement check(db, "PRAGMA quick_check(1)");
    const bool checked = check.Next();
    const QString verdict = checked ? check.QText(0) : SqliteMessage(db);
    if (!checked || verdict != QLatin1String("ok")) {
        const int code = sqlite3_errcode(db);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            result.error = Tr("The store %1 is in use by another program.").arg(shown);
        else
            result.error = Tr("The store %1 is damaged (%2). It was left as it is; restore a copy or choose "
                              "another data folder.")
                               .arg(shown, verdict);
        sqlite3_close_v2(db);  // closes once the statements here are finalised
        return result;
    }
    bool ok = true;
    const int version = ReadPragmaInt(db, "PRAGMA user_version", &ok);
    const int applicationId = ReadPragmaInt(db, "PRAGMA application_id", &ok);
    const int tables = ReadPragmaInt(db, "SELECT count(*) FROM sqlite_master", &ok);
    sqlite3_close_v2(db);  // closes once the statements here are finalised
    if (!ok) {
        result.error = Tr("The store %1 cannot be read.").arg(shown);
    } else if (applicationId != HostStore::kApplicationId && !(applicationId == 0 && tables == 0)) {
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
    }
    return result;
}

constexpr int kLockBusy = -1;
constexpr int kLockUnavailable = -2;

// Takes the instance lock beside the store: its descriptor, kLockBusy when another process (or
// another opening in this one) holds it, kLockUnavailable when the lock file cannot be made.
int LockInstance(const QString& path)
{
    const QByteArray lockPath = (path + QLatin1String(".lock")).toUtf8();
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0) return kLockUnavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return kLockBusy;
    }
    return fd;
}

bool CreateOwnerOnlyFile(const QString& path)
{
    const int fd = ::open(path.toUtf8().constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite's allocation statistics take a global mutex on every allocation; nothing reads them.
// Only possible before SQLite is first used in the process; later it stays as it is.
void ConfigureSqliteOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

std::unique_ptr<HostStore> HostStore::Open(const QString& filePath, QString* error)
{
    ConfigureSqliteOnce();
    QString ignored;
    QString& message = error ? *error : ignored;
    const QString path = QFileInfo(filePath).absoluteFilePath();
    const QString shown = QDir::toNativeSeparators(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().exists(folder)) {
        if (!QDir().mkpath(folder)) {
            message = Tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
            return nullptr;
        }
        ::chmod(folder.toUtf8().constData(), kOwnerOnlyFolder);
    }

    const int lockFd = LockInstance(path);
    if (lockFd == kLockBusy) {
        message = Tr("The store %1 is in use by another running Horalux.").arg(shown);
        return nullptr;
    }
    if (lockFd < 0) {
        message = Tr("The store %1 cannot be locked: its folder is not writable.").arg(shown);
        return nullptr;
    }

    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile()) {
            message = Tr("%1 is not a file.").arg(shown);
            ::close(lockFd);
            return nullptr;
        }
        if (info.size() > 0) {
            if (!HasSqliteHeader(path, info.size())) {
                message = Tr("The file %1 is not a Horalux store, or it is damaged. It was left as it is.")
                              .arg(shown);
                ::close(lockFd);
                return nullptr;
            }
            const Inspection inspection = InspectExisting(path);
            if (!inspection.ok) {
                message = inspection.error;
                ::close(lockFd);
                return nullptr;
            }
        }
    } else if (!CreateOwnerOnlyFile(path)) {
        message = Tr("The store %1 cannot be created.").arg(shown);
        ::close(lockFd);
        return nullptr;
    }

    // The store's own lock serialises every use of this connection.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        message = Tr("The store %1 cannot be opened: %2").arg(shown, SqliteMessage(db));
        sqlite3_close_v2(db);  // closes once the statements here are finalised
        ::close(lockFd);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::unique_ptr<HostStore> store(new HostStore(path, db, lockFd));
    if (!store->Migrate(&message)) return nullptr;
    return store;
}

HostStore::HostStore(QString filePath, sqlite3* db, int lockFd)
    : m_filePath(std::move(filePath)),
      m_db(db),
      m_statements(std::make_unique<StatementCache>(db)),
      m_lockFd(lockFd)
{
}

HostStore::~HostStore()
{
    m_statements.reset();
    sqlite3_close_v2(m_db);
    if (m_lockFd >= 0) ::close(m_lockFd);
}

bool HostStore::Migrate(QString* error)
{
    if (StoreSchema::StepCount() != kSchemaVersion) {
        *error = Tr("This build's schema steps do not match its version.");
        return false;
    }
    const QString shown = QDir::toNativeSeparators(m_filePath);
    {
        SqlStatement mode(m_db, "PRAGMA journal_mode=WAL");
        if (!mode.Next() || mode.QText(0) != QLatin1String("wal")) {
            *error = Tr("The store %1 cannot use a write-ahead log: %2").arg(shown, SqliteMessage(m_db));
            return false;
        }
    }
    // A larger page cache keeps index updates of bulk writes in memory (64 MiB; a negative value is KiB).
    if (!Exec(m_db, "PRAGMA synchronous=FULL") || !Exec(m_db, "PRAGMA foreign_keys=ON") ||
        !Exec(m_db, "PRAGMA cache_size=-65536") || !Exec(m_db, "PRAGMA temp_store=MEMORY")) {
        *error = Tr("The store %1 cannot be set up: %2").arg(shown, SqliteMessage(m_db));
        return false;
    }
    if (!Exec(m_db, "BEGIN IMMEDIATE")) {
        *error = Tr("The store %1 is in use by another program.").arg(shown);
        return false;
    }
    bool ok = true;
    int version = ReadPragmaInt(m_db, "PRAGMA user_version", &ok);
    for (; ok && version < StoreSchema::StepCount(); ++version) ok = Exec(m_db, StoreSchema::Step(version));
    if (ok) {
        const QByteArray setVersion = "PRAGMA user_version=" + QByteArray::number(version);
        const QByteArray setId = "PRAGMA application_id=" + QByteArray::number(kApplicationId);
        ok = Exec(m_db, setVersion.constData()) && Exec(m_db, setId.constData());
    }
    if (!ok || !Exec(m_db, "COMMIT")) {
        *error = Tr("The store %1 cannot be brought up to date: %2").arg(shown, SqliteMessage(m_db));
        Exec(m_db, "ROLLBACK");
        return false;
    }
    return true;
}

bool HostStore::RunCached(const char* sql)
{
    SqlStatement statement(*m_statements, sql);
    return statement.Run();
}

bool HostStore::CheckIntegrity(QString* report)
{
    Reader reader(*this);
    SqlStatement check(m_db, "PRAGMA integrity_check(1)");
    const bool ran = check.Next();
    const QString verdict = ran ? check.QText(0) : SqliteMessage(m_db);
    if (report) *report = verdict;
    return ran && verdict == QLatin1String("ok");
}

HostStore::Reader::Reader(HostStore& store) : m_lock(store.m_mutex), m_store(store)
{
    m_nested = m_store.m_depth++ > 0;
    if (!m_nested) m_began = m_store.RunCached("BEGIN");
}

HostStore::Reader::~Reader()
{
    if (--m_store.m_depth == 0 && m_began) m_store.RunCached("COMMIT");
}

HostStore::Writer::Writer(HostStore& store) : m_lock(store.m_mutex), m_store(store)
{
    // Nested inside another operation of this thread, the write is a savepoint of the outer
    // transaction: it rolls back alone, and the outer transaction makes it durable.
    m_nested = m_store.m_depth++ > 0;
    m_began = m_store.RunCached(m_nested ? "SAVEPOINT nested_write" : "BEGIN IMMEDIATE");
}

HostStore::Writer::~Writer()
{
    --m_store.m_depth;
    if (!m_began || m_done) return;
    if (m_nested) {
        m_store.RunCached("ROLLBACK TO nested_write");
        m_store.RunCached("RELEASE nested_write");
    } else {
        m_store.RunCached("ROLLBACK");
    }
}

bool HostStore::Writer::Commit()
{
    if (!m_began || m_done) return false;
    m_done = true;
    if (m_store.RunCached(m_nested ? "RELEASE nested_write" : "COMMIT")) return true;
    if (m_nested) {
        m_store.RunCached("ROLLBACK TO nested_write");
        m_store.RunCached("RELEASE nested_write");
    } else {
        m_store.RunCached("ROLLBACK");
    }
    return false;
}

}  // namespace HoraluxHost
