#pragma once
// Records that cross the host boundary: attendance definitions, punches, processing and leave
// entries, schedules and the merged calendar day. Field order and types are fixed by the host.
// Times of day are milliseconds since local midnight except in FreeAttendanceInfo (seconds);
// instants are milliseconds since the epoch. Texts are UTF-8.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform_api_export.h"

enum PeriodType : int32_t { FixAtten = 0, FreeAtten = 1 };
enum OverDayAs : uint8_t { FirstDay = 0, SecondDay = 1 };
enum CheckParamKind : int32_t {
    PermitLate = 0,
    PermitEarlyLeave = 1,
    LateAsAbsence = 2,
    EarlyLeaveAsAbsence = 3,
    OvertimeAfter = 4,
    CheckParamCount = 5
};
enum CyclicMode : int32_t { Daily = 0, Weekly = 1, Monthly = 2 };
enum HolidayMode : int32_t { FixedDate = 1, DateCycle = 2, YearCycle = 3 };

// A period's id as the host stores it; 0 is the built-in rest period (kRestPeriodId).
using PeriodId = int64_t;
// A slot's place among its period's sub-periods, from 0; a free period is its one slot 0.
using SlotIndex = int32_t;

struct SubPeriod {
    double hours = 0.0;
    int64_t workBegin = 0;
    int64_t workEnd = 0;
    int64_t signInBegin = 0;
    int64_t signInEnd = 0;
    int64_t signOutBegin = 0;
    int64_t signOutEnd = 0;
    bool mustCheckIn = false;
    bool mustCheckOut = false;
    bool breakEnabled = false;
    int32_t breakMinutes = 0;
    int64_t breakBegin = 0;
    int64_t breakEnd = 0;
    std::string name;
};

struct FreeAttendanceInfo {
    int32_t workSystemSeconds = 0;  // seconds
    bool checkInLimited = false;
    int32_t finalPunchIn = 0;  // seconds since midnight
    int64_t reserved = 0;
    double workingHours = 0.0;  // hours
    bool overtime = false;
    double overtimeAfter = 0.0;  // hours
    int32_t finalPunchOut = 0;   // seconds since midnight
    bool mustCheckOut = false;
};

struct PeriodInfo {
    PeriodId id = 0;
    std::string name;
    int32_t thresholds[CheckParamCount] = {0, 0, 0, 0, 0};  // minutes, CheckParamKind order
    uint8_t overDay = FirstDay;                             // OverDayAs
    int32_t type = FixAtten;                                // PeriodType
    int32_t colorId = 0;
    std::vector<SubPeriod> subPeriods;  // at most 8
    FreeAttendanceInfo freeInfo;
};

struct ClassInfo {
    int64_t id = 0;
    std::string name;
    int32_t cycleMode = Daily;  // CyclicMode
    int32_t cycleCount = 1;
    std::vector<PeriodId> periodIds;  // 0 = rest day
};

struct HolidayInfo {
    int64_t id = 0;
    std::string name;
    int64_t start = 0;         // local midnight of the first day
    int64_t end = 0;           // exclusive
    int32_t mode = FixedDate;  // HolidayMode
    std::string dateSpec;
    int32_t dayCount = 1;
};

// Punch event codes with a role in the calculation.
enum PunchEventType : uint32_t {
    GoOut = 2,
    ComeBack = 3,
    SignInCorrection = 11,
    SignOutCorrection = 12,
    DayOffBegin = 13,
    DayOffEnd = 14,
    TravelBegin = 15,
    TravelEnd = 16,
    PaidLeaveBegin = 17,
    PaidLeaveEnd = 18
};
inline bool IsSyntheticPunchEvent(uint32_t code)
{
    return code >= SignInCorrection && code <= PaidLeaveEnd;
}

