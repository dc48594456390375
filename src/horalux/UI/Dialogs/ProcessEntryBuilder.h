#pragma once
// Turns the processing dialog's input into processing entries: one item per chosen person for a
// correction, one per person, day and covered time slot for a leave, business trip or paid leave.
// The slot an entry belongs to comes from the person's effective schedule of the day (and of the
// day before, for corrections after a shift that crosses midnight).
//
// No widgets: the builder may run on a job thread. Month schedules are read once per (person,
// month) for the builder's lifetime, so build a fresh builder for every job.

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "AttendanceRecords.h"
#include "Engine/ProcessItem.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

// The operator's input, taken on the GUI thread when OK is accepted.
struct ProcessInput {
    int mode = 0;                  // 0 correction (uses `correction`), 1 leave (uses `leave`)
    std::vector<int64_t> persons;  // chosen person ids, in the chooser's order
    ProcessRecord correction;
    LeaveFormRecord leave;
};

class ProcessEntryBuilder {
public:
    // Fills `out` with the person's effective days of that month (one record per day).
    using MonthSource =
        std::function<void(int64_t person, int year, int month, std::vector<CalendarDayRecord>& out)>;
    // Receives each "no work schedule" text; may be called on the job thread.
    using Notifier = std::function<void(const QString& text)>;

    ProcessEntryBuilder(MonthSource months, Notifier notify, CorvModel::ACSUserDataManager* users);

    // Clears `out` and appends the entries of the input, persons in input order.
    void Build(const ProcessInput& input, std::vector<ProcessItem>& out);

    // The periods in effect for the person on that day (empty on holidays and unscheduled days).
    std::vector<PeriodInfo> GetDayPeriods(int64_t person, const QDate& day);
    std::vector<PeriodInfo> GetPrevDayPeriods(int64_t person, const QDate& day);

    // The synthetic punches that mark an entry in the punch history: one for a correction, a begin
    // and an end punch for leave; none for other categories.
    static std::vector<PunchRecord> PunchesOf(const ProcessItem& item);

    // A local date-time from a day and an offset in ms since its midnight (an offset of a day or more
    // lands on a later day). Built from date and time of day, so clock changes do not shift it.
    static int64_t LocalInstant(const QDate& day, int64_t offsetMs);
    static int64_t MsOfDay(int64_t instant);

private:
    ProcessItem NewItem(int64_t person);
    void BuildCorrection(const ProcessRecord& record, ProcessItem item, std::vector<ProcessItem>& out);
    bool MatchCorrectionSlot(const ProcessRecord& record, ProcessItem& item);
    void BuildLeave(const LeaveFormRecord& record, ProcessItem item, std::vector<ProcessItem>& out);
    void AddFixedDay(const PeriodInfo& period, const QDate& day, int64_t begin, int64_t end, ProcessItem item,
                     std::vector<ProcessItem>& out);
    static void LogSingleItem(const ProcessItem& item, int64_t handlingTime);
    void AddFreeDay(const PeriodInfo& period, const QDate& day, int dayIndex, int lastDay,
                    const LeaveFormRecord& record, ProcessItem item, std::vector<ProcessItem>& out);
    void NotifyNoSchedule(const QDate& day, const QString& name);

    MonthSource m_months;
    Notifier m_notify;
    CorvModel::ACSUserDataManager* m_users;
    std::map<std::pair<int64_t, int>, std::vector<CalendarDayRecord>>
        m_monthCache;  // (person, year*12+month)
};

}  // namespace Horalux
