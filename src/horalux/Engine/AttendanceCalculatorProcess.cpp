// AttendanceCalculator: processing and leave records.
#include <QDateTime>
#include <limits>
#include <map>

#include "AttendanceCalculator.h"
#include "CalcAttendanceDate.h"
#include "CorvLogic/IAccessControl.h"
#include "RowWords.h"

namespace Horalux {

namespace {
constexpr int64_t kDayMs = LocalDayClock::kDayMs;
constexpr double kHourMs = 3600000.0;

// Tests a closed span of enumerators, so a category inserted between these two values counts as
// leave everywhere this is used.
bool IsLeave(uint32_t category)
{
    return category >= CategoryDayOff && category <= CategoryPaidLeave;
}

// The handling time of an item: "yyyy-MM-dd hh:mm:ss", or a date alone (its midnight), as the
// exception and go-out views store date-only texts.
int64_t HandlingTimeOf(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!t.isValid()) {
        // Only the first ten characters are read here, so a text whose time part does not parse
        // still yields the local midnight of its date. If the date fails too the result is 0,
        // which callers take as no time.
        const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) t = QDateTime(d, QTime(0, 0));
    }
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

// The day is compared as text, so it must be written "yyyy-MM-dd" like the first ten characters of
// HandleTime. The row's period id goes through RowPeriodId because loaded items carry their id in
// that form.
bool SameSlot(const ProcessItem& item, uint32_t personId, const QString& day, PeriodId periodId,
              int64_t slotIndex)
{
    return item.PersonId == personId && item.PeriodId == RowPeriodId(periodId) &&
           int64_t(item.SlotIndex) == slotIndex && item.HandleTime.left(10) == day;
}
}  // namespace

// Writes the process record and, for leave, a matching leave form under the same person, times,
// period and slot. The result is true only when every write that was needed returned 0; the leave
// form is not attempted after a failed first write.
bool AttendanceCalculator::StoreProcessItem(const ProcessItem& item, bool modify)
{
    if (!m_logic) return false;
    const int64_t handling = HandlingTimeOf(item.HandleTime);
    // Missing times are derived in order: the begin falls back to the handling time, and the end
    // to the begin plus the hours. A begin of 09:00 with 2.5 hours adds 9000000 ms and ends at
    // 11:30.
    const int64_t begin = item.BeginTime != 0 ? item.BeginTime : handling;
    const int64_t end = item.EndTime != 0 ? item.EndTime : begin + int64_t(item.Hours * kHourMs);
    ProcessRecord record;
    record.personId = item.PersonId;
    record.handlingTime = handling;
    record.category = item.Category;
    record.subType = item.SubType;
    record.begin = begin;
    record.end = end;
    record.periodId = item.PeriodId;
    record.slotIndex = item.SlotIndex;
    record.remark = item.Remark.toStdString();
    record.handler = item.Handler.toStdString();
    int32_t r = modify ? m_logic->ModifyProcessRecord(record) : m_logic->AddProcessRecord(record);
    if (IsLeave(item.Category) && r == 0) {
        LeaveFormRecord leave;
        leave.personId = item.PersonId;
        leave.category = item.Category;
        leave.subType = item.SubType;
        leave.handlingTime = handling;
        leave.begin = begin;
        leave.end = end;
        // The leave form keeps the hours as entered, which may differ from end minus begin.
        // LoadProcessItems takes them back from here through ApplyLeaveAmount.
        leave.amount = item.Hours;
        leave.periodId = item.PeriodId;
        leave.slotIndex = item.SlotIndex;
        leave.remark = record.remark;
        leave.handler = record.handler;
        r = modify ? m_logic->ModifyLeaveRecord(leave) : m_logic->AddLeaveRecord(leave);
    }
    return r == 0;
}

bool AttendanceCalculator::AddProcessItem(const ProcessItem& item)
{
    return StoreProcessItem(item, false);
}

bool AttendanceCalculator::ModifyProcessItem(const ProcessItem& item)
{
    return StoreProcessItem(item, true);
}

// Builds the text that ties a leave form to its process record, as neither side is looked up by a
// shared record id. The bars keep neighbouring numbers apart, so 1 and 12 cannot read like 11 and
// 2.
QString AttendanceCalculator::LeaveAmountKey(int64_t person, const QString& day, uint32_t category,
                                             uint32_t subType, PeriodId period, int64_t slot)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(person)
        .arg(day)
        .arg(category)
        .arg(subType)
        .arg(period)
        .arg(slot);
}

