// Report rows and value texts of the report page: merging day results, hour figures and the texts
// the reports print.
#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "AttendanceReport.h"
#include "Core/AttendanceSetDataManage.h"
#include "Engine/AttendanceDayResult.h"

namespace Horalux {

namespace {

const double kMsPerHour = 3600000.0;
const int64_t kMsPerDay = 86400000;
const double kMinutesPerHour = 60.0;

enum LeaveCategory { CategoryDayOff = 1, CategoryTravel = 2, CategoryPaidLeave = 3 };

// A person's calendar day ("yyyy-MM-dd"), as a hash key.
struct PersonDay {
    int64_t personId;
    QString date;
    bool operator==(const PersonDay& other) const { return personId == other.personId && date == other.date; }
};

uint qHash(const PersonDay& day, uint seed = 0)
{
    return ::qHash(day.personId, seed) ^ ::qHash(day.date, seed);
}

uint64_t SlotBit(uint32_t slotIndex)
{
    return uint64_t(1) << std::min<uint32_t>(slotIndex, 63);
}

void NoteSlot(ReportDayRow& row, const AttendanceDayResult& result)
{
    row.slotBits |= SlotBit(result.slotIndex);
    if (!result.pending) return;
    row.pendingSlotBits |= SlotBit(result.slotIndex);
    row.pendingLateMinutes += result.lateMinutes;
    row.pendingEarlyMinutes += result.earlyMinutes;
}

bool SameRow(const ReportDayRow& row, const AttendanceDayResult& result)
{
    return row.personId == result.personId && row.date == result.date &&
           row.periodId == int32_t(result.periodId);
}

ReportDayRow StartRow(const AttendanceDayResult& result)
{
    ReportDayRow row;
    row.departmentPath = result.departmentPath;
    row.personId = result.personId;
    row.number = result.personNumber;
    row.name = result.personName;
    row.date = result.date;
    row.periodId = int32_t(result.periodId);
    row.punchPairs.push_back({result.checkIn, result.checkOut});
    row.lateMinutes = result.lateMinutes;
    row.earlyMinutes = result.earlyMinutes;
    row.overtimeMinutes = result.overtimeMinutes;
    row.absenceHours = result.absenceHours;
    row.crossesMidnight = result.crossMidnight;
    row.overtimeLevel = result.overtimeLevel;
    row.handled = result.handled;
    NoteSlot(row, result);
    return row;
}

void MergeSlot(ReportDayRow& row, const AttendanceDayResult& result)
{
    row.punchPairs.push_back({result.checkIn, result.checkOut});
    row.lateMinutes += result.lateMinutes;
    row.earlyMinutes += result.earlyMinutes;
    row.overtimeMinutes += result.overtimeMinutes;
    row.absenceHours += result.absenceHours;
    row.crossesMidnight = row.crossesMidnight || result.crossMidnight;
    row.overtimeLevel = std::max(row.overtimeLevel, result.overtimeLevel);
    NoteSlot(row, result);
}

}  // namespace

bool AttendanceReport::LessDayResultByDate(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    if (a.date != b.date) return a.date < b.date;
    if (a.personNumber != b.personNumber) return a.personNumber < b.personNumber;
    if (a.personId != b.personId) return a.personId < b.personId;
    if (a.periodId != b.periodId) return a.periodId < b.periodId;
    return a.slotIndex < b.slotIndex;
}

bool AttendanceReport::LessDayResultByDepartment(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    if (a.departmentPath != b.departmentPath) return a.departmentPath < b.departmentPath;
    if (a.personNumber != b.personNumber) return a.personNumber < b.personNumber;
    if (a.personId != b.personId) return a.personId < b.personId;
    if (a.date != b.date) return a.date < b.date;
    if (a.periodId != b.periodId) return a.periodId < b.periodId;
    return a.slotIndex < b.slotIndex;
}

void AttendanceReport::MergeDayResults(const std::vector<AttendanceDayResult>& results,
                                       std::vector<ReportDayRow>& rows) const
{
    bool pending = false;
    ReportDayRow row;
    // At most a row a result: the list never grows by moving its rows (the room of merged slots is
    // never touched, so it costs no memory).
    rows.reserve(rows.size() + results.size());
    for (const AttendanceDayResult& result : results) {
        if (result.checkIn == 0 && result.checkOut == 0 && result.IsGoOutRow()) continue;
        // A slot joins the row only of its own person, day and period; one whose first slot is
        // missing starts a row of its own rather than joining another period's.
        if (result.slotIndex > 0 && pending && SameRow(row, result)) {
            MergeSlot(row, result);
            const QString cafe = FormatCafeTimeCell(result);
            if (!cafe.isEmpty()) row.cafeTimeText += (row.cafeTimeText.isEmpty() ? "" : "\n") + cafe;
            continue;
        }
        if (pending) rows.push_back(std::move(row));
        row = StartRow(result);
        row.cafeTimeText = FormatCafeTimeCell(result);
        pending = true;
    }
    if (pending) rows.push_back(std::move(row));
}

void AttendanceReport::DistributeLeaveHours(std::vector<ReportDayRow>& rows) const
{
    // Each leave item is counted once: on the (last) row of its own period, else on the person-day's
    // first row. Only the person-days that have leave are looked at, each by one hash look-up per row,
    // so the cost stays linear in rows.
    QHash<PersonDay, std::vector<const ProcessItem*>> leaveOfDay;
    for (const ProcessItem& item : m_processItems) {
        if (item.Category < CategoryDayOff || item.Category > CategoryPaidLeave) continue;
        leaveOfDay[PersonDay{int64_t(item.PersonId), item.HandleTime.left(10)}].push_back(&item);
    }
    if (leaveOfDay.isEmpty()) return;
    QHash<PersonDay, std::vector<size_t>> rowsOfDay;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PersonDay day{rows[i].personId, rows[i].date};
        if (leaveOfDay.contains(day)) rowsOfDay[day].push_back(i);
    }
    for (auto day = rowsOfDay.cbegin(); day != rowsOfDay.cend(); ++day) {
        for (const ProcessItem* item : leaveOfDay.value(day.key())) {
            size_t target = day.value().front();
            for (size_t i : day.value())
                if (int64_t(rows[i].periodId) == int64_t(item->PeriodId)) target = i;
            ReportDayRow& row = rows[target];
            row.leaveHours += item->Hours;
            // Leave on a slot not yet due comes off nothing yet, as in the statistics.
            if (int64_t(row.periodId) == int64_t(item->PeriodId) &&
                (row.pendingSlotBits & SlotBit(item->SlotIndex)))
                row.pendingLeaveHours += item->Hours;
        }
    }
}

