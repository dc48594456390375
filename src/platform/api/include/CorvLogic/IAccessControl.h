#pragma once
// The host's access-control and attendance logic: the only road to stored definitions, schedules,
// punches, processing and leave entries and attendance settings.
// Adds return the new id (>= 0) or a negative value; modifies and deletes return 0 on success.
// Queries append to the vector they are given, in stable id (or time) order.
// Reads report whether they read everything: a query returns true when the whole answer was read,
// false when the store failed part-way (a damaged page, an I/O error, a store busy beyond its
// wait); what it appended then is no answer and must not be shown as one. Reads that answer with a
// count or a status give a negative value instead. LastReadFailure gives the reason.
// Every operation may be called from pool threads.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AttendanceRecords.h"
#include "CorvLogic/IDeviceManager.h"
#include "platform_api_export.h"

namespace CorvLogic {

class ICorvLogicObserver;

class PLATFORM_API_EXPORT IAccessControl {
public:
    virtual ~IAccessControl();

    // The store's reason for the latest read of the calling thread that failed; empty when none did.
    virtual std::string LastReadFailure() { return std::string(); }

    // Periods (the rest period, id 0, is never stored).
    virtual bool QueryPeriodInfo(std::vector<PeriodInfo>& out) = 0;
    virtual int64_t AddPeriodInfo(const PeriodInfo& record) = 0;
    virtual int32_t DeletePeriodInfo(int64_t id) = 0;
    virtual int32_t ModifyPeriodInfo(const PeriodInfo& record) = 0;
    virtual bool IsPeriodInfoUsed(int64_t id) = 0;  // true also when the store cannot tell

    // Shifts.
    virtual bool QueryClassInfo(std::vector<ClassInfo>& out) = 0;
    virtual int64_t AddClassInfo(const ClassInfo& record) = 0;
    virtual int32_t DeleteClassInfo(int64_t id) = 0;
    virtual int32_t ModifyClassInfo(const ClassInfo& record) = 0;
    virtual bool IsClassInfoUsed(int64_t id) = 0;  // true also when the store cannot tell

    // Holidays.
    virtual bool QueryHolidayInfo(std::vector<HolidayInfo>& out) = 0;
    virtual int64_t AddHolidayInfo(const HolidayInfo& record) = 0;
    virtual int32_t DeleteHolidayInfo(int64_t id) = 0;
    virtual int32_t ModifyHolidayInfo(const HolidayInfo& record) = 0;

    // Punches: ranges include both ends; results ascend by time.
    virtual bool QueryPunchRecord(int64_t begin, int64_t end, std::vector<PunchRecord>& out) = 0;
    virtual bool QueryPersonPunchRecord(int64_t personId, int64_t begin, int64_t end,
                                        std::vector<PunchRecord>& out) = 0;
    // The punches QueryPunchRecord(begin, end) gives, handed to visit one at a time in the same
    // order, so that a caller need not hold them all at once; this form reads them with
    // QueryPunchRecord. visit runs inside the host's read: it may read from the host, not write.
    // False when the read failed: the punches visited so far are not all of the range.
    using PunchVisitor = std::function<void(const PunchRecord& record)>;
    virtual bool VisitPunchRecords(int64_t begin, int64_t end, const PunchVisitor& visit)
    {
        std::vector<PunchRecord> records;
        if (!QueryPunchRecord(begin, end, records)) return false;
        for (const PunchRecord& record : records) visit(record);
        return true;
    }
    // The person, instant and event of each punch QueryPunchRecord(begin, end) gives, in the same
    // order, handed to visit a block at a time: what a calculation keeps of a punch, read without
    // the rest. False when the read failed (visit may have had some blocks before). This form takes
    // them from VisitPunchRecords; a store reads the three columns alone.
    using PunchEventVisitor = std::function<void(const PunchEvent* events, size_t count)>;
    virtual bool VisitPunchEvents(int64_t begin, int64_t end, const PunchEventVisitor& visit)
    {
        return VisitPunchRecords(begin, end, [&visit](const PunchRecord& record) {
            const PunchEvent event{record.personId, record.time, record.eventCode};
            visit(&event, 1);
        });
    }
    virtual int32_t GetPunchRecordCountByTime(int64_t begin, int64_t end) = 0;
    virtual int32_t GetPunchRecordCount() = 0;
    // Stores all punches in one transaction; exact duplicates of stored punches are skipped. The
    // number stored, negative when the store refused them (then none is stored).
    virtual int32_t AddPunchRecord(std::vector<PunchRecord>& records) = 0;
    // Removes only synthetic punches (events 11 to 18) of the person at that instant.
    virtual int32_t DeletePunchRecord(int64_t personId, int64_t time) = 0;

