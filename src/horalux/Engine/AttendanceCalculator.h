#pragma once
// The attendance calculation engine: one object per process. Its first stage
// (CalcAttendanceDate) pairs each person's punches with the periods of each day; the engine derives
// the day results, the statistics and the first-in/last-out results, lists raw punches, gives each
// person's days of a month, and stores and loads processing and leave entries.
//
// Calling order: Calculate first; then the loads and builds the page needs; the lists
// are read after the build that fills them. One job at a time (the wait dialog keeps to that), so
// there is no lock. Host answers are kept for one job (from one Calculate to the next).
//
// Deliberate corrections, beside those of the stage-1 classes and SlotJudge: leave counts only
// when dated inside the range and comes off the absence of an absent slot; SecondDay
// absences of the day before the range count on its first day; free days: the short-day test
// only with must-check-out, and a check-in removed for lateness is the absence; yearly
// holidays over New Year; the day-result order breaks ties by person id; no absence before it is
// due: a scheduled slot whose sign-out window is still open at the calculation's moment (read once
// from kwl::Clock by Calculate) counts no absence for a punch it has not had yet (AbsenceDeadline).

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "AbsenceDeadline.h"
#include "AttendanceDayResult.h"
#include "AttendanceQueryPage.h"
#include "AttendanceQueryParam.h"
#include "AttendanceRecords.h"
#include "AttendanceStatistics.h"
#include "CalculationCache.h"
#include "DayResultStore.h"
#include "FirstLastResult.h"
#include "OvertimeSection.h"
#include "ProcessItem.h"
#include "PunchPairRow.h"
#include "PunchRecordRow.h"
#include "SlotJudge.h"

namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
}  // namespace CorvLogic
namespace CorvModel {
class ACSUserDataManager;
}
namespace Toleron {
struct AttendanceConfig;
}

namespace Horalux {

class AttendanceSetDataManage;
class CalcAttendanceDate;

class AttendanceCalculator {
public:
    static AttendanceCalculator* GetInstance();

    // The host objects the engine reads; any may be null (a page without a registry).
    void Init(CorvLogic::IAccessControl* logic, CorvModel::ACSUserDataManager* users,
              CorvLogic::IDeviceManager* devices);

    void Calculate(const AttendanceQueryParam& query, AttendanceQueryPage page);
    // A host read of the job failed (a store that cannot be read gives a short answer): the job's
    // results are dropped, the builds and lists give nothing, and the page shows ReadFailureText.
    // A job begins with Calculate or with ClearReadFailure.
    bool ReadFailed() const { return m_cache.ReadFailed(); }
    QString ReadFailureText() const;
    void ClearReadFailure();
    void SetOvertimeLevels(const OvertimeLevelMap& levels);
    double GetSlotHours(PeriodId periodId, uint32_t slotIndex) const;
    bool GetSlotTimes(const uint32_t* periodId, const uint32_t* slotIndex, int64_t& begin,
                      int64_t& end) const;

    // Day results and statistics.
    void BuildDayResults(const std::vector<ProcessItem>* items);
    void BuildStatistics(const QString& beginText, const QString& endText,
                         const std::vector<ProcessItem>* items);
    void GetDayResults(std::vector<AttendanceDayResult>& out) const;
    void GetStatistics(std::vector<AttendanceStatistics>& out);
    static bool LessDayResult(const AttendanceDayResult& a, const AttendanceDayResult& b);
    static bool LessStatistics(const AttendanceStatistics& a, const AttendanceStatistics& b);

    // Processing and leave entries.
    void LoadProcessItems(std::vector<ProcessItem>& out);
    void LoadLeaveItems(std::vector<ProcessItem>& out);
    bool AddProcessItem(const ProcessItem& item);
    bool ModifyProcessItem(const ProcessItem& item);

    // First-in/last-out results, punch lists, month days, texts.
    void BuildFirstLastResults(const std::vector<ProcessItem>* items);
    void GetFirstLastResults(std::vector<FirstLastResult>& out) const { out = m_firstLastResults; }
    void ListPunchRecords(const AttendanceQueryParam& query, std::vector<PunchRecordRow>& out);
    int CountPunchRecords(int64_t begin, int64_t end) const;
    // False when the host could not read the month (out is then no answer).
    bool GetPersonMonthDays(int64_t personId, int year, int month, std::vector<CalendarDayRecord>& out);
    QString& GetPeriodText(QString& out, PeriodId periodId, bool oneSlotPerLine) const;
    static QString FormatDuration(int64_t ms);

    // Steps that tests and callers may use directly.
    static bool IsShorterThan(int64_t in, int64_t out, int64_t seconds);
    static int64_t MinutesOverHours(int64_t in, int64_t out, double hours);
    bool IsOvertimeLevelEnabled(int weekday, int level, int64_t minutes) const;
    uint32_t GetDayType(uint32_t personId, const QString& date);

