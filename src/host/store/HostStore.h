#pragma once
// The host's SQLite file: opened once per process, checked before anything is written, kept in
// WAL mode with synchronous=FULL so that a commit that returned survives a crash of the process.
// Every operation holds the store's lock and runs in one transaction, so the store may be used
// from any thread.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "store/StatementCache.h"

struct sqlite3;

namespace HoraluxHost {

class HostStore {
public:
    // The newest schema this build reads and writes (PRAGMA user_version).
    static constexpr int kSchemaVersion = 4;
    // Marks the file as ours (PRAGMA application_id), "HRLX".
    static constexpr int kApplicationId = 0x48524C58;

    struct OpenOptions {
        // Called before a check that takes long (a large store after an unclean stop), with a
        // text to show meanwhile.
        std::function<void(const QString&)> onLongCheck;
        // The store size (bytes) from which the quick check counts as long (about 3.5 s a GB).
        qint64 longCheckBytes = 64LL * 1024 * 1024;
    };

    // Opens the store at filePath, creating it whole (owner-only, with its key) when it does not
    // exist. A journal left by a crash is rolled back first, as SQLite does. After a clean stop
    // only the header, application id and version are checked; after any other the quick check
    // runs too. Refuses, with a text for the user and without writing to the files, a file that
    // is empty, read-only, not an SQLite store of Horalux, damaged, in use by another running
    // instance or written by a newer version, and a store whose key is missing or not a key while
    // it holds sealed passwords.
    static std::unique_ptr<HostStore> Open(const QString& filePath, QString* error);
    static std::unique_ptr<HostStore> Open(const QString& filePath, QString* error,
                                           const OpenOptions& options);
    ~HostStore();
    HostStore(const HostStore&) = delete;
    HostStore& operator=(const HostStore&) = delete;

    QString FilePath() const { return m_filePath; }
    // True and "ok" when SQLite's full integrity check passes; the first problem otherwise.
    bool CheckIntegrity(QString* report);

    // Holds the store's lock for one read: statements see one consistent state. A read that fails
    // part-way (a damaged page, an I/O error, a store busy beyond the wait) is not an answer: every
    // read operation returns Succeeded() to its caller, and a failed read goes to the log once.
    class Reader {
    public:
        explicit Reader(HostStore& store);
        ~Reader();
        // True while no statement of this thread has failed since the read began.
        bool Succeeded() const;
        sqlite3* Db() const { return m_store.m_db; }
        StatementCache& Statements() const { return *m_store.m_statements; }
        // True inside another operation of this thread.
        bool IsNested() const { return m_nested; }
        // True inside a write of this thread, which may still roll back what it wrote: what this
        // read sees may never be committed. A read nested only in reads sees committed state.
        bool InsideWrite() const { return m_store.m_writeDepth > 0; }

    private:
        std::unique_lock<std::recursive_mutex> m_lock;
        HostStore& m_store;
        uint64_t m_failuresBefore = 0;
        bool m_nested = false;
        bool m_began = false;
    };
    // SQLite's reason for the latest failed read of the calling thread; empty when none failed.
    static std::string LastReadFailure();

    // Holds the store's lock for one write transaction; rolled back unless Commit succeeds.
    // Writers nest: an inner one is a savepoint, made durable by the outermost Commit.
    class Writer {
    public:
        explicit Writer(HostStore& store);
        ~Writer();
        sqlite3* Db() const { return m_store.m_db; }
        StatementCache& Statements() const { return *m_store.m_statements; }
        bool IsOpen() const { return m_began; }
        // True when the transaction is durable on disk.
        bool Commit();

    private:
        std::unique_lock<std::recursive_mutex> m_lock;
        HostStore& m_store;
        bool m_nested = false;
        bool m_began = false;
        bool m_done = false;
    };

private:
    HostStore(QString filePath, sqlite3* db, int lockFd);
    // Under the instance lock, before the store's connection opens: recovers, creates or inspects
    // the file (fully unless cleanStop) and its key.
    static bool PrepareFile(const QString& path, int lockFd, bool cleanStop, const OpenOptions& options,
                            QString* error);
    bool Migrate(QString* error);
    // Runs a statement without values through the statement cache (transaction control).
    bool RunCached(const char* sql);

    QString m_filePath;
    sqlite3* m_db = nullptr;
    std::unique_ptr<StatementCache> m_statements;
    int m_lockFd = -1;
    std::recursive_mutex m_mutex;
    int m_depth = 0;       // nesting of Reader/Writer on the owning thread
    int m_writeDepth = 0;  // of which Writers
};

}  // namespace HoraluxHost
