/*
 * Keeps the host's answers about persons, departments, holidays and calendar months for one
 * calculation job. Reset starts a job, SetJobPersons may then name its persons, and lookups fill
 * the maps on first use. Month records pass through Convert, which applies holidays and swaps
 * period data for shared pointers, and then through InternMonth, which lets persons with equal
 * months share one list. Failed host reads are kept as blank or partial answers and recorded in
 * one failure flag, so callers must check that flag before trusting results.
 */
#include "CalculationCache.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

#include "Core/AttendanceSetDataManage.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "LocalDayClock.h"

namespace Horalux {

namespace {
// The month takes the low 8 bits, the year the next 16 and the person the bits above. Person 5 in
// March 2024 gives 83886080 + 518144 + 3 = 84404227.
int64_t MonthKey(uint32_t personId, int year, int month)
{
    return (int64_t(personId) << 24) | (int64_t(year & 0xFFFF) << 8) | int64_t(month & 0xFF);
}
}  // namespace

CalculationCache::CalculationCache() = default;
CalculationCache::~CalculationCache() = default;

// The pointers passed in are borrowed and used by later lookups. References and pointers handed
// out during the previous job dangle after this call.
void CalculationCache::Reset(CorvLogic::IAccessControl* logic, CorvModel::ACSUserDataManager* users,
                             AttendanceSetDataManage* definitions, const LocalDayClock* clock)
{
    m_logic = logic;
    m_users = users;
    m_definitions = definitions;
    m_clock = clock;
    m_persons.clear();
    // Points into the map just cleared, so leaving it set would let Person return a destroyed
    // entry.
    m_lastPerson = nullptr;
    m_departmentPaths.clear();
    m_holidaysLoaded = false;
    m_holidayList.clear();
    m_holidays = HolidayCalendar();
    m_months.clear();
    m_distinctMonths.clear();
    m_periods.clear();
    m_singleLists.clear();
    m_lists.clear();
    m_jobPersons.clear();
    m_jobPersonSet.clear();
    m_jobMonths.clear();
    m_readFailed = false;
    m_readFailure.clear();
}

bool CalculationCache::NoteLogicRead(bool read)
{
    if (!read) NoteFailure(m_logic ? QString::fromStdString(m_logic->LastReadFailure()) : QString());
    return read;
}

bool CalculationCache::NoteUsersRead(bool read)
{
    if (!read) NoteFailure(m_users ? m_users->LastReadFailure() : QString());
    return read;
}

void CalculationCache::NoteFailureOf(const CalculationCache& other)
{
    if (other.m_readFailed) NoteFailure(other.m_readFailure);
}

void CalculationCache::NoteFailure(const QString& reason)
{
    // The first failure wins: later ones usually follow from it, and their reasons are dropped
    // until Reset.
    if (m_readFailed) return;
    m_readFailed = true;
    m_readFailure = reason;
}

// Must follow Reset, which empties the job's persons. Clearing the batch marks lets the new set
// trigger its own reads, while months already kept stay valid.
void CalculationCache::SetJobPersons(const std::vector<uint32_t>& personIds)
{
    m_jobPersons.assign(personIds.begin(), personIds.end());
    m_jobPersonSet = std::unordered_set<uint32_t>(personIds.begin(), personIds.end());
    m_jobMonths.clear();
}

// Reverses the split made in Convert, so it needs the same clock. A record stamped 08:00 on a day
// without a clock change has the offset 28800000 ms, which is added back to that day's midnight.
int64_t CalculationCache::ScheduledDay::Instant(const LocalDayClock& clock) const
{
    return clock.Midnight(dayNumber) + dayOffset;
}

const CalculationCache::Periods& CalculationCache::PeriodList::None()
{
    static const Periods kNone;
    return kNone;
}

// Callers ask person by person (the rows of one person follow each other), so the last answer is
// kept beside the map; its entry stays where it is until the next job.
const CalculationCache::PersonInfo& CalculationCache::Person(uint32_t personId)
{
    if (m_lastPerson && m_lastPersonId == personId) return *m_lastPerson;
    auto it = m_persons.find(personId);
    // The entry is stored even when the read failed, so the host is not asked again for this
    // person during the job.
    if (it == m_persons.end()) it = m_persons.emplace(personId, LoadPerson(personId)).first;
    m_lastPersonId = personId;
    m_lastPerson = &it->second;
    return it->second;
}

CalculationCache::PersonInfo CalculationCache::LoadPerson(uint32_t personId)
{
    PersonInfo info;
    if (m_users) {
        CorvModel::_PERSON person;
        NoteUsersRead(m_users->GetPersonByID(personId, person));
        info.number = person.strPersonID;
        info.name = person.strName;
        info.departmentId = person.uDepartmentID;
    }
    return info;
}

// The first entry for a person code wins, which also protects a department path already resolved
// in it. A seeded person never reaches LoadPerson.
void CalculationCache::SeedPerson(const CorvModel::_PERSON& person)
{
    if (m_persons.count(person.uPersonCode)) return;
    PersonInfo info;
    info.number = person.strPersonID;
    info.name = person.strName;
    info.departmentId = person.uDepartmentID;
    m_persons.emplace(person.uPersonCode, std::move(info));
}

void CalculationCache::SeedPerson(CorvModel::PersonBrief&& person)
{
    // Checked before anything is moved, so the strings of a person already known stay with the
    // caller.
    if (m_persons.count(person.personCode)) return;
    PersonInfo info;
    info.number = std::move(person.number);
    info.name = std::move(person.name);
    info.departmentId = person.departmentId;
    m_persons.emplace(person.personCode, std::move(info));
}

const QString& CalculationCache::DepartmentPath(uint32_t personId)
{
    PersonInfo& info = const_cast<PersonInfo&>(Person(personId));
    if (info.pathResolved) return info.departmentPath;
    // Set before the lookup, so a failed one is not repeated. The empty path is then kept for the
    // department too, and its other persons receive it.
    info.pathResolved = true;
    auto it = m_departmentPaths.find(info.departmentId);
    if (it == m_departmentPaths.end()) {
        QString path;
        CorvModel::_DepartmentnodeInfo department;
        if (m_users && m_users->GetDepartmentByDepID(info.departmentId, department))
            path = m_users->ChangeDepStuToString(department);
        it = m_departmentPaths.emplace(info.departmentId, path).first;
    }
    info.departmentPath = it->second;
    return info.departmentPath;
}

const std::vector<HolidayInfo>& CalculationCache::HolidayList()
{
    if (!m_holidaysLoaded) {
        // Set before the read, so a failing host is asked once a job and the calendar is built
        // from whatever the list then holds.
        m_holidaysLoaded = true;
        if (m_logic) NoteLogicRead(m_logic->QueryHolidayInfo(m_holidayList));
        m_holidays = HolidayCalendar(m_holidayList);
    }
    return m_holidayList;
}

const HolidayCalendar& CalculationCache::Holidays()
{
    // Called for its side effect of filling m_holidays; the returned list is not needed here.
    HolidayList();
    return m_holidays;
}

// Applies to raw records the rule Convert applies to scheduled days, so the two must change
// together: a temporary day outranks a holiday, and any other day on a holiday loses its periods.
void CalculationCache::ApplyHolidays(std::vector<CalendarDayRecord>& days, const HolidayCalendar& holidays)
{
    for (CalendarDayRecord& record : days) {
        const int year = QDateTime::fromMSecsSinceEpoch(record.day).date().year();
        if (record.dayType == DayTemporary || !holidays.Contains(record.day, year)) continue;
        record.dayType = DayHoliday;
        record.periods.clear();
    }
}

// Periods are identified by id alone: the first one seen is translated and kept, and a later one
// with the same id but other contents yields the first. Each sits in its own allocation, so its
// address holds until Reset.
const PeriodInfo* CalculationCache::Intern(const PeriodInfo& period)
{
    auto it = m_periods.find(period.id);
    if (it != m_periods.end()) return it->second.get();
    std::vector<PeriodInfo> one{period};
    if (m_definitions) m_definitions->TranslateDefaultTime(one);
    return m_periods.emplace(period.id, std::make_unique<PeriodInfo>(std::move(one.front())))
        .first->second.get();
}

// Most days carry one period: those lists are found by the period's id without building a key.
CalculationCache::PeriodList CalculationCache::InternList(const std::vector<PeriodInfo>& periods)
{
    if (periods.empty()) return PeriodList();
    if (periods.size() == 1) {
        std::unique_ptr<Periods>& list = m_singleLists[periods.front().id];
        if (!list) list = std::make_unique<Periods>(Periods{Intern(periods.front())});
        return PeriodList(list.get());
    }
    // The key keeps order and repeats, so periods 3, 7 and periods 7, 3 become two separate lists.
    std::vector<int64_t> ids;
    ids.reserve(periods.size());
    for (const PeriodInfo& period : periods) ids.push_back(period.id);
    std::unique_ptr<Periods>& list = m_lists[ids];
    if (!list) {
        list = std::make_unique<Periods>();
        for (const PeriodInfo& period : periods) list->push_back(Intern(period));
    }
    return PeriodList(list.get());
}

std::vector<CalculationCache::ScheduledDay> CalculationCache::Convert(
    const std::vector<CalendarDayRecord>& records)
{
    const HolidayCalendar& holidays = Holidays();
    const LocalDayClock unprepared;
    const LocalDayClock& clock = m_clock ? *m_clock : unprepared;
    std::vector<ScheduledDay> days;
    days.reserve(records.size());
    for (const CalendarDayRecord& record : records) {
        ScheduledDay day;
        day.dayNumber = clock.DayNumber(record.day);
        // The distance from local midnight is kept so that Instant can restore the record's exact
        // time.
        day.dayOffset = int32_t(record.day - clock.Midnight(day.dayNumber));
        day.dayType = record.dayType;
        day.marker = record.marker;
        const QDate date = LocalDayClock::DateOf(day.dayNumber);
        // A holiday's periods are left empty rather than interned. A temporary day on the same
        // date keeps both its type and its periods.
        if (day.dayType != DayTemporary && holidays.Contains(record.day, date.year()))
            day.dayType = DayHoliday;
        else
            day.periods = InternList(record.periods);
        days.push_back(day);
    }
    return days;
}

// Returns the kept copy of an equal month, or takes ownership of this one. Comparing period lists
// by address works only because InternList returns one list for each sequence of ids.
const std::vector<CalculationCache::ScheduledDay>* CalculationCache::InternMonth(
    std::vector<ScheduledDay>&& days)
{
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the words of the days
    const auto mix = [&hash](uint64_t word) { hash = (hash ^ word) * 1099511628211ull; };
    for (const ScheduledDay& day : days) {
        // The inner casts stop sign extension: an offset of -1 fills only the low 32 bits instead
        // of overwriting the day number above them.
        mix(uint64_t(uint32_t(day.dayNumber)) << 32 | uint32_t(day.dayOffset));
        mix(uint64_t(day.dayType) << 32 | day.marker);
        mix(uint64_t(reinterpret_cast<uintptr_t>(&day.periods.List())));  // the lists are kept once
    }
    const auto same = [](const ScheduledDay& a, const ScheduledDay& b) {
        return a.dayNumber == b.dayNumber && a.dayOffset == b.dayOffset && a.dayType == b.dayType &&
               a.marker == b.marker && &a.periods.List() == &b.periods.List();
    };
    const auto range = m_distinctMonths.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        const std::vector<ScheduledDay>& kept = *it->second;
        // An equal hash only nominates a candidate. The four-iterator form also compares lengths,
        // so a month never matches a longer one that starts with the same days.
        if (std::equal(kept.begin(), kept.end(), days.begin(), days.end(), same)) return &kept;
    }
    days.shrink_to_fit();
    return m_distinctMonths.emplace(hash, std::make_unique<const std::vector<ScheduledDay>>(std::move(days)))
        ->second.get();
}

