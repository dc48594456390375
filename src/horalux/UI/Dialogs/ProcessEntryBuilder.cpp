/*
 * Turns a correction or leave form into processing items for a list of persons, and an item into
 * punch records. Build gives each person a fresh item and hands it to BuildCorrection or
 * BuildLeave, which look up the schedule through GetDayPeriods and append what they complete to
 * the output. Days without a usable schedule go to the notifier instead. The schedules come from a
 * month source and stay in m_monthCache, so a month already read is not asked for again. PunchesOf
 * is a separate step that works on a finished item.
 */
#include "ProcessEntryBuilder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/PersonRecords.h"
#include "UI/Common/DepartmentPathText.h"
#include "kwl/DPrintLog.h"

namespace Horalux {

namespace {
constexpr int64_t kDayMs = 86400000;
constexpr double kHourMs = 3600000.0;
constexpr int64_t kSecondMs = 1000;
constexpr int64_t kDefaultFreeStartSeconds = 8 * 3600 + 30 * 60;  // 08:30, as the calculation assumes
constexpr uint32_t kHandMethod = 100;
constexpr int64_t kProcessingDevice = -1;
constexpr int kNoSlot = -1;
constexpr int kLogDebug = 2;
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString Tr(const char* text)
{
    return QCoreApplication::translate("ProcessShiftWidget", text);
}

QString HandlingText(int64_t instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant).toString(kTimeFormat);
}

// Inclusive window test that also holds for a window crossing midnight (begin later than end).
bool InWindow(int64_t t, int64_t begin, int64_t end)
{
    // For a window from 22:00 to 06:00, 23:00 passes by the first test and 05:00 by the second,
    // while 12:00 fails both.
    return begin <= end ? (t >= begin && t <= end) : (t >= begin || t <= end);
}

bool CrossesMidnight(const SubPeriod& slot)
{
    return slot.workBegin > slot.workEnd;
}

// Index of the last slot from `first` on whose window for the correction kind holds t; `keep` when
// none does.
int MatchSlot(const PeriodInfo& period, uint32_t subType, int64_t t, size_t first, int keep)
{
    int match = keep;
    for (size_t i = first; i < period.subPeriods.size(); ++i) {
        const SubPeriod& s = period.subPeriods[i];
        // The loop does not stop at a hit, so where windows overlap the later slot wins. Sub-type
        // 0 tests the sign-in window and 1 the sign-out window; any other value returns `keep`.
        if ((subType == 0 && InWindow(t, s.signInBegin, s.signInEnd)) ||
            (subType == 1 && InWindow(t, s.signOutBegin, s.signOutEnd)))
            match = int(i);
    }
    return match;
}

bool AnyCrossing(const PeriodInfo& period, size_t first)
{
    for (size_t i = first; i < period.subPeriods.size(); ++i)
        if (CrossesMidnight(period.subPeriods[i])) return true;
    return false;
}

int32_t SlotValue(int slot)
{
    return static_cast<int32_t>(slot);  // -1: no slot
}
}  // namespace

// An empty month source, an empty notifier and a null user manager are all accepted: each is
// tested before use, and then schedules are empty, notices are dropped or the person's details
// stay unset.
ProcessEntryBuilder::ProcessEntryBuilder(MonthSource months, Notifier notify,
                                         CorvModel::ACSUserDataManager* users)
    : m_months(std::move(months)), m_notify(std::move(notify)), m_users(users)
{
}

int64_t ProcessEntryBuilder::LocalInstant(const QDate& day, int64_t offsetMs)
{
    // Rounds towards the earlier day, so that the rest stays within 0 to kDayMs - 1 for negative
    // offsets too: -1 ms gives day -1 and 23:59:59.999, and 30 hours give day +1 and 06:00.
    // Building the instant from a date and a clock time keeps the wall-clock time on days when the
    // clocks change.
    const int64_t days = offsetMs >= 0 ? offsetMs / kDayMs : -((-offsetMs + kDayMs - 1) / kDayMs);
    const int64_t rest = offsetMs - days * kDayMs;
    return QDateTime(day.addDays(days), QTime::fromMSecsSinceStartOfDay(int(rest))).toMSecsSinceEpoch();
}

int64_t ProcessEntryBuilder::MsOfDay(int64_t instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant).time().msecsSinceStartOfDay();
}

