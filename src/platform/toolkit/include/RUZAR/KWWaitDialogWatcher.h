#pragma once
// The wait-dialog runner: runs a member function of `object` on Qt's global thread pool
// while a modal KWWaitDialog over `parent` keeps the user out; returns once the job has finished and
// the dialog has closed. Reach it through KWSingleton<KWWaitDialogWatcher>::Instance().
//
// Progress: when `parent` (or else `object`) has a signal SignalWaitRateValue(int), it is connected to
// the dialog's OnWaitRateValue(int) (queued from the pool thread). Without it no progress is shown.
// The job must not touch widgets. Cancelling never stops the job (form B calls the owner's slot).

#include <QFutureWatcher>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>
#include <utility>

#include "RUZAR/KWSingleton.h"
#include "RUZAR/KWWaitDialog.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWWaitDialogWatcher : public QObject {
    Q_OBJECT
public:
    KWWaitDialogWatcher();
    static KWWaitDialogWatcher& Instance();

    // Form A: job without arguments.
    template <class T>
    int RunWithWaitDialog(T* object, void (T::*job)(), QWidget* parent)
    {
        return Run(parent, object, nullptr, [object, job]() { (object->*job)(); });
    }

    // Form B: job with one argument, copied when the job starts; cancelSlot is a SLOT() string of
    // object ("1OnCancelExport()") or null (then the cancel button stays hidden).
    template <class T, class A, class Arg>
    int RunWithWaitDialog(T* object, void (T::*job)(A), Arg&& argument, const char* cancelSlot,
                          QWidget* parent)
    {
        using Stored = std::decay_t<A>;
        Stored copy(std::forward<Arg>(argument));
        return Run(parent, object, cancelSlot, [object, job, copy]() mutable { (object->*job)(copy); });
    }

    // Number of jobs started through the runner (tests).
    int JobsStarted() const { return m_jobsStarted; }
    // Jobs whose dialog is open now. Work that shares the engine with the pages waits while it is
    // above 0, and after SignalJobEnded until the caller has returned to its event loop.
    int RunningJobs() const { return m_runningJobs; }

signals:
    // A job has finished and its dialog has closed. Emitted on the GUI thread just before the runner
    // returns to the job's caller, which reads the job's results after that.
    void SignalJobEnded();

private:
    template <class Job>
    int Run(QWidget* parent, QObject* object, const char* cancelSlot, Job job)
    {
        KWWaitDialog dialog(parent);
        auto* watcher = new QFutureWatcher<void>();
        QObject::connect(watcher, &QFutureWatcher<void>::finished, &dialog,
                         &KWWaitDialog::OnStopWaitImmediately);
        ConnectProgress(&dialog, parent, object);
        if (cancelSlot && object) {
            QObject::connect(&dialog, SIGNAL(SignalCancelWait()), object, cancelSlot);
            dialog.SetCancelVisible(true);
        }
        ++m_jobsStarted;
        ++m_runningJobs;
        watcher->setFuture(QtConcurrent::run(std::move(job)));
        const int result = dialog.exec();
        watcher->waitForFinished();  // the dialog closes only on finished(); this only orders the delete
        delete watcher;
        --m_runningJobs;
        emit SignalJobEnded();
        return result;
    }
    static void ConnectProgress(KWWaitDialog* dialog, QWidget* parent, QObject* object);

    int m_jobsStarted = 0;
    int m_runningJobs = 0;
};

}  // namespace RUZAR
