#pragma once
// The payloads that the schedule editors hand to the page and the calendar in Qt signals. They
// travel by non-const reference through string connections, so the registered names must be
// exactly "AccessControlLogical::CodeVec", "…::ScheduleInfo_t" and "…::TempScheduleParam_t".

#include <QMetaType>
#include <cstdint>
#include <string>
#include <vector>

namespace AccessControlLogical {

// Decimal texts of 32-bit person ids.
using CodeVec = std::vector<std::string>;

// One temporary-schedule day: "yyyy-MM-dd" and the decimal period ids in chosen order.
struct TempScheduleEntry {
    std::string day;
    std::string text;
    std::vector<std::string> periodIds;
};

// One row of the shift rows editor.
struct ScheduleRow {
    std::string startDate;  // "yyyy-MM-dd"
    std::string endDate;    // "yyyy-MM-dd", the last day of the range
    std::string shiftId;    // decimal shift id
    uint32_t word1 = 0;
    uint32_t word2 = 0;
    std::vector<std::string> texts;
    int32_t overtimeFlag = 0;  // 817 when "Overtime Valid" is chosen, else 0
};

struct ScheduleInfo {
    uint32_t kind = 1;
    std::vector<ScheduleRow> rows;
    std::vector<TempScheduleEntry> entries;  // unused
};
using ScheduleInfo_t = ScheduleInfo;

struct TempScheduleParam {
    std::vector<std::string> personIds;
    std::vector<std::string> departmentIds;  // read by nobody
    TempScheduleEntry entry;
};
using TempScheduleParam_t = TempScheduleParam;

// Registers the three types under their full names; safe to call repeatedly.
void RegisterSchedulePayloads();

}  // namespace AccessControlLogical

Q_DECLARE_METATYPE(AccessControlLogical::CodeVec)
Q_DECLARE_METATYPE(AccessControlLogical::ScheduleInfo_t)
Q_DECLARE_METATYPE(AccessControlLogical::TempScheduleParam_t)
