// The Monthly Summary report (one line per person, day and period with the day's timetable, punches,
// hours and break text) and the Attendance Card report (up to seven day blocks to a line per person).
#include <QCoreApplication>
#include <algorithm>

#include "AttendanceReport.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportResultOrder.h"

namespace Horalux {

namespace {

const int kCardDaysPerLine = 7;
const char* const kRestDayHours = "24.00";
const char* const kNoHours = "0.00";
const char* const kFiller = "--";

}  // namespace

QString AttendanceReport::TimetableText(int periodId) const
{
    const auto known = m_periodTexts.constFind(periodId);
    if (known != m_periodTexts.constEnd()) return known.value();
    QString text;
    if (m_calculator) m_calculator->GetPeriodText(text, uint32_t(periodId), true);
    m_periodTexts.insert(periodId, text);
    return text;
}

QString AttendanceReport::PunchText(const ReportDayRow& row)
{
    QStringList pairs;
    for (const auto& pair : row.punchPairs)
        pairs << FormatMsAsHourMinute(pair.first) + "-" + FormatMsAsHourMinute(pair.second);
    return pairs.join('\n');
}

void AttendanceReport::CreateMonthlySummaryReport()
{
    CreateDayResultReport(ReportMonthlySummary, &AttendanceReport::BuildMonthlySummaryHeaderList,
                          &ReportResultOrder::SortByDepartment,
                          &AttendanceReport::BuildMonthlySummaryDetailList);
}

QStringList AttendanceReport::BuildMonthlySummaryHeaderList(const QDateTime& begin,
                                                            const QDateTime& end) const
{
    ClearReportCaches();
    const QString header =
        AppendFieldSeparator(m_companyName) + AppendFieldSeparator(tr("Monthly Summary Report")) +
        AppendFieldSeparator(PeriodText(begin, end)) + AppendFieldSeparator(tr("Checked By")) +
        AppendFieldSeparator(tr("Approved By")) + ReportFieldCodec::Escape(PrintedAtText());
    return {header};
}

QStringList AttendanceReport::BuildMonthlySummaryDetailList(
    const std::vector<AttendanceDayResult>& results) const
{
    QString captions;
    for (const QString& caption :
         {tr("Employee ID"), tr("Full Name"), tr("Department"), tr("Date"), tr("Workday"), tr("Timetable"),
          tr("Check-Date"), tr("Reset Period"), tr("Late-In"), tr("Early-Out"), tr("Round Hours"),
          tr("Absence"), tr("Overtime"), tr("Overtime Level"), tr("LeaveTrip"), tr("CafeTime"),
          tr("Actual Hours"), tr("Total")})
        captions += AppendFieldSeparator(caption);
    std::vector<ReportDayRow> rows;
    MergeDayResults(results, rows);
    DistributeLeaveHours(rows);
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (const ReportDayRow& row : rows) {
        QString line = captions;
        for (const QString& value :
             {row.number, row.name, GetDepartmentLeafName(row.departmentPath), row.date,
              WeekdayNameOfDateText(row.date), TimetableText(row.periodId), PunchText(row),
              QString::fromLatin1(row.periodId == 0 ? kRestDayHours : kNoHours),
              FormatMinutesAsHours(row.lateMinutes), FormatMinutesAsHours(row.earlyMinutes),
              FormatRoundHours(row), FormatHours(row.absenceHours), FormatMinutesAsHours(row.overtimeMinutes),
              FormatOvertimeLevel(row.overtimeLevel), FormatLeaveHours(row), row.cafeTimeText,
              FormatActualHours(row), QString::fromLatin1(kFiller), QString::fromLatin1(kFiller)})
            ReportFieldCodec::Append(line, value);
        detail << line;
    }
    return detail;
}

void AttendanceReport::CreateAttendanceCardReport()
{
    CreateDayResultReport(ReportAttendanceCard, &AttendanceReport::BuildAttendanceCardHeaderList,
                          &ReportResultOrder::SortByDepartment,
                          &AttendanceReport::BuildAttendanceCardDetailList);
}

QStringList AttendanceReport::BuildAttendanceCardHeaderList(const QDateTime& begin,
                                                            const QDateTime& end) const
{
    ClearReportCaches();
    const QString header = AppendFieldSeparator(m_companyName) +
                           AppendFieldSeparator(tr("Attendance Card Report")) +
                           AppendFieldSeparator(PeriodText(begin, end)) +
                           AppendFieldSeparator(tr("Checked By")) + AppendFieldSeparator(tr("Approved By")) +
                           AppendFieldSeparator(PrintedAtText()) + ReportFieldCodec::Escape(SymbolLegend());
    return {header};
}

QString AttendanceReport::AttendanceCardDayBlock(const ReportDayRow& row,
                                                 const std::vector<AttendanceDayResult>& results) const
{
    QString block;
    for (const QString& value :
         {row.date, WeekdayNameOfDateText(row.date), TimetableText(row.periodId), PunchText(row),
          FormatPeriodHours(row.periodId), FormatDaySymbols(results, row)})
        ReportFieldCodec::Append(block, value);
    return block;
}

QStringList AttendanceReport::BuildAttendanceCardDetailList(
    const std::vector<AttendanceDayResult>& results) const
{
    std::vector<ReportDayRow> rows;
    MergeDayResults(results, rows);
    DistributeLeaveHours(rows);
    QStringList detail;
    if (rows.empty()) return detail;
    const QString captions = AppendFieldSeparator(tr("Full Name")) + AppendFieldSeparator(tr("Employee ID"));
    auto lineStart = [&captions](const ReportDayRow& row) -> QString {
        return captions + AppendFieldSeparator(row.name) + AppendFieldSeparator(row.number);
    };
    // A card belongs to one person: a new line starts at seven days and whenever the person changes,
    // told apart by id so that namesakes never share a line.
    QString line = lineStart(rows.front());
    int64_t person = rows.front().personId;
    int days = 0;
    for (const ReportDayRow& row : rows) {
        if (days == kCardDaysPerLine || row.personId != person) {
            detail << line;
            line = lineStart(row);
            person = row.personId;
            days = 0;
        }
        line += AttendanceCardDayBlock(row, results);
        ++days;
    }
    detail << line;
    return detail;
}

}  // namespace Horalux
