// horalux-schedule-bench [--persons N]
// Applies schedules to N persons (default 5000) the way the schedule page and calendar do, on a
// fresh store in a temporary folder, and prints "name: value" lines (milliseconds):
//   person_schedule_ms     two ranges for every person, replacing their entries in one transaction
//   person_schedule_again_ms  the same again over stored entries
//   person_schedule_single_ms the same through single writes (one commit per call), for comparison
//   temporary_schedule_ms  one temporary day for every person
//   department_schedule_ms two ranges for 100 departments
//   calendar_month_ms      the merged month of 100 persons
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchArguments.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"

namespace {

constexpr int kDefaultPersons = 5000;
constexpr int kDepartments = 100;
constexpr int kCalendarPersons = 100;
constexpr int64_t kHourMs = 3600000;

// Gives the first moment of the day in local time, which also works where a clock change skips
// midnight.
int64_t Day(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay().toMSecsSinceEpoch();
}

// The period is stored first because the shift refers to it by the id the store returns.
int64_t DefineShift(HoraluxHost::StoreAccessControl& access)
{
    PeriodInfo day;
    day.name = "Day";
    SubPeriod morning, afternoon;
    morning.workBegin = 8 * kHourMs;
    morning.workEnd = 12 * kHourMs;
    afternoon.workBegin = 13 * kHourMs;
    afternoon.workEnd = 17 * kHourMs;
    day.subPeriods = {morning, afternoon};
    const int64_t period = access.AddPeriodInfo(day);
    ClassInfo shift;
    shift.name = "W";
    shift.cycleMode = Weekly;
    shift.cycleCount = 1;
    // Seven slots for the one-week cycle: the first and last hold 0 instead of a period id, and
    // the five between hold the period just stored.
    shift.periodIds = {0, period, period, period, period, period, 0};
    return access.AddClassInfo(shift);
}

// The ranges follow on without gap or overlap: the first ends on 15 March and the second begins on
// 16 March.
std::vector<PersonScheduleRecord> Rows(int64_t shift)
{
    PersonScheduleRecord first, second;
    first.shiftId = second.shiftId = shift;
    first.begin = Day(2026, 3, 1);
    first.end = Day(2026, 3, 15);
    second.begin = Day(2026, 3, 16);
    second.end = Day(2026, 12, 31);
    first.overtimeFlag = second.overtimeFlag = kOvertimeValidRule;
    return {first, second};
}

// Counts whole milliseconds, so a job shorter than one reads as 0.
template <class Job>
qint64 Timed(Job job)
{
    QElapsedTimer timer;
    timer.start();
    job();
    return timer.elapsed();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int persons =
        HoraluxBench::IntOption(app.arguments(), QStringLiteral("--persons"), kDefaultPersons);
    // Declared before the store, so it is destroyed after it and the folder is removed once the
    // store is gone.
    QTemporaryDir dir;
    QString error;
    auto store = HoraluxHost::HostStore::Open(dir.filePath(QStringLiteral("bench.db")), &error);
    if (!store) {
        std::fprintf(stderr, "store: %s\n", qPrintable(error));
        return 1;
    }
    HoraluxHost::StoreAccessControl access(*store);
    const int64_t shift = DefineShift(access);
    std::vector<uint32_t> ids;
    for (int p = 0; p < persons; ++p) ids.push_back(static_cast<uint32_t>(p + 1));
    const std::vector<PersonScheduleRecord> rows = Rows(shift);
    int failures = 0;

    // The order of these runs matters: the first finds no entries from this benchmark, and the
    // second has to replace those the first left. A return value other than 0 counts as one
    // failure.
    const qint64 first = Timed([&] { failures += access.ReplacePersonSchedules(ids, rows) != 0; });
    const qint64 again = Timed([&] { failures += access.ReplacePersonSchedules(ids, rows) != 0; });
    // The qualified name bypasses virtual dispatch and runs the base class version on the same
    // store.
    const qint64 single =
        Timed([&] { failures += access.CorvLogic::IAccessControl::ReplacePersonSchedules(ids, rows) != 0; });
    std::vector<int64_t> persons64(ids.begin(), ids.end());
    // 10 March lies inside the first range, so the calendar query below meets a temporary day on
    // top of the schedule.
    const qint64 temporary =
        Timed([&] { failures += access.ReplaceTemporarySchedules(persons64, Day(2026, 3, 10), {0}) != 0; });
    std::vector<uint64_t> departments;
    for (int d = 0; d < kDepartments; ++d) departments.push_back(static_cast<uint64_t>(d + 1));
    std::vector<DepartmentScheduleRecord> departmentRows;
    for (const PersonScheduleRecord& row : rows) {
        // Copies the shift and the range of each person row; the other fields keep the defaults of
        // the record.
        DepartmentScheduleRecord record;
        record.shiftId = row.shiftId;
        record.begin = row.begin;
        record.end = row.end;
        departmentRows.push_back(record);
    }
    const qint64 department =
        Timed([&] { failures += access.ReplaceDepartmentSchedules(departments, departmentRows) != 0; });
    size_t days = 0;
    const qint64 calendar = Timed([&] {
        // The second condition matters for small runs: with 20 persons the loop reads 20 months,
        // not 100. The query comes last so that it sees the schedules written above.
        for (int p = 0; p < kCalendarPersons && p < persons; ++p) {
            std::vector<CalendarDayRecord> month;
            access.QueryCalendarDay(ids[static_cast<size_t>(p)], 2026, 3, month);
            days += month.size();
        }
    });

    std::printf("persons: %d\n", persons);
    std::printf("person_schedule_ms: %lld\n", first);
    std::printf("person_schedule_again_ms: %lld\n", again);
    std::printf("person_schedule_single_ms: %lld\n", single);
    std::printf("temporary_schedule_ms: %lld\n", temporary);
    std::printf("department_schedule_ms: %lld\n", department);
    std::printf("calendar_month_ms: %lld\n", calendar);
    std::printf("calendar_days: %zu\n", days);
    std::printf("failures: %d\n", failures);
    // Five timed writes can each add a failure, and a single one makes the exit code 1. The
    // calendar query is not counted; its days are printed instead.
    return failures == 0 ? 0 : 1;
}
