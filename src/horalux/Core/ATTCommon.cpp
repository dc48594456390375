/*
 * Converts date texts to weekday indexes, places recurring holidays in a calendar year and joins
 * path parts. The weekday index and the weekday-based holidays both rest on English day names,
 * which are looked up in fixed lists. A placed holiday runs from its first local midnight up to,
 * but not including, the midnight after its last day.
 */
#include "ATTCommon.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace Horalux {

namespace {
const QStringList kMondayFirst = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};
const QStringList kSundayFirst = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
constexpr int kLastDayOfAnyMonth = 31;

QString EnglishWeekDayName(const QDate& date)
{
    // The locale is fixed to English because the name is compared with the English lists above,
    // whatever the system language.
    return QLocale(QLocale::English).toString(date, QStringLiteral("dddd"));
}

void SetRange(HolidayInfo& holiday, const QDate& first)
{
    const QDateTime start(first, QTime(0, 0));
    holiday.start = start.toMSecsSinceEpoch();
    // Calendar days are added instead of 24-hour steps, so the end stays on a local midnight
    // across a clock change: 3 days from 1 May end at 4 May 00:00.
    holiday.end = QDateTime(first.addDays(holiday.dayCount), QTime(0, 0)).toMSecsSinceEpoch();
}
}  // namespace

int32_t ATTCommon::GetWeekDayIndex(const QString& date)
{
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return -1;
    return kMondayFirst.indexOf(EnglishWeekDayName(day));
}

bool ATTCommon::ResolveHolidayDate(HolidayInfo& holiday, int64_t moment)
{
    const int year = QDateTime::fromMSecsSinceEpoch(moment).date().year();
    const QString spec = QString::fromStdString(holiday.dateSpec);
    if (holiday.mode == YearCycle) {
        const QDate first = QDate::fromString(QString::number(year) + '-' + spec, QStringLiteral("yyyy-M-d"));
        if (!first.isValid()) {
            // The year has no such day: an empty range, so that no day counts as this holiday.
            holiday.start = 0;
            holiday.end = 0;
            return true;
        }
        SetRange(holiday, first);
        return true;
    }
    // The text is month-week-weekday with Sunday as 1: "11-4-5" in 2024 is the fourth Thursday of
    // November, the 28th.
    if (holiday.mode == DateCycle) {
        const QStringList parts = spec.split('-');
        if (parts.size() != 3) return false;
        const int month = parts[0].toInt();
        const int week = parts[1].toInt();
        const int weekday = parts[2].toInt();
        if (weekday < 1 || weekday > 7) return false;
        int counter = 0;
        for (int day = 1; day <= kLastDayOfAnyMonth; ++day) {
            const QDate date(year, month, day);
            if (!date.isValid()) continue;
            if (EnglishWeekDayName(date) == kSundayFirst.at(weekday - 1) && ++counter == week) {
                SetRange(holiday, date);
                return true;
            }
        }
        return false;
    }
    return true;
}

QString ATTCommon::JoinPath(const QString& folder, const QString& fileName)
{
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith('/')) base += '/';
    // The two-argument form fills both places in one pass, so a "%1" inside a folder name stays as
    // it is.
    return QStringLiteral("%1%2").arg(base, fileName);
}

}  // namespace Horalux
