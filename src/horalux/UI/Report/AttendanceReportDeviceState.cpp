// The Device Attendance State Summary: the punches of each person-day as go-out/come-back lines, with
// the day's first sign-in, last sign-out and overtime punches.
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <deque>
#include <iterator>

#include "AttendanceReport.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportFields.h"
#include "ReportResultOrder.h"

namespace Horalux {

namespace {

// Turns raw punches into printable lines in three steps: sort by person and time, cut the sorted
// list into groups of one person and one local day, and format the resulting rows. The grouping
// depends on the sort, since a group ends at the first punch of another person or day, and first
// and last punches are found by position alone. Times are milliseconds since the epoch, with 0 for
// a punch that did not occur. LocalDays serves both the grouping and the formatting, so that a
// day's bounds are worked out once in each. Punches with codes other than these are passed over.
enum DevicePunchCode {
    PunchSignIn = 1,
    PunchGoOut = 2,
    PunchComeBack = 3,
    PunchSignOut = 4,
    PunchOvertimeSignIn = 5,
    PunchOvertimeSignOut = 6
};

const double kMsPerMinute = 60000.0;
const char* const kDayFormat = "yyyy/MM/dd";
const int kLineReserve = 120;  // characters of a line's values
const char* const kTimeOfDayFormat = "hh:mm:ss";

// One local calendar day: its text and its bounds in ms since the epoch. Times of day are worked out
// from the bounds, one conversion per day instead of one per punch, unless the day's UTC offset
// changes (a daylight-saving day), when each time is converted by itself.
class LocalDay {
public:
    explicit LocalDay(int64_t instant)
    {
        const QDate date = QDateTime::fromMSecsSinceEpoch(instant).date();
        const QDateTime begin(date, QTime(0, 0));
        // The end is the midnight of the next calendar date and not the begin plus 24 hours, so
        // days of 23 or 25 hours get their true bounds.
        const QDateTime end(date.addDays(1), QTime(0, 0));
        m_text = date.toString(kDayFormat);
        m_begin = begin.toMSecsSinceEpoch();
        m_end = end.toMSecsSinceEpoch();
        // Equal offsets at both midnights mean that the time since midnight is also the clock
        // time. If the clock goes from 02:00 to 03:00, the instant 2.5 hours after midnight reads
        // 03:30, and adding to midnight would print 02:30.
        m_uniform = begin.offsetFromUtc() == end.offsetFromUtc();
    }

    // The end is excluded: a punch at exactly midnight belongs to the day that begins then.
    bool Contains(int64_t instant) const { return instant >= m_begin && instant < m_end; }
    int64_t Begin() const { return m_begin; }
    const QString& Text() const { return m_text; }

