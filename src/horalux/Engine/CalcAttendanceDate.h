#pragma once
// The first stage of the attendance calculation: loads the periods, the punches of the
// queried range widened by a day on each side, and the persons of the query; walks the months of
// the range and hands each person-day's punches and periods to the DayEvaluator.
//
// Cost is linear in persons and days: punches are converted to local day and time of day once
// (LocalDayClock) and indexed by person and day; each person-day reads only its own punches; host
// answers (persons, months, holidays) are kept for the job (CalculationCache).
//
// Deliberate corrections: the night bound is the crossing slot's sign-out window end, never earlier
// than its work end; SecondDay periods of the day before the range are evaluated; a period
// whose type changed leaves the other map; calendar dates, not 24-hour steps.

#include <QDate>
#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "AttendanceQueryPage.h"
#include "AttendanceQueryParam.h"
#include "AttendanceRecords.h"
#include "CalcPeriodRule.h"
#include "CalcPeriodSlot.h"
#include "CalculationCache.h"
#include "DayEvaluator.h"
#include "FirstLastPunchRow.h"
#include "LocalDayClock.h"
#include "PairRowStore.h"
#include "PunchPairRow.h"
#include "PunchWorkRecord.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
struct _PERSON;
}  // namespace CorvModel

namespace Horalux {

class CalcAttendanceDate : public QObject {
    Q_OBJECT
public:
    CalcAttendanceDate();
    ~CalcAttendanceDate() override;

    void SetInterfaces(CorvLogic::IAccessControl* logic, CorvModel::ACSUserDataManager* users);
    // The job cache the engine owns; month days and persons are read through it.
    void SetCache(CalculationCache* cache) { m_cache = cache; }

    // A calculation whose host reads failed (ReadFailed) keeps no rows: a short answer is no answer.
    void Calculate(const AttendanceQueryParam& query, AttendanceQueryPage page);
    bool ReadFailed() const { return JobCache().ReadFailed(); }

    void GetPunchPairRows(std::vector<PunchPairRow>& out) const;
    // The punch-pair rows as stored; a row filled from them and shaped with PairRowShape is a row of
    // GetPunchPairRows, so that the second stage reads them one at a time instead of copying the
    // whole list.
    const PairRowStore& PairRows() const { return m_pairRows; }
    struct RowShape {
        int32_t roundRule = 0;  // the configuration's rounding of check-in and check-out
        QString restName;       // the rest period's shown name
    };
    RowShape PairRowShape() const;
    static void ShapePairRow(PunchPairRow& row, const RowShape& shape);
    void GetFirstLastRows(std::vector<FirstLastPunchRow>& out) const { out = m_firstLastRows; }
    int64_t GetRangeStart() const { return m_rangeStart; }
    int64_t GetRangeEnd() const { return m_rangeEnd; }
    void GetPersonIds(std::vector<uint32_t>& out) const { out = m_personIds; }
    const std::vector<uint32_t>& PersonIds() const { return m_personIds; }
    void CollectPersonIds(const AttendanceQueryParam& query, std::vector<uint32_t>& out);

    void GetPeriodRule(PeriodId periodId, CalcPeriodRule& out) const;
    void GetSlot(PeriodId periodId, CalcPeriodSlot& out, SlotIndex slotIndex) const;
    std::vector<CalcPeriodSlot>& GetPeriodSlots(std::vector<CalcPeriodSlot>& out, PeriodId periodId) const;
    // Lookups without copies; null or empty when absent. A slot index of any width is checked
    // against the period's slots, so a stored or negative one finds nothing.
    const CalcPeriodSlot* FindSlot(PeriodId periodId, int64_t slotIndex) const;
    const std::vector<CalcPeriodSlot>& PeriodSlots(PeriodId periodId) const;
    const CalcPeriodRule* FindRule(PeriodId periodId) const;
    // The period as the last LoadPeriods read it from the cache; null when absent.
    const PeriodInfo* FindPeriod(PeriodId periodId) const;
    double GetPeriodHours(PeriodId periodId) const;
    double GetSlotHours(PeriodId periodId, uint32_t slotIndex) const;
    bool GetSlotTimes(PeriodId periodId, uint32_t slotIndex, int64_t& begin, int64_t& end) const;
    bool GetSlotWindow(PeriodId periodId, uint32_t slotIndex, int64_t& begin, int64_t& end,
                       const QDate& date) const;

    // The id of the built-in rest period that LoadPeriods appends to the cached periods.
    static constexpr PeriodId RestPeriodId = kRestPeriodId;

    static int MonthsBetween(int64_t first, int64_t second);
    static bool HasOvernightSlot(const std::vector<CalcPeriodSlot>& slotList);
    bool IsOtherDay(int64_t a, int64_t b) const { return m_evaluator->IsOtherDay(a, b); }
    // A punch-pair row of the person has its day on that local calendar date.
    bool HasPunchRowOnDay(int64_t day, uint32_t personId) const;
    static bool LessPunchTime(const PunchWorkRecord& a, const PunchWorkRecord& b) { return a.time < b.time; }

