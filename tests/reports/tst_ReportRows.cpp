// Report rows: merging slots into one row per person, day and period, leave counted once, and the
// value texts the reports print.
#include <QtTest>

#include "Engine/AttendanceDayResult.h"
#include "ReportFieldCodec.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/ReportSlotTimes.h"

using Horalux::AttendanceDayResult;
using Horalux::AttendanceReport;
using Horalux::ReportDayRow;

namespace {

// Punch times are milliseconds counted from midnight; 9 * kHour is 09:00.
const int64_t kHour = 3600000;

// One slot's result for Ann on 1 December 2026. Person and date are the same in every result, so
// period and slot alone decide what is merged. A time of 0 means no punch; late is in minutes.
AttendanceDayResult Slot(uint32_t period, uint32_t slot, int64_t in, int64_t out, int64_t late = 0)
{
    AttendanceDayResult r;
    r.departmentPath = "HQ\\Sales";
    r.personId = 7;
    r.personNumber = "7";
    r.personName = "Ann";
    r.date = "2026-12-01";
    r.periodId = period;
    r.slotIndex = slot;
    r.checkIn = in;
    r.checkOut = out;
    r.lateMinutes = late;
    return r;
}

// Same person and date as Slot(), so that the item belongs to Ann's day and the period alone
// decides which row takes its hours.
Horalux::ProcessItem Leave(uint32_t period, double hours)
{
    Horalux::ProcessItem item;
    item.PersonId = 7;
    item.HandleTime = "2026-12-01";
    item.Category = 1;
    item.PeriodId = period;
    item.Hours = hours;
    return item;
}

}  // namespace

class TestReportRows : public QObject {
    Q_OBJECT
private slots:
    void twoMultiSlotPeriodsStayApart();
    void leaveCountedOnceOnItsPeriod();
    void valueTexts();
    void dailyTotalLineHasItsFields();
    void slotTimes_data();
    void slotTimes();
};

// Times are whole hours of the day; an end smaller than the begin makes a night slot. A punch
// exactly at the begin or the end is neither early nor late. After its end the two kinds differ: a
// check-in at 19 is late for 9-18, but one at 21 counts as early for the coming 22-6.
void TestReportRows::slotTimes_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("punch");
    QTest::addColumn<bool>("early");
    QTest::addColumn<bool>("late");
    QTest::newRow("day, left early") << 9 << 18 << 17 << true << true;
    QTest::newRow("day, on time") << 9 << 18 << 9 << false << false;
    QTest::newRow("day, left after the end") << 9 << 18 << 19 << false << true;
    QTest::newRow("night, came late in the evening") << 22 << 6 << 23 << true << true;
    QTest::newRow("night, came after midnight") << 22 << 6 << 1 << true << true;
    QTest::newRow("night, left on time") << 22 << 6 << 6 << false << false;
    QTest::newRow("night, came early") << 22 << 6 << 21 << false << false;
}

void TestReportRows::slotTimes()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, punch);
    QFETCH(bool, early);
    QFETCH(bool, late);
    SubPeriod slot;
    slot.workBegin = begin * kHour;
    slot.workEnd = end * kHour;
    QCOMPARE(Horalux::ReportSlotTimes::IsEarlyCheckOut(slot, punch * kHour), early);
    QCOMPARE(Horalux::ReportSlotTimes::IsLateCheckIn(slot, punch * kHour), late);
    // 0 stands for no punch. Taken as a time it would be midnight, which lies inside the 22-6 slot
    // and would count as leaving early.
    QVERIFY(!Horalux::ReportSlotTimes::IsEarlyCheckOut(slot, 0));
}

void TestReportRows::twoMultiSlotPeriodsStayApart()
{
    AttendanceReport page;
    // Two periods of two slots each on one day, a go-out row, and slots in engine order.
    std::vector<AttendanceDayResult> results{Slot(5, 1, 13 * kHour, 17 * kHour, 10), Slot(3, 0, 8 * kHour, 0),
                                             Slot(5, 0, 9 * kHour, 12 * kHour), Slot(3, 1, 0, 11 * kHour, 5)};
    AttendanceDayResult goOut = Slot(3, 0, 0, 0);
    goOut.goOut = 10 * kHour;
    results.push_back(goOut);
    // Set before sorting, while the front is still slot 1 of period 5. Only one of the period's
    // two slots carries the level, and the merged row must still show it.
    results.front().overtimeLevel = 1;
    // Puts period 3 ahead of period 5 and brings the slots of a period together before the merge;
    // the row indexes below rely on this order.
    std::sort(results.begin(), results.end(), AttendanceReport::LessDayResultByDate);
    std::vector<ReportDayRow> rows;
    page.MergeDayResults(results, rows);
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[0].periodId, 3);
    QCOMPARE(rows[0].lateMinutes, int64_t(5));
    // Three records but two pairs: 08:00 without a check-out and 11:00 without a check-in. The
    // go-out record adds none.
    QCOMPARE(rows[0].punchPairs.size(), size_t(2));
    QCOMPARE(rows[1].periodId, 5);
    QCOMPARE(rows[1].lateMinutes, int64_t(10));
    QCOMPARE(rows[1].overtimeLevel, 1);
    // 09:00-12:00 and 13:00-17:00 make 3 + 4 hours.
    QCOMPARE(AttendanceReport::FormatActualHours(rows[1]), QString("7.00"));
}