QString AttendanceReport::FormatHours(double hours)
{
    if (hours == 0.0) return QStringLiteral("0.00");
    if (std::fabs(hours) < DBL_EPSILON) return QString();
    return QString::number(hours, 'f', 2);
}

QString AttendanceReport::FormatMinutesAsHours(qint64 minutes)
{
    if (minutes == 0) return QStringLiteral("0.00");
    return QString::number(double(minutes) / kMinutesPerHour, 'f', 2);
}

QString AttendanceReport::FormatOvertimeLevel(int level)
{
    if (level >= 0 && level <= 2) return tr("Overtime Level %1").arg(level + 1);
    return tr("No Record");
}

double AttendanceReport::PeriodHours(int periodId) const
{
    if (periodId == 0 || !m_cache) return 0.0;
    const auto known = m_periodHours.constFind(periodId);
    if (known != m_periodHours.constEnd()) return known.value();
    PeriodInfo period;
    double hours = 0.0;
    if (m_cache->GetPeriod(periodId, period)) {
        if (period.type == FreeAtten) {
            hours = period.freeInfo.workingHours;
        } else {
            for (const SubPeriod& sub : period.subPeriods) hours += sub.hours;
        }
    }
    m_periodHours.insert(periodId, hours);
    return hours;
}

QString AttendanceReport::FormatPeriodHours(int periodId) const
{
    return QString::number(PeriodHours(periodId), 'f', 2);
}

