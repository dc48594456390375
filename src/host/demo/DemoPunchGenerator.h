#pragma once
// Punches of one person and day that look like real ones: most on time, some late or early,
// now and then a missing punch or a whole missing day, overtime on some evenings, night slices
// ending on the next morning, free days around a core time. Deterministic for its generator.

#include <QDate>
#include <QRandomGenerator>
#include <vector>

#include "AttendanceRecords.h"

namespace HoraluxHost {

class DemoPunchGenerator {
public:
    // What the generator chose to leave out, so that the demo can add a matching correction.
    struct MissingPunch {
        int64_t personId = 0;
        int64_t time = 0;  // the time the punch should have had
        int64_t periodId = 0;
        int64_t slotIndex = 0;
    };

    DemoPunchGenerator(quint32 seed, std::vector<int64_t> deviceIds);

    // Appends the punches of a scheduled day to out (only those before `until`, ms).
    void AddDay(int64_t personId, int64_t personNumber, const QDate& day,
                const std::vector<PeriodInfo>& periods, int64_t until, std::vector<PunchRecord>& out);
    const std::vector<MissingPunch>& MissingSignIns() const { return m_missingSignIns; }

private:
    void AddFixed(int64_t personId, int64_t personNumber, const QDate& day, const PeriodInfo& period,
                  int64_t until, std::vector<PunchRecord>& out);
    void AddFree(int64_t personId, int64_t personNumber, const QDate& day, const PeriodInfo& period,
                 int64_t until, std::vector<PunchRecord>& out);
    void Push(int64_t personId, int64_t personNumber, const QDateTime& when, int64_t until,
              std::vector<PunchRecord>& out);
    bool Chance(int percent) { return m_random.bounded(100) < percent; }
    int Between(int low, int high) { return low + static_cast<int>(m_random.bounded(high - low + 1)); }

    QRandomGenerator m_random;
    std::vector<int64_t> m_deviceIds;
    std::vector<MissingPunch> m_missingSignIns;
};

}  // namespace HoraluxHost
