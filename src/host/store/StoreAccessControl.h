#pragma once
// The host's access-control logic over the store: attendance definitions, punches, processing
// and leave records, leave types, schedules, merged calendar days and overtime sections.
// Adds give ids from 1 upwards that are never given again and fit 31 bits; a refusal is -1.
// Queries append to the list handed in, in id order (punches: time order), and return false when
// the store failed part-way (the failure is logged). Safe from any thread.

#include <limits>
#include <memory>
#include <mutex>

#include "CorvLogic/IAccessControl.h"
#include "devices/HostObserverList.h"
#include "devices/RecordExtraction.h"
#include "store/ScheduleCalendar.h"

namespace HoraluxHost {

class HostStore;
class SimulatedFingerCollector;
class DrawCardSource;

class StoreAccessControl : public CorvLogic::IAccessControl {
public:
    // The answers of the operations that return a status, and the largest id given.
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kRefused = -1;
    static constexpr int64_t kLargestId = std::numeric_limits<int32_t>::max();

    explicit StoreAccessControl(HostStore& store);
    ~StoreAccessControl() override;

    std::string LastReadFailure() override;

    bool QueryPeriodInfo(std::vector<PeriodInfo>& out) override;
    int64_t AddPeriodInfo(const PeriodInfo& record) override;
    int32_t DeletePeriodInfo(int64_t id) override;
    int32_t ModifyPeriodInfo(const PeriodInfo& record) override;
    bool IsPeriodInfoUsed(int64_t id) override;

    bool QueryClassInfo(std::vector<ClassInfo>& out) override;
    int64_t AddClassInfo(const ClassInfo& record) override;
    int32_t DeleteClassInfo(int64_t id) override;
    int32_t ModifyClassInfo(const ClassInfo& record) override;
    bool IsClassInfoUsed(int64_t id) override;

    bool QueryHolidayInfo(std::vector<HolidayInfo>& out) override;
    int64_t AddHolidayInfo(const HolidayInfo& record) override;
    int32_t DeleteHolidayInfo(int64_t id) override;
    int32_t ModifyHolidayInfo(const HolidayInfo& record) override;

    bool QueryPunchRecord(int64_t begin, int64_t end, std::vector<PunchRecord>& out) override;
    bool QueryPersonPunchRecord(int64_t personId, int64_t begin, int64_t end,
                                std::vector<PunchRecord>& out) override;
    // One read and one statement; the record handed to visit is reused for the next row.
    bool VisitPunchRecords(int64_t begin, int64_t end, const PunchVisitor& visit) override;
    // One read of the three columns, in the same order; blocks of kPunchEventBlock events.
    bool VisitPunchEvents(int64_t begin, int64_t end, const PunchEventVisitor& visit) override;
    static constexpr size_t kPunchEventBlock = 4096;
    int32_t GetPunchRecordCountByTime(int64_t begin, int64_t end) override;
    int32_t GetPunchRecordCount() override;
    // One transaction and one prepared statement for the whole list; a punch equal to a stored one
    // (or an earlier one of the list) in person, instant and event is skipped on its own. Returns
    // the number stored, -1 when nothing could be stored.
    int32_t AddPunchRecord(std::vector<PunchRecord>& records) override;
    int32_t DeletePunchRecord(int64_t personId, int64_t time) override;

    int32_t AddLeaveRecord(const LeaveFormRecord& record) override;
    int32_t ModifyLeaveRecord(const LeaveFormRecord& record) override;
    int32_t DeleteLeaveRecord(int64_t personId, int64_t begin) override;
    // Records of the persons whose begin lies in [begin, end), by begin.
    bool QueryLeaveRecord(std::vector<LeaveFormRecord>& out, int64_t begin, int64_t end,
                          const std::vector<int64_t>& personIds) override;

    int32_t AddProcessRecord(const ProcessRecord& record) override;
    int32_t ModifyProcessRecord(const ProcessRecord& record) override;
    // Removes the person's corrections and leave entries that begin at that instant.
    int32_t DeleteProcessRecord(int64_t personId, int64_t begin) override;
    int32_t DeleteProcessRecord(int64_t personId, int64_t begin, uint32_t category) override;
    // Records of the persons whose begin lies in [begin, end), by begin.
    bool QueryProcessRecord(std::vector<ProcessRecord>& out, int64_t begin, int64_t end,
                            const std::vector<int64_t>& personIds) override;

    bool QueryLeaveType(int category, std::map<int, std::string>& out) override;
    int64_t AddLeaveType(int category, const std::string& name) override;
    int32_t AddLeaveTypeWithID(int category, const std::string& name, int64_t id) override;
    int32_t ModifyLeaveType(int category, int id, const std::string& name) override;
    int32_t DeleteLeaveType(int category, int id) override;