    // What the person's punch-pair rows say about one local calendar day (for the second stage).
    struct RowDayFlags {
        bool any = false;      // some row has its day on this date
        bool plain = false;    // a free row, or a row whose slot has no over-day flag
        bool overDay = false;  // a row whose slot has the over-day flag
    };
    RowDayFlags RowsOnDay(uint32_t personId, int32_t dayNumber) const;

    const LocalDayClock& Clock() const { return m_clock; }
    // A period of the job cache's by its name, converted once a job so that its rows share one text.
    const QString& PeriodName(const PeriodInfo& period);
    // The number of punches the last Calculate took (after its filters); the punches themselves are
    // not kept past the evaluation.
    size_t PunchCount() const { return m_punchCount; }

private:
    struct DayRange {
        int32_t day;
        uint32_t begin;  // into m_punches and m_punchOrder
        uint32_t end;
    };
    struct PersonPunches {
        uint32_t begin = 0;  // the person's days, into m_punchDays
        uint32_t end = 0;
    };
    using Periods = std::vector<const PeriodInfo*>;

    CalculationCache& JobCache() { return m_cache ? *m_cache : m_ownCache; }
    const CalculationCache& JobCache() const { return m_cache ? *m_cache : m_ownCache; }
    void DropRows();
    void LoadPeriods();
    void PrepareClock(const QDate& first, const QDate& last);
    void LoadPunches(const AttendanceQueryParam& query);
    void LoadPunchesByDepartment(const AttendanceQueryParam& query);
    void LoadPunchRecords(const AttendanceQueryParam& query, bool byDepartment);
    void IndexPunches();
    void ReleasePunches();
    void SeedPersons(const std::vector<CorvModel::_PERSON>& persons);
    void CollectDepartmentPersonIds(const std::vector<uint32_t>& departments, std::vector<uint32_t>& out);
    void CalculateRange(AttendanceQueryPage page);
    void CalculateMonth(int year, int month, AttendanceQueryPage page, bool withEve);
    void EvaluateDay(uint32_t personId, const CalculationCache::ScheduledDay& day, const Periods& previous,
                     AttendanceQueryPage page, bool secondDayOnly);
    const PersonPunches* FindPersonPunches(uint32_t personId) const;
    const DayRange* FindDay(const PersonPunches& punches, int32_t day) const;
    void CollectDayPunches(std::vector<PunchWorkRecord>& out, int64_t day, uint32_t personId,
                           int64_t after) const;
    void CollectOvernightPunches(std::vector<PunchWorkRecord>& out, int64_t day, uint32_t personId,
                                 int64_t lower, int64_t upper) const;
    int64_t GetOvernightSlotEnd(const Periods& periods, int64_t end) const;
    bool IsNightPeriod(const PeriodInfo& period) const;
    void IndexRows();
    const CalculationCache::PersonInfo& PunchPerson(uint32_t personId);
    // The person's texts that its rows share, made once a job.
    const PersonTextsRef& RowPerson(uint32_t personId);

    DayEvaluator* m_evaluator;
    int64_t m_rangeStart = 0;
    int64_t m_rangeEnd = 0;
    std::vector<uint32_t> m_personIds;
    uint32_t m_limitedMinutes = 0;
    std::map<PeriodId, std::vector<CalcPeriodSlot>> m_periodSlots;
    std::map<PeriodId, CalcPeriodRule> m_periodRules;
    std::vector<PunchWorkRecord> m_punches;  // during the evaluation only
    size_t m_punchCount = 0;
    uint32_t m_punchTextPerson = 0;  // a person query's person, whose texts all its records carry
    PairRowStore m_pairRows;
    std::vector<PunchPairRow> m_dayPairRows;  // the rows of the person's day being evaluated
    std::vector<FirstLastPunchRow> m_firstLastRows;
    std::vector<CalcPeriodSlot> m_slotScratch;
    CorvLogic::IAccessControl* m_logic = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;

    CalculationCache* m_cache = nullptr;
    CalculationCache m_ownCache;  // used when the engine gave none
    LocalDayClock m_clock;
    std::map<PeriodId, PeriodInfo> m_periodInfos;
    // The punch index, flat: m_punches is laid out grouped by person, by day within a person and in
    // record order within a day, m_punchOrder holds each one's record index (its place among the
    // punches as read); each person's days; each person's range of days.
    std::vector<uint32_t> m_punchOrder;
    std::vector<DayRange> m_punchDays;
    // Each person's range of days, by the person's place among the punches' persons; the place is
    // found by id in a table when the ids are dense (as a store's are), else in a hash map.
    std::vector<PersonPunches> m_personPunches;
    std::vector<uint32_t> m_personPlaceById;  // id -> place + 1; 0: no punches
    std::unordered_map<uint32_t, uint32_t> m_personPlaceByMap;
    struct RowDay {
        int64_t key;  // person, day number
        RowDayFlags flags;
    };
    std::vector<RowDay> m_rowDays;  // ascending key, one entry a key
    // Each period's name converted once a job, so that its rows share one text.
    std::unordered_map<const PeriodInfo*, QString> m_periodNames;
    std::unordered_map<uint32_t, PersonTextsRef> m_rowPersons;
};

}  // namespace Horalux
