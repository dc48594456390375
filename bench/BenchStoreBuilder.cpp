/*
 * Builds a repeatable company of test data through the store's own managers, and returns the count
 * of stored punches. Departments, periods, shifts and the holiday go in first, because persons,
 * schedules and day-off records refer to their ids. Then come the persons with their schedules, in
 * batches, and last the working days in order, each with its punches and special records. One
 * number from 0 to 3, the person's code modulo kShiftKinds, ties it together: it picks the shift,
 * the period and the punch times, so Periods and DayPunches must keep the same order.
 */
#include "BenchStoreBuilder.h"

#include <QDateTime>
#include <QVector>
#include <algorithm>
#include <random>
#include <vector>

#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

namespace HoraluxBench {

namespace {
constexpr int kDepartments = 10;
// Must match the number of periods that Periods returns: the remainders index shiftIds and
// periodIds unchecked.
constexpr int kShiftKinds = 4;
// Limits the list and the schedule transaction of one step; 2500 persons go in as 1000, 1000 and
// 500.
constexpr int kPersonsPerBatch = 1000;
constexpr int kSpecialPercent = 2;  // days with a day off, and days with a correction

// Milliseconds from midnight. Hours may pass 24 to reach into the next day: Hm(24, 30) is 1470
// minutes, or 88,200,000 ms.
int64_t Hm(int h, int m)
{
    return (int64_t(h) * 60 + m) * 60000;
}

// The times are three begin and end pairs: work, sign-in window, sign-out window. All share one
// type, so a swapped pair still compiles.
SubPeriod Slice(int64_t wb, int64_t we, int64_t ib, int64_t ie, int64_t ob, int64_t oe, double hours)
{
    SubPeriod s;
    s.hours = hours;
    s.workBegin = wb;
    s.workEnd = we;
    s.signInBegin = ib;
    s.signInEnd = ie;
    s.signOutBegin = ob;
    s.signOutEnd = oe;
    s.mustCheckIn = s.mustCheckOut = true;
    s.name = "Slice";
    return s;
}

PeriodInfo Fixed(const char* name, std::vector<SubPeriod> slices)
{
    PeriodInfo p;
    p.name = name;
    p.thresholds[PermitLate] = 5;
    p.thresholds[PermitEarlyLeave] = 5;
    p.thresholds[LateAsAbsence] = 120;
    p.thresholds[EarlyLeaveAsAbsence] = 120;
    p.thresholds[OvertimeAfter] = 60;
    p.subPeriods = std::move(slices);
    return p;
}

std::vector<PeriodInfo> Periods()
{
    // The free period gets no slices; its rules are in freeInfo, whose work length is in seconds
    // where the slices use milliseconds.
    PeriodInfo free;
    free.name = "Free";
    free.type = FreeAtten;
    free.freeInfo.workSystemSeconds = 8 * 3600;
    free.freeInfo.workingHours = 8;
    free.freeInfo.mustCheckOut = true;
    free.freeInfo.finalPunchOut = 86399;
    // The position in this list is the kind. The night slice ends at 6:00, below its begin at
    // 22:00, because its end belongs to the next day; DayPunches writes that same moment as hour
    // 30.
    return {Fixed("Day", {Slice(Hm(8, 30), Hm(17, 30), Hm(6, 0), Hm(9, 0), Hm(17, 0), Hm(20, 30), 8)}),
            Fixed("Split", {Slice(Hm(8, 0), Hm(12, 0), Hm(6, 0), Hm(9, 0), Hm(11, 30), Hm(12, 30), 4),
                            Slice(Hm(13, 0), Hm(17, 0), Hm(12, 30), Hm(13, 30), Hm(16, 30), Hm(19, 0), 4)}),
            Fixed("Night", {Slice(Hm(22, 0), Hm(6, 0), Hm(21, 0), Hm(23, 0), Hm(5, 0), Hm(8, 0), 8)}), free};
}

// Four punches of one working day, as times of day from the day's midnight (night: into the next).
std::vector<int64_t> DayPunches(int kind, std::mt19937& rng)
{
    // Mostly on time; some arrive up to 30 minutes late, some stay up to ninety minutes longer.
    std::uniform_int_distribution<int> jitter(0, 14), late(0, 30), longer(0, 90), seconds(0, 59);
    // At most 14:59 is added, so a punch from 12:00 stays before the one from 12:45 and the four
    // times always ascend.
    const auto j = [&] { return int64_t(jitter(rng)) * 60000 + int64_t(seconds(rng)) * 1000; };
    const auto in = [&] { return int64_t(late(rng)) * 60000 + int64_t(seconds(rng)) * 1000; };
    const auto out = [&] { return int64_t(longer(rng)) * 60000 + int64_t(seconds(rng)) * 1000; };
    // The ranges keep first and last punches inside the sign-in and sign-out windows. A day-shift
    // arrival falls between 8:10:00 and 8:40:59, around the 8:30 start but before the window
    // closes at 9:00. The split shift's midday punches also close its first slice and open its
    // second.
    switch (kind) {
        case 0:
            return {Hm(8, 10) + in(), Hm(12, 0) + j(), Hm(12, 45) + j(), Hm(17, 30) + out()};
        case 1:
            return {Hm(7, 40) + in(), Hm(12, 0) + j(), Hm(12, 45) + j(), Hm(17, 0) + out()};
        case 2:
            return {Hm(21, 40) + in(), Hm(24, 30) + j(), Hm(25, 0) + j(), Hm(30, 0) + out()};
        default:
            return {Hm(8, 0) + in(), Hm(12, 0) + j(), Hm(13, 0) + j(), Hm(17, 0) + out()};
    }
}

PunchRecord Punch(uint32_t person, int64_t time, uint32_t code = 0)
{
    PunchRecord r;
    r.personId = person;
    r.personNumber = person;
    r.time = time;
    r.eventCode = code;
    r.methodCode = 1;
    r.deviceId = 1;
    return r;
}
}  // namespace

int64_t BuildBenchStore(HoraluxHost::HostStore& store, HoraluxHost::StoreAccessControl& access,
                        HoraluxHost::StoreUserDataManager& users, const BenchShape& shape)
{
    std::vector<uint32_t> departments;
    for (int d = 0; d < kDepartments; ++d)
        departments.push_back(users.AddDepartment(0, QStringLiteral("Department %1").arg(d + 1)));

    std::vector<int64_t> periodIds, shiftIds;
    for (const PeriodInfo& p : Periods()) {
        periodIds.push_back(access.AddPeriodInfo(p));
        ClassInfo shift;
        shift.name = p.name + " shift";
        shift.cycleMode = Weekly;
        shift.cycleCount = 1;
        // Monday to Friday share one period; the zeros leave the weekend without one, in step with
        // the day loop, which skips Saturday and Sunday.
        shift.periodIds = {
            0, periodIds.back(), periodIds.back(), periodIds.back(), periodIds.back(), periodIds.back(),
            0};  // Sunday first
        shiftIds.push_back(access.AddClassInfo(shift));
    }
    HolidayInfo newYear;
    newYear.name = "New Year";
    newYear.mode = YearCycle;
    newYear.dateSpec = "1-1";
    newYear.dayCount = 1;
    access.AddHolidayInfo(newYear);

    // A fixed seed starts each build from the same random sequence, so stores of the same shape
    // can be compared.
    std::mt19937 rng(20240301);
    std::uniform_int_distribution<int> percent(0, 99);
    // One day is added on each side of the range: by default 29 February to 1 April 2024 for the
    // 31 days of March.
    const QDate from = shape.first.addDays(-1);
    const QDate to = shape.first.addDays(shape.days);
    std::vector<uint32_t> personIds;
    for (int batch = 0; batch < shape.persons; batch += kPersonsPerBatch) {
        const int count = std::min(kPersonsPerBatch, shape.persons - batch);
        QVector<CorvModel::_PERSON> persons;
        for (int i = 0; i < count; ++i) {
            CorvModel::_PERSON p;
            p.strPersonID = QString::number(batch + i + 1);
            p.strName = QStringLiteral("Person %1").arg(batch + i + 1);
            p.uDepartmentID = departments[size_t((batch + i) % kDepartments)];
            persons.push_back(p);
        }
        users.AddPersonInfoToDB(persons, false);
        HoraluxHost::HostStore::Writer writer(store);  // one transaction for the batch's schedules
        for (const CorvModel::_PERSON& person : persons) {
            // Nothing here sets uPersonCode, so it is read only after AddPersonInfoToDB has been
            // given the list.
            personIds.push_back(person.uPersonCode);
            PersonScheduleRecord schedule;
            schedule.personId = person.uPersonCode;
            schedule.shiftId = shiftIds[size_t(person.uPersonCode % kShiftKinds)];
            schedule.begin = QDate(shape.first.year(), 1, 1).startOfDay().toMSecsSinceEpoch();
            schedule.end = QDate(shape.first.year() + 1, 12, 31).startOfDay().toMSecsSinceEpoch();
            schedule.overtimeFlag = kOvertimeValidRule;
            access.AddPersonSchedule(schedule);
        }
        writer.Commit();
    }

    // Day by day, as punches arrive, so that the table's order is the order of time.
    int64_t stored = 0;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (day.dayOfWeek() >= 6) continue;
        const int64_t midnight = day.startOfDay().toMSecsSinceEpoch();
        HoraluxHost::HostStore::Writer writer(store);  // one transaction for the day
        std::vector<PunchRecord> punches;
        for (uint32_t id : personIds) {
            const int kind = int(id % kShiftKinds);
            const std::vector<int64_t> times = DayPunches(kind, rng);
            const int roll = percent(rng);
            // Rolls 0 and 1 give a day off, 2 and 3 a correction. The night shift is kept out
            // because the spans below lie within one day, so its rolls 0 and 1 become corrections
            // too.
            if (roll < kSpecialPercent && kind != 2) {  // a day off: an entry per slot, with its punches
                const std::vector<std::pair<int64_t, int64_t>> spans =
                    kind == 1 ? std::vector<std::pair<int64_t, int64_t>>{{Hm(8, 0), Hm(12, 0)},
                                                                         {Hm(13, 0), Hm(17, 0)}}
                              : std::vector<std::pair<int64_t, int64_t>>{{Hm(8, 30), Hm(16, 30)}};
                // The process record, the leave form and the two punches describe the same span
                // and must agree. A split day makes two sets of 4 hours each, the other kinds one
                // of 8.
                for (size_t slot = 0; slot < spans.size(); ++slot) {
                    ProcessRecord record;
                    record.personId = id;
                    record.handlingTime = midnight + Hm(7, 0);
                    record.category = ProcessDayOff;
                    record.subType = 1;
                    record.begin = midnight + spans[slot].first;
                    record.end = midnight + spans[slot].second;
                    record.periodId = periodIds[size_t(kind)];
                    record.slotIndex = int64_t(slot);
                    access.AddProcessRecord(record);
                    LeaveFormRecord leave;
                    leave.personId = id;
                    leave.category = ProcessDayOff;
                    leave.subType = 1;
                    leave.handlingTime = record.handlingTime;
                    leave.begin = record.begin;
                    leave.end = record.end;
                    leave.amount = double(record.end - record.begin) / 3600000.0;
                    leave.periodId = record.periodId;
                    leave.slotIndex = record.slotIndex;
                    access.AddLeaveRecord(leave);
                    punches.push_back(Punch(id, record.begin, DayOffBegin));
                    punches.push_back(Punch(id, record.end, DayOffEnd));
                }
                // The drawn times are dropped, so a day off has no ordinary punches.
                continue;
            }
            size_t firstKept = 0;
            if (roll < 2 * kSpecialPercent) {  // a forgotten check-in, corrected
                ProcessRecord record;
                record.personId = id;
                record.handlingTime = midnight + Hm(10, 0);
                record.category = ProcessCorrection;
                record.subType = 0;
                // Cuts the seconds off, so the correction is on a whole minute: 8:25:37 becomes
                // 8:25:00.
                record.begin = midnight + times[0] - times[0] % 60000;
                record.end = record.begin;
                record.periodId = periodIds[size_t(kind)];
                access.AddProcessRecord(record);
                punches.push_back(Punch(id, record.begin, SignInCorrection));
                // The corrected punch replaces the first one, and the day still has four.
                firstKept = 1;
            }
            for (size_t k = firstKept; k < times.size(); ++k)
                punches.push_back(Punch(id, midnight + times[k]));
        }
        // The punches were made person by person. Sorting within the day is enough for the whole
        // table: the latest night punch, at 7:30:59 the next morning, comes before that day's
        // earliest, at 7:40.
        std::stable_sort(punches.begin(), punches.end(),
                         [](const PunchRecord& a, const PunchRecord& b) { return a.time < b.time; });
        stored += access.AddPunchRecord(punches);
        writer.Commit();
    }
    return stored;
}

}  // namespace HoraluxBench
