#include "CalcAttendanceDate.h"

#include <QDateTime>
#include <algorithm>
#include <unordered_set>

#include "Core/AttendanceSetDataManage.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "RowWords.h"
#include "Toleron/QSystem.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
constexpr int64_t kDayMs = LocalDayClock::kDayMs;
constexpr int64_t kMinuteMs = 60000;
constexpr int64_t kDefaultFreeStart = 30600;  // 08:30, seconds
constexpr int kClockMarginDays = 3;           // the widened range and the day before the range's eve
// The person table by id is used while its ids stay below the larger of these (a word an id).
constexpr size_t kDensePersonIds = 65536;
constexpr size_t kPunchesPerIdSlot = 16;

int64_t RowDayKey(uint32_t personId, int32_t dayNumber)
{
    return (int64_t(personId) << 32) | uint32_t(dayNumber);
}

CalcPeriodRule RuleOf(const PeriodInfo& period)
{
    const FreeAttendanceInfo& f = period.freeInfo;
    CalcPeriodRule rule;
    rule.workSystemSeconds = f.workSystemSeconds;
    rule.checkInLimited = f.checkInLimited;
    rule.finalPunchIn = int64_t(f.finalPunchIn);
    rule.hours = f.workingHours;
    rule.overtimeCounted = f.overtime;
    rule.overtimeAfter = f.overtimeAfter;
    rule.finalPunchOut = f.finalPunchOut;
    rule.mustCheckOut = f.mustCheckOut;
    return rule;
}

CalcPeriodSlot SlotOf(const PeriodInfo& period, const SubPeriod& sub)
{
    CalcPeriodSlot slot;
    slot.periodId = period.id;
    slot.periodName = period.name;
    slot.workBegin = sub.workBegin;
    slot.workEnd = sub.workEnd;
    slot.hours = sub.hours;
    slot.signInBegin = sub.signInBegin;
    slot.signInEnd = sub.signInEnd;
    slot.signOutBegin = sub.signOutBegin;
    slot.signOutEnd = sub.signOutEnd;
    slot.permitLate = period.thresholds[PermitLate];
    slot.lateAsAbsence = period.thresholds[LateAsAbsence];
    slot.overtimeAfter = period.thresholds[OvertimeAfter];
    slot.permitEarlyLeave = period.thresholds[PermitEarlyLeave];
    slot.earlyLeaveAsAbsence = period.thresholds[EarlyLeaveAsAbsence];
    slot.overDay = period.overDay;
    slot.mustCheckIn = sub.mustCheckIn;
    slot.mustCheckOut = sub.mustCheckOut;
    slot.breakCounted = sub.breakEnabled;
    slot.breakMinutes = sub.breakMinutes;
    slot.breakBegin = sub.breakBegin;
    slot.breakEnd = sub.breakEnd;
    slot.subPeriodName = sub.name;
    return slot;
}

// Where the night of a crossing slot ends on the next morning: the end of its sign-out
// window, never earlier than its work end; a sign-out window that lies on the evening side of the
// slot bounds nothing beyond the work end.
int64_t NightBound(const CalcPeriodSlot& s)
{
    const bool eveningWindow =
        s.signOutBegin <= s.signOutEnd && s.signOutBegin >= (s.workBegin + s.workEnd) / 2;
    if (eveningWindow) return s.workEnd;
    return std::max(s.signOutEnd, s.workEnd);
}

int64_t RoundToMinute(int64_t v, int32_t roundRule)
{
    if (v == 0 || v % kMinuteMs == 0) return v;
    return roundRule != 0 ? v - v % kMinuteMs : v - v % kMinuteMs + kMinuteMs;
}

QDateTime AtTimeOfDay(const QDate& date, int64_t ms)
{
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int((ms % kDayMs + kDayMs) % kDayMs)));
}
}  // namespace

CalcAttendanceDate::CalcAttendanceDate() : m_evaluator(new DayEvaluator())
{
    m_evaluator->SetClock(&m_clock);
    AttendanceSetDataManage::GetInstance(this);
}

CalcAttendanceDate::~CalcAttendanceDate()
{
    AttendanceSetDataManage::Release(this);
    delete m_evaluator;
}

void CalcAttendanceDate::SetInterfaces(CorvLogic::IAccessControl* logic, CorvModel::ACSUserDataManager* users)
{
    m_logic = logic;
    m_users = users;
}