    QString TimeText(int64_t instant) const
    {
        // Within the day the difference is below 86400000 and fits an int; 34200000 ms after
        // midnight gives "09:30:00". An instant outside the day takes the full conversion below.
        if (m_uniform && Contains(instant))
            return QTime(0, 0).addMSecs(int(instant - m_begin)).toString(kTimeOfDayFormat);
        return QDateTime::fromMSecsSinceEpoch(instant).toString(kTimeOfDayFormat);
    }

private:
    QString m_text;
    int64_t m_begin = 0;
    int64_t m_end = 0;
    bool m_uniform = true;
};

// The local days of one report, found by instant; each is worked out once.
class LocalDays {
public:
    const LocalDay& Of(int64_t instant)
    {
        // upperBound finds the first known day that begins after the instant, so only the day
        // before it can contain the instant. That one still has to be tested, because the known
        // days may have gaps between them.
        auto after = m_days.upperBound(instant);
        if (after != m_days.begin()) {
            auto day = std::prev(after);
            if (day.value().Contains(instant)) return day.value();
        }
        const LocalDay day(instant);
        // The reference points into the map. Callers ask for one day at a time and finish with it
        // before they ask for the next.
        return m_days.insert(day.Begin(), day).value();
    }

private:
    QMap<int64_t, LocalDay> m_days;  // by the day's first instant
};

// The lines of one group: pairs go-outs and come-backs in punch order (positions in the sorted list).
void EmitPairs(const std::vector<PunchRecordRow>& sorted, std::deque<size_t>& goOuts,
               std::deque<size_t>& backs, const DeviceStateRow& group, std::vector<DeviceStateRow>& out)
{
    // Each line is a copy of the group, so the day's sign-in, sign-out and overtime times are
    // repeated on every pair line.
    auto line = [&](int64_t goOut, int64_t comeBack) {
        DeviceStateRow row = group;
        row.goOut = goOut;
        row.comeBack = comeBack;
        out.push_back(row);
    };
    // Each round uses up the earliest come-back, but a go-out only when it lies before that
    // come-back. Go-outs at 3 and 4 with a come-back at 5 give the pair 3-5, then 4 without a
    // return; a come-back at 2 before a go-out at 3 gives a line of its own.
    while (!goOuts.empty() && !backs.empty()) {
        const size_t a = goOuts.front(), b = backs.front();
        if (a < b) {
            line(sorted[a].time, sorted[b].time);
            goOuts.pop_front();
        } else {
            line(0, sorted[b].time);  // a come-back before any go-out
        }
        backs.pop_front();
    }
    // At most one of the two queues still has entries here; they become lines with one time
    // missing.
    for (size_t a : goOuts) line(sorted[a].time, 0);
    for (size_t b : backs) line(0, sorted[b].time);
}

int64_t AnyTimeOf(const DeviceStateRow& row)
{
    // Which time is returned does not matter, because all times of a row lie on the same day.
    for (int64_t time : {row.goOut, row.comeBack, row.firstSignIn, row.lastSignOut, row.firstOvertimeSignIn,
                         row.lastOvertimeSignOut})
        if (time > 0) return time;
    return 0;
}

QString MinutesBetween(int64_t first, int64_t second)
{
    // A missing second time is 0 and therefore not later than the first, so this test covers it as
    // well. From 09:00:00 to 09:12:30 are 750000 ms, printed as "12.50".
    if (first == 0 || second <= first) return QStringLiteral(" ");
    return QString::number(double(second - first) / kMsPerMinute, 'f', 2);
}

}  // namespace

void AttendanceReport::SortPunchRowsByPersonAndTime(std::vector<PunchRecordRow>& rows)
{
    ReportResultOrder::SortByPersonAndTime(rows);
}

void AttendanceReport::BuildDeviceStateRows(const std::vector<PunchRecordRow>& sorted,
                                            std::vector<DeviceStateRow>& out) const
{
    LocalDays days;
    std::deque<size_t> goOuts, backs;  // of the present group; kept, so their blocks are reused
    // The punches are sorted by person: one host look-up per person's run of groups.
    QString number;
    size_t start = 0;
    while (start < sorted.size()) {
        const PunchRecordRow& first = sorted[start];
        const LocalDay& day = days.Of(first.time);
        DeviceStateRow group;
        group.personId = first.personId;
        // The punch before the group is the last one of the group before it. If that has the same
        // person on an earlier day, the number is kept. The test for 0 must come first, or the
        // index would fall below the list.
        if (start == 0 || sorted[start - 1].personId != first.personId)
            number = GetPersonCodeById(first.personId);
        group.number = number;
        group.date = day.Text();
        group.name = first.personName;
        group.departmentPath = first.departmentPath;
        goOuts.clear();
        backs.clear();
        size_t end = start;
        // The day was made from the first punch, so the loop takes at least that one and the outer
        // loop moves on.
        for (;
             end < sorted.size() && sorted[end].personId == first.personId && day.Contains(sorted[end].time);
             ++end) {
            const PunchRecordRow& punch = sorted[end];
            switch (punch.eventCode) {
                case PunchSignIn:
                    // Firsts are set once and lasts are overwritten by each later punch, so both
                    // are right only in time order.
                    if (group.firstSignIn == 0) group.firstSignIn = punch.time;
                    break;
                case PunchSignOut:
                    group.lastSignOut = punch.time;
                    break;
                case PunchOvertimeSignIn:
                    if (group.firstOvertimeSignIn == 0) group.firstOvertimeSignIn = punch.time;
                    break;
                case PunchOvertimeSignOut:
                    group.lastOvertimeSignOut = punch.time;
                    break;
                case PunchGoOut:
                    // Positions are kept instead of times, so that EmitPairs has a definite order
                    // even for two punches with the same time.
                    goOuts.push_back(end);
                    break;
                case PunchComeBack:
                    backs.push_back(end);
                    break;
                default:
                    break;
            }
        }
        const bool anyPair = !goOuts.empty() || !backs.empty();
        const bool anyFirstLast =
            group.firstSignIn || group.lastSignOut || group.firstOvertimeSignIn || group.lastOvertimeSignOut;
        // With go-outs or come-backs the first and last times travel on the pair lines; without
        // them a single line carries them. A group with neither gives no line.
        if (anyPair)
            EmitPairs(sorted, goOuts, backs, group, out);
        else if (anyFirstLast)
            out.push_back(group);
        start = end;
    }
}

QStringList AttendanceReport::BuildDeviceStateHeaderList(const QDateTime& begin, const QDateTime& end) const
{
    const QString header = AppendFieldSeparator(m_companyName) +
                           AppendFieldSeparator(tr("Device Attendance State Summary Report")) +
                           AppendFieldSeparator(PeriodText(begin, end)) +
                           AppendFieldSeparator(tr("Checked By")) + AppendFieldSeparator(tr("Approved By")) +
                           ReportFieldCodec::Escape(PrintedAtText());
    return {header};
}

QStringList AttendanceReport::BuildDeviceStateDetailList(const std::vector<DeviceStateRow>& rows) const
{
    // The caption order is the value order below; the three minute totals each follow the two
    // times they are worked out from.
    QString captions;
    for (const QString& caption :
         {tr("Department"), tr("Full Name"), tr("Card Number"), tr("Employee ID"), tr("Date"), tr("out time"),
          tr("back time"), tr("total(minutes)"), tr("Sign in"), tr("Sign out"), tr("total(minutes)"),
          tr("work OverTime Sign in"), tr("work OverTime Sign Out"), tr("total(minutes)")})
        captions += AppendFieldSeparator(caption);
    QHash<int64_t, QString> cards;  // one host look-up per person
    LocalDays days;
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (const DeviceStateRow& row : rows) {
        // Every time of a line lies on its group's day; the times of day come from it.
        const LocalDay& day = days.Of(AnyTimeOf(row));
        auto time = [&day](int64_t instant) {
            // Covers the 0 of a missing punch, which would otherwise print a time of day from the
            // epoch.
            return instant < 1 ? QStringLiteral(" ") : day.TimeText(instant);
        };
        auto card = cards.find(row.personId);
        if (card == cards.end()) card = cards.insert(row.personId, GetCardNumberById(row.personId));
        QString line = captions;
        // Gives the line a buffer of its own with room for the values, instead of growing the text
        // step by step. The reserve is no limit; longer lines still fit.
        line.reserve(captions.size() + kLineReserve);
        for (const QString& value :
             {GetDepartmentLeafName(row.departmentPath), row.name, card.value(), row.number, row.date,
              time(row.goOut), time(row.comeBack), MinutesBetween(row.goOut, row.comeBack),
              time(row.firstSignIn), time(row.lastSignOut), MinutesBetween(row.firstSignIn, row.lastSignOut),
              time(row.firstOvertimeSignIn), time(row.lastOvertimeSignOut),
              MinutesBetween(row.firstOvertimeSignIn, row.lastOvertimeSignOut)})
            ReportFields::Append(line, value);
        detail << line;
    }
    return detail;
}

void AttendanceReport::CreateDeviceAttendanceStateSummaryReport()
{
    std::vector<PunchRecordRow> punches;
    if (!StartPunchRecordReport(ReportDeviceAttendanceStateSummary, punches)) return;
    SortPunchRowsByPersonAndTime(punches);
    std::vector<DeviceStateRow> rows;
    BuildDeviceStateRows(punches, rows);
    const QStringList detail = BuildDeviceStateDetailList(rows);
    // Punches may exist without giving a line, when none has a known code, so the lines are tested
    // and not the punches.
    if (!HasLinesOrTell(detail, tr("No any device attendance recode, please check choose data."))) return;
    ShowCatalogueReport(ReportDeviceAttendanceStateSummary, BuildDeviceStateHeaderList(m_jobBegin, m_jobEnd),
                        detail);
}

}  // namespace Horalux
