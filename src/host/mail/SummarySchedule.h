#pragma once
// When the summaries are due: the Daily Total every day at a time, the Monthly Summary on a day of
// the month at a time, each once. Off unless set in the [Summary] section of the host's
// configuration file. Pure logic over a given "now", so that it can be tested as data.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

namespace HoraluxHost {

struct SummarySchedule {
    enum Kind { Daily = 0, Monthly = 1 };

    QTime dailyTime;     // invalid: no daily summary
    int monthlyDay = 0;  // 1..31 (a shorter month: its last day); 0: no monthly summary
    QTime monthlyTime{0, 0};
    int periodType = 0;  // the summary period: 1 = from the same day of the previous month

    static const char* const kSection;
    static SummarySchedule Load(const QString& iniPath);

    bool IsOff() const { return !dailyTime.isValid() && monthlyDay <= 0; }
    // The moment the summary of that kind is due in the day or month of `now` (invalid when off).
    QDateTime DueAt(Kind kind, const QDateTime& now) const;
    // The kinds due at `now`, daily first, given the days on which each was last triggered: a kind is
    // due from its moment on until it has been triggered, so a moment missed while the host was not
    // running is caught up once, within the same day or month.
    QList<Kind> Due(const QDateTime& now, const QDate& lastDaily, const QDate& lastMonthly) const;
};

}  // namespace HoraluxHost