void CalcAttendanceDate::Calculate(const AttendanceQueryParam& query, AttendanceQueryPage page)
{
    // The last job's rows go with their room before this job's punches are read.
    m_pairRows.Clear();
    std::vector<FirstLastPunchRow>().swap(m_firstLastRows);
    std::vector<RowDay>().swap(m_rowDays);
    m_periodNames.clear();  // keyed by the job cache's periods, which the job's reset replaces
    m_rowPersons.clear();
    if (!m_cache) m_ownCache.Reset(m_logic, m_users, AttendanceSetDataManage::GetInstance(this), &m_clock);
    LoadPeriods();
    m_punches.clear();
    m_punchCount = 0;
    m_personPunches.clear();
    m_personPlaceById.clear();
    m_personPlaceByMap.clear();
    m_punchTextPerson = 0;
    // The persons first: their records, which the person query returns anyway, then serve the
    // punch filter without asking the host once per person.
    CollectPersonIds(query, m_personIds);
    JobCache().SetJobPersons(m_personIds);
    if (query.uDepID != 0)
        LoadPunchesByDepartment(query);
    else
        LoadPunches(query);
    m_limitedMinutes = uint32_t(std::max(query.iLimitedMinutes, 0));
    m_evaluator->SetLimitedMinutes(m_limitedMinutes);
    if (!ReadFailed()) CalculateRange(page);
    ReleasePunches();
    if (ReadFailed()) DropRows();
    // The rows are kept for the whole job: without the room their growth left.
    std::vector<PunchPairRow>().swap(m_dayPairRows);
    m_firstLastRows.shrink_to_fit();
    IndexRows();
}

void CalcAttendanceDate::DropRows()
{
    m_pairRows.Clear();
    m_firstLastRows.clear();
    m_punches.clear();
    m_punchCount = 0;
    m_personPunches.clear();
    m_punchOrder.clear();
    m_punchDays.clear();
}

void CalcAttendanceDate::LoadPeriods()
{
    std::vector<PeriodInfo> periods;
    AttendanceSetDataManage* definitions = AttendanceSetDataManage::GetInstance(this);
    definitions->GetAllPeriods(periods);
    if (definitions->PeriodsReadFailed()) JobCache().NoteLogicRead(false);
    PeriodInfo rest = AttendanceSetDataManage::RestPeriod();
    rest.id = RestPeriodId;
    rest.name = tr("Reset Period").toStdString();
    rest.subPeriods.front().name = tr("SubPeriod").toStdString();
    periods.push_back(rest);
    for (const PeriodInfo& period : periods) {
        m_periodInfos[period.id] = period;
        if (period.type != FixAtten) {
            m_periodRules[period.id] = RuleOf(period);
            m_periodSlots.erase(period.id);  // a period that became free leaves the slot map
            continue;
        }
        m_slotScratch.clear();
        for (const SubPeriod& sub : period.subPeriods) m_slotScratch.push_back(SlotOf(period, sub));
        m_periodSlots[period.id] = m_slotScratch;
        m_periodRules.erase(period.id);  // and one that became fixed leaves the rule map
    }
    m_evaluator->SetPeriodSlots(m_periodSlots);
}

// The clock covers every day a calculation looks at: the months of the range and the month before
// (the day before the range and the previous day of a month's first day), and the widened range.
void CalcAttendanceDate::PrepareClock(const QDate& first, const QDate& last)
{
    if (!first.isValid() || !last.isValid()) {
        m_clock.Prepare(m_rangeStart, m_rangeEnd, kClockMarginDays);
        return;
    }
    const QDate from = QDate(first.year(), first.month(), 1).addMonths(-1);
    const QDate to = QDate(last.year(), last.month(), 1).addMonths(1);
    m_clock.Prepare(QDateTime(from, QTime(12, 0)).toMSecsSinceEpoch(),
                    QDateTime(to, QTime(12, 0)).toMSecsSinceEpoch(), kClockMarginDays);
}

void CalcAttendanceDate::LoadPunches(const AttendanceQueryParam& query)
{
    LoadPunchRecords(query, false);
}

void CalcAttendanceDate::LoadPunchesByDepartment(const AttendanceQueryParam& query)
{
    LoadPunchRecords(query, true);
}

