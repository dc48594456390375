#include "store/CleanStopMarker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <array>

namespace HoraluxHost {

namespace {

const char kCleanTag[] = "clean-stop";
constexpr int kMaxNoteBytes = 256;

// The note for the file as it is now; empty when it cannot be looked at.
QByteArray Note(const QString& storePath)
{
    struct stat info {};
    if (::stat(storePath.toUtf8().constData(), &info) != 0) return QByteArray();
    return QByteArray(kCleanTag) + ' ' + QByteArray::number(qulonglong(info.st_dev)) + ' ' +
           QByteArray::number(qulonglong(info.st_ino)) + ' ' + QByteArray::number(qlonglong(info.st_size)) +
           ' ' + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(qlonglong(info.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(info.st_ctim.tv_nsec)) + '\n';
}

// A log or journal beside the store means its last connection did not finish.
bool HasCompanion(const QString& storePath)
{
    for (const char* suffix : {"-wal", "-journal"}) {
        const QFileInfo companion(storePath + QLatin1String(suffix));
        if (companion.exists() && companion.size() > 0) return true;
    }
    return false;
}

}  // namespace

bool CleanStopMarker::ShowsCleanStop(int lockFd, const QString& storePath)
{
    std::array<char, kMaxNoteBytes> buffer{};
    const ssize_t n = ::pread(lockFd, buffer.data(), buffer.size(), 0);
    if (n <= 0) return false;
    const QByteArray stored(buffer.data(), static_cast<int>(n));
    const QByteArray expected = Note(storePath);
    return !expected.isEmpty() && stored == expected && !HasCompanion(storePath);
}

bool CleanStopMarker::Clear(int lockFd)
{
    return ::ftruncate(lockFd, 0) == 0 && ::fsync(lockFd) == 0;
}

void CleanStopMarker::Record(int lockFd, const QString& storePath)
{
    if (HasCompanion(storePath)) return;
    const QByteArray note = Note(storePath);
    if (note.isEmpty()) return;
    // The file was emptied at opening: a note cut short by a crash does not match and reads as
    // not clean.
    if (::pwrite(lockFd, note.constData(), static_cast<size_t>(note.size()), 0) != note.size()) return;
    ::fsync(lockFd);
}

}  // namespace HoraluxHost
