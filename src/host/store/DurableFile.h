#pragma once
// Small file steps that survive a crash of the process or the machine: a file written whole and
// flushed, a rename made durable by flushing its folder. What the store's creation is built from.

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace HoraluxHost {

class DurableFile {
public:
    // Creates path (it must not exist) with `mode`, writes bytes and flushes them to the disk.
    // On failure nothing is left under path.
    static bool WriteNew(const QString& path, const QByteArray& bytes, mode_t mode);
    // Flushes a file's contents to the disk.
    static bool Sync(const QString& path);
    // Flushes a folder's entries (creations, renames) to the disk.
    static bool SyncFolder(const QString& folder);
    // Renames from over to (atomically replacing it) and flushes the folder, so that the rename
    // is on disk when this returns.
    static bool Rename(const QString& from, const QString& to);
    // Removes path when it exists; true when it is gone.
    static bool RemoveIfPresent(const QString& path);
};

}  // namespace HoraluxHost