std::vector<PeriodInfo> ProcessEntryBuilder::GetDayPeriods(int64_t person, const QDate& day)
{
    // Months run from 1 to 12, so the number is unique per month: December 2024 gives 24300 and
    // January 2025 gives 24301.
    const auto key = std::make_pair(person, day.year() * 12 + day.month());
    auto it = m_monthCache.find(key);
    if (it == m_monthCache.end()) {
        std::vector<CalendarDayRecord> days;
        // The result is stored even when it is empty, so a month without records is not requested
        // again either.
        if (m_months) m_months(person, day.year(), day.month(), days);
        it = m_monthCache.emplace(key, std::move(days)).first;
    }
    for (const CalendarDayRecord& record : it->second) {
        if (QDateTime::fromMSecsSinceEpoch(record.day).date() == day) return record.periods;
    }
    return {};
}

std::vector<PeriodInfo> ProcessEntryBuilder::GetPrevDayPeriods(int64_t person, const QDate& day)
{
    // The day before the first of a month lies in the previous month, which gets its own cache
    // entry.
    return GetDayPeriods(person, day.addDays(-1));
}

ProcessItem ProcessEntryBuilder::NewItem(int64_t person)
{
    ProcessItem item;
    item.PersonId = uint32_t(person);
    if (m_users) {
        CorvModel::_PERSON record;
        m_users->GetPersonByID(uint32_t(person), record);
        item.PersonCode = record.strPersonID;
        item.PersonName = record.strName;
        if (record.uDepartmentID != 0) item.Department = DepartmentPathText(m_users, record.uDepartmentID);
    }
    item.PeriodId = 0;
    item.SlotIndex = SlotValue(kNoSlot);
    item.Hours = 0.0;
    return item;
}

void ProcessEntryBuilder::Build(const ProcessInput& input, std::vector<ProcessItem>& out)
{
    // Results of an earlier call are dropped. A mode other than 0 or 1 leaves the list empty.
    out.clear();
    for (int64_t person : input.persons) {
        if (input.mode == 0)
            BuildCorrection(input.correction, NewItem(person), out);
        else if (input.mode == 1)
            BuildLeave(input.leave, NewItem(person), out);
    }
}

void ProcessEntryBuilder::NotifyNoSchedule(const QDate& day, const QString& name)
{
    if (!m_notify) return;
    // The four-argument form of arg() replaces all markers in one pass, so a "%1" inside a
    // person's name is left alone.
    m_notify(
        QStringLiteral("%1 %2:%3 %4")
            .arg(day.toString(QStringLiteral("yyyy-MM-dd")), Tr("Person"), name, Tr("no work schedule")));
}

// Finds the period and slot of a correction; false when the person has no usable schedule.
bool ProcessEntryBuilder::MatchCorrectionSlot(const ProcessRecord& record, ProcessItem& item)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(record.begin).date();
    const int64_t t = MsOfDay(record.begin);
    const std::vector<PeriodInfo> today = GetDayPeriods(item.PersonId, day);
    const std::vector<PeriodInfo> prev = GetPrevDayPeriods(item.PersonId, day);
    int slot = kNoSlot;
    // Only the first period of a day is considered. When today's has a non-zero id the correction
    // is accepted even if no window holds the time; the slot index is then -1.
    if (!today.empty()) {
        item.PeriodId = uint32_t(today.front().id);
        slot = MatchSlot(today.front(), record.subType, t, 0, kNoSlot);
        item.SlotIndex = SlotValue(slot);
        if (today.front().id != 0) return true;
    } else {
        // Without an entry for today, the day before can own the time, provided one of its slots
        // crosses midnight. A sign-out at 06:05 after a slot from 22:00 to 06:00 is such a case.
        if (prev.empty() || prev.front().subPeriods.empty()) return false;
        item.PeriodId = uint32_t(prev.front().id);
        slot = MatchSlot(prev.front(), record.subType, t, 0, kNoSlot);
        item.SlotIndex = SlotValue(slot);
        if (!AnyCrossing(prev.front(), 0)) return false;
        if (prev.front().id != 0) return true;
    }
    // A rest day: only a later slot of the day before that runs past midnight can own it.
    if (prev.empty() || prev.front().subPeriods.size() < 2) return false;
    item.PeriodId = uint32_t(prev.front().id);
    // The search starts at slot 1 and falls back on the slot found above when no later window
    // holds the time.
    item.SlotIndex = SlotValue(MatchSlot(prev.front(), record.subType, t, 1, slot));
    return AnyCrossing(prev.front(), 1);
}

