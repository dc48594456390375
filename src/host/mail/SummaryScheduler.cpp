#include "SummaryScheduler.h"

#include "Lumenkit/CIniFile.h"
#include "Toleron/QSystem.h"
#include "kwl/Clock.h"
#include "kwl/DPrintLog.h"

namespace HoraluxHost {

namespace {
const int kCheckIntervalMs = 30 * 1000;
const int kLogInfo = 4;
const char* const kStateSection = "LastTriggered";
const char* const kDateFormat = "yyyy-MM-dd";

const char* KeyOf(SummarySchedule::Kind kind)
{
    return kind == SummarySchedule::Daily ? "Daily" : "Monthly";
}
}  // namespace

SummaryScheduler::SummaryScheduler(const QString& iniPath, const QString& statePath, QObject* parent)
    : QObject(parent), m_iniPath(iniPath), m_statePath(statePath), m_clock(&kwl::Clock::Now)
{
    m_timer.setInterval(kCheckIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SummaryScheduler::CheckDue);
}

void SummaryScheduler::Start()
{
    m_schedule = SummarySchedule::Load(m_iniPath);
    Toleron::QSystem::GetInstance()->SetSummaryPeriodType(m_schedule.periodType);
    if (m_schedule.IsOff()) return;
    m_timer.start();
    QTimer::singleShot(0, this, &SummaryScheduler::CheckDue);
}

void SummaryScheduler::Stop()
{
    m_timer.stop();
}

void SummaryScheduler::CheckDue()
{
    Lumenkit::CIniFile state(m_statePath);
    const QString section = QString::fromLatin1(kStateSection);
    // The later of the file and memory: an unwritable state file must not repeat a summary.
    const QDate lastDaily =
        qMax(m_lastDaily,
             QDate::fromString(state.ReadString(section, KeyOf(SummarySchedule::Daily)), kDateFormat));
    const QDate lastMonthly =
        qMax(m_lastMonthly,
             QDate::fromString(state.ReadString(section, KeyOf(SummarySchedule::Monthly)), kDateFormat));
    const QDateTime now = m_clock();
    const QList<SummarySchedule::Kind> due = m_schedule.Due(now, lastDaily, lastMonthly);
    // All recorded before the first request: a summary runs its own event loop, in which this check
    // may come again. A summary that fails is not asked for again either.
    for (SummarySchedule::Kind kind : due) {
        (kind == SummarySchedule::Daily ? m_lastDaily : m_lastMonthly) = now.date();
        state.WriteValue(section, KeyOf(kind), now.date().toString(kDateFormat));
    }
    Toleron::QSystem* system = Toleron::QSystem::GetInstance();
    for (SummarySchedule::Kind kind : due) {
        kwl::DPrintLog::Log("mail/SummaryScheduler", __LINE__, __func__, "", kLogInfo, "%s summary due",
                            KeyOf(kind));
        if (kind == SummarySchedule::Daily)
            emit system->sgnCreatDailySummary();
        else
            emit system->sgnCreatMonthlySummary();
    }
}

}  // namespace HoraluxHost
