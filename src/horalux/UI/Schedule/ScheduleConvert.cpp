#include "ScheduleConvert.h"

#include <QDateTime>

namespace Horalux {

int64_t ScheduleConvert::DayStart(const std::string& dateText)
{
    const QDate date = QDate::fromString(QString::fromStdString(dateText), kDateFormat);
    return date.isValid() ? DayStart(date) : -1;
}

int64_t ScheduleConvert::DayStart(const QDate& date)
{
    // startOfDay: local midnight may not exist on a clock-change day.
    return date.startOfDay().toMSecsSinceEpoch();
}

std::string ScheduleConvert::DateText(int64_t instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant).date().toString(kDateFormat).toStdString();
}

uint32_t ScheduleConvert::PersonId(const std::string& text)
{
    bool ok = false;
    const uint32_t id = QString::fromStdString(text).toUInt(&ok, 10);
    return ok ? id : 0;
}

int64_t ScheduleConvert::Id64(const std::string& text)
{
    bool ok = false;
    const qint64 id = QString::fromStdString(text).toLongLong(&ok, 10);
    return ok ? id : 0;
}

PersonScheduleRecord ScheduleConvert::ToPersonRecord(uint32_t personId,
                                                     const AccessControlLogical::ScheduleRow& row)
{
    PersonScheduleRecord record;
    record.personId = personId;
    record.shiftId = Id64(row.shiftId);
    record.begin = DayStart(row.startDate);
    record.end = DayStart(row.endDate);
    record.overtimeFlag = static_cast<uint32_t>(row.overtimeFlag);
    return record;
}

DepartmentScheduleRecord ScheduleConvert::ToDepartmentRecord(uint64_t departmentId,
                                                             const AccessControlLogical::ScheduleRow& row)
{
    DepartmentScheduleRecord record;
    record.departmentId = departmentId;
    record.shiftId = Id64(row.shiftId);
    record.begin = DayStart(row.startDate);
    record.end = DayStart(row.endDate);
    record.overtimeFlag = static_cast<uint32_t>(row.overtimeFlag);
    return record;
}

AccessControlLogical::ScheduleRow ScheduleConvert::ToRow(int64_t shiftId, int64_t begin, int64_t end,
                                                         uint32_t overtimeFlag)
{
    AccessControlLogical::ScheduleRow row;
    row.startDate = DateText(begin);
    row.endDate = DateText(end);
    row.shiftId = std::to_string(shiftId);
    row.overtimeFlag = static_cast<int32_t>(overtimeFlag);
    return row;
}

}  // namespace Horalux
