#include "demo/DemoPunchGenerator.h"

#include <QDateTime>

namespace HoraluxHost {

namespace {
constexpr int kAbsentDayPercent = 2;
constexpr int kLatePercent = 8;
constexpr int kEarlyLeavePercent = 4;
constexpr int kOvertimePercent = 12;
constexpr int kMissingSignInPercent = 2;
constexpr int kMissingSignOutPercent = 2;
constexpr int kMsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr uint32_t kMethodCard = 1;
constexpr uint32_t kMethodFingerprint = 2;

QDateTime TimeOfDay(const QDate& day, int64_t msOfDay)
{
    return day.startOfDay().addMSecs(msOfDay);
}
}  // namespace

DemoPunchGenerator::DemoPunchGenerator(quint32 seed, std::vector<int64_t> deviceIds)
    : m_random(seed), m_deviceIds(std::move(deviceIds))
{
}

void DemoPunchGenerator::AddDay(int64_t personId, int64_t personNumber, const QDate& day,
                                const std::vector<PeriodInfo>& periods, int64_t until,
                                std::vector<PunchRecord>& out)
{
    if (periods.empty() || Chance(kAbsentDayPercent)) return;
    for (const PeriodInfo& period : periods) {
        if (period.id == 0) continue;  // a rest period asks for no punches
        if (period.type == FreeAtten)
            AddFree(personId, personNumber, day, period, until, out);
        else
            AddFixed(personId, personNumber, day, period, until, out);
    }
}

void DemoPunchGenerator::AddFixed(int64_t personId, int64_t personNumber, const QDate& day,
                                  const PeriodInfo& period, int64_t until, std::vector<PunchRecord>& out)
{
    for (size_t k = 0; k < period.subPeriods.size(); ++k) {
        const SubPeriod& slot = period.subPeriods[k];
        const QDateTime begin = TimeOfDay(day, slot.workBegin);
        // A slice whose end lies before its begin ends on the next day.
        const QDate endDay = slot.workEnd < slot.workBegin ? day.addDays(1) : day;
        const QDateTime end = TimeOfDay(endDay, slot.workEnd);

        const int inMinutes = Chance(kLatePercent) ? Between(6, 40) : -Between(1, 14);
        const QDateTime in = begin.addSecs(inMinutes * kSecondsPerMinute + Between(0, 59));
        if (Chance(kMissingSignInPercent))
            m_missingSignIns.push_back({personId, begin.toMSecsSinceEpoch(), period.id, int64_t(k)});
        else
            Push(personId, personNumber, in, until, out);

        int outMinutes = Between(0, 12);
        if (Chance(kEarlyLeavePercent))
            outMinutes = -Between(6, 30);
        else if (k + 1 == period.subPeriods.size() && Chance(kOvertimePercent))
            outMinutes = Between(45, 150);
        if (!Chance(kMissingSignOutPercent))
            Push(personId, personNumber, end.addSecs(outMinutes * kSecondsPerMinute + Between(0, 59)), until,
                 out);
    }
}

void DemoPunchGenerator::AddFree(int64_t personId, int64_t personNumber, const QDate& day,
                                 const PeriodInfo& period, int64_t until, std::vector<PunchRecord>& out)
{
    const QDateTime in =
        day.startOfDay().addSecs(Between(7 * 60, 10 * 60 + 30) * kSecondsPerMinute + Between(0, 59));
    const int workedMinutes = Between(7 * 60 + 30, 9 * 60 + 45);
    Push(personId, personNumber, in, until, out);
    if (Chance(15))  // a lunch break punched out and in again
        Push(personId, personNumber, in.addSecs(Between(200, 260) * kSecondsPerMinute), until, out);
    if (!Chance(kMissingSignOutPercent))
        Push(personId, personNumber, in.addSecs(workedMinutes * kSecondsPerMinute), until, out);
}

void DemoPunchGenerator::Push(int64_t personId, int64_t personNumber, const QDateTime& when, int64_t until,
                              std::vector<PunchRecord>& out)
{
    const int64_t time = when.toMSecsSinceEpoch() / kMsPerSecond * kMsPerSecond;
    if (time >= until) return;
    PunchRecord punch;
    punch.personId = personId;
    punch.personNumber = personNumber;
    punch.time = time;
    punch.eventCode = 0;
    punch.methodCode = Chance(60) ? kMethodCard : kMethodFingerprint;
    punch.deviceId =
        m_deviceIds.empty() ? 0 : m_deviceIds[m_random.bounded(static_cast<quint32>(m_deviceIds.size()))];
    out.push_back(std::move(punch));
}

}  // namespace HoraluxHost
