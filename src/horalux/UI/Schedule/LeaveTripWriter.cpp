#include "LeaveTripWriter.h"

#include <QDateTime>

#include "CorvLogic/IAccessControl.h"
#include "Engine/AttendanceCalculator.h"
#include "ScheduleConvert.h"

namespace Horalux {

namespace {
constexpr int64_t kHourMs = 3600000;

// Begin and end events of a leave category; {0, 0} for categories without punches.
std::pair<uint32_t, uint32_t> LeaveEvents(uint32_t category)
{
    switch (category) {
        case ProcessDayOff:
            return {DayOffBegin, DayOffEnd};
        case ProcessTravel:
            return {TravelBegin, TravelEnd};
        case ProcessPaidLeave:
            return {PaidLeaveBegin, PaidLeaveEnd};
        default:
            return {0, 0};
    }
}

int64_t ItemBegin(const ProcessItem& item)
{
    if (item.begin != 0) return item.begin;
    return QDateTime::fromString(item.strDate, QStringLiteral("yyyy-MM-dd hh:mm:ss")).toMSecsSinceEpoch();
}

int64_t ItemEnd(const ProcessItem& item)
{
    if (item.end != 0) return item.end;
    return ItemBegin(item) + static_cast<int64_t>(item.hours * kHourMs);
}
}  // namespace

LeaveTripWriter::LeaveTripWriter(CorvLogic::IAccessControl* access, AttendanceCalculator* calculator)
    : m_access(access), m_calculator(calculator)
{
}

int LeaveTripWriter::Write(const std::vector<ProcessItem>& items)
{
    if (!m_access || !m_calculator) return 0;
    int stored = 0;
    for (const ProcessItem& item : items) {
        RemoveDayProcessRecords(item);
        if (!Store(item)) continue;
        std::vector<PunchRecord> punches = LeavePunches(item);
        if (!punches.empty() && m_access->AddPunchRecord(punches) != 0) continue;
        ++stored;
    }
    return stored;
}

bool LeaveTripWriter::Store(const ProcessItem& item)
{
    return m_calculator->AddProcessItem(item) || m_calculator->ModifyProcessItem(item);
}

void LeaveTripWriter::RemoveDayProcessRecords(const ProcessItem& item)
{
    if (!m_access) return;
    const QDate day = QDateTime::fromMSecsSinceEpoch(ItemBegin(item)).date();
    const int64_t dayStart = ScheduleConvert::DayStart(day);
    std::vector<ProcessRecord> records;
    m_access->QueryProcessRecord(records, dayStart, ScheduleConvert::DayStart(day.addDays(1)),
                                 {static_cast<int64_t>(item.personId)});
    for (const ProcessRecord& record : records) {
        if (record.periodId == item.periodId && record.slotIndex != item.slotIndex) continue;
        m_access->DeleteProcessRecord(record.personId, record.begin);
        m_access->DeleteLeaveRecord(record.personId, record.begin);
        m_access->DeletePunchRecord(record.personId, record.begin);
        m_access->DeletePunchRecord(record.personId, record.end);
    }
}

std::vector<PunchRecord> LeaveTripWriter::LeavePunches(const ProcessItem& item)
{
    const auto events = LeaveEvents(item.category);
    if (events.first == 0) return {};
    PunchRecord begin;
    begin.personId = item.personId;
    begin.personNumber = item.personNumber.toLongLong();
    begin.time = ItemBegin(item);
    begin.eventCode = events.first;
    begin.remark = item.remark.toStdString();
    begin.handler = item.handler.toStdString();
    PunchRecord end = begin;
    end.time = ItemEnd(item);
    end.eventCode = events.second;
    return {begin, end};
}

}  // namespace Horalux