void ProcessEntryBuilder::BuildCorrection(const ProcessRecord& record, ProcessItem item,
                                          std::vector<ProcessItem>& out)
{
    // A failed match may leave a period and slot in the item, but the item is this method's own
    // copy and is dropped here.
    if (!MatchCorrectionSlot(record, item)) {
        NotifyNoSchedule(QDateTime::fromMSecsSinceEpoch(record.begin).date(), item.PersonName);
        return;
    }
    item.Category = record.category;
    item.SubType = record.subType;
    item.BeginTime = record.begin;
    item.EndTime = record.end;
    item.Remark = QString::fromStdString(record.remark);
    item.Handler = QString::fromStdString(record.handler);
    item.HandleTime = HandlingText(record.handlingTime);
    out.push_back(item);
}

void ProcessEntryBuilder::BuildLeave(const LeaveFormRecord& record, ProcessItem item,
                                     std::vector<ProcessItem>& out)
{
    const QDate first = QDateTime::fromMSecsSinceEpoch(record.begin).date();
    const QDate last = QDateTime::fromMSecsSinceEpoch(record.end).date();
    const int days = int(first.daysTo(last));
    // Both end days count: a leave from the 3rd to the 5th gives days = 2 and three passes of the
    // loop. An end day before the begin day yields neither items nor a notice.
    if (days < 0) return;
    item.Category = record.category;
    item.SubType = record.subType;
    item.Remark = QString::fromStdString(record.remark);
    item.HandleTime = HandlingText(record.handlingTime);
    item.Handler = QString::fromStdString(record.handler);
    for (int d = 0; d <= days; ++d) {
        const QDate day = first.addDays(d);
        // The same item serves all days, so the values that depend on the day are reset.
        // AddFixedDay and AddFreeDay take it by value, and what they fill in does not carry over
        // to the next day.
        item.PeriodId = 0;
        item.SlotIndex = 0;
        const std::vector<PeriodInfo> periods = GetDayPeriods(item.PersonId, day);
        // A rest day, with period id 0, is reported like a missing schedule, and the remaining
        // days are still processed.
        if (periods.empty() || periods.front().id == 0) {
            NotifyNoSchedule(day, item.PersonName);
            continue;
        }
        const PeriodInfo& period = periods.front();
        item.PeriodId = uint32_t(period.id);
        const size_t before = out.size();
        if (period.type == FixAtten)
            AddFixedDay(period, day, record.begin, record.end, item, out);
        else
            AddFreeDay(period, day, d, days, record, item, out);
        if (out.size() == before + 1) LogSingleItem(out.back(), record.handlingTime);
    }
}

// A day that the leave covers with one item only is traced (handling text, handling time in ms).
void ProcessEntryBuilder::LogSingleItem(const ProcessItem& item, int64_t handlingTime)
{
    const std::string text = item.HandleTime.toStdString();
    kwl::DPrintLog::Log("UI\\AttendanceProcess\\ProcessShiftWidget", __LINE__,
                        "Horalux::ProcessShiftWidget::GetExceptionDataNew", "", kLogDebug, "%s  %lld",
                        text.c_str(), static_cast<long long>(handlingTime));
}

// One item for every slot of the day that the leave overlaps: the overlap, its hours capped at the
// slot's counted hours. A slot that crosses midnight ends on the next day. A day whose slots the
// leave does not touch gives nothing.
void ProcessEntryBuilder::AddFixedDay(const PeriodInfo& period, const QDate& day, int64_t begin, int64_t end,
                                      ProcessItem item, std::vector<ProcessItem>& out)
{
    for (size_t k = 0; k < period.subPeriods.size(); ++k) {
        const SubPeriod& slot = period.subPeriods[k];
        const int64_t slotBegin = LocalInstant(day, slot.workBegin);
        // For a slot from 22:00 to 06:00 the end offset becomes 30 hours, which LocalInstant turns
        // into 06:00 on the next day.
        const int64_t slotEnd = LocalInstant(day, slot.workEnd + (CrossesMidnight(slot) ? kDayMs : 0));
        const int64_t b = std::max(slotBegin, begin);
        const int64_t e = std::min(slotEnd, end);
        if (e <= b) continue;
        item.SlotIndex = static_cast<int32_t>(k);
        item.BeginTime = b;
        item.EndTime = e;
        // A leave covering a whole slot from 08:30 to 17:30 overlaps it by 9 hours, but counts 8
        // if the slot's hours are 8.
        item.Hours = std::min(double(e - b) / kHourMs, slot.hours);
        out.push_back(item);
    }
}