QString AttendanceReport::FormatLeaveHours(const ReportDayRow& row) const
{
    return QString::number(row.leaveHours, 'f', 2);
}

double AttendanceReport::DueSlotHours(const ReportDayRow& row) const
{
    PeriodInfo period;
    if (row.periodId == 0 || !m_cache || !m_cache->GetPeriod(row.periodId, period)) return 0.0;
    if (period.type == FreeAtten)
        return (row.slotBits & ~row.pendingSlotBits & 1) ? period.freeInfo.workingHours : 0.0;
    double hours = 0.0;
    for (size_t k = 0; k < period.subPeriods.size(); ++k)
        if (row.slotBits & ~row.pendingSlotBits & (uint64_t(1) << std::min<size_t>(k, 63)))
            hours += period.subPeriods[k].hours;
    return hours;
}

// A row with slots not yet due credits only its due slots, less their own lateness, early leave and
// leave; with none due, its round hours are empty (and so left out of every total), as the
// statistics leave pending slots out of the round hours.
QString AttendanceReport::FormatRoundHours(const ReportDayRow& row) const
{
    const bool pending = row.pendingSlotBits != 0;
    if (pending && (row.slotBits & ~row.pendingSlotBits) == 0) return QString();
    // As printed, two decimals.
    const double standard = pending ? QString::number(DueSlotHours(row), 'f', 2).toDouble()
                                    : FormatPeriodHours(row.periodId).toDouble();
    if (standard == 0.0) return QStringLiteral("0.00");
    const double late = double(row.lateMinutes - row.pendingLateMinutes) / kMinutesPerHour;
    const double early = double(row.earlyMinutes - row.pendingEarlyMinutes) / kMinutesPerHour;
    const double leave = FormatLeaveHours(row).toDouble() - row.pendingLeaveHours;
    const double round = standard - late - early - leave - row.absenceHours;
    return round >= 0 ? QString::number(round, 'f', 2) : QStringLiteral("0.00");
}

QString AttendanceReport::FormatActualHours(const ReportDayRow& row)
{
    double hours = 0.0;
    for (const auto& pair : row.punchPairs) {
        if (pair.first == 0 || pair.second == 0) continue;
        int64_t span = pair.second - pair.first;
        if (span < 0) span = row.crossesMidnight ? span + kMsPerDay : 0;
        hours += double(span) / kMsPerHour;
    }
    return QString::number(hours, 'f', 2);
}

QString AttendanceReport::FormatCafeTimeCell(const AttendanceDayResult& result) const
{
    if (!result.breakCounted) return QString();
    QString name;
    PeriodInfo period;
    if (m_cache && m_cache->GetPeriod(result.periodId, period) && result.slotIndex < period.subPeriods.size())
        name = QString::fromStdString(period.subPeriods[result.slotIndex].name);
    QStringList pairs;
    const QTime midnight(0, 0);
    for (int i = 0; i + 1 < result.breakPunches.size(); i += 2)
        pairs << midnight.addMSecs(int(result.breakPunches[i])).toString("hh:mm") + "-" +
                     midnight.addMSecs(int(result.breakPunches[i + 1])).toString("hh:mm");
    QString text = name.isEmpty() ? QString() : name + ":";
    text += result.breakException ? QCoreApplication::translate("QObject", "Exception")
                                  : QCoreApplication::translate("QObject", "Normal");
    if (!pairs.isEmpty()) text += "(" + pairs.join("|") + ")";
    return text;
}

}  // namespace Horalux