void CalcAttendanceDate::LoadPunchRecords(const AttendanceQueryParam& query, bool byDepartment)
{
    const QDateTime begin = QDateTime::fromString(query.strBeginTime, kDateTimeFormat);
    const QDateTime end = QDateTime::fromString(query.strEndTime, kDateTimeFormat);
    m_rangeStart = begin.isValid() ? begin.toMSecsSinceEpoch() : 0;
    m_rangeEnd = end.isValid() ? end.toMSecsSinceEpoch() : 0;
    PrepareClock(begin.date(), end.date());
    if (!m_logic || !begin.isValid() || !end.isValid()) return;
    CalculationCache& cache = JobCache();
    const int64_t from = begin.addDays(-1).toMSecsSinceEpoch();
    const int64_t to = end.addDays(1).toMSecsSinceEpoch();
    const bool searched = !query.strSearchText.isEmpty();
    const bool personQuery = searched && query.uPersonID != 0;
    const bool nameQuery = searched && query.uPersonID == 0;
    m_punchTextPerson = personQuery ? query.uPersonID : 0;
    std::unordered_set<uint32_t> departments;
    if (byDepartment) {
        departments.insert(query.uDepID);
        std::vector<uint32_t> children;
        if (m_users) cache.NoteUsersRead(m_users->GetChildDepIDByDepID(query.uDepID, children));
        departments.insert(children.begin(), children.end());
    }
    const QString needle = query.strPersonName.trimmed().toUpper();
    std::unordered_map<uint32_t, bool> nameMatches;
    const auto matchesName = [&](uint32_t id, const CalculationCache::PersonInfo& person) {
        auto it = nameMatches.find(id);
        if (it == nameMatches.end())
            it = nameMatches.emplace(id, person.name.toUpper().contains(needle)).first;
        return it->second;
    };

    const auto consider = [&](int64_t personId, int64_t time, uint32_t eventCode) {
        const uint32_t recordPerson = uint32_t(personId);
        const uint32_t lookup = personQuery ? query.uPersonID : recordPerson;
        bool take = false;
        if (!nameQuery && !byDepartment) {
            take = recordPerson != 0;  // no filter reads the person's record
        } else {
            const CalculationCache::PersonInfo& person = cache.Person(lookup);
            if (nameQuery)
                take =
                    matchesName(lookup, person) && (!byDepartment || departments.count(person.departmentId));
            else
                take = (!personQuery || recordPerson != 0) && departments.count(person.departmentId) > 0;
        }
        if (!take) return;
        PunchWorkRecord work;
        work.personId = recordPerson;
        work.eventCode = eventCode;
        work.time = time;
        work.localDay = m_clock.DayNumber(time);
        work.msOfDay = int32_t(m_clock.MsOfDay(time));
        m_punches.push_back(work);
    };
    if (personQuery) {
        std::vector<PunchRecord> records;
        cache.NoteLogicRead(m_logic->QueryPersonPunchRecord(query.uPersonID, from, to, records));
        m_punches.reserve(records.size());
        for (const PunchRecord& r : records) consider(r.personId, r.time, r.eventCode);
    } else {
        // Streamed, and only what a punch keeps: the host's records of every person are never held
        // at once.
        cache.NoteLogicRead(m_logic->VisitPunchEvents(from, to, [&](const PunchEvent* events, size_t count) {
            for (const PunchEvent* e = events; e != events + count; ++e)
                consider(e->personId, e->time, e->eventCode);
        }));
    }
    IndexPunches();
}

// The punches and their index serve the evaluation alone: the rows hold all that later steps read
// of them, so the job does not keep them beside the rows.
void CalcAttendanceDate::ReleasePunches()
{
    m_punchCount = m_punches.size();
    // Swapped with empty ones, which hold no room (clear() would keep it).
    std::vector<PunchWorkRecord>().swap(m_punches);
    std::vector<uint32_t>().swap(m_punchOrder);
    std::vector<DayRange>().swap(m_punchDays);
    std::vector<PersonPunches>().swap(m_personPunches);
    std::vector<uint32_t>().swap(m_personPlaceById);
    std::unordered_map<uint32_t, uint32_t>().swap(m_personPlaceByMap);
}