// A free period gives one item a day: from the begin (first day) or the start time S, for the
// working-time length, or to the end on the last day. Offsets here are seconds.
void ProcessEntryBuilder::AddFreeDay(const PeriodInfo& period, const QDate& day, int dayIndex, int lastDay,
                                     const LeaveFormRecord& record, ProcessItem item,
                                     std::vector<ProcessItem>& out)
{
    const FreeAttendanceInfo& free = period.freeInfo;
    const int64_t w = free.workSystemSeconds;
    // The start time is the latest punch-in when check-in is limited, else the begin of the first
    // slot, converted from milliseconds, else 08:30.
    int64_t s = kDefaultFreeStartSeconds;
    if (free.checkInLimited)
        s = free.finalPunchIn;
    else if (!period.subPeriods.empty())
        s = period.subPeriods.front().workBegin / kSecondMs;
    const int64_t tB = MsOfDay(record.begin) / kSecondMs;
    const int64_t tE = MsOfDay(record.end) / kSecondMs;
    int64_t b = s;
    int64_t e = s + w;
    // With a start of 08:30 and a length of 8 hours, a leave from the 3rd at 10:00 to the 5th at
    // 12:00 gives 10:00 to 18:00, then 08:30 to 16:30, then 08:30 to 12:00. A leave within one day
    // runs from its own begin to its own end.
    if (dayIndex == 0) {
        b = tB;
        e = lastDay == 0 ? tE : tB + w;
    } else if (dayIndex == lastDay) {
        e = tE;
    }
    // A leave that ends at 08:00 on its last day gives nothing for a start at 08:30, since 28800
    // <= 30600.
    if (e <= b) return;
    item.SlotIndex = 0;
    item.BeginTime = LocalInstant(day, b * kSecondMs);
    // The end may pass midnight: 20:00 plus 8 hours is offset 28 hours, which becomes 04:00 on the
    // next day.
    item.EndTime = LocalInstant(day, e * kSecondMs);
    item.Hours = std::min(double(e - b) / 3600.0, free.workingHours);
    out.push_back(item);
}

std::vector<PunchRecord> ProcessEntryBuilder::PunchesOf(const ProcessItem& item)
{
    PunchRecord punch;
    punch.personId = item.PersonId;
    bool ok = false;
    // A person code that is not a plain number, such as "A12", gives the number 0.
    const qlonglong number = item.PersonCode.toLongLong(&ok);
    punch.personNumber = ok ? number : 0;
    punch.methodCode = kHandMethod;
    punch.remark = item.Remark.toStdString();
    punch.deviceId = kProcessingDevice;
    punch.handler = item.Handler.toStdString();
    if (item.Category == CategoryChangeCheck) {
        const bool signIn = item.SubType == 0;
        punch.eventCode = signIn ? SignInCorrection : SignOutCorrection;
        // A correction becomes a single punch, timed by the begin for a sign-in and by the end for
        // a sign-out.
        punch.time = signIn ? item.BeginTime : item.EndTime;
        return {punch};
    }
    // The code formula below holds for the three leave categories; anything else produces no
    // punches.
    if (item.Category < CategoryDayOff || item.Category > CategoryPaidLeave) return {};
    const uint32_t beginCode = SignInCorrection + 2 * item.Category;  // 13, 15, 17
    PunchRecord first = punch;
    first.eventCode = beginCode;
    first.time = item.BeginTime;
    first.handler.clear();  // the begin punch of a leave carries no handler
    // The end punch takes the code after the begin punch: 14, 16 or 18.
    punch.eventCode = beginCode + 1;
    punch.time = item.EndTime;
    return {first, punch};
}

}  // namespace Horalux
