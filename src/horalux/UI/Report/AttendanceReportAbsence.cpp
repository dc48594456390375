// The Flexible Schedule and Absence reports: the days of free-attendance periods, and the
// person-days with absence hours.
#include <QCoreApplication>
#include <QHash>
#include <algorithm>

#include "AttendanceReport.h"
#include "Core/AttendanceSetDataManage.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportFields.h"
#include "ReportResultOrder.h"

namespace Horalux {

namespace {

// Both reports start from the calculated day results. A Create method loads them with
// StartDayResultReport, sorts them by department, has its builder turn them into lines of joined
// fields, and shows nothing but a message when no line comes out. The flexible report prints one
// line per result and keeps only those of free-attendance periods. The absence report first merges
// the results into day rows and keeps only rows with absence hours. Texts that repeat, such as
// period kinds, timetables and card numbers, are looked up once per report in local hashes.
const double kMsPerHour = 3600000.0;
const int64_t kMsPerDay = 86400000;

// Hours between a slot's check-in and check-out; 0 when either is missing.
QString WorkedHours(const AttendanceDayResult& result)
{
    int64_t span = 0;
    if (result.checkIn != 0 && result.checkOut != 0) {
        span = result.checkOut - result.checkIn;
        // A check-out earlier than the check-in counts only for a slot that crosses midnight: in
        // at 22:00 (79200000) and out at 06:00 (21600000) gives -57600000, plus one day 28800000,
        // printed as "8.00". Without the flag the negative span becomes 0, so the report never
        // shows negative hours.
        if (span < 0) span = result.crossMidnight ? span + kMsPerDay : 0;
    }
    return QString::number(double(span) / kMsPerHour, 'f', 2);
}

QString Fields(std::initializer_list<QString> values)
{
    return ReportFields::Join(values);
}

}  // namespace

QStringList AttendanceReport::BuildFlexibleScheduleHeaderList() const
{
    // The printing time is escaped without a separator behind it, since it is the last field of
    // the header.
    const QString header =
        AppendFieldSeparator(m_companyName) + AppendFieldSeparator(tr("Flexible Schedule Report")) +
        AppendFieldSeparator(PeriodText(m_jobBegin, m_jobEnd)) + AppendFieldSeparator(tr("Checked By")) +
        AppendFieldSeparator(tr("Approved By")) + ReportFieldCodec::Escape(PrintedAtText());
    return {header};
}

QStringList AttendanceReport::BuildFlexibleScheduleDetailList(
    const std::vector<AttendanceDayResult>& results) const
{
    const QString captions = Fields({tr("Employee ID"), tr("Full Name"), tr("Department"), tr("Date"),
                                     tr("Check-In"), tr("Check-Out"), tr("Regular Hours"), tr("Overtime"),
                                     tr("Absence"), tr("Actual Hours"), tr("Total")});
    QHash<uint32_t, bool> freePeriods;  // whether the period is a free-attendance one, for this report
    auto isFree = [this, &freePeriods](uint32_t periodId) {
        auto known = freePeriods.find(periodId);
        if (known == freePeriods.end()) {
            PeriodInfo period;
            // Without a cache, or for an id the cache does not know, the period counts as not free
            // and its results are left out. That answer is remembered too, so an unknown id is
            // asked for once.
            const bool found = m_cache && m_cache->GetPeriod(periodId, period);
            known = freePeriods.insert(periodId, found && period.type != FixAtten);
        }
        return known.value();
    };
    QStringList detail;
    for (const AttendanceDayResult& result : results) {
        if (!isFree(result.periodId)) continue;
        // Only go-out rows without any punch are dropped. An ordinary slot without punches stays
        // in the list, so that its absence hours are still printed.
        if (result.checkIn == 0 && result.checkOut == 0 && result.IsGoOutRow()) continue;
        // A day not yet due credits nothing yet.
        const QString regular = result.pending               ? QString()
                                : result.absenceHours == 0.0 ? FormatPeriodHours(int(result.periodId))
                                                             : QStringLiteral("0.00");
        detail << captions +
                      Fields({result.personNumber, result.personName,
                              GetDepartmentLeafName(result.departmentPath), result.date,
                              FormatMsAsHourMinute(result.checkIn), FormatMsAsHourMinute(result.checkOut),
                              regular, FormatMinutesAsHours(result.overtimeMinutes),
                              FormatHours(result.absenceHours), WorkedHours(result)});
    }
    return detail;
}

void AttendanceReport::CreateFlexibleScheduleReport()
{
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(ReportFlexibleSchedule, results)) return;
    // The builder keeps the order it is given, so the sort has to come before it.
    ReportResultOrder::SortByDepartment(results);
    const QStringList detail = BuildFlexibleScheduleDetailList(results);
    if (!HasLinesOrTell(detail, tr("No any flexibleSchedule recode, please check choose data."))) return;
    ShowCatalogueReport(ReportFlexibleSchedule, BuildFlexibleScheduleHeaderList(), detail);
}

QStringList AttendanceReport::BuildAbsenceHeaderList() const
{
    // QT_TR_NOOP only marks the texts for the translation tools; what is passed on is the
    // untranslated source text.
    return BuildExceptionHeaderList(QT_TR_NOOP("Absence Report"), QT_TR_NOOP("Total Absence"));
}

QStringList AttendanceReport::BuildAbsenceDetailList(const std::vector<AttendanceDayResult>& results) const
{
    const QString captions =
        Fields({tr("Department"), tr("Full Name"), tr("Card Number"), tr("Employee ID"), tr("Date"),
                tr("Workday"), tr("Timetable"), tr("Absence"), tr("Quantity"), tr("Gross Absence"),
                tr("Department Quantity"), tr("Department Absence")});
    std::vector<ReportDayRow> rows;
    rows.reserve(results.size());
    // Absence is judged on the merged rows, not on single results, so the filter below has to
    // follow the merge.
    MergeDayResults(results, rows);
    QHash<int, QString> timetables;  // period text by period id, for this report
    QHash<QString, QString> cards;   // card number by person number, for this report
    QStringList detail;
    for (const ReportDayRow& row : rows) {
        if (row.absenceHours == 0.0) continue;
        auto timetable = timetables.find(row.periodId);
        if (timetable == timetables.end()) {
            QString text;
            // Without a calculator the text stays empty, and the empty text is kept for the period
            // like any other.
            if (m_calculator) m_calculator->GetPeriodText(text, uint32_t(row.periodId), false);
            timetable = timetables.insert(row.periodId, text);
        }
        auto card = cards.find(row.number);
        if (card == cards.end()) card = cards.insert(row.number, GetCardNumberByCode(row.number));
        // The values follow the order of the first eight captions, from department to absence. The
        // four quantity and sum captions after them have no value in this line.
        detail << ReportFields::Join(
            {GetDepartmentLeafName(row.departmentPath), row.name, card.value(), row.number, row.date,
             WeekdayNameOfDateText(row.date), timetable.value(), FormatHours(row.absenceHours)},
            captions);
    }
    return detail;
}

void AttendanceReport::CreateAbsenceReport()
{
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(ReportAbsence, results)) return;
    const QStringList header = BuildAbsenceHeaderList();
    ReportResultOrder::SortByDepartment(results);
    const QStringList detail = BuildAbsenceDetailList(results);
    // Results may exist and still give no line, when no row has absence hours, so the test is made
    // on the finished lines.
    if (!HasLinesOrTell(detail, tr("Get any absence recode info."))) return;
    ShowCatalogueReport(ReportAbsence, header, detail);
}

}  // namespace Horalux