    // Leave records, keyed by (person, begin).
    virtual int32_t AddLeaveRecord(const LeaveFormRecord& record) = 0;
    virtual int32_t ModifyLeaveRecord(const LeaveFormRecord& record) = 0;  // inserts when missing
    virtual int32_t DeleteLeaveRecord(int64_t personId, int64_t begin) = 0;
    virtual bool QueryLeaveRecord(std::vector<LeaveFormRecord>& out, int64_t begin, int64_t end,
                                  const std::vector<int64_t>& personIds) = 0;

    // Processing records, keyed by (person, begin).
    virtual int32_t AddProcessRecord(const ProcessRecord& record) = 0;  // fails on an existing key
    virtual int32_t ModifyProcessRecord(const ProcessRecord& record) = 0;
    virtual int32_t DeleteProcessRecord(int64_t personId, int64_t begin) = 0;
    // Removes only the record of that category at that begin: a correction and a leave entry may
    // begin at the same instant. 0 also when there is none.
    virtual int32_t DeleteProcessRecord(int64_t personId, int64_t begin, uint32_t category) { return -1; }
    virtual bool QueryProcessRecord(std::vector<ProcessRecord>& out, int64_t begin, int64_t end,
                                    const std::vector<int64_t>& personIds) = 0;

    // Leave sub-types per category (1 DayOff, 2 Travel, 3 PaidLeave), ascending id.
    virtual bool QueryLeaveType(int category, std::map<int, std::string>& out) = 0;
    virtual int64_t AddLeaveType(int category, const std::string& name) = 0;
    virtual int32_t ModifyLeaveType(int category, int id, const std::string& name) = 0;
    virtual int32_t DeleteLeaveType(int category, int id) = 0;
    // Stores a sub-type under the given id, replacing one stored under it; 0 on success.
    virtual int32_t AddLeaveTypeWithID(int category, const std::string& name, int64_t id) { return -1; }

    // Schedules.
    virtual bool QueryDepartmentSchedule(std::vector<DepartmentScheduleRecord>& out) = 0;
    virtual int32_t AddDepartmentSchedule(const DepartmentScheduleRecord& record) = 0;
    virtual int32_t DeleteDepartmentSchedule(uint64_t departmentId) = 0;
    virtual int32_t ModifyDepartmentSchedule(const DepartmentScheduleRecord& record) = 0;
    virtual bool QueryPersonSchedule(uint32_t personId, std::vector<PersonScheduleRecord>& out) = 0;
    virtual int32_t AddPersonSchedule(const PersonScheduleRecord& record) = 0;
    virtual int32_t DeletePersonSchedule(uint32_t personId) = 0;
    virtual bool QueryTemporarySchedule(int64_t personId, int64_t begin, int64_t end,
                                        std::vector<TemporaryScheduleRecord>& out) = 0;
    virtual int32_t AddTemporarySchedule(const TemporaryScheduleRecord& record) = 0;
    virtual int32_t ModifyTemporarySchedule(const TemporaryScheduleRecord& record) = 0;
    virtual int32_t DeleteTemporarySchedule(int64_t personId, int64_t day) = 0;
    virtual int32_t DeletePersonTemporarySchedule(int64_t personId) = 0;

    // Replace operations: all or nothing. Each listed owner's stored entries are replaced by the
    // given rows (the rows' owner field is ignored); 0 when everything is stored, else nothing is
    // changed. The defaults run the single operations one by one, without that guarantee; a host
    // that can group writes in one transaction overrides them.
    virtual int32_t ReplacePersonSchedules(const std::vector<uint32_t>& personIds,
                                           const std::vector<PersonScheduleRecord>& rows)
    {
        int32_t result = 0;
        for (uint32_t person : personIds) {
            if (DeletePersonSchedule(person) != 0) result = -1;
            for (PersonScheduleRecord row : rows) {
                row.personId = person;
                if (AddPersonSchedule(row) != 0) result = -1;
            }
        }
        return result;
    }
    virtual int32_t ReplaceDepartmentSchedules(const std::vector<uint64_t>& departmentIds,
                                               const std::vector<DepartmentScheduleRecord>& rows)
    {
        int32_t result = 0;
        for (uint64_t department : departmentIds) {
            if (DeleteDepartmentSchedule(department) != 0) result = -1;
            for (DepartmentScheduleRecord row : rows) {
                row.departmentId = department;
                if (AddDepartmentSchedule(row) != 0) result = -1;
            }
        }
        return result;
    }
    // Each listed person's temporary schedule of the day (local 00:00:00) becomes periodIds; an
    // empty list only removes it.
    virtual int32_t ReplaceTemporarySchedules(const std::vector<int64_t>& personIds, int64_t day,
                                              const std::vector<int64_t>& periodIds)
    {
        int32_t result = 0;
        for (int64_t person : personIds) {
            if (DeleteTemporarySchedule(person, day) != 0) result = -1;
            if (periodIds.empty()) continue;
            TemporaryScheduleRecord record;
            record.personId = person;
            record.day = day;
            record.periodIds = periodIds;
            if (AddTemporarySchedule(record) != 0) result = -1;
        }
        return result;
    }

