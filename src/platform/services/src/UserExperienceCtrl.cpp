/*
 * Writes each operation to the process log and then appends it to a list in memory. The list has
 * its own mutex, taken only after the log call has returned, so the two locks are never held
 * together.
 */
#include "Toleron/UserExperienceCtrl.h"

#include <QMutex>
#include <QMutexLocker>

#include "kwl/DPrintLog.h"

namespace Toleron {

namespace {
constexpr int kLogLevelInfo = 4;

// Built on first use, so that logging also works from another file's static initialiser.
QMutex& LogMutex()
{
    static QMutex mutex;
    return mutex;
}

QList<UserExperienceCtrl::Entry>& Entries()
{
    static QList<UserExperienceCtrl::Entry> entries;
    return entries;
}
}  // namespace

void UserExperienceCtrl::WriteOperateLog(int kind, int code, const QString& text)
{
    kwl::DPrintLog::Log("Toleron\\UserExperienceCtrl", __LINE__,
                        "Toleron::UserExperienceCtrl::WriteOperateLog", "", kLogLevelInfo,
                        "operation %d/%d: %s", kind, code, text.toUtf8().constData());
    QMutexLocker lock(&LogMutex());
    Entries().append(Entry{kind, code, text});
}

QList<UserExperienceCtrl::Entry> UserExperienceCtrl::OperateLog()
{
    QMutexLocker lock(&LogMutex());
    // Returns a copy, which later entries or a clear do not change.
    return Entries();
}

void UserExperienceCtrl::ClearOperateLog()
{
    QMutexLocker lock(&LogMutex());
    Entries().clear();
}

}  // namespace Toleron
