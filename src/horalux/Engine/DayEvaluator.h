#pragma once
// The part of stage 1 that turns one person's punches of one day and one period into rows
//: fixed periods, periods with a slot that crosses midnight, free periods,
// each for the punch-pair rows and for the first-in/last-out rows.
//
// Times of day are ms since local midnight; instants ms since the epoch. The punches carry their
// local day and time of day (PunchWorkRecord), so no routine converts an instant per punch; the
// clock answers for the schedule day.
//
// Deliberate corrections: a go-out belongs to one slot of a night period; markers use the
// crossing window test; an end marker wins over a check-out outside the sign-out window;
// the next check-in after an overlapping end is the first of C; a punch at the sign-in begin
// is not overwritten; identical-row tests compare the period; a slot without counting
// punches skips only itself on the first-in/last-out page; a pre-midnight check-out in a
// crossing sign-out window is kept when no next-date punch exists.

#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>
#include <map>
#include <vector>

#include "CalcPeriodSlot.h"
#include "FirstLastPunchRow.h"
#include "PunchPairRow.h"
#include "PunchWorkRecord.h"

namespace Horalux {

class LocalDayClock;

class DayEvaluator {
public:
    using PeriodSlotMap = std::map<PeriodId, std::vector<CalcPeriodSlot>>;
    // Where a period stands among its schedule day's periods, as the first-in/last-out routines read
    // it: the first of the day, or not; alone on the day, or followed by the day's second period.
    struct DayPlace {
        bool firstOfDay = true;
        bool onlyPeriod = true;
        PeriodId secondPeriod = 0;  // read only when the period is not alone
    };

    static constexpr int64_t kNoBeginMarker = 86399000;  // 23:59:59
    static constexpr int64_t kNoEndMarker = 1000;
    static constexpr int64_t kDayMs = 86400000;

    DayEvaluator();

    void SetLimitedMinutes(const uint32_t& minutes) { m_limitedMinutes = minutes; }
    uint32_t LimitedMinutes() const { return m_limitedMinutes; }
    void SetPeriodSlots(const PeriodSlotMap& slotList) { m_periodSlots = slotList; }
    void SetClock(const LocalDayClock* clock) { m_clock = clock; }
    // Punch-pair rows go into a list of the person-day being evaluated alone; first-in/last-out rows
    // appended from this position on belong to it: the identical-row tests look only there (rows of
    // other person-days have another key anyway). The rows carry the person's number and name
    // given here (shared by all the person's rows).
    void BeginPersonDay(size_t firstLastRowStart, const PersonTextsRef& person);

    // Time helpers (local time).
    int64_t MsOfDay(int64_t instant) const;
    bool IsOtherDay(int64_t a, int64_t b) const;
    // a lies on the calendar day before b's (calendar dates, so 23- and 25-hour days count).
    bool IsDayBefore(int64_t a, int64_t b) const;

    void DropRepeatedPunches(const QVector<int64_t>& in, QVector<int64_t>& out) const;
    static void PairPunches(const PunchPairRow& row, QList<int64_t>& goOuts, QList<int64_t>& comeBacks,
                            std::vector<PunchPairRow>& rows);

    // Every routine takes the period's slots, the day (or night) list, the period's name, the
    // schedule day (an instant on it) and the period id, and appends to its row list; the fixed
    // and cross-midnight first-in/last-out routines also take the period's place on its day.
    void EvaluateFixed(const std::vector<CalcPeriodSlot>& slotList,
                       const std::vector<PunchWorkRecord>& punches, const QString& periodName, int64_t day,
                       PeriodId periodId, std::vector<PunchPairRow>& rows);
    void EvaluateOvernight(const std::vector<CalcPeriodSlot>& slotList,
                           const std::vector<PunchWorkRecord>& night, const QString& periodName, int64_t day,
                           PeriodId periodId, std::vector<PunchPairRow>& rows);
    // inFromNext/outFromNext (optional) tell whether the chosen value is a time of the next date.
    static void ChooseOvernightPunches(const CalcPeriodSlot& slot, const int64_t& in, const int64_t& out,
                                       const int64_t& in2, const int64_t& out2, int64_t& finalIn,
                                       int64_t& finalOut, int slotCount, int slotIndex,
                                       bool* inFromNext = nullptr, bool* outFromNext = nullptr);
    void EvaluateOvernightFirstLast(std::vector<CalcPeriodSlot> slotList,
                                    const std::vector<PunchWorkRecord>& night, const QString& periodName,
                                    int64_t day, PeriodId periodId, const DayPlace& place,
                                    std::vector<FirstLastPunchRow>& rows);
    void EvaluateFree(const std::vector<PunchWorkRecord>& punches, std::vector<PunchPairRow>& rows,
                      PeriodId periodId, const QString& periodName);
    void EvaluateFreeFirstLast(const std::vector<PunchWorkRecord>& punches,
                               std::vector<FirstLastPunchRow>& rows, PeriodId periodId,
                               const QString& periodName);
    void EvaluateFixedFirstLast(const std::vector<CalcPeriodSlot>& slotList,
                                const std::vector<PunchWorkRecord>& punches, const QString& periodName,
                                int64_t day, PeriodId periodId, const DayPlace& place,
                                std::vector<FirstLastPunchRow>& rows);

    static bool IsBeginMarker(uint32_t code);
    static bool IsEndMarker(uint32_t code);

private:
    const QString& PersonNumber() const { return PersonNumberOf(m_person); }
    const QString& PersonName() const { return PersonNameOf(m_person); }
    bool HasIdenticalRow(const std::vector<PunchPairRow>& rows, const PunchPairRow& row) const;
    bool HasIdenticalRow(const std::vector<FirstLastPunchRow>& rows, const FirstLastPunchRow& row) const;
    void AppendRow(PunchPairRow& row, QList<int64_t>& goOuts, QList<int64_t>& comeBacks,
                   std::vector<PunchPairRow>& rows) const;
    // The sign-in window begin of the first slot of the day's second period; -1 when there is none.
    int64_t SecondPeriodSignInBegin(const DayPlace& place) const;
    void BuildPairs(const QVector<int64_t>& times, QVector<QPair<int64_t, int64_t>>& pairs) const;
    // Appends the first-in/last-out row of one slot (its kept punch times paired) unless an
    // identical row is already there.
    void AppendSlotFirstLastRow(const PunchWorkRecord& person, SlotIndex slotIndex, const QString& periodName,
                                PeriodId periodId, int64_t day, int64_t firstIn, int64_t lastOut,
                                const QVector<int64_t>& taken, bool crossMidnight,
                                std::vector<FirstLastPunchRow>& rows) const;

    PeriodSlotMap m_periodSlots;
    uint32_t m_limitedMinutes = 0;
    const LocalDayClock* m_clock = nullptr;
    size_t m_firstLastRowStart = 0;
    PersonTextsRef m_person;  // of the person-day being evaluated
};

}  // namespace Horalux