    // One record per day of the month with the person's merged schedule, in date order.
    virtual bool QueryCalendarDay(int64_t personId, int year, int month,
                                  std::vector<CalendarDayRecord>& out) = 0;
    // The same month of many persons: visit is called once for each person of the list, in list
    // order, with the records QueryCalendarDay gives that person (the list is the callee's: it may
    // be reused for the next person, or handed to several persons whose months are alike). A host
    // may read them all in one pass and one transaction; this form asks QueryCalendarDay once a
    // person. visit may read from the host, not write.
    // False when the read failed: the persons visited may be fewer or their months incomplete.
    using CalendarVisitor = std::function<void(int64_t personId, const std::vector<CalendarDayRecord>& days)>;
    virtual bool QueryCalendarDays(const std::vector<int64_t>& personIds, int year, int month,
                                   const CalendarVisitor& visit)
    {
        std::vector<CalendarDayRecord> days;
        for (const int64_t person : personIds) {
            days.clear();
            if (!QueryCalendarDay(person, year, month, days)) return false;
            visit(person, days);
        }
        return true;
    }

    // Overtime sections in minutes since midnight; negative when nothing is stored.
    virtual int GetOvertimeSection(int weekday, int level, int* begin, int* end) = 0;
    virtual int SetOvertimeSection(int weekday, int level, int begin, int end) = 0;

    // Attendance points, keyed by (device, channel); 0 on success. At most 256 are stored.
    virtual int QueryAttendancePoint(std::vector<AttendancePointInfo>& out) { return -1; }
    // Starts extracting the records a device holds between begin and end (ms since the epoch,
    // both included); 0 = started. The observers (AddObserver) get the records as pages (message
    // 1176, ended by an empty page), a failure as message 1169 with a non-zero result. Stopping an
    // idle device is harmless.
    virtual int StartExtractRecord(int64_t deviceId, int64_t begin, int64_t end) { return -1; }
    virtual int StopExtractRecord(int64_t deviceId) { return -1; }
    virtual int AddAttendancePoint(const AttendancePointInfo& point) { return -1; }
    virtual int DeleteAttendancePoint(int64_t deviceId, int32_t channel) { return -1; }

    // Attendance display terminals and their linked devices; 0 on success. SaveDisplayerInfo adds or
    // updates the terminal of that register ID (the first argument names the stored one);
    // SaveDisplayerDevice replaces its links; DeleteDisplayerInfo removes terminals with their links.
    // QueryDisplayerInfoByKey matches a part of the name, the model or the register ID.
    // QueryDeviceDisplayer lists the terminals linked to the channel of a device; channel 0 of a
    // kind-1 device matches every channel.
    virtual int QueryDisplayerInfo(std::vector<DisplayerInfo>& out) { return -1; }
    virtual int QueryDisplayerInfoByKey(const std::string& keyword, std::vector<DisplayerInfo>& out)
    {
        return -1;
    }
    virtual int SaveDisplayerInfo(const DisplayerInfo& stored, const DisplayerInfo& info) { return -1; }
    virtual int DeleteDisplayerInfo(const std::vector<std::string>& registerIds) { return -1; }
    virtual int SaveDisplayerDevice(const DisplayerInfo& info, const DisplayerDeviceMap& devices)
    {
        return -1;
    }
    virtual int QueryDisplayerDevice(const std::string& registerId, DisplayerDeviceMap& out) { return -1; }
    virtual int QueryDeviceDisplayer(int64_t deviceId, int32_t channel, std::set<std::string>& out)
    {
        return -1;
    }

    // Observers get the answers to the requests below (1164 to 1166) and the card data pages (1175,
    // 1178), on the host's threads.
    virtual void AddObserver(ICorvLogicObserver* observer) {}
    virtual void RemoveObserver(ICorvLogicObserver* observer) {}
    // Asks a device for the cards and users it stores: the response 1165, then pages, until the
    // data end or StopDrawCardInfo (response 1166). 0 when the request was sent.
    virtual int StartDrawCardInfo(int64_t deviceId) { return -1; }
    virtual int StopDrawCardInfo(int64_t deviceId) { return -1; }
    // Asks the device to take a fingerprint at the door's reader (reader number as decimal text).
    // The answer (1164) goes to this object's observers; the template follows as a device event
    // (1057, kind 8) through the alarm manager. 0 when the request was sent.
    virtual int StartCollectFinger(int64_t deviceId, int32_t doorNumber, const char* readerNumber)
    {
        return -1;
    }

    // Export number and display symbol of the report items 0 to 9. Init makes sure the item has an
    // entry and keeps texts already stored; Modify gives 2 when another item holds the symbol.
    virtual int InitReportSymbol(int item, const std::string& exportNumber, const std::string& symbol)
    {
        return -1;
    }
    virtual int GetReportSymbol(int item, std::string& exportNumber, std::string& symbol) { return -1; }
    virtual int ModifyReportSymbol(int item, const std::string& exportNumber, const std::string& symbol)
    {
        return -1;
    }
};

}  // namespace CorvLogic