void AttendanceCalculator::ApplyLeaveAmount(const LeaveAmounts& amounts, ProcessItem& item)
{
    const auto it = amounts.find(LeaveAmountKey(item.PersonId, item.HandleTime, item.Category, item.SubType,
                                                item.PeriodId, item.SlotIndex));
    // Without a matching leave form the item keeps the hours computed from its begin and end.
    if (it != amounts.end()) item.Hours = it->second;
}

// Appends the process records around the calculated range as items, with leave hours taken from
// the leave forms. On a failed read out is left untouched.
void AttendanceCalculator::LoadProcessItems(std::vector<ProcessItem>& out)
{
    const std::vector<int64_t> ids = CalculatedPersonIds64();
    if (ids.empty() || !m_logic) return;
    std::vector<ProcessRecord> records;
    std::vector<LeaveFormRecord> leaves;
    // Both queries reach one day beyond the range on either side and must use the same span, or a
    // leave record at the edge would be loaded without its amount.
    if (!m_cache.NoteLogicRead(
            m_logic->QueryProcessRecord(records, m_rangeStart - kDayMs, m_rangeEnd + kDayMs, ids)) ||
        !m_cache.NoteLogicRead(
            m_logic->QueryLeaveRecord(leaves, m_rangeStart - kDayMs, m_rangeEnd + kDayMs, ids)))
        return;
    LeaveAmounts amounts;
    for (const LeaveFormRecord& leave : leaves) {
        // The key uses the day of the begin, since the items below carry their begin day in
        // HandleTime. Of two forms with the same key, the later one in the list wins.
        const QString day = leave.handlingTime > 0 ? DateTextOf(leave.begin) : QString();
        amounts[LeaveAmountKey(leave.personId, day, leave.category, leave.subType, leave.periodId,
                               leave.slotIndex)] = leave.amount;
    }
    out.reserve(out.size() + records.size());
    for (const ProcessRecord& record : records) {
        ProcessItem item;
        item.HandleTime = record.begin > 0 ? DateTextOf(record.begin) : QString();
        item.PersonId = uint32_t(record.personId);
        // Milliseconds are cut to whole seconds first: a span of 5400999 ms counts as 5400 s,
        // which is 1.5 hours. An end that is not after the begin gives 0.
        item.Hours = record.end > record.begin ? double((record.end - record.begin) / 1000) / 3600.0 : 0.0;
        item.Category = record.category;
        item.SubType = record.subType;
        item.BeginTime = record.begin;
        item.EndTime = record.end;
        item.Remark = QString::fromStdString(record.remark);
        item.PeriodId = RowPeriodId(record.periodId);
        item.SlotIndex = static_cast<int32_t>(record.slotIndex);
        item.Handler = QString::fromStdString(record.handler);
        // Must come after the person, day, category, subtype, period and slot are set, since the
        // lookup key is built from them.
        if (IsLeave(item.Category)) ApplyLeaveAmount(amounts, item);
        out.push_back(std::move(item));
    }
}

// Lists the leave forms themselves. Unlike LoadProcessItems, it queries the exact range, dates
// each item by its handling time instead of its begin, and leaves EndTime and Handler at their
// defaults.
void AttendanceCalculator::LoadLeaveItems(std::vector<ProcessItem>& out)
{
    const std::vector<int64_t> ids = CalculatedPersonIds64();
    if (ids.empty() || !m_logic) return;
    std::vector<LeaveFormRecord> leaves;
    if (!m_cache.NoteLogicRead(m_logic->QueryLeaveRecord(leaves, m_rangeStart, m_rangeEnd, ids))) return;
    for (const LeaveFormRecord& leave : leaves) {
        ProcessItem item;
        item.HandleTime = leave.handlingTime > 0 ? DateTextOf(leave.handlingTime) : QString();
        item.PersonId = uint32_t(leave.personId);
        item.Category = leave.category;
        item.SubType = leave.subType;
        item.BeginTime = leave.begin;
        item.Hours = leave.amount;
        item.Remark = QString::fromStdString(leave.remark);
        item.PeriodId = RowPeriodId(leave.periodId);
        item.SlotIndex = static_cast<int32_t>(leave.slotIndex);
        out.push_back(std::move(item));
    }
}

