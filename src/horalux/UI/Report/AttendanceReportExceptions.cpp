// The Early-Out and Late-In reports: person-days with early leave or late arrival, with the times
// that made them so.
#include <QCoreApplication>
#include <algorithm>

#include "AtdReportPreviewWindow.h"
#include "AttendanceReport.h"
#include "Core/AttendanceSetDataManage.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportResultOrder.h"
#include "ReportSlotTimes.h"

namespace Horalux {

QString AttendanceReport::FormatMsAsHourMinute(qint64 ms)
{
    if (ms == 0) return QStringLiteral("0.00");
    const qint64 msPerHour = 3600000, msPerMinute = 60000;
    const qint64 hours = ms / msPerHour;
    const qint64 minutes = (ms - hours * msPerHour) / msPerMinute;
    if (ms < 0) return QString("%1:%2").arg(hours, 2, 10, QChar('0')).arg(minutes, 2, 10, QChar('0'));
    // Written in place: one allocation for a text every row of several reports has.
    constexpr int kMinDigits = 2;
    int hourDigits = 1;
    for (qint64 rest = hours / 10; rest > 0; rest /= 10) ++hourDigits;
    hourDigits = std::max(hourDigits, kMinDigits);
    QString text(hourDigits + 1 + kMinDigits, Qt::Uninitialized);
    QChar* out = text.data();
    for (qint64 rest = hours, i = hourDigits - 1; i >= 0; --i, rest /= 10)
        out[i] = QChar(ushort('0' + rest % 10));
    out[hourDigits] = QLatin1Char(':');
    out[hourDigits + 1] = QChar(ushort('0' + minutes / 10));
    out[hourDigits + 2] = QChar(ushort('0' + minutes % 10));
    return text;
}

QString AttendanceReport::WeekdayNameOfDateText(const QString& date)
{
    const QDate day = QDate::fromString(date, "yyyy-MM-dd");
    if (!day.isValid()) return QString();
    const QString names[] = {tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun")};
    return names[day.dayOfWeek() - 1];
}

QString AttendanceReport::GetDepartmentLeafName(const QString& path)
{
    const int last = path.lastIndexOf('\\');
    return last < 0 ? tr("No Department") : path.mid(last + 1);
}

QString AttendanceReport::GetCardNumberById(int64_t personId) const
{
    if (!m_userManager) return QStringLiteral(" ");
    CorvModel::_PERSON person;
    m_userManager->GetPersonByID(uint32_t(personId), person);
    return person.strCardNumber.isEmpty() ? QStringLiteral(" ") : person.strCardNumber;
}

QString AttendanceReport::FormatSlotTimes(const ReportDayRow& row, bool checkIn) const
{
    if (row.punchPairs.empty()) return QString();
    auto timeOf = [checkIn](const std::pair<int64_t, int64_t>& pair) {
        return checkIn ? pair.first : pair.second;
    };
    PeriodInfo period;
    if (!m_cache || !m_cache->GetPeriod(row.periodId, period))
        return FormatMsAsHourMinute(timeOf(row.punchPairs[0]));
    if (period.type != FixAtten || period.subPeriods.empty()) return QString();
    QString text;
    int appended = 0;
    const size_t slotCount = std::min(period.subPeriods.size(), row.punchPairs.size());
    for (size_t i = 0; i < slotCount; ++i) {
        const int64_t time = timeOf(row.punchPairs[i]);
        const bool hit = checkIn ? ReportSlotTimes::IsLateCheckIn(period.subPeriods[i], time)
                                 : ReportSlotTimes::IsEarlyCheckOut(period.subPeriods[i], time);
        if (!hit) continue;
        if (appended > 0) text += appended % 2 == 1 ? "|" : "\n";  // two times to a line
        text += FormatMsAsHourMinute(time);
        ++appended;
    }
    return text;
}

QString AttendanceReport::FormatCheckOutTimes(const ReportDayRow& row) const
{
    return FormatSlotTimes(row, false);
}

QString AttendanceReport::FormatCheckInTimes(const ReportDayRow& row) const
{
    return FormatSlotTimes(row, true);
}

QStringList AttendanceReport::BuildExceptionHeaderList(const char* title, const char* totalCaption) const
{
    const QString header =
        AppendFieldSeparator(m_companyName) + AppendFieldSeparator(tr(title)) +
        AppendFieldSeparator(PeriodText(m_jobBegin, m_jobEnd)) + AppendFieldSeparator(tr("Checked By")) +
        AppendFieldSeparator(tr("Approved By")) + AppendFieldSeparator(PrintedAtText()) +
        AppendFieldSeparator(tr("Total Quantity")) + AppendFieldSeparator(tr(totalCaption));
    return {header};
}

QStringList AttendanceReport::BuildLateEarlyDetailList(const std::vector<AttendanceDayResult>& results,
                                                       bool lateIn) const
{
    QString captions;
    const QStringList names =
        lateIn ? QStringList{tr("Department"),        tr("Full Name"),     tr("Card Number"),
                             tr("Employee ID"),       tr("Date"),          tr("Workday"),
                             tr("Timetable"),         tr("Check-In"),      tr("Late-In"),
                             tr("Quantity"),          tr("Gross Late-In"), tr("Department Quantity"),
                             tr("Department Late-In")}
               : QStringList{tr("Department"),
                             tr("Full Name"),
                             tr("Card Number"),
                             tr("Employee ID"),
                             tr("Date"),
                             tr("Workday"),
                             tr("Timetable"),
                             tr("Check-Out"),
                             tr("Early-Out"),
                             tr("Quantity"),
                             tr("Gross Early-Out"),
                             tr("Department Quantity"),
                             tr("Department Early-Out")};
    for (const QString& name : names) captions += AppendFieldSeparator(name);
    std::vector<ReportDayRow> rows;
    MergeDayResults(results, rows);
    QHash<int, QString> timetables;  // period text by period id, for this report
    QStringList detail;
    for (const ReportDayRow& row : rows) {
        const int64_t minutes = lateIn ? row.lateMinutes : row.earlyMinutes;
        if (minutes == 0) continue;
        auto timetable = timetables.find(row.periodId);
        if (timetable == timetables.end()) {
            QString text;
            if (m_calculator) m_calculator->GetPeriodText(text, uint32_t(row.periodId), false);
            timetable = timetables.insert(row.periodId, text);
        }
        QString line = captions;
        for (const QString& value :
             {GetDepartmentLeafName(row.departmentPath), row.name, GetCardNumberByCode(row.number),
              row.number, row.date, WeekdayNameOfDateText(row.date), timetable.value(),
              lateIn ? FormatCheckInTimes(row) : FormatCheckOutTimes(row), FormatMinutesAsHours(minutes)})
            line += AppendFieldSeparator(value);
        detail << line;
    }
    return detail;
}

void AttendanceReport::CreateLateEarlyReport(int index)
{
    const bool lateIn = index == ReportLateIn;
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(index, results)) return;
    const QStringList header = lateIn ? BuildLateInHeaderList() : BuildEarlyOutHeaderList();
    ReportResultOrder::SortByDepartment(results);
    const QStringList detail = lateIn ? BuildLateInDetailList(results) : BuildEarlyOutDetailList(results);
    const QString noLines =
        lateIn ? tr("Get any late-in recode info.") : tr("Get any early-out recode info.");
    if (!HasLinesOrTell(detail, noLines)) return;
    ShowCatalogueReport(index, header, detail);
}

QStringList AttendanceReport::BuildEarlyOutHeaderList() const
{
    return BuildExceptionHeaderList(QT_TR_NOOP("Early Out Report"), QT_TR_NOOP("Total Early-Out"));
}

QStringList AttendanceReport::BuildLateInHeaderList() const
{
    return BuildExceptionHeaderList(QT_TR_NOOP("Late In Report"), QT_TR_NOOP("Total Late-In"));
}

QStringList AttendanceReport::BuildEarlyOutDetailList(const std::vector<AttendanceDayResult>& results) const
{
    return BuildLateEarlyDetailList(results, false);
}

QStringList AttendanceReport::BuildLateInDetailList(const std::vector<AttendanceDayResult>& results) const
{
    return BuildLateEarlyDetailList(results, true);
}

void AttendanceReport::CreateEarlyOutReport()
{
    CreateLateEarlyReport(ReportEarlyOut);
}

void AttendanceReport::CreateLateInReport()
{
    CreateLateEarlyReport(ReportLateIn);
}

}  // namespace Horalux
