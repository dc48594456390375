/*
 * Reads the summary times from the INI file and works out which summaries are due at a given
 * moment. Due asks DueAt for the moment in the current day or month and compares it with now and
 * with the day of the last trigger, which the caller keeps and passes in.
 */
#include "SummarySchedule.h"

#include "Lumenkit/CIniFile.h"

namespace HoraluxHost {

namespace {
const char* const kTimeFormat = "hh:mm";
const int kMaxMonthDay = 31;
}  // namespace

const char* const SummarySchedule::kSection = "Summary";

SummarySchedule SummarySchedule::Load(const QString& iniPath)
{
    const Lumenkit::CIniFile ini(iniPath);
    const QString section = QString::fromLatin1(kSection);
    SummarySchedule s;
    s.dailyTime = QTime::fromString(ini.ReadString(section, "DailyTime").trimmed(), kTimeFormat);
    s.monthlyDay = ini.ReadInt(section, "MonthlyDay", 0);
    // A day out of range, such as 32, switches the monthly summary off.
    if (s.monthlyDay < 0 || s.monthlyDay > kMaxMonthDay) s.monthlyDay = 0;
    const QTime monthly = QTime::fromString(ini.ReadString(section, "MonthlyTime").trimmed(), kTimeFormat);
    if (monthly.isValid()) s.monthlyTime = monthly;
    s.periodType = ini.ReadInt(section, "Period", 0);
    return s;
}

QDateTime SummarySchedule::DueAt(Kind kind, const QDateTime& now) const
{
    const QDate today = now.date();
    if (kind == Daily) return dailyTime.isValid() ? QDateTime(today, dailyTime) : QDateTime();
    if (monthlyDay <= 0) return QDateTime();
    // Day 31 becomes 30 in a month of 30 days.
    const QDate day(today.year(), today.month(), qMin(monthlyDay, today.daysInMonth()));
    return QDateTime(day, monthlyTime);
}

QList<SummarySchedule::Kind> SummarySchedule::Due(const QDateTime& now, const QDate& lastDaily,
                                                  const QDate& lastMonthly) const
{
    QList<Kind> due;
    const QDateTime daily = DueAt(Daily, now);
    if (daily.isValid() && now >= daily && !(lastDaily.isValid() && lastDaily >= daily.date())) due << Daily;
    // The test is >= because a trigger can come late: due on the 15th but triggered on the 17th,
    // it must not fire again that month.
    const QDateTime monthly = DueAt(Monthly, now);
    if (monthly.isValid() && now >= monthly && !(lastMonthly.isValid() && lastMonthly >= monthly.date()))
        due << Monthly;
    return due;
}

}  // namespace HoraluxHost