const std::vector<CalculationCache::ScheduledDay>& CalculationCache::KeepMonth(
    int64_t key, std::vector<ScheduledDay>&& days)
{
    // An existing key keeps its first month, so a person reported twice does not disturb
    // references already handed out.
    return *m_months.emplace(key, InternMonth(std::move(days))).first->second;
}

void CalculationCache::LoadJobMonth(int year, int month)
{
    // The month is marked before the read, so each job month is requested in one batch at most,
    // even when that read fails. Person 0 in the key is only a filler, as these marks live in
    // their own set.
    if (!m_jobMonths.insert(MonthKey(0, year, month)).second || !m_logic) return;
    Holidays();  // before the host's read: the visitor asks nothing of the host
    const bool read = m_logic->QueryCalendarDays(
        m_jobPersons, year, month,
        [this, year, month](int64_t personId, const std::vector<CalendarDayRecord>& records) {
            KeepMonth(MonthKey(uint32_t(personId), year, month), Convert(records));
        });
    NoteLogicRead(read);
}

// Looks in the kept months, then in the batch read for all job persons, then asks for this person
// alone. With job persons 1, 2 and 3, the first request for person 1 normally loads all three, and
// person 2 is then found at once.
const std::vector<CalculationCache::ScheduledDay>& CalculationCache::MonthDays(uint32_t personId, int year,
                                                                               int month)
{
    const int64_t key = MonthKey(personId, year, month);
    auto it = m_months.find(key);
    if (it != m_months.end()) return *it->second;
    if (m_jobPersonSet.count(personId)) {
        LoadJobMonth(year, month);
        it = m_months.find(key);
        if (it != m_months.end()) return *it->second;
    }
    std::vector<ScheduledDay> days;
    if (m_logic) {
        std::vector<CalendarDayRecord> records;
        NoteLogicRead(m_logic->QueryCalendarDay(personId, year, month, records));
        days = Convert(records);
    }
    // An empty or failed answer is kept as well, so the next request for this month finds it
    // without another read.
    return KeepMonth(key, std::move(days));
}

const CalculationCache::ScheduledDay* CalculationCache::Day(uint32_t personId, int32_t dayNumber)
{
    const QDate date = LocalDayClock::DateOf(dayNumber);
    const std::vector<ScheduledDay>& days = MonthDays(personId, date.year(), date.month());
    // In a complete, ordered month the 17th sits at index 16. The day number is still verified,
    // and a month with gaps or another order falls back to the scan.
    const size_t guess = size_t(date.day() - 1);
    if (guess < days.size() && days[guess].dayNumber == dayNumber) return &days[guess];
    for (const ScheduledDay& day : days) {
        if (day.dayNumber == dayNumber) return &day;
    }
    // Null means the month holds no record for that day, so callers must test the result.
    return nullptr;
}

}  // namespace Horalux