// Returns the first item, in stored order, that explains the row. The pointer leads into
// m_processItems and is good only until those are replaced. Checking a correction also overwrites
// m_correctionItems.
const ProcessItem* AttendanceCalculator::FindProcessItem(const PunchPairRow& row)
{
    const std::vector<size_t>* items = ItemsOf(row.personId);
    if (!items) return nullptr;
    const bool goRow = row.IsGoOutRow();
    const QString day = DateTextOf(row.day);
    for (size_t index : *items) {
        const ProcessItem& item = m_processItems[index];
        // Go-out items match go-out rows only, and the other categories match ordinary rows only.
        if (goRow != (item.Category == CategoryGoOut) ||
            !SameSlot(item, row.personId, day, row.periodId, row.slotIndex))
            continue;
        if (item.Category == CategoryGoOut) {
            // One matching end is enough, because ApplyCorrectionTimes then fills in the other end
            // from the item.
            if (item.BeginTime == row.goOut || item.EndTime == row.comeBack) return &item;
            continue;
        }
        if (IsLeave(item.Category)) return &item;
        if (item.Category != CategoryChangeCheck) continue;
        // A correction matters only for a punch the rule demands. A free day always demands the in
        // and its rule decides on the out; a fixed row asks its slot, and an unknown slot demands
        // neither.
        bool mustIn = false, mustOut = false;
        if (row.freeAttendance) {
            const CalcPeriodRule* rule = m_calc->FindRule(row.periodId);
            mustOut = rule && rule->mustCheckOut;
            mustIn = true;
        } else if (const CalcPeriodSlot* slot = m_calc->FindSlot(row.periodId, row.slotIndex)) {
            mustIn = slot->mustCheckIn;
            mustOut = slot->mustCheckOut;
        }
        // Subtype 0 stands for the in punch and 1 for the out punch here. A correction of a punch
        // that is not demanded ends the whole search, so items after it are not looked at.
        if ((item.SubType == 0 && !mustIn) || (item.SubType == 1 && !mustOut)) return nullptr;
        AttendanceDayResult result;
        result.personId = row.personId;
        result.personNumber = row.PersonNumber();
        result.personName = row.PersonName();
        result.date = day;
        result.checkIn = row.checkIn;
        result.checkOut = row.checkOut;
        result.periodId = row.periodId;
        result.slotIndex = uint32_t(row.slotIndex);
        result.crossMidnight = row.crossMidnight;
        result.goOut = row.goOut;
        result.comeBack = row.comeBack;
        // The correction is accepted only if one of its subtype also passes the time windows
        // checked in CollectCorrections. That method works on a day result, hence the row's data
        // is copied into one first.
        m_correctionItems = CollectCorrections(result);
        for (const ProcessItem& correction : m_correctionItems) {
            if (correction.SubType == item.SubType) return &item;
        }
    }
    return nullptr;
}

// For an ordinary row this yields at most two items, the earliest valid sign-in and then the
// latest valid sign-out. For a go-out row it yields every go-out item that shares one end with it.
// The items are copies.
std::vector<ProcessItem> AttendanceCalculator::CollectCorrections(const AttendanceDayResult& result) const
{
    std::vector<ProcessItem> out;
    const std::vector<size_t>* items = ItemsOf(uint32_t(result.personId));
    if (!items) return out;
    const bool goRow = result.IsGoOutRow();
    const ProcessItem* signIn = nullptr;
    const ProcessItem* signOut = nullptr;
    for (size_t index : *items) {
        const ProcessItem& item = m_processItems[index];
        if (goRow != (item.Category == CategoryGoOut) ||
            !SameSlot(item, uint32_t(result.personId), result.date, result.periodId, result.slotIndex))
            continue;
        if (item.Category == CategoryGoOut) {
            if (item.BeginTime == result.goOut || item.EndTime == result.comeBack) out.push_back(item);
            continue;
        }
        if (item.Category != CategoryChangeCheck || item.PeriodId == 0) continue;
        const PeriodInfo* period = m_calc->FindPeriod(item.PeriodId);
        if (!period) continue;
        // The time of day is reduced to whole seconds, the unit the free attendance limits are
        // compared in. Sub-period limits are in milliseconds, so t is multiplied back below:
        // 08:30:15.250 becomes 30615 and then 30615000.
        const int64_t t = m_calc->Clock().MsOfDay(item.BeginTime) / 1000;
        // Subtypes 1 and 2 are both treated as sign-outs and anything else as a sign-in.
        const bool outKind = item.SubType == 1 || item.SubType == 2;
        bool candidate = false;
        if (period->type != FixAtten) {
            const FreeAttendanceInfo& f = period->freeInfo;
            // A sign-out must not be later than the final punch-out, whereas a sign-in is bounded
            // only when checkInLimited is set.
            candidate = outKind ? t <= f.finalPunchOut : !(f.checkInLimited && t > f.finalPunchIn);
        } else if (!period->subPeriods.empty()) {
            // The slot's own sub-period validates it by the crossing test.
            const size_t k = std::min<size_t>(item.SlotIndex, period->subPeriods.size() - 1);
            // A slot index past the end has been clamped, so the last sub-period judges it. A
            // period without sub-periods accepts no correction.
            const SubPeriod& sub = period->subPeriods[k];
            // The window applies only to a punch the sub-period demands; an optional one passes at
            // any time. InCrossing takes the window's begin and end, which may lie on both sides
            // of midnight.
            if (outKind)
                candidate =
                    !(sub.mustCheckOut && !SlotJudge::InCrossing(t * 1000, sub.signOutBegin, sub.signOutEnd));
            else
                candidate =
                    !(sub.mustCheckIn && !SlotJudge::InCrossing(t * 1000, sub.signInBegin, sub.signInEnd));
        }
        if (!candidate) continue;
        // The comparisons are strict, so of two corrections with the same time the one stored
        // first is kept.
        if (outKind) {
            if (!signOut || item.BeginTime > signOut->BeginTime) signOut = &item;
        } else if (!signIn || item.BeginTime < signIn->BeginTime) {
            signIn = &item;
        }
    }
    // Sign-in goes before sign-out, and ApplyProcessItem joins the two remarks in this order.
    if (signIn) out.push_back(*signIn);
    if (signOut) out.push_back(*signOut);
    return out;
}

