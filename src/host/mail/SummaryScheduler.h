#pragma once
// Asks for the summaries when they are due: checks the schedule every half minute and emits the
// configuration object's daily and monthly summary signals on the GUI thread, daily first. The day
// each kind was last asked for is kept in a small state file, so that a restart asks again only for
// what is still due.

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

#include "SummarySchedule.h"

namespace HoraluxHost {

class SummaryScheduler : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // iniPath: the host's configuration file; statePath: where the last triggers are kept.
    SummaryScheduler(const QString& iniPath, const QString& statePath, QObject* parent = nullptr);

    // Reads the schedule, hands the summary period to the configuration object and starts checking
    // (the first check once the event loop runs). Nothing is checked while the schedule is off.
    void Start();
    void Stop();
    // Tests replace the clock.
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    const SummarySchedule& Schedule() const { return m_schedule; }

public slots:
    void CheckDue();

private:
    QString m_iniPath;
    QString m_statePath;
    SummarySchedule m_schedule;
    QTimer m_timer;
    Clock m_clock;
    QDate m_lastDaily, m_lastMonthly;
};

}  // namespace HoraluxHost
