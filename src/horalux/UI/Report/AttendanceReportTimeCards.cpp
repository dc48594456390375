// The time-card reports: Time Card and Time Card List, one line per person-day and period; Total Time
// Card and Time Summary, one block or line per person over the range.
#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <algorithm>
#include <iterator>

#include "AttendanceReport.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportFields.h"
#include "ReportResultOrder.h"

namespace Horalux {

namespace {

// Turns finished calculation results into the text lists that four reports print. For Time Card
// and Time Card List, day results are sorted, merged into rows, given their leave hours and then
// formatted; Total Time Card and Time Summary format per-person statistics directly. A detail line
// holds captions and values joined as fields, so the order of fields is the contract between the
// builders and the report. The Create methods drive this: start the job, build the header, sort
// where the report needs it, build the lines and show them. Headers read the page's company name
// and job range when they are built.
const int kTotalTimeCardItems = 9;
// Printed under Reset Period for a row whose periodId is 0; a row with a period prints kNoHours
// there.
const char* const kRestDayHours = "24.00";
const char* const kNoHours = "0.00";
// Stands where a total would be in the Time Card List, in the header and at the end of the detail
// lines; no sum is computed for it.
const char* const kUnsummed = "--";

// Per-report caches of host answers: the period texts and card numbers a report prints on every line.
class LineLookups {
public:
    // Keeps a reference to the page and the bare calculator pointer, so both must outlive it. The
    // builders make it as a local variable, so cached answers last for one report and the next one
    // asks again.
    LineLookups(const AttendanceReport& page, const AttendanceCalculator* calculator)
        : m_page(page), m_calculator(calculator)
    {
    }

    // Asks the calculator once per period id. Without a calculator the text is empty, and that
    // empty text is cached too.
    const QString& Timetable(int32_t periodId)
    {
        auto known = m_timetables.find(periodId);
        if (known == m_timetables.end()) {
            QString text;
            if (m_calculator) m_calculator->GetPeriodText(text, uint32_t(periodId), false);
            known = m_timetables.insert(periodId, text);
        }
        return known.value();
    }

