// The scheduled daily and monthly summaries of the report page: queueing, the summary period, the
// silent build of the Daily Total or Monthly Summary report, its ".xls" export and the mail.
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "AtdReportPreviewWindow.h"
#include "AttendanceReport.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "ReportCatalogue.h"
#include "ReportResultOrder.h"
#include "Toleron/AttSummaryMail.h"
#include "Toleron/QSystem.h"
#include "Toleron/ReportFolder.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {

const int kPeriodFromLastMonth = 1;
const char* const kMailTimeFormat = "yyyy-MM-dd hh:mm";

QString MailTimeText()
{
    return kwl::Clock::Now().toString(kMailTimeFormat);
}

}  // namespace

// What differs between the two summaries.
struct AttendanceReport::SummarySpec {
    int reportIndex;
    const char* title;            // report title, context Horalux::AttendanceReport
    const char* tooLargeSubject;  // "%1" = the mail time
    const char* tooLargeBody;
    QStringList (AttendanceReport::*headerList)(const QDateTime&, const QDateTime&) const;
    QStringList (AttendanceReport::*detailList)(const std::vector<AttendanceDayResult>&) const;
    void (*sort)(std::vector<AttendanceDayResult>&);
};

void AttendanceReport::InitSummaries()
{
    m_summaryReport = std::make_unique<NCReport>();
    connect(m_summaryReport.get(), &NCReport::reportDefChange, this, &AttendanceReport::OnReportDefChange);
    Toleron::QSystem* system = Toleron::QSystem::GetInstance();
    connect(system, &Toleron::QSystem::sgnCreatDailySummary, this,
            &AttendanceReport::OnPushQueueDailySummary);
    connect(system, &Toleron::QSystem::sgnCreatMonthlySummary, this,
            &AttendanceReport::OnPushQueueMonthlySummary);
    connect(this, &AttendanceReport::SignalCreatSummary, this, &AttendanceReport::OnCreatSummary);
    connect(&RUZAR::KWWaitDialogWatcher::Instance(), &RUZAR::KWWaitDialogWatcher::SignalJobEnded, this,
            &AttendanceReport::OnWaitJobEnded);
}

void AttendanceReport::OnPushQueueDailySummary()
{
    PushSummary(SummaryDaily);
}

void AttendanceReport::OnPushQueueMonthlySummary()
{
    PushSummary(SummaryMonthly);
}

void AttendanceReport::PushSummary(SummaryKind kind)
{
    const bool wasEmpty = m_summaryQueue.isEmpty();
    m_summaryQueue.append(kind);
    if (wasEmpty && SummaryMayStart()) emit SignalCreatSummary();
}

bool AttendanceReport::SummaryMayStart() const
{
    // The calculator and the page's members are shared without locks: besides this page's own
    // report and summary, any page's job and its caller reading the results keep a summary waiting.
    return !m_summaryBusy && !m_reportBusy && RUZAR::KWWaitDialogWatcher::Instance().RunningJobs() == 0 &&
           !m_jobCallerTicket;
}

void AttendanceReport::StartQueuedSummary()
{
    if (!m_summaryQueue.isEmpty() && SummaryMayStart()) emit SignalCreatSummary();
}

void AttendanceReport::OnWaitJobEnded()
{
    if (m_reportBusy || m_summaryBusy) return;  // this page's own job: it reads the results itself
    // Another page's job has ended and its caller is about to read the results. A deferred delete is
    // carried out only once control is back in the event loop the caller was called from, also past
    // any modal loop the caller opens meanwhile; so the ticket's end tells that the caller is done.
    auto* ticket = new QObject;
    connect(ticket, &QObject::destroyed, this, &AttendanceReport::StartQueuedSummary);
    m_jobCallerTicket = ticket;
    ticket->deleteLater();
}

void AttendanceReport::OnCreatSummary()
{
    // Requests that come while anything else runs stay queued; its end starts them again.
    if (m_summaryQueue.isEmpty() || !SummaryMayStart()) return;
    if (m_summaryQueue.takeFirst() == SummaryMonthly)
        OnCreatMonthlySummary();
    else
        OnCreatDailySummary();
}

// The "too large" bodies stay on one line each, as the translators see them.
// clang-format off
void AttendanceReport::OnCreatDailySummary()
{
    static const SummarySpec spec{
        ReportDailyTotal,
        QT_TR_NOOP("Daily Total"),
        QT_TR_NOOP("Daily Total Report %1"),
        QT_TR_NOOP("The Attendance data is too large.Please check the attendance Daily Total report in Corvane! %1"),
        &AttendanceReport::BuildDailyTotalHeaderList,
        &AttendanceReport::BuildDailyTotalDetailList,
        &ReportResultOrder::SortByDate};
    CreatSummary(spec);
}