// The first item applied wins, and later calls leave a handled result alone. Leave also shortens
// the absence but not below zero: 4 absent hours less 2.5 leave 1.5, and less 5 leave 0.
void AttendanceCalculator::ApplyHandling(AttendanceDayResult& result, const ProcessItem& item)
{
    if (result.handled) return;
    result.handled = true;
    result.handlingCategory = int32_t(item.Category);
    result.handlingSubType = int32_t(item.SubType);
    result.remark = item.Remark;
    if (IsLeave(item.Category) && result.absenceHours > 0)
        result.absenceHours = std::max(result.absenceHours - item.Hours, 0.0);
}

void AttendanceCalculator::ApplyProcessItem(AttendanceDayResult& result, const ProcessItem* item) const
{
    if (!item || result.IsGoOutRow()) return;
    ApplyHandling(result, *item);
    // Reads the category from the result and not from the item, since a result handled earlier
    // kept its first item. The sign-in and sign-out are merged only when no absence remains.
    if (result.handlingCategory != CategoryChangeCheck || result.absenceHours != 0.0) return;
    const std::vector<ProcessItem> corrections = CollectCorrections(result);
    // Go-out rows were turned away above, so two entries here mean exactly one sign-in and one
    // sign-out.
    if (corrections.size() != 2) return;
    // Subtype 2 marks a result whose in and out were both corrected. Remarks are joined with a
    // semicolon only if both have text; otherwise the one that is filled stands alone.
    result.handlingSubType = 2;
    const QString& a = corrections[0].Remark;
    const QString& b = corrections[1].Remark;
    result.remark = a.isEmpty() ? b : (b.isEmpty() ? a : a + QLatin1Char(';') + b);
}

// Takes the first item of the slot whatever its category, without the punch and window tests that
// FindProcessItem makes.
void AttendanceCalculator::MarkHandled(AttendanceDayResult& result) const
{
    if (result.IsGoOutRow()) return;
    const std::vector<size_t>* items = ItemsOf(uint32_t(result.personId));
    if (!items) return;
    for (size_t index : *items) {
        const ProcessItem& item = m_processItems[index];
        if (SameSlot(item, uint32_t(result.personId), result.date, result.periodId, result.slotIndex)) {
            ApplyHandling(result, item);
            return;
        }
    }
}

void AttendanceCalculator::ApplyCorrectionTimes(PunchPairRow& row, const ProcessItem* item)
{
    if (!item || item->Category != CategoryGoOut || !row.IsGoOutRow()) return;
    // The end that matches identifies the go-out, and the other end is taken from the item. A row
    // out at 10:00 without a return, with an item from 10:00 to 11:00, gets 11:00 as its comeBack.
    if (row.goOut == item->BeginTime)
        row.comeBack = item->EndTime;
    else if (row.comeBack == item->EndTime)
        row.goOut = item->BeginTime;
}

}  // namespace Horalux