    // Rows come person by person: a number equal to the last one's is answered without a look-up.
    const QString& Card(const QString& number)
    {
        // The null test matters on the first call: m_lastNumber is still empty then, so an empty
        // number would match it and a null pointer would be dereferenced.
        if (m_lastCard && number == m_lastNumber) return *m_lastCard;
        auto known = m_cards.find(number);
        if (known == m_cards.end()) known = m_cards.insert(number, m_page.GetCardNumberByCode(number));
        m_lastNumber = number;
        // Taken after any insert, so the pointer kept for the next call never dates from before a
        // change to m_cards.
        m_lastCard = &known.value();
        return *m_lastCard;
    }

private:
    const AttendanceReport& m_page;
    const AttendanceCalculator* m_calculator;
    QHash<int32_t, QString> m_timetables;
    QHash<QString, QString> m_cards;
    QString m_lastNumber;
    const QString* m_lastCard = nullptr;  // m_lastNumber's card in m_cards
};

// Callers append one result straight to another and add no separator of their own between the two.
QString Fields(const QStringList& values)
{
    return ReportFields::Join(values);
}

}  // namespace

// Numbers compare as text, so "10" sorts before "9". Two entries with the same path and number
// count as equal, and this order says nothing about which comes first.
bool AttendanceReport::LessStatisticsByDepartment(const AttendanceStatistics& a,
                                                  const AttendanceStatistics& b)
{
    if (a.departmentPath != b.departmentPath) return a.departmentPath < b.departmentPath;
    return a.personNumber < b.personNumber;
}

void AttendanceReport::SortDayResultsByDepartment(std::vector<AttendanceDayResult>& results)
{
    ReportResultOrder::SortByDepartment(results);
}

// Goes from employee number to person code to person record. A missing user manager, a code of 0
// or an empty card number all give a single space, so the field is never an empty string.
QString AttendanceReport::GetCardNumberByCode(const QString& number) const
{
    if (!m_userManager) return QStringLiteral(" ");
    const uint32_t code = m_userManager->GetPersonCode(number);
    if (code == 0) return QStringLiteral(" ");
    CorvModel::_PERSON person;
    m_userManager->GetPersonByID(code, person);
    return person.strCardNumber.isEmpty() ? QStringLiteral(" ") : person.strCardNumber;
}

// With five pairs p0 to p4 the text is p0|p1, then p2|p3, then p4, on three lines: an odd index is
// preceded by a bar, an even one above 0 by a line break. A pair with a missing punch is still
// printed here, although FormatActualHours skips it.
QString AttendanceReport::FormatCheckDate(const ReportDayRow& row)
{
    QString text;
    for (size_t i = 0; i < row.punchPairs.size(); ++i) {
        if (i > 0) text += i % 2 == 1 ? QStringLiteral("|") : QStringLiteral("\n");  // two pairs a line
        text += FormatMsAsHourMinute(row.punchPairs[i].first) + "-" +
                FormatMsAsHourMinute(row.punchPairs[i].second);
    }
    return text;
}

// Returns one string of six fields; the last is escaped but gets no separator after it. The title
// arrives untranslated and is looked up here by tr, so callers wrap the literal in QT_TR_NOOP to
// let the translation tools find it.
QStringList AttendanceReport::BuildPlainHeaderList(const char* title) const
{
    return {AppendFieldSeparator(m_companyName) + AppendFieldSeparator(tr(title)) +
            AppendFieldSeparator(PeriodText(m_jobBegin, m_jobEnd)) + AppendFieldSeparator(tr("Checked By")) +
            AppendFieldSeparator(tr("Approved By")) + ReportFieldCodec::Escape(PrintedAtText())};
}

QStringList AttendanceReport::BuildTimeCardHeaderList() const
{
    return BuildPlainHeaderList(QT_TR_NOOP("Time Card Report"));
}

QStringList AttendanceReport::BuildTotalTimeCardHeaderList() const
{
    return BuildPlainHeaderList(QT_TR_NOOP("Total Time Card Report"));
}

// Has the six plain fields plus a seventh, the Total Time caption. The print time is no longer
// last, so it takes a separator here.
QStringList AttendanceReport::BuildTimeSummaryHeaderList() const
{
    return {AppendFieldSeparator(m_companyName) + AppendFieldSeparator(tr("Time Summary Report")) +
            AppendFieldSeparator(PeriodText(m_jobBegin, m_jobEnd)) + AppendFieldSeparator(tr("Checked By")) +
            AppendFieldSeparator(tr("Approved By")) + AppendFieldSeparator(PrintedAtText()) +
            ReportFieldCodec::Escape(tr("Total Time"))};
}

// Eight fields: the six plain ones, then the All Total caption and its placeholder. Unlike the
// other headers, this one also closes its last field with a separator.
QStringList AttendanceReport::BuildTimeCardListHeaderList() const
{
    return {AppendFieldSeparator(m_companyName) + AppendFieldSeparator(tr("Time Card List Report")) +
            AppendFieldSeparator(PeriodText(m_jobBegin, m_jobEnd)) + AppendFieldSeparator(tr("Checked By")) +
            AppendFieldSeparator(tr("Approved By")) + AppendFieldSeparator(PrintedAtText()) +
            AppendFieldSeparator(tr("All Total")) + AppendFieldSeparator(kUnsummed)};
}

// Each line repeats the nine captions and then gives nine values in the same order. A column added
// or moved in one list needs the same change in the other.
QStringList AttendanceReport::BuildTimeCardDetailList(const std::vector<AttendanceDayResult>& results) const
{
    const QString captions =
        Fields({tr("Department"), tr("Full Name"), tr("Card Number"), tr("Employee ID"), tr("Date"),
                tr("Timetable"), tr("Check-Date"), tr("Round Hours"), tr("Actual Hours")});
    std::vector<ReportDayRow> rows;
    MergeDayResults(results, rows);
    // Must follow the merge, because an item's target is chosen among all rows of the person's
    // day, and precede the formatting, because FormatRoundHours subtracts the leave placed here.
    DistributeLeaveHours(rows);
    LineLookups lookups(*this, m_calculator);
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (const ReportDayRow& row : rows)
        detail << captions +
                      Fields({GetDepartmentLeafName(row.departmentPath), row.name, lookups.Card(row.number),
                              row.number, row.date, lookups.Timetable(row.periodId), FormatCheckDate(row),
                              FormatRoundHours(row), FormatActualHours(row)});
    return detail;
}

// Sixteen captions are followed by sixteen values in the same order, then by a Total caption and
// its placeholder, 34 fields in all.
QStringList AttendanceReport::BuildTimeCardListDetailList(
    const std::vector<AttendanceDayResult>& results) const
{
    const QString captions = Fields(
        {tr("Department"), tr("Full Name"), tr("Card Number"), tr("Employee ID"), tr("Date"), tr("Timetable"),
         tr("Regular Hours"), tr("Overtime"), tr("Overtime Level"), tr("Reset Period"), tr("Absence"),
         tr("Round Hours"), tr("Late-In"), tr("Early-Out"), tr("LeaveTrip"), tr("Actual Hours")});
    std::vector<ReportDayRow> rows;
    MergeDayResults(results, rows);
    // Both the LeaveTrip and the Round Hours columns read the leave hours set here, so this comes
    // before any line is formatted.
    DistributeLeaveHours(rows);
    LineLookups lookups(*this, m_calculator);
    QStringList detail;
    detail.reserve(int(rows.size()));
    // A row with periodId 0 shows regular hours 0.00 and Reset Period 24.00. Minute figures are
    // printed as decimal hours: 90 minutes late gives 1.50.
    for (const ReportDayRow& row : rows)
        detail << captions +
                      Fields({GetDepartmentLeafName(row.departmentPath), row.name, lookups.Card(row.number),
                              row.number, row.date, lookups.Timetable(row.periodId),
                              FormatPeriodHours(row.periodId), FormatMinutesAsHours(row.overtimeMinutes),
                              FormatOvertimeLevel(row.overtimeLevel),
                              row.periodId == 0 ? kRestDayHours : kNoHours, FormatHours(row.absenceHours),
                              FormatRoundHours(row), FormatMinutesAsHours(row.lateMinutes),
                              FormatMinutesAsHours(row.earlyMinutes), FormatLeaveHours(row),
                              FormatActualHours(row), tr("Total"), kUnsummed});
    return detail;
}

// The engine's statistics name some figures differently: this report's "round hours" are its actual
// hours, its "actual hours" the presence hours, "regular" the standard hours and "rest" the rest-day hours.
QStringList AttendanceReport::BuildTotalTimeCardDetailList(
    const std::vector<AttendanceStatistics>& rows) const
{
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (const AttendanceStatistics& stat : rows) {
        // The order here is the printed order, and the index plus one is the item number. Keep
        // kTotalTimeCardItems equal to the number of entries: too large a value would leave empty
        // items at the end, too small a one would not compile.
        const QString items[kTotalTimeCardItems][2] = {
            {tr("Regular Hours"), FormatHours(stat.standardHours)},
            {tr("Round Hours"), FormatHours(stat.actualHours)},
            {tr("Overtime"), FormatMinutesAsHours(stat.overtimeMinutes)},
            {tr("Late-In"), FormatMinutesAsHours(stat.lateMinutes)},
            {tr("Early-Out"), FormatMinutesAsHours(stat.earlyMinutes)},
            {tr("Absence"), FormatHours(stat.absenceHours)},
            {tr("Reset Period"), FormatHours(stat.restDayHours)},
            {tr("LeaveTrip"), FormatHours(stat.leaveHours)},
            {tr("Actual Hours"), FormatHours(stat.presenceHours)},
        };
        // Seven leading fields: the person's number and name with their captions, then the three
        // column captions. The nine items add three fields each, which makes 34 per person.
        QString line = Fields({tr("Employee ID"), stat.personNumber, tr("Full Name"), stat.personName,
                               tr("Statistics Item"), tr("Description"), tr("Total")});
        for (int i = 0; i < kTotalTimeCardItems; ++i)
            line +=
                Fields({QString::number(i + 1), items[i][0], items[i][1]});  // item numbers stay untranslated
        detail << line;
    }
    return detail;
}

// The figures map as in the Total Time Card: Round Hours prints actualHours and Actual Hours
// prints presenceHours. The prefix carries 13 fields, the department caption and name plus 11
// captions, and the 11 values must keep the order of those captions.
QStringList AttendanceReport::BuildTimeSummaryDetailList(const std::vector<AttendanceStatistics>& rows) const
{
    const QString captions = Fields({tr("Employee ID"), tr("Full Name"), tr("Regular Hours"), tr("Overtime"),
                                     tr("Reset Period"), tr("Absence"), tr("Round Hours"), tr("Late-In"),
                                     tr("Early-Out"), tr("LeaveTrip"), tr("Actual Hours")});
    QHash<QString, QString> prefixes;  // by department path: its name and the captions, as fields
    const QString* prefix = nullptr;   // the previous row's, which sorted rows mostly share
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const AttendanceStatistics& stat = rows[i];
        // The test for i == 0 keeps rows[i - 1] in range and makes sure prefix is set before its
        // first use. Unsorted rows would still get the right prefix, at the cost of more hash
        // look-ups.
        if (i == 0 || rows[i - 1].departmentPath != stat.departmentPath) {
            auto known = prefixes.find(stat.departmentPath);
            if (known == prefixes.end())
                known = prefixes.insert(
                    stat.departmentPath,
                    Fields({tr("Department"), GetDepartmentLeafName(stat.departmentPath)}) + captions);
            // Set again after a possible insert, so a pointer from before the hash changed is not
            // used.
            prefix = &known.value();
        }
        detail << ReportFields::Join(
            {stat.personNumber, stat.personName, FormatHours(stat.standardHours),
             FormatMinutesAsHours(stat.overtimeMinutes), FormatHours(stat.restDayHours),
             FormatHours(stat.absenceHours), FormatHours(stat.actualHours),
             FormatMinutesAsHours(stat.lateMinutes), FormatMinutesAsHours(stat.earlyMinutes),
             FormatHours(stat.leaveHours), FormatHours(stat.presenceHours)},
            *prefix);
    }
    return detail;
}

