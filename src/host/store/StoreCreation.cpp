/*
 * Builds a new SQLite store together with its key file, and makes sure that an existing store has
 * a key that fits it. Create clears leftovers, settles whether a new key is needed, builds and
 * flushes the database under a temporary name, then renames key and store. EnsureKey touches only
 * the key, and replaces it only where no sealed value could be lost. Both report failure as a
 * translated text in error and leave it alone on success.
 */
#include "store/StoreCreation.h"

#include <errno.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "store/DurableFile.h"
#include "store/HostStore.h"
#include "store/SecretCipher.h"
#include "store/SqlStatement.h"
#include "store/StoreSchema.h"

namespace HoraluxHost {

namespace {

constexpr mode_t kOwnerOnlyFile = 0600;
// For a store named host.db the key is host.db.key, and while being made the two are
// host.db.partial and host.db.key.partial.
const char kKeySuffix[] = ".key";
const char kPartialSuffix[] = ".partial";  // the temporary names of a creation in progress
// SQLite names these by adding the suffix to the full database name, so a cut-short build may
// leave host.db.partial-journal.
const char* const kSqliteCompanions[] = {"-journal", "-wal", "-shm"};

QString Tr(const char* text)
{
    return QCoreApplication::translate("HoraluxHost::StoreCreation", text);
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// What an earlier creation that was cut short left under the temporary names.
void RemovePartial(const QString& partialStore, const QString& partialKey)
{
    DurableFile::RemoveIfPresent(partialKey);
    for (const char* suffix : kSqliteCompanions)
        DurableFile::RemoveIfPresent(partialStore + QLatin1String(suffix));
    DurableFile::RemoveIfPresent(partialStore);
}

// The schema in one transaction (rollback journal), then WAL mode, which the header keeps; the
// clean close leaves the database as one file.
bool BuildDatabase(const QString& path, QString* problem)
{
    // Creating the file here fixes its permissions before SQLite writes to it. O_EXCL makes the
    // call fail if the name exists, which is why leftovers must be removed first.
    const int fd = ::open(path.toUtf8().constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0) {
        *problem = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    ::close(fd);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                              nullptr) == SQLITE_OK;
    // The synchronous setting comes before BEGIN because SQLite does not change it inside a
    // transaction. If a step fails, the rest are skipped and closing the connection rolls back
    // what was begun.
    ok = ok && Exec(db, "PRAGMA synchronous=FULL") && Exec(db, "BEGIN IMMEDIATE") &&
         StoreSchema::Apply(db, HostStore::kApplicationId) && Exec(db, "COMMIT");
    if (ok) {
        // SQLite answers with the mode now in force, which may be the old one without any error,
        // so the answer is compared. The inner block finalises the statement before the close,
        // which would otherwise report the connection as busy.
        SqlStatement mode(db, "PRAGMA journal_mode=WAL");
        ok = mode.Next() && mode.QText(0) == QLatin1String("wal");
    }
    // The message is fetched before the close, since it belongs to the connection; db can be null
    // if SQLite could not allocate one.
    if (!ok) *problem = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    if (sqlite3_close(db) != SQLITE_OK) {
        ok = false;
        sqlite3_close_v2(db);
    }
    return ok && DurableFile::Sync(path);
}

}  // namespace

QString StoreCreation::KeyPath(const QString& storePath)
{
    return storePath + QLatin1String(kKeySuffix);
}

bool StoreCreation::Create(const QString& path, QString* error)
{
    const QString keyPath = KeyPath(path);
    // The temporary names lie in the same folder as the final ones, so each rename stays within
    // one file system and replaces its target in a single step.
    const QString partialStore = path + QLatin1String(kPartialSuffix);
    const QString partialKey = keyPath + QLatin1String(kPartialSuffix);
    const QString folder = QFileInfo(path).absolutePath();
    RemovePartial(partialStore, partialKey);
    // No store exists, so nothing is sealed with a key that is not a key; a valid one is kept, as
    // it may be the key of this very creation, cut short after it was put in place.
    const bool newKey = SecretCipher::Inspect(keyPath) != SecretCipher::KeyFile::Valid;
    if (newKey && !SecretCipher::WriteNewKey(partialKey)) {
        *error = Tr("The key file %1 cannot be created.").arg(Shown(keyPath));
        return false;
    }
    QString problem;
    // The folder is flushed as well as the file, so that the new directory entries are on disk
    // before anything is renamed.
    if (!BuildDatabase(partialStore, &problem) || !DurableFile::SyncFolder(folder)) {
        RemovePartial(partialStore, partialKey);
        *error = Tr("The store %1 cannot be created: %2").arg(Shown(path), problem);
        return false;
    }
    // The key goes first so that a store never appears without it. If the second rename fails, the
    // new key stays in place, and the next attempt finds it valid and keeps it.
    if ((newKey && !DurableFile::Rename(partialKey, keyPath)) || !DurableFile::Rename(partialStore, path)) {
        RemovePartial(partialStore, partialKey);
        *error = Tr("The store %1 cannot be put in place in its folder.").arg(Shown(path));
        return false;
    }
    return true;
}

bool StoreCreation::EnsureKey(const QString& path, bool holdsSealedValues, const QStringList& sealedSamples,
                              QString* error)
{
    const QString keyPath = KeyPath(path);
    const SecretCipher::KeyFile state = SecretCipher::Inspect(keyPath);
    if (state == SecretCipher::KeyFile::Valid) {
        // Without samples there is nothing to test the key against, so a well-formed key is
        // accepted; with samples, opening one of them is enough.
        if (sealedSamples.isEmpty() || SecretCipher::OpensAny(keyPath, sealedSamples)) return true;
        *error = Tr("The key file %1 does not open the card and door passwords of the store %2: it is the "
                    "key of another store. Both files were left as they are; put back the key file that "
                    "belongs to this store (from the copy made with it), then start again.")
                     .arg(Shown(keyPath), Shown(path));
        return false;
    }
    // A missing file and an empty one are treated alike, as neither holds key bytes that a new key
    // would destroy.
    const bool absent = state == SecretCipher::KeyFile::Missing || state == SecretCipher::KeyFile::Empty;
    if (absent && !holdsSealedValues) {
        const QString partialKey = keyPath + QLatin1String(kPartialSuffix);
        DurableFile::RemoveIfPresent(partialKey);
        // The key is written in full under the temporary name and then renamed, so an interrupted
        // write cannot leave part of a key under the real name.
        if (SecretCipher::WriteNewKey(partialKey) && DurableFile::Rename(partialKey, keyPath)) return true;
        DurableFile::RemoveIfPresent(partialKey);
        *error = Tr("The key file %1 cannot be created.").arg(Shown(keyPath));
        return false;
    }
    if (absent) {
        *error =
            Tr("The key file %1 is %2, but the store %3 holds card or door passwords sealed with it. Both "
               "files were left as they are; put back the key file that belongs to this store (from the "
               "copy made with it), then start again.")
                .arg(Shown(keyPath), state == SecretCipher::KeyFile::Missing ? Tr("missing") : Tr("empty"),
                     Shown(path));
    } else {
        *error =
            Tr("The key file %1 is not a key of the store %2 (a key holds 32 bytes), or it cannot be read. "
               "Both files were left as they are; put back the store's own key file, or move this file "
               "away if the store holds no passwords.")
                .arg(Shown(keyPath), Shown(path));
    }
    // Both remaining cases, an absent key with sealed values and a file that is not a valid key,
    // end here with error set and no file changed.
    return false;
}

}  // namespace HoraluxHost