// Index by person and day: a counting sort by person keeps record order; each person's punches are
// then sorted by (day, record index), which keeps record order within a day. The sort reads a key
// list laid out person by person, not the punches themselves, which lie in time order across all
// persons. Flat lists, sized exactly.
void CalcAttendanceDate::IndexPunches()
{
    m_personPunches.clear();
    m_personPlaceById.clear();
    m_personPlaceByMap.clear();
    const uint32_t n = uint32_t(m_punches.size());
    uint32_t maxId = 0;
    for (const PunchWorkRecord& p : m_punches) maxId = std::max(maxId, p.personId);
    // A store numbers its persons from 1, so a table by id is small beside the punches.
    const bool byId = n > 0 && size_t(maxId) < std::max<size_t>(kDensePersonIds, n / kPunchesPerIdSlot);
    if (byId) m_personPlaceById.assign(size_t(maxId) + 1, 0);
    std::vector<uint32_t> personIds, starts, slotOf(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t id = m_punches[i].personId;
        uint32_t place = uint32_t(personIds.size());
        if (byId) {
            uint32_t& entry = m_personPlaceById[id];
            if (entry == 0) entry = place + 1;
            place = entry - 1;
        } else {
            place = m_personPlaceByMap.emplace(id, place).first->second;
        }
        if (place == personIds.size()) {
            personIds.push_back(id);
            starts.push_back(0);
        }
        slotOf[i] = place;
        ++starts[place];
    }
    uint32_t next = 0;
    for (uint32_t& start : starts) {
        const uint32_t count = start;
        start = next;
        next += count;
    }
    // Day (its sign bit flipped, so that the words order as the days do) << 32 | record index.
    std::vector<uint64_t> keys(n);
    {
        std::vector<uint32_t> fill(starts);
        for (uint32_t i = 0; i < n; ++i)
            keys[fill[slotOf[i]]++] = uint64_t(uint32_t(m_punches[i].localDay) ^ 0x80000000u) << 32 | i;
    }
    slotOf = std::vector<uint32_t>();
    // The index's order: a person's days in sequence; m_punchOrder keeps each place's record index.
    m_punchOrder.assign(n, 0);
    m_punchDays.clear();
    m_personPunches.resize(personIds.size());
    for (uint32_t slot = 0; slot < personIds.size(); ++slot) {
        const uint32_t begin = starts[slot];
        const uint32_t end = slot + 1 < starts.size() ? starts[slot + 1] : n;
        // Punches in time order are in day order already.
        if (!std::is_sorted(keys.begin() + begin, keys.begin() + end))
            std::sort(keys.begin() + begin, keys.begin() + end);
        const uint32_t daysBegin = uint32_t(m_punchDays.size());
        for (uint32_t k = begin; k < end; ++k) {
            m_punchOrder[k] = uint32_t(keys[k]);
            const int32_t day = int32_t(uint32_t(keys[k] >> 32) ^ 0x80000000u);
            if (m_punchDays.size() == daysBegin || m_punchDays.back().day != day)
                m_punchDays.push_back({day, k, k});
            m_punchDays.back().end = k + 1;
        }
        m_personPunches[slot] = PersonPunches{daysBegin, uint32_t(m_punchDays.size())};
    }
    // The punches are then laid out in that order, the keys gone first: the two lists of all
    // punches are the only large ones at that moment.
    keys = std::vector<uint64_t>();
    std::vector<PunchWorkRecord> ordered;
    ordered.reserve(n);
    for (uint32_t k = 0; k < n; ++k) ordered.push_back(m_punches[m_punchOrder[k]]);
    m_punches.swap(ordered);
    m_punchDays.shrink_to_fit();
}

void CalcAttendanceDate::CollectPersonIds(const AttendanceQueryParam& query, std::vector<uint32_t>& out)
{
    out.clear();
    if (!m_users) return;
    const QString needle = query.strPersonName.trimmed().toUpper();
    std::vector<CorvModel::_PERSON> persons;
    if (query.uDepID != 0) {
        CorvModel::_PERSON filter;
        filter.uDepartmentID = query.uDepID;
        JobCache().NoteUsersRead(
            m_users->QueryPersonInfoFromDBEx(filter, CorvModel::QUERY_PERSON_BY_DEPARTMENT, 0, persons) >= 0);
        SeedPersons(persons);
        for (const CorvModel::_PERSON& p : persons) {
            if (query.strSearchText.isEmpty())
                out.push_back(p.uPersonCode);
            else if (query.uPersonID != 0) {
                if (p.uPersonCode == query.uPersonID) out.push_back(p.uPersonCode);
            } else if (p.strName.toUpper().contains(needle)) {
                out.push_back(p.uPersonCode);
            }
        }
        return;
    }
    if (!query.strSearchText.isEmpty()) {
        if (query.uPersonID != 0) {
            out.push_back(query.uPersonID);
            return;
        }
        if (query.strPersonName.trimmed().isEmpty()) return;
        CorvModel::_PERSON filter;
        filter.strName = query.strPersonName;
        filter.uDepartmentID = 0;
        filter.strCardNumber.clear();
        JobCache().NoteUsersRead(
            m_users->QueryPersonInfoFromDBEx(filter, CorvModel::QUERY_PERSON_BY_KEYWORD, 0, persons) >= 0);
        SeedPersons(persons);
        for (const CorvModel::_PERSON& p : persons) out.push_back(p.uPersonCode);
        return;
    }
    if (!query.vecPersonIDs.empty()) {
        out = query.vecPersonIDs;
        return;
    }
    CollectDepartmentPersonIds(query.vecDepIDs, out);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());  // a person is calculated once
}