void AttendanceReport::OnCreatMonthlySummary()
{
    static const SummarySpec spec{
        ReportMonthlySummary,
        QT_TR_NOOP("Monthly Summary"),
        QT_TR_NOOP("Monthly Summary Report %1"),
        QT_TR_NOOP("The Attendance data is too large.Please check the attendance Monthly Summary report in Corvane! %1"),
        &AttendanceReport::BuildMonthlySummaryHeaderList,
        &AttendanceReport::BuildMonthlySummaryDetailList,
        &ReportResultOrder::SortByDepartment};
    CreatSummary(spec);
}
// clang-format on

void AttendanceReport::GetSummaryPeriod(QDateTime& begin, QDateTime& end)
{
    SummaryPeriodOf(kwl::Clock::Today(), Toleron::QSystem::GetInstance()->GetSummaryPeriodType(), begin, end);
}

void AttendanceReport::SummaryPeriodOf(const QDate& today, int periodType, QDateTime& begin, QDateTime& end)
{
    end = QDateTime(today, QTime(23, 59, 59));
    if (periodType == kPeriodFromLastMonth) {
        begin = QDateTime(today.addMonths(-1), QTime(0, 0, 0));  // QDate lowers a missing day
        return;
    }
    begin = QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0, 0));
}

void AttendanceReport::CreatSummary(const SummarySpec& spec)
{
    m_summaryBusy = true;
    m_jobItems = CheckedItems();
    if (!m_jobItems.empty()) {
        QDateTime begin, end;
        GetSummaryPeriod(begin, end);
        AcquireCalculator();
        const int count = m_calculator->CountPunchRecords(begin.toMSecsSinceEpoch(), end.toMSecsSinceEpoch());
        if (count >= kMaxSummaryPunches)
            SendTooLargeSummaryMail(spec);
        else if (count > 0)
            BuildAndMailSummary(spec, begin, end);
    }
    m_summaryBusy = false;
    StartQueuedSummary();
}

void AttendanceReport::SendTooLargeSummaryMail(const SummarySpec& spec)
{
    Toleron::AttSummaryMail* mail = Toleron::AttSummaryMail::GetInstance();
    mail->InitAttSummaryMail();
    Toleron::AttReportMailInfo info;
    const QString now = MailTimeText();
    info.strSubject = tr(spec.tooLargeSubject).arg(now);
    info.strBody = tr(spec.tooLargeBody).arg(now);
    mail->SendAttSummaryMail(info);
}

void AttendanceReport::BuildAndMailSummary(const SummarySpec& spec, const QDateTime& begin,
                                           const QDateTime& end)
{
    LoadEventNames();
    m_jobBegin = begin;
    m_jobEnd = end;
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &AttendanceReport::RunSummaryJob, this);
    ReadCompanyName();
    const ReportCatalogueEntry& entry = ReportCatalogue::Entry(spec.reportIndex);
    m_summaryReport->reset(false);
    m_summaryReport->setReportFile(Toleron::QGetReportDirPath() + entry.definitionFile, true);
    std::vector<AttendanceDayResult> results;
    m_calculator->GetDayResults(results);
    if (results.empty()) return;
    m_summaryReport->addStringList(entry.headerList, (this->*spec.headerList)(begin, end));
    spec.sort(results);
    m_summaryReport->addStringList(entry.detailList, (this->*spec.detailList)(results));
    MailSummaryReport(tr(spec.title));
}

void AttendanceReport::RunSummaryJob()
{
    // The report job over the summary period, which the GUI thread has put in the job's range.
    RunReportJob();
}

void AttendanceReport::MailSummaryReport(const QString& title)
{
    QString path;
    {
        AtdReportPreviewWindow window(nullptr, Qt::WindowFlags(), QString(), QString());
        window.setReport(m_summaryReport.get());
        window.setOutput(m_summaryReport->output());
        window.setDefaultOutputFileName(title);
        window.ExportReportToXls(path);
        window.close();
    }
    Toleron::AttSummaryMail* mail = Toleron::AttSummaryMail::GetInstance();
    mail->InitAttSummaryMail();
    Toleron::AttReportMailInfo info;
    const QString now = MailTimeText();
    if (!path.isNull()) {
        const QString name = path.mid(path.lastIndexOf('/') + 1);
        if (QFileInfo(path).size() <= kMaxSummaryAttachmentBytes) {
            info.vecAttachments.push_back({path, name, name});
            info.strBody = tr("Please check the attendance %1 report! %2").arg(title, now);
        } else {
            info.strBody =
                tr("The Attendance data is too large.Please check the attendance %1 report in Corvane! %2")
                    .arg(title, now);
        }
    }
    info.strSubject = title + " " + now;
    mail->SendAttSummaryMail(info);
}

}  // namespace Horalux
