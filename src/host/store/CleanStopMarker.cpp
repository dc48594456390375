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

// Writes a note over an emptied lock file: a note cut short by a crash does not match and reads
// as not clean.
void Write(int lockFd, const QByteArray& note)
{
    if (note.isEmpty() || ::ftruncate(lockFd, 0) != 0) return;
    if (::pwrite(lockFd, note.constData(), static_cast<size_t>(note.size()), 0) != note.size()) return;
    ::fsync(lockFd);
}

}  // namespace

QByteArray CleanStopMarker::Read(int lockFd)
{
    std::array<char, kMaxNoteBytes> buffer{};
    const ssize_t n = ::pread(lockFd, buffer.data(), buffer.size(), 0);
    return n > 0 ? QByteArray(buffer.data(), static_cast<int>(n)) : QByteArray();
}

bool CleanStopMarker::ShowsCleanStop(const QByteArray& note, const QString& storePath)
{
    const QByteArray expected = Note(storePath);
    return !expected.isEmpty() && note == expected && !HasCompanion(storePath);
}

bool CleanStopMarker::Clear(int lockFd)
{
    return ::ftruncate(lockFd, 0) == 0 && ::fsync(lockFd) == 0;
}

void CleanStopMarker::Restore(int lockFd, const QByteArray& note)
{
    Write(lockFd, note);
}

void CleanStopMarker::Record(int lockFd, const QString& storePath)
{
    if (!HasCompanion(storePath)) Write(lockFd, Note(storePath));
}

}  // namespace HoraluxHost