    CalcAttendanceDate* Stage1() const { return m_calc; }
    const OvertimeLevelMap& OvertimeLevels() const { return m_overtimeLevels; }

private:
    AttendanceCalculator();
    ~AttendanceCalculator();
    AttendanceCalculator(const AttendanceCalculator&) = delete;
    AttendanceCalculator& operator=(const AttendanceCalculator&) = delete;

    struct OvertimeResult {
        int64_t minutes = 0;
        int32_t level = -1;
    };
    struct FreeVerdict {
        bool absent = false;
        bool judged = false;   // the must-check-out branch ran (short day, overtime)
        bool pending = false;  // a punch is missing while the day's window is open: nothing counts yet
    };
    // One slot of a scheduled day that the range's absences look at (a free period is one slot).
    struct ScheduledSlot {
        const PeriodInfo* period = nullptr;
        int32_t countsOn = 0;  // the day it counts on: the schedule day, the next for SecondDay
        SlotIndex slotIndex = 0;
        double hours = 0.0;
        bool crossMidnight = false;  // some slot of its period crosses midnight
        bool windowOpen = false;     // not yet due at the calculation's moment (never for the rest period)
        bool begun = false;          // its work begin (a free day's midnight) has passed at that moment
    };
    using ScheduledDayVisitor = std::function<void(uint32_t personId, const CalculationCache::ScheduledDay&)>;
    using ScheduledSlotVisitor = std::function<void(const ScheduledSlot&)>;

    // Empties every result list when a read of the job failed; true then.
    bool DropResultsOnReadFailure();
    void ReplaceProcessItems(const std::vector<ProcessItem>* items);
    CalculationCache& Cache() { return m_cache; }
    uint32_t DayTypeOf(uint32_t personId, int32_t dayNumber);
    OvertimeResult ClassifyOvertime(uint32_t personId, int32_t dayNumber, int64_t in, int64_t out,
                                    int64_t minutes, const Toleron::AttendanceConfig& config);
    int64_t ResolveOvertimeLevel(int32_t dayType, int weekday, int64_t minutes,
                                 const Toleron::AttendanceConfig& config) const;
    bool LevelEnabled(int weekday, int level, int64_t minutes, const Toleron::AttendanceConfig& config) const;
    bool InRange(int64_t day) const;
    bool ShiftedInRange(int32_t dayNumber) const;
    int32_t ResultDayNumber(const PunchPairRow& row) const;
    AbsenceDeadline Deadline() const;

    // Day results.
    void SplitFreePunch(PunchPairRow& row, bool& lateRemoved) const;
    FreeVerdict JudgeFreeDay(const PunchPairRow& row, bool lateRemoved) const;
    void EvaluateFreeDay(const PunchPairRow& row, bool lateRemoved, const Toleron::AttendanceConfig& config);
    AttendanceDayResult NewResult(const PunchPairRow& row, int32_t dayNumber);
    void AddAbsentDaysForRange();
    void AddAbsentDay(uint32_t personId, const CalculationCache::ScheduledDay& day);
    // The one walk of the absences of the range, for the day results and the statistics: every
    // calculated person's day records of the range's months, and the day before the range (its
    // SecondDay periods count on the range's first day) when those months do not hold it.
    void ForEachRangeDay(const ScheduledDayVisitor& visit);
    // The slots of the day's periods that count on a day of the range, in period and slot order.
    void ForEachScheduledSlot(const CalculationCache::ScheduledDay& day,
                              const ScheduledSlotVisitor& visit) const;
    bool HasPunchRowOnDay(int32_t dayNumber, uint32_t personId, int32_t scheduleDay) const;
    const QString& AbsentPeriodName(const PeriodInfo& period);

