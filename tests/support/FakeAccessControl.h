/*
 * Answers the access-control interface from public containers that a test fills directly or
 * through the Add calls. Queries append to the caller's list and leave clearing it to the caller.
 * The calendar query joins the schedule with the period definitions at the moment of the call, so
 * a period changed later also shows in days scheduled earlier. Reads that belong to a family named
 * in failingRead pass their answer through ReadAsked last, which decides between the whole answer
 * and a partial one.
 */
#pragma once
// An in-memory host for the widget, model and engine tests: periods, shifts and holidays as
// definitions; punches, processing and leave records; a schedule of period ids per person and day
// that the calendar query answers. Everything else stores nothing. Tests override what they need
// to refuse or count.

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AttendanceRecords.h"
#include "CorvLogic/IAccessControl.h"

class FakeAccessControl : public CorvLogic::IAccessControl {
public:
    // A scheduled day; period id 0 stands for the rest period.
    struct Day {
        // Order and repeats are kept: {0, 5} reads back as the rest period followed by period 5.
        std::vector<int64_t> periodIds;
        uint32_t dayType = DayWork;
        uint32_t marker = 1;
    };
    std::vector<PeriodInfo> periods;
    std::vector<ClassInfo> classes;
    std::vector<HolidayInfo> holidays;
    // Keyed by person and day. A day without an entry still appears in the calendar answer, with
    // the record's own default day type, marker and periods.
    std::map<std::pair<int64_t, QDate>, Day> schedule;
    std::vector<PunchRecord> punches;
    std::vector<ProcessRecord> processRecords;
    std::vector<LeaveFormRecord> leaveRecords;
    PeriodInfo restPeriod = BuiltInRestPeriod();  // what a day's period id 0 reads as
    // Starting at 1 keeps 0 free for the rest period. Only AddPeriodInfo moves it, so a test that
    // fills periods by hand sets it past its own ids.
    int64_t nextId = 1;                           // the id the next added period gets
    // Goes up on each calendar query, a failing one included, so a test can tell whether a caller
    // asked again.
    int calendarQueries = 0;
    bool refuseProcess = false;  // processing records are refused with -1
    // The family whose reads fail part-way ("punches", "calendar", "holidays", "processing",
    // "leave"): they hand over the first half of the answer and return false.
    std::string failingRead;

    // The same text at any time, whether or not a read has failed.
    std::string LastReadFailure() override { return "disk I/O error"; }

