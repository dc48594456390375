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

#include "kwl/DPrintLog.h"
#include "store/CleanStopMarker.h"
#include "store/SqlStatement.h"
#include "store/StoreCreation.h"
#include "store/StoreInspection.h"
#include "store/StoreSchema.h"

namespace HoraluxHost {

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr int kLogError = 6;
const char kLogSource[] = "store/HostStore";
thread_local std::string t_lastReadFailure;
constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;
const char kLockSuffix[] = ".lock";  // the instance lock, which also carries the clean-stop note

QString Tr(const char* text)
{
    return QCoreApplication::translate("HoraluxHost::HostStore", text);
}

QString SqliteMessage(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

constexpr int kLockBusy = -1;
constexpr int kLockUnavailable = -2;

// Takes the instance lock beside the store: its descriptor, kLockBusy when another process (or
// another opening in this one) holds it, kLockUnavailable when the lock file cannot be made.
int LockInstance(const QString& lockPath)
{
    const int fd = ::open(lockPath.toUtf8().constData(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0) return kLockUnavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return kLockBusy;
    }
    return fd;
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
    return Open(filePath, error, OpenOptions());
}

std::unique_ptr<HostStore> HostStore::Open(const QString& filePath, QString* error,
                                           const OpenOptions& options)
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
    if (!StoreInspection::CheckFiles(path, &message)) return nullptr;

    const QString lockPath = path + QLatin1String(kLockSuffix);
    const bool lockExisted = QFileInfo::exists(lockPath);
    const int lockFd = LockInstance(lockPath);
    if (lockFd == kLockBusy) {
        message = Tr("The store %1 is in use by another running Horalux.").arg(shown);
        return nullptr;
    }
    if (lockFd < 0) {
        message = Tr("The store %1 cannot be locked: its folder is not writable.").arg(shown);
        return nullptr;
    }
    // A refused store keeps its folder as it was: a lock file made here goes again, one that was
    // there gets its note back.
    const QByteArray note = CleanStopMarker::Read(lockFd);
    const auto refuse = [&](const QString& text) {
        message = text;
        if (!lockExisted)
            ::unlink(lockPath.toUtf8().constData());
        else
            CleanStopMarker::Restore(lockFd, note);
        ::close(lockFd);
        return nullptr;
    };

    QString problem;
    if (!PrepareFile(path, lockFd, CleanStopMarker::ShowsCleanStop(note, path), options, &problem))
        return refuse(problem);
    // An accepted store is owner-only whatever made it (an empty SQLite file of another program is
    // adopted as it is); its log and index, which SQLite makes with the store's mode, follow.
    // A file that is not there is simply not changed.
    for (const char* suffix : {"", "-wal", "-shm"})
        ::chmod((path + QLatin1String(suffix)).toUtf8().constData(), kOwnerOnlyFile);

    // The store's own lock serialises every use of this connection.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        problem = Tr("The store %1 cannot be opened: %2").arg(shown, SqliteMessage(db));
        sqlite3_close_v2(db);  // closes once the statements here are finalised
        return refuse(problem);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::unique_ptr<HostStore> store(new HostStore(path, db, -1));
    if (!store->Migrate(&problem)) {
        store.reset();
        return refuse(problem);
    }
    store->m_lockFd = lockFd;
    return store;
}

bool HostStore::PrepareFile(const QString& path, int lockFd, bool cleanStop, const OpenOptions& options,
                            QString* error)
{
    // The note of a clean stop is cleared before the first write: a crash from then on reads as
    // unclean.
    const auto clearNote = [&]() {
        if (CleanStopMarker::Clear(lockFd)) return true;
        *error = Tr("The lock file of the store %1 cannot be written.").arg(QDir::toNativeSeparators(path));
        return false;
    };
    if (StoreInspection::HasHotJournal(path)) {
        if (!clearNote() || !StoreInspection::RollBackHotJournal(path, error)) return false;
        // Rolled back to nothing: an older start was cut short while it created the store.
        if (QFileInfo(path).size() == 0) return StoreCreation::Create(path, error);
    }
    if (!QFileInfo::exists(path)) return clearNote() && StoreCreation::Create(path, error);
    const StoreInspection::Result inspection =
        StoreInspection::Inspect(path, !cleanStop, {options.onLongCheck, options.longCheckBytes});
    if (!inspection.ok) {
        *error = inspection.error;
        return false;
    }
    return StoreCreation::EnsureKey(path, inspection.holdsSealedValues, inspection.sealedSamples, error) &&
           clearNote();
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
    // A close that succeeds has checkpointed the log and removed it: only then is the stop clean.
    const bool closed = sqlite3_close(m_db) == SQLITE_OK;
    if (!closed) sqlite3_close_v2(m_db);  // closes once the last statement is finalised
    if (m_lockFd < 0) return;
    if (closed) CleanStopMarker::Record(m_lockFd, m_filePath);
    ::close(m_lockFd);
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
    if (!StoreSchema::Apply(m_db, kApplicationId) || !Exec(m_db, "COMMIT")) {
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

HostStore::Reader::Reader(HostStore& store)
    : m_lock(store.m_mutex), m_store(store), m_failuresBefore(SqlStatement::FailureCount())
{
    m_nested = m_store.m_depth++ > 0;
    if (!m_nested) m_began = m_store.RunCached("BEGIN");
}

bool HostStore::Reader::Succeeded() const
{
    return SqlStatement::FailureCount() == m_failuresBefore;
}

HostStore::Reader::~Reader()
{
    // The outermost read reports, and a read inside a write: that write is refused for it.
    if (!Succeeded() && (!m_nested || InsideWrite())) {
        t_lastReadFailure = SqlStatement::LastFailure();
        kwl::DPrintLog::Log(kLogSource, __LINE__, __func__, "", kLogError,
                            "The store could not be read: %s (%s)", t_lastReadFailure.c_str(),
                            SqlStatement::LastFailedSql().c_str());
    }
    if (--m_store.m_depth == 0 && m_began) m_store.RunCached("COMMIT");
}

std::string HostStore::LastReadFailure()
{
    return t_lastReadFailure;
}

HostStore::Writer::Writer(HostStore& store) : m_lock(store.m_mutex), m_store(store)
{
    // Nested inside another operation of this thread, the write is a savepoint of the outer
    // transaction: it rolls back alone, and the outer transaction makes it durable.
    m_nested = m_store.m_depth++ > 0;
    ++m_store.m_writeDepth;
    m_began = m_store.RunCached(m_nested ? "SAVEPOINT nested_write" : "BEGIN IMMEDIATE");
}

HostStore::Writer::~Writer()
{
    --m_store.m_depth;
    --m_store.m_writeDepth;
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