void AttendanceReport::CreateTimeCardReport()
{
    std::vector<AttendanceDayResult> results;
    // On false the method ends here and shows no report.
    if (!StartDayResultReport(ReportTimeCard, results)) return;
    const QStringList header = BuildTimeCardHeaderList();
    // Needed before the detail list is built: MergeDayResults joins a slot only to the row it is
    // currently filling, so slots of one person, day and period must be adjacent, first slot
    // first. Otherwise one day would split into several lines.
    SortDayResultsByDepartment(results);
    ShowCatalogueReport(ReportTimeCard, header, BuildTimeCardDetailList(results));
}

// The rows are not sorted here, so the blocks follow the order in which StartStatisticsReport
// delivers them.
void AttendanceReport::CreateTotalTimeCardReport()
{
    std::vector<AttendanceStatistics> rows;
    if (!StartStatisticsReport(ReportTotalTimeCard, rows)) return;
    ShowCatalogueReport(ReportTotalTimeCard, BuildTotalTimeCardHeaderList(),
                        BuildTotalTimeCardDetailList(rows));
}

void AttendanceReport::CreateTimeSummaryReport()
{
    std::vector<AttendanceStatistics> rows;
    if (!StartStatisticsReport(ReportTimeSummary, rows)) return;
    const QStringList header = BuildTimeSummaryHeaderList();
    // Brings people of one department together, which also lets the detail builder reuse the
    // previous row's prefix without a look-up.
    ReportResultOrder::SortByDepartment(rows);
    ShowCatalogueReport(ReportTimeSummary, header, BuildTimeSummaryDetailList(rows));
}

void AttendanceReport::CreateTimeCardListReport()
{
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(ReportTimeCardList, results)) return;
    const QStringList header = BuildTimeCardListHeaderList();
    // The same sort as for the Time Card, and for the same reason: the merge in the detail builder
    // relies on adjacent slots.
    SortDayResultsByDepartment(results);
    ShowCatalogueReport(ReportTimeCardList, header, BuildTimeCardListDetailList(results));
}

}  // namespace Horalux