void TestReportRows::leaveCountedOnceOnItsPeriod()
{
    AttendanceReport page;
    std::vector<ReportDayRow> rows(2);
    for (ReportDayRow& row : rows) {
        row.personId = 7;
        row.date = "2026-12-01";
    }
    rows[0].periodId = 3;
    rows[1].periodId = 5;
    page.SetProcessItems({Leave(5, 2.0), Leave(9, 1.5)});  // one on period 5, one on no row's period
    // Works on the items set just before. The 2.0 hours go to the row of period 5; the 1.5 hours
    // of period 9, which has no row, fall to rows[0]. Together the rows show 3.50, each item once.
    page.DistributeLeaveHours(rows);
    QCOMPARE(page.FormatLeaveHours(rows[0]), QString("1.50"));
    QCOMPARE(page.FormatLeaveHours(rows[1]), QString("2.00"));
}

void TestReportRows::valueTexts()
{
    QCOMPARE(AttendanceReport::FormatHours(0), QString("0.00"));
    // A tiny value that is not zero prints as an empty field, while a true zero prints as "0.00".
    QCOMPARE(AttendanceReport::FormatHours(1e-20), QString());
    QCOMPARE(AttendanceReport::FormatHours(2.5), QString("2.50"));
    QCOMPARE(AttendanceReport::FormatMinutesAsHours(90), QString("1.50"));
    QCOMPARE(AttendanceReport::FormatOvertimeLevel(-1), QString("No Record"));
    // Levels count from 0 and print from 1; -1 means that there is none.
    QCOMPARE(AttendanceReport::FormatOvertimeLevel(2), QString("Overtime Level 3"));
    // Exactly 0 has a text of its own, while 1 ms already prints as "00:00".
    QCOMPARE(AttendanceReport::FormatMsAsHourMinute(0), QString("0.00"));
    QCOMPARE(AttendanceReport::FormatMsAsHourMinute(30600000), QString("08:30"));
    // Hours do not wrap at 24: 360,000,000 / 3,600,000 = 100.
    QCOMPARE(AttendanceReport::FormatMsAsHourMinute(360000000), QString("100:00"));
    // Below a minute, single digits, many hours and negative amounts as the number formatting gives.
    for (const qint64 ms :
         {1LL, 59999LL, 60000LL, 539000LL, 3599999LL, 35999999999LL, -1LL, -90000LL, -36000000LL}) {
        // Integer division cuts toward zero, so the sign may end up on the minutes: -90000 ms is 0
        // hours and -1 minute, "00:-1". At the other end 35999999999 ms gives "9999:59".
        const qint64 hours = ms / 3600000, minutes = (ms - hours * 3600000) / 60000;
        QCOMPARE(AttendanceReport::FormatMsAsHourMinute(ms),
                 QString("%1:%2").arg(hours, 2, 10, QChar('0')).arg(minutes, 2, 10, QChar('0')));
    }
    QCOMPARE(AttendanceReport::GetDepartmentLeafName("Co\\HQ\\Sales"), QString("Sales"));
    // A path of a single part names no department below the top.
    QCOMPARE(AttendanceReport::GetDepartmentLeafName("Co"), QString("No Department"));
    QCOMPARE(AttendanceReport::WeekdayNameOfDateText("2026-12-29"), QString("Tue"));
    ReportDayRow night;
    night.punchPairs = {{22 * kHour, 6 * kHour}};
    // A check-out before the check-in counts as nothing unless the row crosses midnight; then 24
    // hours are added to it: 6 + 24 - 22 = 8.
    QCOMPARE(AttendanceReport::FormatActualHours(night), QString("0.00"));
    night.crossesMidnight = true;
    QCOMPARE(AttendanceReport::FormatActualHours(night), QString("8.00"));
    // A comma in a value stays inside its field.
    QCOMPARE(ReportFieldCodec::Split(AttendanceReport::AppendFieldSeparator("Smith, Ann") +
                                     AttendanceReport::AppendFieldSeparator("HQ\\Sales")),
             (QStringList{"Smith, Ann", "HQ\\Sales"}));
}

void TestReportRows::dailyTotalLineHasItsFields()
{
    AttendanceReport page;
    const QStringList detail =
        page.BuildDailyTotalDetailList({Slot(0, 0, 9 * kHour + kHour / 2, 18 * kHour, 30)});
    QCOMPARE(detail.size(), 1);
    // From 09:30 to 18:00 is 8.50 actual hours, and 30 late minutes print as 0.50. The slot has no
    // overtime level, hence "No Record". The fields are compared by position, so a field added or
    // moved in the line shows here.
    QCOMPARE(ReportFieldCodec::Split(detail.front()),
             (QStringList{"2026-12-01", "7", "Ann", "0.00", "0.00", "No Record", "24.00", "0.00", "0.00",
                          "0.50", "0.00", "0.00", "8.50", "Total", "--"}));
    const QStringList header = page.BuildDailyTotalHeaderList(
        QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    const QStringList fields = ReportFieldCodec::Split(header.front());
    QCOMPARE(fields.size(), 18);
    // The range prints as dates, without the times of its two ends.
    QCOMPARE(fields.at(2), QString("From 2026-12-01 to 2026-12-31"));
    QVERIFY(fields.at(17).startsWith("DateTime"));
}

QTEST_MAIN(TestReportRows)
#include "tst_ReportRows.moc"
