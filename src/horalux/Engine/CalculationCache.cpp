#include "CalculationCache.h"

#include <QDate>
#include <QDateTime>

#include "Core/AttendanceSetDataManage.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "LocalDayClock.h"

namespace Horalux {

namespace {
int64_t MonthKey(uint32_t personId, int year, int month)
{
    return (int64_t(personId) << 24) | (int64_t(year & 0xFFFF) << 8) | int64_t(month & 0xFF);
}
}  // namespace

CalculationCache::CalculationCache() = default;
CalculationCache::~CalculationCache() = default;

void CalculationCache::Reset(CorvLogic::IAccessControl* logic, CorvModel::ACSUserDataManager* users,
                             AttendanceSetDataManage* definitions, const LocalDayClock* clock)
{
    m_logic = logic;
    m_users = users;
    m_definitions = definitions;
    m_clock = clock;
    m_persons.clear();
    m_departmentPaths.clear();
    m_holidaysLoaded = false;
    m_holidayList.clear();
    m_holidays = HolidayCalendar();
    m_months.clear();
    m_periods.clear();
}

const CalculationCache::PersonInfo& CalculationCache::Person(uint32_t personId)
{
    auto it = m_persons.find(personId);
    if (it != m_persons.end()) return it->second;
    PersonInfo info;
    if (m_users) {
        CorvModel::_PERSON person;
        m_users->GetPersonByID(personId, person);
        info.number = person.strPersonID;
        info.name = person.strName;
        info.departmentId = person.uDepartmentID;
    }
    return m_persons.emplace(personId, std::move(info)).first->second;
}

void CalculationCache::SeedPerson(const CorvModel::_PERSON& person)
{
    if (m_persons.count(person.uPersonCode)) return;
    PersonInfo info;
    info.number = person.strPersonID;
    info.name = person.strName;
    info.departmentId = person.uDepartmentID;
    m_persons.emplace(person.uPersonCode, std::move(info));
}

const QString& CalculationCache::DepartmentPath(uint32_t personId)
{
    PersonInfo& info = const_cast<PersonInfo&>(Person(personId));
    if (info.pathResolved) return info.departmentPath;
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
        m_holidaysLoaded = true;
        if (m_logic) m_logic->QueryHolidayInfo(m_holidayList);
        m_holidays = HolidayCalendar(m_holidayList);
    }
    return m_holidayList;
}

const HolidayCalendar& CalculationCache::Holidays()
{
    HolidayList();
    return m_holidays;
}

void CalculationCache::ApplyHolidays(std::vector<CalendarDayRecord>& days, const HolidayCalendar& holidays)
{
    for (CalendarDayRecord& record : days) {
        const int year = QDateTime::fromMSecsSinceEpoch(record.day).date().year();
        if (record.dayType == DayTemporary || !holidays.Contains(record.day, year)) continue;
        record.dayType = DayHoliday;
        record.periods.clear();
    }
}

const PeriodInfo* CalculationCache::Intern(const PeriodInfo& period)
{
    auto it = m_periods.find(period.id);
    if (it != m_periods.end()) return it->second.get();
    std::vector<PeriodInfo> one{period};
    if (m_definitions) m_definitions->TranslateDefaultTime(one);
    return m_periods.emplace(period.id, std::make_unique<PeriodInfo>(std::move(one.front())))
        .first->second.get();
}

const std::vector<CalculationCache::ScheduledDay>& CalculationCache::MonthDays(uint32_t personId, int year,
                                                                               int month)
{
    const int64_t key = MonthKey(personId, year, month);
    auto it = m_months.find(key);
    if (it != m_months.end()) return it->second;
    std::vector<ScheduledDay> days;
    if (m_logic) {
        std::vector<CalendarDayRecord> records;
        m_logic->QueryCalendarDay(personId, year, month, records);
        const HolidayCalendar& holidays = Holidays();
        days.reserve(records.size());
        for (const CalendarDayRecord& record : records) {
            ScheduledDay day;
            day.day = record.day;
            day.dayNumber = m_clock ? m_clock->DayNumber(record.day) : LocalDayClock().DayNumber(record.day);
            day.dayType = record.dayType;
            day.marker = record.marker;
            const QDate date = LocalDayClock::DateOf(day.dayNumber);
            if (day.dayType != DayTemporary && holidays.Contains(record.day, date.year())) {
                day.dayType = DayHoliday;
            } else {
                day.periods.reserve(record.periods.size());
                for (const PeriodInfo& period : record.periods) day.periods.push_back(Intern(period));
            }
            days.push_back(std::move(day));
        }
    }
    return m_months.emplace(key, std::move(days)).first->second;
}

const CalculationCache::ScheduledDay* CalculationCache::Day(uint32_t personId, int32_t dayNumber)
{
    const QDate date = LocalDayClock::DateOf(dayNumber);
    const std::vector<ScheduledDay>& days = MonthDays(personId, date.year(), date.month());
    const size_t guess = size_t(date.day() - 1);
    if (guess < days.size() && days[guess].dayNumber == dayNumber) return &days[guess];
    for (const ScheduledDay& day : days) {
        if (day.dayNumber == dayNumber) return &day;
    }
    return nullptr;
}

}  // namespace Horalux