struct PunchRecord {
    int64_t personId = 0;  // 32-bit id in a 64-bit field; 0 = no person
    int64_t personNumber = 0;
    int64_t time = 0;        // ms since epoch
    uint32_t eventCode = 0;  // PunchEventType
    uint32_t methodCode = 0;
    std::string remark;
    int64_t deviceId = 0;  // 0 = imported
    int64_t value1 = 0;
    int64_t value2 = 0;
    std::string pictureFile;
    std::string text;
    std::string handler;
};

// Of a punch, what a calculation reads (IAccessControl::VisitPunchEvents).
struct PunchEvent {
    int64_t personId = 0;  // as PunchRecord::personId
    int64_t time = 0;      // ms since epoch
    uint32_t eventCode = 0;
};

enum ProcessCategory : uint32_t {
    ProcessCorrection = 0,
    ProcessDayOff = 1,
    ProcessTravel = 2,
    ProcessPaidLeave = 3,
    ProcessGoOut = 4,
    // The same categories under the names the module's processing and settings pages use.
    CategoryChangeCheck = ProcessCorrection,
    CategoryDayOff = ProcessDayOff,
    CategoryTravel = ProcessTravel,
    CategoryPaidLeave = ProcessPaidLeave,
    CategoryGoOut = ProcessGoOut
};

struct ProcessRecord {
    int64_t personId = 0;
    int64_t handlingTime = 0;
    uint32_t category = 0;
    uint32_t subType = 0;
    int64_t begin = 0;
    int64_t end = 0;
    int64_t periodId = 0;
    int64_t slotIndex = 0;
    std::string remark;
    std::string handler;
};

struct LeaveFormRecord {
    int64_t personId = 0;
    uint32_t category = 0;
    uint32_t subType = 0;
    int64_t handlingTime = 0;
    int64_t begin = 0;
    int64_t end = 0;
    double amount = 0.0;  // hours
    int64_t periodId = 0;
    int64_t slotIndex = 0;
    std::string remark;
    std::string handler;
};

enum DayType : uint32_t { DayUnscheduled = 0, DayWork = 1, DayRest = 2, DayHoliday = 3, DayTemporary = 4 };

struct CalendarDayRecord {
    int64_t day = 0;       // local midnight
    uint32_t dayType = 0;  // DayType
    uint32_t marker = 0;
    std::vector<PeriodInfo> periods;
};

struct DepartmentScheduleRecord {
    uint64_t departmentId = 0;
    int64_t shiftId = 0;
    int64_t begin = 0;          // local 00:00:00 of the first day
    int64_t end = 0;            // local 00:00:00 of the last day (inclusive)
    uint32_t overtimeFlag = 0;  // 817 = "Overtime Valid"
};

struct PersonScheduleRecord {
    uint64_t personId = 0;
    int64_t shiftId = 0;
    int64_t begin = 0;
    int64_t end = 0;
    uint32_t overtimeFlag = 0;
};

struct TemporaryScheduleRecord {
    int64_t personId = 0;
    int64_t day = 0;
    std::vector<int64_t> periodIds;
};

// A device, or one channel of it, whose punches count as attendance records.
struct AttendancePointInfo {
    int64_t deviceId = 0;
    int32_t channel = 0;  // 0 = the device itself
    uint8_t flag = 0;
    std::string text;
};

// The built-in rest period (id 0): one slot over the whole day, colour 100. The host builds rest
// days with it; the module shows its names translated. Never stored.
constexpr PeriodId kRestPeriodId = 0;
constexpr int32_t kRestPeriodColorId = 100;
PLATFORM_API_EXPORT PeriodInfo BuiltInRestPeriod();

// An attendance display terminal as the host stores it (texts UTF-8).
struct DisplayerInfo {
    std::string registerId;  // letters and digits; the key
    std::string name;
    std::string model;
};

// Devices linked to a display terminal: device id -> channel numbers (0 = the device itself).
using DisplayerDeviceMap = std::map<int64_t, std::set<int32_t>>;

// Value of the "Overtime Valid" rule in schedule entries.
constexpr uint32_t kOvertimeValidRule = 817;
