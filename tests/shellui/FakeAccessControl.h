/*
 * Answers the access-control interface from two plain vectors, so a model can be tested without a
 * database. A test fills the vectors directly or, for periods, through the add call, and the model
 * reads them back through the two matching queries. The other calls ignore their arguments and
 * return fixed results: queries leave the output as it was, and add calls other than the one for
 * periods report -1.
 */
#pragma once
// An in-memory definition store for the model tests: periods and shifts only; everything else
// stores nothing.

#include "CorvLogic/IAccessControl.h"

class FakeAccessControl : public CorvLogic::IAccessControl {
public:
    // Records pushed in here directly keep the id the test gave them and do not move nextId. A
    // test that also adds periods through the interface has to pick ids that do not collide.
    std::vector<PeriodInfo> periods;
    std::vector<ClassInfo> classes;
    int64_t nextId = 1;

    // Appends to out without clearing it, so a caller that reuses a vector gets the new records
    // after the old ones.
    void QueryPeriodInfo(std::vector<PeriodInfo>& out) override
    {
        out.insert(out.end(), periods.begin(), periods.end());
    }
    // Any id in the record is ignored. The stored copy gets nextId, so the first call stores and
    // returns 1 and the second 2. The argument is const, so the return value is the caller's only
    // way to learn the id.
    int64_t AddPeriodInfo(const PeriodInfo& record) override
    {
        periods.push_back(record);
        periods.back().id = nextId;
        return nextId++;
    }
    // Deleting and modifying a period report 0 but leave the vector alone, so a later query still
    // gives the old record.
    int32_t DeletePeriodInfo(int64_t) override { return 0; }
    int32_t ModifyPeriodInfo(const PeriodInfo&) override { return 0; }
    // No id counts as in use, so a caller that asks before deleting is not held back here.
    bool IsPeriodInfoUsed(int64_t) override { return false; }
    void QueryClassInfo(std::vector<ClassInfo>& out) override
    {
        out.insert(out.end(), classes.begin(), classes.end());
    }
    // Unlike a period, a shift cannot be added through the interface; tests put it straight into
    // classes.
    int64_t AddClassInfo(const ClassInfo&) override { return -1; }
    int32_t DeleteClassInfo(int64_t) override { return 0; }
    int32_t ModifyClassInfo(const ClassInfo&) override { return 0; }
    bool IsClassInfoUsed(int64_t) override { return false; }
    // A caller that passes an empty vector gets it back empty, which reads as no holidays defined.
    void QueryHolidayInfo(std::vector<HolidayInfo>&) override {}
    int64_t AddHolidayInfo(const HolidayInfo&) override { return -1; }
    int32_t DeleteHolidayInfo(int64_t) override { return -1; }
    int32_t ModifyHolidayInfo(const HolidayInfo&) override { return -1; }
    void QueryPunchRecord(int64_t, int64_t, std::vector<PunchRecord>&) override {}
    void QueryPersonPunchRecord(int64_t, int64_t, int64_t, std::vector<PunchRecord>&) override {}
    int32_t GetPunchRecordCountByTime(int64_t, int64_t) override { return 0; }
    int32_t GetPunchRecordCount() override { return 0; }
    int32_t AddPunchRecord(std::vector<PunchRecord>&) override { return -1; }
    int32_t DeletePunchRecord(int64_t, int64_t) override { return -1; }
    int32_t AddLeaveRecord(const LeaveFormRecord&) override { return -1; }
    int32_t ModifyLeaveRecord(const LeaveFormRecord&) override { return -1; }
    int32_t DeleteLeaveRecord(int64_t, int64_t) override { return -1; }
    void QueryLeaveRecord(std::vector<LeaveFormRecord>&, int64_t, int64_t,
                          const std::vector<int64_t>&) override
    {
    }
    int32_t AddProcessRecord(const ProcessRecord&) override { return -1; }
    int32_t ModifyProcessRecord(const ProcessRecord&) override { return -1; }
    using IAccessControl::DeleteProcessRecord;
    // The using line above keeps other overloads of this name in the base class callable through
    // this type; the override alone would hide them.
    int32_t DeleteProcessRecord(int64_t, int64_t) override { return -1; }
    void QueryProcessRecord(std::vector<ProcessRecord>&, int64_t, int64_t,
                            const std::vector<int64_t>&) override
    {
    }
    void QueryLeaveType(int, std::map<int, std::string>&) override {}
    int64_t AddLeaveType(int, const std::string&) override { return -1; }
    int32_t ModifyLeaveType(int, int, const std::string&) override { return -1; }
    int32_t DeleteLeaveType(int, int) override { return -1; }
    void QueryDepartmentSchedule(std::vector<DepartmentScheduleRecord>&) override {}
    int32_t AddDepartmentSchedule(const DepartmentScheduleRecord&) override { return -1; }
    int32_t DeleteDepartmentSchedule(uint64_t) override { return -1; }
    int32_t ModifyDepartmentSchedule(const DepartmentScheduleRecord&) override { return -1; }
    void QueryPersonSchedule(uint32_t, std::vector<PersonScheduleRecord>&) override {}
    int32_t AddPersonSchedule(const PersonScheduleRecord&) override { return -1; }
    int32_t DeletePersonSchedule(uint32_t) override { return -1; }
    void QueryTemporarySchedule(int64_t, int64_t, int64_t, std::vector<TemporaryScheduleRecord>&) override {}
    int32_t AddTemporarySchedule(const TemporaryScheduleRecord&) override { return -1; }
    int32_t ModifyTemporarySchedule(const TemporaryScheduleRecord&) override { return -1; }
    int32_t DeleteTemporarySchedule(int64_t, int64_t) override { return -1; }
    int32_t DeletePersonTemporarySchedule(int64_t) override { return -1; }
    void QueryCalendarDay(int64_t, int, int, std::vector<CalendarDayRecord>&) override {}
    // Returns -1 without writing through the two pointers, so the caller's variables keep what
    // they held.
    int GetOvertimeSection(int, int, int*, int*) override { return -1; }
    int SetOvertimeSection(int, int, int, int) override { return -1; }
};