    bool QueryDepartmentSchedule(std::vector<DepartmentScheduleRecord>& out) override;
    int32_t AddDepartmentSchedule(const DepartmentScheduleRecord& record) override;
    int32_t DeleteDepartmentSchedule(uint64_t departmentId) override;
    // Replaces the department's entry that begins on the same day, or adds one.
    int32_t ModifyDepartmentSchedule(const DepartmentScheduleRecord& record) override;
    bool QueryPersonSchedule(uint32_t personId, std::vector<PersonScheduleRecord>& out) override;
    int32_t AddPersonSchedule(const PersonScheduleRecord& record) override;
    int32_t DeletePersonSchedule(uint32_t personId) override;
    bool QueryTemporarySchedule(int64_t personId, int64_t begin, int64_t end,
                                std::vector<TemporaryScheduleRecord>& out) override;
    // Both replace the person's record of that local day, or add it.
    int32_t AddTemporarySchedule(const TemporaryScheduleRecord& record) override;
    int32_t ModifyTemporarySchedule(const TemporaryScheduleRecord& record) override;
    int32_t DeleteTemporarySchedule(int64_t personId, int64_t day) override;
    int32_t DeletePersonTemporarySchedule(int64_t personId) override;
    int32_t ReplacePersonSchedules(const std::vector<uint32_t>& personIds,
                                   const std::vector<PersonScheduleRecord>& rows) override;
    int32_t ReplaceDepartmentSchedules(const std::vector<uint64_t>& departmentIds,
                                       const std::vector<DepartmentScheduleRecord>& rows) override;
    int32_t ReplaceTemporarySchedules(const std::vector<int64_t>& personIds, int64_t day,
                                      const std::vector<int64_t>& periodIds) override;

    bool QueryCalendarDay(int64_t personId, int year, int month,
                          std::vector<CalendarDayRecord>& out) override;
    // One read; for many persons one pass over the schedule tables (CalendarMonthReader).
    bool QueryCalendarDays(const std::vector<int64_t>& personIds, int year, int month,
                           const CalendarVisitor& visit) override;

    int GetOvertimeSection(int weekday, int level, int* begin, int* end) override;
    int SetOvertimeSection(int weekday, int level, int begin, int end) override;

    // The record extraction is the simulated devices' (none set: refused).
    void SetRecordExtractor(RecordExtraction* extractor) { m_extractor = extractor; }
    int StartExtractRecord(int64_t deviceId, int64_t begin, int64_t end) override;
    int StopExtractRecord(int64_t deviceId) override;
    int QueryAttendancePoint(std::vector<AttendancePointInfo>& out) override;
    // Stores the point, replacing one of the same device and channel; refuses a 257th point.
    int AddAttendancePoint(const AttendancePointInfo& point) override;
    int DeleteAttendancePoint(int64_t deviceId, int32_t channel) override;

    int QueryDisplayerInfo(std::vector<DisplayerInfo>& out) override;
    int QueryDisplayerInfoByKey(const std::string& keyword, std::vector<DisplayerInfo>& out) override;
    int SaveDisplayerInfo(const DisplayerInfo& stored, const DisplayerInfo& info) override;
    int DeleteDisplayerInfo(const std::vector<std::string>& registerIds) override;
    int SaveDisplayerDevice(const DisplayerInfo& info, const DisplayerDeviceMap& devices) override;
    int QueryDisplayerDevice(const std::string& registerId, DisplayerDeviceMap& out) override;
    int QueryDeviceDisplayer(int64_t deviceId, int32_t channel, std::set<std::string>& out) override;

    int InitReportSymbol(int item, const std::string& exportNumber, const std::string& symbol) override;
    int GetReportSymbol(int item, std::string& exportNumber, std::string& symbol) override;
    int ModifyReportSymbol(int item, const std::string& exportNumber, const std::string& symbol) override;

    void AddObserver(CorvLogic::ICorvLogicObserver* observer) override;
    void RemoveObserver(CorvLogic::ICorvLogicObserver* observer) override;
    // Card data come from the devices' source; -1 without one.
    int StartDrawCardInfo(int64_t deviceId) override;
    int StopDrawCardInfo(int64_t deviceId) override;
    void SetDrawCardSource(DrawCardSource* source) { m_cardSource = source; }
    HostObserverList& Observers() { return m_observers; }
    // Passes the request to the devices' collector; without one the request is refused (answered
    // with a non-zero result: no device is connected).
    int StartCollectFinger(int64_t deviceId, int32_t doorNumber, const char* readerNumber) override;
    // Answers to requests reach this object's observers (on their thread) through here.
    void PostResponse(const CorvLogic::LogicMessage& message);
    void SetFingerCollector(SimulatedFingerCollector* collector) { m_fingerCollector = collector; }

private:
    // Periods and shifts, loaded once and dropped at every change of either.
    // Loads them under the store's lock when the cache is empty; null when that read failed.
    std::shared_ptr<const ScheduleDefinitions> Definitions();
    void DropDefinitions();
    // The answer of an operation that did (kOk) or did not (kRefused) take place.
    static int32_t Status(bool done) { return done ? kOk : kRefused; }

    HostStore& m_store;
    RecordExtraction* m_extractor = nullptr;
    std::mutex m_cacheMutex;
    std::shared_ptr<const ScheduleDefinitions> m_cache;
    DrawCardSource* m_cardSource = nullptr;
    HostObserverList m_observers;
    SimulatedFingerCollector* m_fingerCollector = nullptr;
};

}  // namespace HoraluxHost
