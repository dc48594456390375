#pragma once
// Host answers kept for one calculation job (from one Calculate to the next): person records,
// department paths, the holidays, and each person's days of a month with the holidays applied
// (as AttendanceCalculator::GetPersonMonthDays gives them). Periods of the day records are kept once
// per id, so that a month of 5,000 persons holds ids, not copies of every period.
// Used only by the thread that runs the job (one job at a time).

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "AttendanceRecords.h"
#include "HolidayCalendar.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
struct _PERSON;
struct PersonBrief;
}  // namespace CorvModel

namespace Horalux {

class AttendanceSetDataManage;
class LocalDayClock;

class CalculationCache {
public:
    struct PersonInfo {
        QString number;
        QString name;
        uint32_t departmentId = 0;
        bool pathResolved = false;
        QString departmentPath;
    };
    using Periods = std::vector<const PeriodInfo*>;
    // A day's periods: a view of a list the cache keeps once for each distinct list of period
    // ids, so that a day record stays a few words whatever its periods.
    class PeriodList {
    public:
        PeriodList() : m_list(&None()) {}
        explicit PeriodList(const Periods* list) : m_list(list) {}
        const Periods& List() const { return *m_list; }
        Periods::const_iterator begin() const { return m_list->begin(); }
        Periods::const_iterator end() const { return m_list->end(); }
        bool empty() const { return m_list->empty(); }
        size_t size() const { return m_list->size(); }
        const PeriodInfo* operator[](size_t i) const { return (*m_list)[i]; }
        static const Periods& None();

    private:
        const Periods* m_list;
    };
    struct ScheduledDay {
        int32_t dayNumber = 0;  // the record's local calendar day
        int32_t dayOffset = 0;  // the record's instant, ms after that day's local midnight
        uint32_t dayType = 0;   // DayType, after the holidays
        uint32_t marker = 0;
        PeriodList periods;
        // The record's instant (the clock the cache was given).
        int64_t Instant(const LocalDayClock& clock) const;
    };

    CalculationCache();
    ~CalculationCache();

    void Reset(CorvLogic::IAccessControl* logic, CorvModel::ACSUserDataManager* users,
               AttendanceSetDataManage* definitions, const LocalDayClock* clock);
    // The persons of the job: a month one of them lacks is asked of the host for all of them at
    // once (IAccessControl::QueryCalendarDays).
    void SetJobPersons(const std::vector<uint32_t>& personIds);

    const PersonInfo& Person(uint32_t personId);
    // Keeps a person record the host gave in a person query, so that it is not asked again.
    void SeedPerson(const CorvModel::_PERSON& person);
    void SeedPerson(CorvModel::PersonBrief&& person);
    const QString& DepartmentPath(uint32_t personId);
    const HolidayCalendar& Holidays();
    const std::vector<HolidayInfo>& HolidayList();

    // Reads of the job that failed. A host read that returned false is noted with the host's
    // reason; the first one stays until the next Reset. Each note passes `read` through.
    bool NoteLogicRead(bool read);
    bool NoteUsersRead(bool read);
    bool ReadFailed() const { return m_readFailed; }
    const QString& ReadFailure() const { return m_readFailure; }
    // Takes over the failure another cache of the same job noted.
    void NoteFailureOf(const CalculationCache& other);

    // The person's days of the month, holidays applied, periods translated.
    const std::vector<ScheduledDay>& MonthDays(uint32_t personId, int year, int month);
    // The day record of that local calendar day, or null.
    const ScheduledDay* Day(uint32_t personId, int32_t dayNumber);

    // Applies the holidays to host day records in place (shared with the uncached operation).
    static void ApplyHolidays(std::vector<CalendarDayRecord>& days, const HolidayCalendar& holidays);

private:
    PersonInfo LoadPerson(uint32_t personId);
    void NoteFailure(const QString& reason);
    const PeriodInfo* Intern(const PeriodInfo& period);
    PeriodList InternList(const std::vector<PeriodInfo>& periods);
    std::vector<ScheduledDay> Convert(const std::vector<CalendarDayRecord>& records);
    // The kept month equal to these days (persons on the same shifts have equal months), else
    // these days, kept from now on.
    const std::vector<ScheduledDay>* InternMonth(std::vector<ScheduledDay>&& days);
    const std::vector<ScheduledDay>& KeepMonth(int64_t key, std::vector<ScheduledDay>&& days);
    void LoadJobMonth(int year, int month);

    CorvLogic::IAccessControl* m_logic = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    AttendanceSetDataManage* m_definitions = nullptr;
    const LocalDayClock* m_clock = nullptr;
    std::unordered_map<uint32_t, PersonInfo> m_persons;
    uint32_t m_lastPersonId = 0;
    const PersonInfo* m_lastPerson = nullptr;  // the entry of m_lastPersonId
    std::unordered_map<uint32_t, QString> m_departmentPaths;
    bool m_holidaysLoaded = false;
    std::vector<HolidayInfo> m_holidayList;
    HolidayCalendar m_holidays;
    // Each person's month, key: person, year, month; the months themselves are kept once each in
    // m_distinctMonths, keyed by a hash of their days.
    std::unordered_map<int64_t, const std::vector<ScheduledDay>*> m_months;
    std::unordered_multimap<uint64_t, std::unique_ptr<const std::vector<ScheduledDay>>> m_distinctMonths;
    std::unordered_map<int64_t, std::unique_ptr<PeriodInfo>> m_periods;
    std::unordered_map<int64_t, std::unique_ptr<Periods>> m_singleLists;  // key: the one period's id
    std::map<std::vector<int64_t>, std::unique_ptr<Periods>> m_lists;     // key: the periods' ids
    std::vector<int64_t> m_jobPersons;
    std::unordered_set<uint32_t> m_jobPersonSet;
    std::unordered_set<int64_t> m_jobMonths;  // MonthKey(0, year, month) of the months asked for all
    bool m_readFailed = false;
    QString m_readFailure;
};

}  // namespace Horalux