    // Statistics.
    void InitStatistics();
    AttendanceStatistics* FindStatistics(uint32_t personId);
    void AccumulateFixedRow(PunchPairRow& row, const Toleron::AttendanceConfig& config);
    // The amounts a judged fixed slot adds to its person's row.
    void AddLate(AttendanceStatistics& stat, const SlotJudge::Outcome& o);
    void AddEarly(AttendanceStatistics& stat, const SlotJudge::Outcome& o);
    void AddOvertime(AttendanceStatistics& stat, const PunchPairRow& row, int32_t dayNumber,
                     const SlotJudge::Outcome& o, const Toleron::AttendanceConfig& config);
    // The slot's hours count as worked when it was attended (an empty sign-in window earns nothing).
    static void AddActualHours(AttendanceStatistics& stat, const CalcPeriodSlot& slot,
                               const SlotJudge::Outcome& o);
    void AccumulateFreeDay(const PunchPairRow& row, bool lateRemoved);
    void AddAbsentDaysToStatisticsForRange();
    void AddAbsentDaysToStatistics(uint32_t personId, const CalculationCache::ScheduledDay& day);
    void CountAbsentSlot(uint32_t personId, int32_t dayNumber, PeriodId periodId, SlotIndex slotIndex,
                         double hours);
    // A slot not yet due: no absence, and leave on it comes off neither absence nor worked hours.
    void NotePendingSlot(uint32_t personId, int32_t dayNumber, PeriodId periodId, SlotIndex slotIndex);
    void NoteSlot(uint32_t personId, int32_t dayNumber, PeriodId periodId, SlotIndex slotIndex, double hours,
                  bool pending);
    int CountHolidayDays(const QString& beginText, const QString& endText);
    void FinishStatistics();

    // Processing and leave.
    const ProcessItem* FindProcessItem(const PunchPairRow& row);
    const std::vector<size_t>* ItemsOf(uint32_t personId) const;  // null: the person has no items
    std::vector<ProcessItem> CollectCorrections(const AttendanceDayResult& result) const;
    void ApplyProcessItem(AttendanceDayResult& result, const ProcessItem* item) const;
    void MarkHandled(AttendanceDayResult& result) const;
    static void ApplyHandling(AttendanceDayResult& result, const ProcessItem& item);
    static void ApplyCorrectionTimes(PunchPairRow& row, const ProcessItem* item);
    bool StoreProcessItem(const ProcessItem& item, bool modify);
    // Leave amounts keyed by (person, day of begin, category, sub-type, period, slot); when several
    // leave records share a key the last one wins.
    using LeaveAmounts = std::map<QString, double>;
    static QString LeaveAmountKey(int64_t person, const QString& day, uint32_t category, uint32_t subType,
                                  PeriodId period, int64_t slot);
    // A leave item's hours become the amount of its leave record, when there is one.
    static void ApplyLeaveAmount(const LeaveAmounts& amounts, ProcessItem& item);
    std::vector<int64_t> CalculatedPersonIds64() const;
    // Each stored person's place in the order of LessDayResult.
    std::vector<uint32_t> PersonRanks() const;
    QString DateTextOf(int64_t instant) const;

    CalcAttendanceDate* m_calc;
    DayResultStore m_dayResults;
    std::vector<AttendanceStatistics> m_statistics;
    std::vector<FirstLastResult> m_firstLastResults;
    std::vector<ProcessItem> m_processItems;
    std::vector<ProcessItem> m_correctionItems;
    OvertimeLevelMap m_overtimeLevels;
    bool m_slotCounts = false;
    bool m_lateEarly = false;
    int64_t m_rangeEnd = 0;
    int64_t m_rangeStart = 0;
    int64_t m_lastLateMinutes = 0;
    int64_t m_now = 0;           // the calculation's moment, ms since the epoch
    bool m_secondsKept = false;  // RoundRule of the build under way: punches count by their minute
    CorvModel::ACSUserDataManager* m_users = nullptr;
    CorvLogic::IAccessControl* m_logic = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    bool m_deductBreak = false;
    AttendanceSetDataManage* m_definitions = nullptr;

    CalculationCache m_cache;
    std::unordered_map<uint32_t, std::vector<size_t>> m_itemsByPerson;  // into m_processItems
    struct LastItems {
        bool asked = false;
        uint32_t personId = 0;
        const std::vector<size_t>* items = nullptr;  // the person's entry of m_itemsByPerson, or none
    };
    mutable LastItems m_lastItems;                           // the last answer of ItemsOf
    std::unordered_map<uint32_t, size_t> m_statisticsIndex;  // person -> row
    // A slot of the person whose list holds it, on the day it counts on. Three words: leave entries
    // name a period in 32 bits, so a longer id is kept only as one that no entry names.
    struct AbsentSlot {
        double hours;
        uint32_t periodId;
        SlotIndex slotIndex;
        int32_t dayNumber;
        bool pending;     // not yet due (hours 0)
        bool namedByAny;  // the period id fits 32 bits
    };
    std::unordered_map<uint32_t, std::vector<AbsentSlot>> m_absentSlots;  // per person
    // Late and early minutes of slots not yet due, per person: they count as late and early, but
    // do not come off round hours that the slot has not yet been credited.
    struct PendingMinutes {
        uint32_t late = 0;
        uint32_t early = 0;
    };
    std::unordered_map<uint32_t, PendingMinutes> m_pendingMinutes;
    QString m_resetPeriodName;  // the rest period's rows' name, translated once a build
};

}  // namespace Horalux
