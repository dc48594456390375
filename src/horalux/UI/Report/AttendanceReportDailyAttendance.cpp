// The Daily Attendance report: one line per person with the range's totals and one symbol cell per
// calendar day, under the legend of the display symbols; and the symbol texts that the card shares.
#include <QCoreApplication>
#include <algorithm>

#include "AttendanceReport.h"
#include "Engine/AttendanceCalculator.h"
#include "Lumenkit/CIniFile.h"
#include "NCReport.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportResultOrder.h"
#include "StatisticsItem.h"
#include "UI/Common/AttEventNames.h"

namespace Horalux {

namespace {

// Each person's line joins two sources: the totals come from the calculator's statistics, the day
// cells from the day results merged into rows. The header builder runs first because it clears the
// caches that the symbols and the day row index live in. The detail builder then merges the rows,
// spreads the leave hours, builds the index and lets BuildDayCells read it for each person. Day
// captions and day cells are both made from DaysOfRange over the same job range, which keeps the
// columns aligned.
const char* const kDateFormat = "yyyy-MM-dd";
// Compared as text with formatted hours in FormatDaySymbols, so it must stay equal to what the
// hour formatters print for zero.
const char* const kNoHours = "0.00";
const char* const kLegendSeparator = ";  ";
const char* const kDayCaptionSeparator = "  ";

}  // namespace

QString AttendanceReport::WeekdayName(const QDate& day)
{
    if (!day.isValid()) return QString();
    return WeekdayNameOfDateText(day.toString(kDateFormat));
}

std::vector<QDate> AttendanceReport::DaysOfRange(const QDateTime& begin, const QDateTime& end)
{
    std::vector<QDate> days;
    if (!begin.isValid() || !end.isValid()) return days;
    // Both end days are included and the times of day are ignored: Monday 18:00 to Wednesday 08:00
    // gives three days. A begin after the end gives an empty list.
    for (QDate day = begin.date(); day <= end.date(); day = day.addDays(1)) days.push_back(day);
    return days;
}

void AttendanceReport::ClearReportCaches() const
{
    m_symbols.Clear();
    m_periodTexts.clear();
    m_periodHours.clear();
    // The index hands out pointers to the rows of one report, so it must not outlive them.
    m_dayRowIndex.Clear();
}

void AttendanceReport::LoadReportEventNames(QStringList& names) const
{
    names.clear();
    const QString section = QString::fromLatin1(AttEventNames::kReportSection);
    for (int item = 0; item < ItemLegendCount; ++item) {
        QString name =
            m_eventNameFile ? AttEventNames::StoredName(*m_eventNameFile, section, item) : QString();
        // A missing file or an empty stored name falls back to the default name. One name is added
        // per item in any case, so a position in the list equals the item number, which
        // SymbolLegend relies on.
        if (name.isEmpty()) name = m_defaultItemNames.value(item);
        // The name itself is the source text for the translation; a name without a translation
        // comes back unchanged.
        names << tr(name.toUtf8().constData());
    }
}

QString AttendanceReport::SymbolLegend() const
{
    QStringList names;
    LoadReportEventNames(names);
    QString legend;
    for (int item = 0; item < ItemLegendCount; ++item) {
        const QString symbol = m_symbols.Symbol(m_accessControl, item);
        // Items without a symbol are left out of the legend. Each entry brings its own separator,
        // the last one included: "Late-In=L;  ".
        if (!symbol.isEmpty()) legend += names.at(item) + "=" + symbol + kLegendSeparator;
    }
    return legend;
}

QString AttendanceReport::FormatDaySymbols(const std::vector<AttendanceDayResult>&,
                                           const ReportDayRow& row) const
{
    const QString kBlank = QStringLiteral(" ");
    // A row without a period gets a blank cell, whatever else it holds.
    if (row.periodId == 0) return kBlank;
    auto symbol = [this](int item) { return m_symbols.Symbol(m_accessControl, item); };
    // Any row with a period gets this symbol; the others are added in a fixed order when their
    // value is not zero. A row with 12 late minutes, actual hours "7.80" and otherwise zero values
    // gets the symbols for required work, late-in and actual work.
    QString text = symbol(ItemRequireWork);
    const QString round = FormatRoundHours(row);  // empty while no slot of the row is due
    if (!round.isEmpty() && round != kNoHours) text += symbol(ItemRoundWork);
    if (FormatLeaveHours(row) != kNoHours) text += symbol(ItemLeaveTrip);
    if (row.lateMinutes != 0) text += symbol(ItemLateIn);
    if (row.earlyMinutes != 0) text += symbol(ItemEarlyOut);
    if (row.absenceHours != 0) text += symbol(ItemAbsence);
    if (FormatActualHours(row) != kNoHours) text += symbol(ItemActualWork);
    return text.isEmpty() ? kBlank : text;
}

QString AttendanceReport::BuildDayCells(const std::vector<ReportDayRow>& rows,
                                        const std::vector<AttendanceDayResult>& results,
                                        const QString& number, const QString& departmentPath) const
{
    const std::vector<QDate> days = DaysOfRange(m_jobBegin, m_jobEnd);
    m_dayRowIndex.Ensure(rows, days.empty() ? QDate() : days.front(), int(days.size()));
    QString cells;
    // A null entry stands for a day without a row. It still gets a cell, otherwise the later days
    // would move one column to the left.
    for (const ReportDayRow* row : m_dayRowIndex.DaysOf(number, departmentPath))
        ReportFieldCodec::Append(cells, row ? FormatDaySymbols(results, *row) : QStringLiteral(" "));
    return cells;
}

void AttendanceReport::CreateDailyAttendanceReport()
{
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(ReportDailyAttendance, results)) return;
    std::vector<AttendanceStatistics> statistics;
    m_calculator->GetStatistics(statistics);  // once per calculation: it adds the leave to the rows
    if (!HasRowsOrTell(ReportDailyAttendance, statistics.size())) return;
    // Built in a statement of its own: as an argument beside the detail list it could be evaluated
    // second, and its clearing of the caches would come too late.
    const QStringList header = BuildDailyAttendanceHeaderList(m_jobBegin, m_jobEnd);
    ReportResultOrder::SortByDepartment(statistics);
    ReportResultOrder::SortByDepartment(results);
    ShowCatalogueReport(ReportDailyAttendance, header, BuildDailyAttendanceDetailList(statistics, results));
}