void CalcAttendanceDate::CollectDepartmentPersonIds(const std::vector<uint32_t>& departments,
                                                    std::vector<uint32_t>& out)
{
    // Only what the job keeps of a person, for all the departments in one read.
    std::vector<CorvModel::PersonBrief> persons;
    CalculationCache& cache = JobCache();
    cache.NoteUsersRead(m_users->QueryPersonBriefs(departments, persons) >= 0);
    for (CorvModel::PersonBrief& p : persons) {
        out.push_back(p.personCode);
        cache.SeedPerson(std::move(p));
    }
}

void CalcAttendanceDate::SeedPersons(const std::vector<CorvModel::_PERSON>& persons)
{
    CalculationCache& cache = JobCache();
    for (const CorvModel::_PERSON& p : persons) cache.SeedPerson(p);
}

int CalcAttendanceDate::MonthsBetween(int64_t first, int64_t second)
{
    const QDate a = QDateTime::fromMSecsSinceEpoch(first).date();
    const QDate b = QDateTime::fromMSecsSinceEpoch(second).date();
    const int secondMonths = b.year() > a.year() ? b.month() + 12 * (b.year() - a.year()) : b.month();
    return secondMonths - a.month();
}

void CalcAttendanceDate::CalculateRange(AttendanceQueryPage page)
{
    const int n = MonthsBetween(m_rangeStart, m_rangeEnd);
    if (n < 0 || m_rangeStart == 0) return;
    const QDate start = LocalDayClock::DateOf(m_clock.DayNumber(m_rangeStart));
    int year = start.year();
    int month = start.month();
    for (int i = 0; i <= n; ++i) {
        CalculateMonth(year, month, page, i == 0);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void CalcAttendanceDate::CalculateMonth(int year, int month, AttendanceQueryPage page, bool withEve)
{
    CalculationCache& cache = JobCache();
    static const Periods kNoPeriods;
    for (uint32_t personId : m_personIds) {
        const std::vector<CalculationCache::ScheduledDay>& days = cache.MonthDays(personId, year, month);
        if (withEve) {
            // SecondDay periods of the day before the range count on its first day.
            const int32_t eve = m_clock.DayNumber(m_rangeStart) - 1;
            const CalculationCache::ScheduledDay* eveDay = cache.Day(personId, eve);
            if (eveDay && eveDay->Instant(m_clock) < m_rangeStart) {
                const CalculationCache::ScheduledDay* before = cache.Day(personId, eve - 1);
                EvaluateDay(personId, *eveDay, before ? before->periods.List() : kNoPeriods, page, true);
            }
        }
        for (size_t i = 0; i < days.size(); ++i) {
            const CalculationCache::ScheduledDay& day = days[i];
            const int64_t instant = day.Instant(m_clock);
            if (instant < m_rangeStart || instant > m_rangeEnd) continue;
            if (i > 0) {
                EvaluateDay(personId, day, days[i - 1].periods.List(), page, false);
                continue;
            }
            const int prevYear = month == 1 ? year - 1 : year;
            const int prevMonth = month == 1 ? 12 : month - 1;
            const std::vector<CalculationCache::ScheduledDay>& before =
                cache.MonthDays(personId, prevYear, prevMonth);
            EvaluateDay(personId, day, before.empty() ? kNoPeriods : before.back().periods.List(), page,
                        false);
        }
    }
}

bool CalcAttendanceDate::IsNightPeriod(const PeriodInfo& period) const
{
    return period.type == FixAtten && HasOvernightSlot(PeriodSlots(period.id));
}

void CalcAttendanceDate::EvaluateDay(uint32_t personId, const CalculationCache::ScheduledDay& day,
                                     const Periods& previous, AttendanceQueryPage page, bool secondDayOnly)
{
    Periods periods;
    for (const PeriodInfo* period : day.periods) {
        if (!secondDayOnly || (period->type == FixAtten && period->overDay == SecondDay))
            periods.push_back(period);
    }
    if (periods.empty()) return;
    const int64_t instant = day.Instant(m_clock);
    const int64_t prevEnd = GetOvernightSlotEnd(previous, 0);
    std::vector<bool> night(periods.size());
    bool anyNight = false, anyDay = false;
    for (size_t k = 0; k < periods.size(); ++k) {
        night[k] = IsNightPeriod(*periods[k]);
        anyNight = anyNight || night[k];
        anyDay = anyDay || !night[k];
    }
    std::vector<PunchWorkRecord> dayList, nightList;
    if (anyDay) CollectDayPunches(dayList, instant, personId, prevEnd);
    if (anyNight)
        CollectOvernightPunches(nightList, instant, personId, prevEnd,
                                GetOvernightSlotEnd(day.periods.List(), 0));
    if ((night.back() ? nightList : dayList).empty()) return;
    std::stable_sort(dayList.begin(), dayList.end(), LessPunchTime);

    m_evaluator->BeginPersonDay(m_firstLastRows.size(), RowPerson(personId));
    const bool firstLast = page == PageFirstLast;
    DayEvaluator::DayPlace place;
    place.onlyPeriod = periods.size() < 2;
    if (!place.onlyPeriod) place.secondPeriod = periods[1]->id;
    for (size_t k = 0; k < periods.size(); ++k) {
        const PeriodInfo& period = *periods[k];
        const PeriodId id = period.id;
        const QString& name = PeriodName(period);
        place.firstOfDay = k == 0;
        if (period.type != FixAtten) {
            if (firstLast)
                m_evaluator->EvaluateFreeFirstLast(dayList, m_firstLastRows, id, name);
            else
                m_evaluator->EvaluateFree(dayList, m_dayPairRows, id, name);
        } else if (night[k]) {
            if (firstLast)
                m_evaluator->EvaluateOvernightFirstLast(PeriodSlots(id), nightList, name, instant, id, place,
                                                        m_firstLastRows);
            else
                m_evaluator->EvaluateOvernight(PeriodSlots(id), nightList, name, instant, id, m_dayPairRows);
        } else if (firstLast) {
            m_evaluator->EvaluateFixedFirstLast(PeriodSlots(id), dayList, name, instant, id, place,
                                                m_firstLastRows);
        } else {
            m_evaluator->EvaluateFixed(PeriodSlots(id), dayList, name, instant, id, m_dayPairRows);
        }
    }
    for (const PunchPairRow& row : m_dayPairRows) m_pairRows.Add(row);
    m_dayPairRows.clear();
}

const CalcAttendanceDate::DayRange* CalcAttendanceDate::FindDay(const PersonPunches& punches,
                                                                int32_t day) const
{
    const auto first = m_punchDays.begin() + punches.begin, last = m_punchDays.begin() + punches.end;
    auto it = std::lower_bound(first, last, day, [](const DayRange& r, int32_t d) { return r.day < d; });
    return it != last && it->day == day ? &*it : nullptr;
}

const CalcAttendanceDate::PersonPunches* CalcAttendanceDate::FindPersonPunches(uint32_t personId) const
{
    if (!m_personPlaceById.empty()) {
        const uint32_t entry = personId < m_personPlaceById.size() ? m_personPlaceById[personId] : 0;
        return entry == 0 ? nullptr : &m_personPunches[entry - 1];
    }
    const auto it = m_personPlaceByMap.find(personId);
    return it == m_personPlaceByMap.end() ? nullptr : &m_personPunches[it->second];
}

void CalcAttendanceDate::CollectDayPunches(std::vector<PunchWorkRecord>& out, int64_t day, uint32_t personId,
                                           int64_t after) const
{
    const PersonPunches* punches = FindPersonPunches(personId);
    if (!punches) return;
    const DayRange* range = FindDay(*punches, m_clock.DayNumber(day));
    if (!range) return;
    for (uint32_t i = range->begin; i < range->end; ++i) {
        const PunchWorkRecord& p = m_punches[i];
        if (p.msOfDay > after) out.push_back(p);
    }
}

void CalcAttendanceDate::CollectOvernightPunches(std::vector<PunchWorkRecord>& out, int64_t day,
                                                 uint32_t personId, int64_t lower, int64_t upper) const
{
    const PersonPunches* punches = FindPersonPunches(personId);
    if (!punches) return;
    const int32_t dayNumber = m_clock.DayNumber(day);
    const DayRange* today = FindDay(*punches, dayNumber);
    const DayRange* tomorrow = FindDay(*punches, dayNumber + 1);
    std::vector<uint32_t> picked;  // places in the index
    if (today) {
        for (uint32_t i = today->begin; i < today->end; ++i) {
            if (m_punches[i].msOfDay > lower) picked.push_back(i);
        }
    }
    if (tomorrow) {
        for (uint32_t i = tomorrow->begin; i < tomorrow->end; ++i) {
            if (m_punches[i].msOfDay <= upper) picked.push_back(i);
        }
    }
    // Record order.
    std::sort(picked.begin(), picked.end(),
              [this](uint32_t a, uint32_t b) { return m_punchOrder[a] < m_punchOrder[b]; });
    for (uint32_t place : picked) out.push_back(m_punches[place]);
}

int64_t CalcAttendanceDate::GetOvernightSlotEnd(const Periods& periods, int64_t end) const
{
    for (const PeriodInfo* period : periods) {
        for (const CalcPeriodSlot& slot : PeriodSlots(period->id)) {
            if (slot.CrossesMidnight()) end = NightBound(slot);
        }
    }
    return end;
}

bool CalcAttendanceDate::HasOvernightSlot(const std::vector<CalcPeriodSlot>& slotList)
{
    return std::any_of(slotList.begin(), slotList.end(),
                       [](const CalcPeriodSlot& s) { return s.CrossesMidnight(); });
}

// A person query gives its records the texts of the queried person, as the filter looked them up.
const CalculationCache::PersonInfo& CalcAttendanceDate::PunchPerson(uint32_t personId)
{
    return JobCache().Person(m_punchTextPerson != 0 ? m_punchTextPerson : personId);
}

const PersonTextsRef& CalcAttendanceDate::RowPerson(uint32_t personId)
{
    PersonTextsRef& texts = m_rowPersons[personId];
    if (!texts) {
        const CalculationCache::PersonInfo& person = PunchPerson(personId);
        PersonTexts* made = new PersonTexts;
        made->number = person.number;
        made->name = person.name;
        texts = PersonTextsRef(made);
    }
    return texts;
}

const QString& CalcAttendanceDate::PeriodName(const PeriodInfo& period)
{
    auto it = m_periodNames.find(&period);
    if (it == m_periodNames.end())
        it = m_periodNames.emplace(&period, QString::fromStdString(period.name)).first;
    return it->second;
}

// A sorted list rather than a hash map: a few words a person-day, for every row of the range.
void CalcAttendanceDate::IndexRows()
{
    m_rowDays.clear();
    m_rowDays.reserve(m_pairRows.Size());
    for (size_t i = 0; i < m_pairRows.Size(); ++i) {
        RowDay entry{RowDayKey(m_pairRows.PersonIdOf(i), m_clock.DayNumber(m_pairRows.DayOf(i))),
                     RowDayFlags()};
        entry.flags.any = true;
        const CalcPeriodSlot* slot = m_pairRows.FreeAttendanceOf(i)
                                         ? nullptr
                                         : FindSlot(m_pairRows.PeriodIdOf(i), m_pairRows.SlotIndexOf(i));
        if (slot && slot->overDay)
            entry.flags.overDay = true;
        else
            entry.flags.plain = true;
        m_rowDays.push_back(entry);
    }
    std::sort(m_rowDays.begin(), m_rowDays.end(),
              [](const RowDay& a, const RowDay& b) { return a.key < b.key; });
    size_t kept = 0;
    for (const RowDay& entry : m_rowDays) {
        if (kept > 0 && m_rowDays[kept - 1].key == entry.key) {
            RowDayFlags& flags = m_rowDays[kept - 1].flags;
            flags.overDay = flags.overDay || entry.flags.overDay;
            flags.plain = flags.plain || entry.flags.plain;
        } else {
            m_rowDays[kept++] = entry;
        }
    }
    m_rowDays.resize(kept);
    m_rowDays.shrink_to_fit();
}

CalcAttendanceDate::RowDayFlags CalcAttendanceDate::RowsOnDay(uint32_t personId, int32_t dayNumber) const
{
    const int64_t key = RowDayKey(personId, dayNumber);
    const auto it = std::lower_bound(m_rowDays.begin(), m_rowDays.end(), key,
                                     [](const RowDay& entry, int64_t k) { return entry.key < k; });
    return it == m_rowDays.end() || it->key != key ? RowDayFlags() : it->flags;
}

bool CalcAttendanceDate::HasPunchRowOnDay(int64_t day, uint32_t personId) const
{
    return RowsOnDay(personId, m_clock.DayNumber(day)).any;
}

CalcAttendanceDate::RowShape CalcAttendanceDate::PairRowShape() const
{
    RowShape shape;
    shape.roundRule = Toleron::QSystem::GetInstance()->GetATTConfig().RoundRule;
    shape.restName = tr("Reset Period");
    return shape;
}

void CalcAttendanceDate::ShapePairRow(PunchPairRow& row, const RowShape& shape)
{
    row.checkIn = RowTimeOfDay(RoundToMinute(row.checkIn, shape.roundRule));
    row.checkOut = RowTimeOfDay(RoundToMinute(row.checkOut, shape.roundRule));
    if (row.periodId == 0) row.periodName = shape.restName;
}

void CalcAttendanceDate::GetPunchPairRows(std::vector<PunchPairRow>& out) const
{
    const RowShape shape = PairRowShape();
    out.assign(m_pairRows.Size(), PunchPairRow());
    for (size_t i = 0; i < out.size(); ++i) {
        m_pairRows.Fill(i, out[i]);
        ShapePairRow(out[i], shape);
    }
}

void CalcAttendanceDate::GetPeriodRule(PeriodId periodId, CalcPeriodRule& out) const
{
    const CalcPeriodRule* rule = FindRule(periodId);
    out = rule ? *rule : CalcPeriodRule();
}

void CalcAttendanceDate::GetSlot(PeriodId periodId, CalcPeriodSlot& out, SlotIndex slotIndex) const
{
    const CalcPeriodSlot* slot = FindSlot(periodId, slotIndex);
    if (!slot) return;
    out = *slot;
    out.periodId = periodId;
}

std::vector<CalcPeriodSlot>& CalcAttendanceDate::GetPeriodSlots(std::vector<CalcPeriodSlot>& out,
                                                                PeriodId periodId) const
{
    out = PeriodSlots(periodId);
    return out;
}

const CalcPeriodSlot* CalcAttendanceDate::FindSlot(PeriodId periodId, int64_t slotIndex) const
{
    auto it = m_periodSlots.find(periodId);
    if (it == m_periodSlots.end() || slotIndex < 0 || slotIndex >= int64_t(it->second.size())) return nullptr;
    return &it->second[size_t(slotIndex)];
}

const std::vector<CalcPeriodSlot>& CalcAttendanceDate::PeriodSlots(PeriodId periodId) const
{
    static const std::vector<CalcPeriodSlot> kNone;
    auto it = m_periodSlots.find(periodId);
    return it == m_periodSlots.end() ? kNone : it->second;
}

const CalcPeriodRule* CalcAttendanceDate::FindRule(PeriodId periodId) const
{
    auto it = m_periodRules.find(periodId);
    return it == m_periodRules.end() ? nullptr : &it->second;
}

const PeriodInfo* CalcAttendanceDate::FindPeriod(PeriodId periodId) const
{
    auto it = m_periodInfos.find(periodId);
    return it == m_periodInfos.end() ? nullptr : &it->second;
}

double CalcAttendanceDate::GetPeriodHours(PeriodId periodId) const
{
    if (const CalcPeriodRule* rule = FindRule(periodId)) return rule->hours;
    double hours = 0.0;
    for (const CalcPeriodSlot& slot : PeriodSlots(periodId)) hours += slot.hours;
    return hours;
}

double CalcAttendanceDate::GetSlotHours(PeriodId periodId, uint32_t slotIndex) const
{
    if (const CalcPeriodSlot* slot = FindSlot(periodId, slotIndex)) return slot->hours;
    if (const CalcPeriodRule* rule = FindRule(periodId)) return rule->hours;
    return 0.0;
}

bool CalcAttendanceDate::GetSlotWindow(PeriodId periodId, uint32_t slotIndex, int64_t& begin, int64_t& end,
                                       const QDate& date) const
{
    if (const CalcPeriodSlot* slot = FindSlot(periodId, slotIndex)) {
        begin = AtTimeOfDay(date, slot->workBegin).toMSecsSinceEpoch();
        end = AtTimeOfDay(slot->overDay ? date.addDays(1) : date, slot->workEnd).toMSecsSinceEpoch();
        return true;
    }
    if (const CalcPeriodRule* rule = FindRule(periodId)) {
        const int64_t start = rule->finalPunchIn < 1 ? kDefaultFreeStart : rule->finalPunchIn;
        const QDateTime first = AtTimeOfDay(date, start * 1000);
        begin = first.toMSecsSinceEpoch();
        end = first.addSecs(rule->workSystemSeconds).toMSecsSinceEpoch();
        return true;
    }
    return false;
}

bool CalcAttendanceDate::GetSlotTimes(PeriodId periodId, uint32_t slotIndex, int64_t& begin,
                                      int64_t& end) const
{
    const std::vector<CalcPeriodSlot>& slotList = PeriodSlots(periodId);
    const uint32_t index = !slotList.empty() && slotIndex >= slotList.size() ? 0 : slotIndex;
    return GetSlotWindow(periodId, index, begin, end, kwl::Clock::Today());
}

}  // namespace Horalux
