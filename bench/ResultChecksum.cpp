/*
 * Folds the fields of result rows into one running 64-bit sum. Each Add walks its rows in order,
 * and the matching Row sends every field through Int, Real, Chars or Ints, which all end in Bytes.
 * Since the sum depends on sequence, moving a field within a Row changes the result as much as a
 * changed value does.
 */
#include "ResultChecksum.h"

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceStatistics.h"
#include "Engine/ProcessItem.h"

namespace HoraluxBench {

// The product wraps modulo 2^64, which is well defined for unsigned types. Numbers arrive as they
// lie in memory, so the sum also depends on the byte order of the machine.
void ResultChecksum::Bytes(const void* data, size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        m_hash ^= p[i];
        m_hash *= kPrime;
    }
}

void ResultChecksum::Chars(const QString& text)
{
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" give different input.
    Int(text.size());
    Bytes(text.utf16(), size_t(text.size()) * sizeof(ushort));
}

void ResultChecksum::Ints(const QVector<int64_t>& values)
{
    Int(values.size());
    for (int64_t v : values) Int(v);
}

QString ResultChecksum::Text() const
{
    // Padding with zeros keeps the text at 16 digits even for a small value.
    return QStringLiteral("%1").arg(m_hash, 16, 16, QLatin1Char('0'));
}

void ResultChecksum::Row(const Horalux::AttendanceDayResult& r)
{
    Chars(r.departmentPath);
    Int(r.personId);
    Chars(r.personNumber);
    Chars(r.personName);
    Chars(r.date);
    Int(r.periodId);
    Chars(r.periodName);
    Int(r.slotIndex);
    Int(r.checkIn);
    Int(r.checkOut);
    Int(r.lateMinutes);
    Int(r.earlyMinutes);
    Int(r.overtimeMinutes);
    Real(r.absenceHours);
    Int(r.crossMidnight);
    Int(r.goOut);
    Int(r.comeBack);
    Int(r.breakCounted);
    Ints(r.breakPunches);
    Int(r.breakException);
    Int(r.handled);
    Int(r.handlingCategory);
    Int(r.handlingSubType);
    Chars(r.remark);
    Int(r.overtimeLevel);
    // Only a pending row adds its mark, so that the sums of days already due stay as they were.
    if (r.pending) Int(r.pending);
}

void ResultChecksum::Row(const Horalux::AttendanceStatistics& r)
{
    Chars(r.departmentPath);
    Int(r.personId);
    Chars(r.personNumber);
    Chars(r.personName);
    for (double v : {r.actualHours, r.absenceHours, r.breakHours, r.leaveHours, r.restDayHours, r.holidayDays,
                     r.standardHours, r.daysOffHours, r.presenceHours})
        Real(v);
    for (uint32_t v :
         {r.lateMinutes, r.lateCount, r.earlyMinutes, r.earlyCount, r.overtimeMinutes, r.overtimeCount,
          r.absenceCount, r.breakCount, r.leaveCount, r.restDayCount, r.daysOffCount})
        Int(v);
}

void ResultChecksum::Row(const Horalux::ProcessItem& r)
{
    // The list holds pointers, so the texts are not copied into it.
    for (const QString* t :
         {&r.HandleTime, &r.PersonCode, &r.PersonName, &r.Department, &r.Remark, &r.Handler, &r.handleText})
        Chars(*t);
    Int(r.PersonId);
    Real(r.Hours);
    Int(r.Category);
    Int(r.SubType);
    Int(r.BeginTime);
    Int(r.EndTime);
    Int(r.PeriodId);
    Int(r.SlotIndex);
    Real(r.absenceHours);
    Int(r.lateMinutes);
    Int(r.earlyMinutes);
}

// The sum carries on from earlier calls and no row count enters it. Adding two rows and then three
// equals adding all five at once, and an empty vector changes nothing.
void ResultChecksum::Add(const std::vector<Horalux::AttendanceDayResult>& rows)
{
    for (const auto& r : rows) Row(r);
}

void ResultChecksum::Add(const std::vector<Horalux::AttendanceStatistics>& rows)
{
    for (const auto& r : rows) Row(r);
}

void ResultChecksum::Add(const std::vector<Horalux::ProcessItem>& items)
{
    for (const auto& r : items) Row(r);
}

}  // namespace HoraluxBench