    // Does not go through ReadAsked, so failingRead has no effect on period definitions; the class
    // query works the same way.
    bool QueryPeriodInfo(std::vector<PeriodInfo>& out) override
    {
        out.insert(out.end(), periods.begin(), periods.end());
        return true;
    }
    // The id in the passed record is ignored. With nextId at 1, the stored copy gets id 1, the
    // call returns 1 and nextId becomes 2.
    int64_t AddPeriodInfo(const PeriodInfo& record) override
    {
        periods.push_back(record);
        periods.back().id = nextId;
        return nextId++;
    }
    int32_t DeletePeriodInfo(int64_t) override { return 0; }
    // Replaces the first period with that id, or adds the record under its own id when none is
    // stored. Either way the result is 0.
    int32_t ModifyPeriodInfo(const PeriodInfo& record) override
    {
        const auto stored = FindPeriod(record.id);
        if (stored != periods.end())
            *stored = record;
        else
            periods.push_back(record);
        return 0;
    }
    bool IsPeriodInfoUsed(int64_t) override { return false; }
    bool QueryClassInfo(std::vector<ClassInfo>& out) override
    {
        out.insert(out.end(), classes.begin(), classes.end());
        return true;
    }
    int64_t AddClassInfo(const ClassInfo&) override { return -1; }
    int32_t DeleteClassInfo(int64_t) override { return 0; }
    int32_t ModifyClassInfo(const ClassInfo&) override { return 0; }
    bool IsClassInfoUsed(int64_t) override { return false; }
    bool QueryHolidayInfo(std::vector<HolidayInfo>& out) override
    {
        out.insert(out.end(), holidays.begin(), holidays.end());
        return ReadAsked("holidays", out);
    }
    int64_t AddHolidayInfo(const HolidayInfo&) override { return -1; }
    int32_t DeleteHolidayInfo(int64_t) override { return -1; }
    int32_t ModifyHolidayInfo(const HolidayInfo&) override { return -1; }
    // Both ends count: for 100 to 200, punches at 100, 150 and 200 are given and one at 201 is
    // not. The answer is in time order whatever order the punches were stored in.
    bool QueryPunchRecord(int64_t begin, int64_t end, std::vector<PunchRecord>& out) override
    {
        for (const PunchRecord& p : SortedPunches())
            if (p.time >= begin && p.time <= end) out.push_back(p);
        return ReadAsked("punches", out);
    }
    bool QueryPersonPunchRecord(int64_t person, int64_t begin, int64_t end,
                                std::vector<PunchRecord>& out) override
    {
        for (const PunchRecord& p : SortedPunches())
            if (p.personId == person && p.time >= begin && p.time <= end) out.push_back(p);
        return ReadAsked("punches", out);
    }
    // Counts what the range query hands over and ignores its result, so while "punches" fails,
    // five matching punches count as 2.
    int32_t GetPunchRecordCountByTime(int64_t begin, int64_t end) override
    {
        std::vector<PunchRecord> out;
        QueryPunchRecord(begin, end, out);
        return int32_t(out.size());
    }
    int32_t GetPunchRecordCount() override { return int32_t(punches.size()); }
    // Appends the batch as given, without looking for duplicates, and leaves the caller's records
    // unchanged.
    int32_t AddPunchRecord(std::vector<PunchRecord>& records) override
    {
        punches.insert(punches.end(), records.begin(), records.end());
        return 0;
    }
    int32_t DeletePunchRecord(int64_t, int64_t) override { return -1; }
    int32_t AddLeaveRecord(const LeaveFormRecord& r) override
    {
        leaveRecords.push_back(r);
        return 0;
    }
    // Adds a further entry and keeps the earlier one, so leaveRecords shows each add and modify in
    // the order of the calls.
    int32_t ModifyLeaveRecord(const LeaveFormRecord& r) override { return AddLeaveRecord(r); }
    int32_t DeleteLeaveRecord(int64_t, int64_t) override { return -1; }
    // Only the start of a leave is compared with the range, so one that began earlier and reaches
    // into it is left out. An empty persons list matches nobody.
    bool QueryLeaveRecord(std::vector<LeaveFormRecord>& out, int64_t begin, int64_t end,
                          const std::vector<int64_t>& persons) override
    {
        for (const LeaveFormRecord& r : leaveRecords)
            if (r.begin >= begin && r.begin <= end && Contains(persons, r.personId)) out.push_back(r);
        return ReadAsked("leave", out);
    }
    int32_t AddProcessRecord(const ProcessRecord& r) override
    {
        if (refuseProcess) return -1;
        processRecords.push_back(r);
        return 0;
    }
    // Goes through AddProcessRecord, so refuseProcess refuses changes too, and a test class that
    // overrides the add sees both kinds of call.
    int32_t ModifyProcessRecord(const ProcessRecord& r) override { return AddProcessRecord(r); }
    using IAccessControl::DeleteProcessRecord;
    // An override hides the base class's other overloads of the same name; the using line above
    // keeps them callable on this class.
    int32_t DeleteProcessRecord(int64_t, int64_t) override { return -1; }
    bool QueryProcessRecord(std::vector<ProcessRecord>& out, int64_t begin, int64_t end,
                            const std::vector<int64_t>& persons) override
    {
        for (const ProcessRecord& r : processRecords)
            if (r.begin >= begin && r.begin <= end && Contains(persons, r.personId)) out.push_back(r);
        return ReadAsked("processing", out);
    }
    // Success with nothing added: the caller sees an empty list, not a failed read.
    bool QueryLeaveType(int, std::map<int, std::string>&) override { return true; }
    int64_t AddLeaveType(int, const std::string&) override { return -1; }
    int32_t ModifyLeaveType(int, int, const std::string&) override { return -1; }
    int32_t DeleteLeaveType(int, int) override { return -1; }
    bool QueryDepartmentSchedule(std::vector<DepartmentScheduleRecord>&) override { return true; }
    int32_t AddDepartmentSchedule(const DepartmentScheduleRecord&) override { return -1; }
    int32_t DeleteDepartmentSchedule(uint64_t) override { return -1; }
    int32_t ModifyDepartmentSchedule(const DepartmentScheduleRecord&) override { return -1; }
    bool QueryPersonSchedule(uint32_t, std::vector<PersonScheduleRecord>&) override { return true; }
    int32_t AddPersonSchedule(const PersonScheduleRecord&) override { return -1; }
    int32_t DeletePersonSchedule(uint32_t) override { return -1; }
    bool QueryTemporarySchedule(int64_t, int64_t, int64_t, std::vector<TemporaryScheduleRecord>&) override
    {
        return true;
    }
    int32_t AddTemporarySchedule(const TemporaryScheduleRecord&) override { return -1; }
    int32_t ModifyTemporarySchedule(const TemporaryScheduleRecord&) override { return -1; }
    int32_t DeleteTemporarySchedule(int64_t, int64_t) override { return -1; }
    int32_t DeletePersonTemporarySchedule(int64_t) override { return -1; }
    // Every day of the month; the scheduled ones with their periods, day type and marker.
    bool QueryCalendarDay(int64_t person, int year, int month, std::vector<CalendarDayRecord>& out) override
    {
        ++calendarQueries;
        // Stops when the next day falls in another month, so February 2024 gives 29 records. The
        // month must be 1 to 12.
        for (QDate d(year, month, 1); d.month() == month; d = d.addDays(1)) {
            CalendarDayRecord r;
            // Local midnight in milliseconds, so the value depends on the time zone the test runs
            // in.
            r.day = QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch();
            const auto it = schedule.find({person, d});
            if (it != schedule.end()) {
                r.dayType = it->second.dayType;
                r.marker = it->second.marker;
                // An id with no stored period gives a default PeriodInfo instead of being skipped,
                // so one period is added for each id.
                for (int64_t id : it->second.periodIds)
                    r.periods.push_back(id == 0 ? restPeriod : PeriodOf(id));
            }
            out.push_back(r);
        }
        return ReadAsked("calendar", out);
    }
    int GetOvertimeSection(int, int, int*, int*) override { return -1; }
    int SetOvertimeSection(int, int, int, int) override { return -1; }

private:
    // The answer of a read of that family: true, or, when it is the failing one, the first half of
    // what it appended (what a scan that stopped part-way leaves) and false.
    template <typename List>
    bool ReadAsked(const char* family, List& out) const
    {
        if (failingRead != family) return true;
        // The division rounds down: 31 calendar days become 15, and a single record becomes none.
        out.resize(out.size() / 2);
        return false;
    }
    // Gives the first match, or end() when there is none. Adding to periods can invalidate the
    // iterator, so use it before any push_back.
    std::vector<PeriodInfo>::iterator FindPeriod(int64_t id)
    {
        return std::find_if(periods.begin(), periods.end(), [id](const PeriodInfo& p) { return p.id == id; });
    }
    PeriodInfo PeriodOf(int64_t id)
    {
        const auto stored = FindPeriod(id);
        return stored != periods.end() ? *stored : PeriodInfo();
    }
    static bool Contains(const std::vector<int64_t>& ids, int64_t id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // By time, the stored order kept among equal times.
    std::vector<PunchRecord> SortedPunches() const
    {
        // Sorts a copy, so the public punches list keeps the order in which the test stored them.
        std::vector<PunchRecord> sorted = punches;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PunchRecord& a, const PunchRecord& b) { return a.time < b.time; });
        return sorted;
    }
};