QStringList AttendanceReport::BuildDailyAttendanceHeaderList(const QDateTime& begin,
                                                             const QDateTime& end) const
{
    ClearReportCaches();  // the header comes first: symbols and periods are read afresh for each report
    QString header;
    // Seven heading fields come first; the captions after them follow the order of the values in
    // the detail line, from the full name to the actual hours.
    for (const QString& field :
         {m_companyName, tr("Daily Attendance Report"), PeriodText(begin, end), tr("Checked By"),
          tr("Approved By"), PrintedAtText(), SymbolLegend(), tr("Full Name"), tr("Employee ID"),
          tr("Regular Hours"), tr("Round Hours"), tr("Overtime"), tr("Late-In"), tr("Early-Out"),
          tr("Absence"), tr("LeaveTrip"), tr("Actual Hours")})
        header += AppendFieldSeparator(field);
    for (const QDate& day : DaysOfRange(begin, end))
        header += AppendFieldSeparator(QString::number(day.day()) + kDayCaptionSeparator + WeekdayName(day));
    return {header};
}

QStringList AttendanceReport::BuildDailyAttendanceDetailList(
    const std::vector<AttendanceStatistics>& statistics,
    const std::vector<AttendanceDayResult>& results) const
{
    std::vector<ReportDayRow> rows;
    MergeDayResults(results, rows);
    // Has to come before the cells are made, since FormatDaySymbols reads the leave hours from the
    // row.
    DistributeLeaveHours(rows);
    const std::vector<QDate> days = DaysOfRange(m_jobBegin, m_jobEnd);
    // Built once the rows are final, because the index refers to elements of this vector. An
    // invalid range passes a null date and a count of 0.
    m_dayRowIndex.Build(rows, days.empty() ? QDate() : days.front(), int(days.size()));
    QStringList detail;
    detail.reserve(int(statistics.size()));
    // The figures are the range's totals; the calculation's "actual" hours are what this report calls
    // round hours, its presence hours the actual hours, its standard hours the regular hours.
    for (const AttendanceStatistics& s : statistics) {
        QString line;
        for (const QString& value :
             {GetDepartmentLeafName(s.departmentPath), s.personName, s.personNumber,
              FormatHours(s.standardHours), FormatHours(s.actualHours),
              FormatMinutesAsHours(s.overtimeMinutes), FormatMinutesAsHours(s.lateMinutes),
              FormatMinutesAsHours(s.earlyMinutes), FormatHours(s.absenceHours), FormatHours(s.leaveHours),
              FormatHours(s.presenceHours)})
            ReportFieldCodec::Append(line, value);
        line += BuildDayCells(rows, results, s.personNumber, s.departmentPath);
        detail << line;
    }
    // The rows are local to this method; without this the index would keep pointers to destroyed
    // elements.
    m_dayRowIndex.Clear();
    return detail;
}

}  // namespace Horalux
