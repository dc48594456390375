/*
 * Wraps the POSIX file calls so that success is reported only after the needed flush. WriteNew
 * flushes the contents but not the folder entry; a later Rename or SyncFolder on that folder does
 * this.
 */
#include "store/DurableFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFileInfo>

namespace HoraluxHost {

namespace {

int OpenForSync(const QString& path, int flags)
{
    return ::open(path.toUtf8().constData(), flags | O_CLOEXEC);
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        // A signal before any byte was written is no failure, so the write is tried again. Short
        // writes just advance done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

}  // namespace

bool DurableFile::WriteNew(const QString& path, const QByteArray& bytes, mode_t mode)
{
    const int fd = ::open(path.toUtf8().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // The result is kept rather than returned at once, so that the descriptor is closed on failure
    // too.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    ::unlink(path.toUtf8().constData());
    return false;
}

bool DurableFile::Sync(const QString& path)
{
    const int fd = OpenForSync(path, O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool DurableFile::SyncFolder(const QString& folder)
{
    const int fd = OpenForSync(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool DurableFile::Rename(const QString& from, const QString& to)
{
    if (::rename(from.toUtf8().constData(), to.toUtf8().constData()) != 0) return false;
    // False here can also mean that the rename took place but its flush failed.
    return SyncFolder(QFileInfo(to).absolutePath());
}

bool DurableFile::RemoveIfPresent(const QString& path)
{
    // A file that was already missing counts as removed.
    return ::unlink(path.toUtf8().constData()) == 0 || errno == ENOENT;
}

}  // namespace HoraluxHost
