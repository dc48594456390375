/*
 * Fills an empty store with a sample company: departments, working periods, shifts, persons,
 * schedules, holidays, leave and about two months of punches. Builder runs the steps in a fixed
 * order, keeping the ids the store returns in members for the steps that follow. Dates are
 * reckoned from the given time and random picks come from the given seed. Punches come last, made
 * from the calendar the store works out of the earlier entries. Open does this inside one store
 * writer; a store that already holds persons is not filled again.
 */
#include "demo/DemoCompany.h"

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <map>
#include <set>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "demo/DemoPunchGenerator.h"
#include "kwl/Clock.h"
#include "store/HostServices.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

namespace HoraluxHost {

namespace {

using CorvModel::_PERSON;

constexpr int64_t kMsPerMinute = 60000;
constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr int kPunchMonths = 2;
constexpr int kScheduleMonthsBefore = 3;
constexpr int kScheduleYearsAfter = 1;
constexpr int kDaysPerWeek = 7;
// A monthly shift holds one slot for each possible day of a month; slot 0 is the 1st.
constexpr int kSlotsPerMonth = 31;
constexpr int64_t kCorrectionDelay = 26 * kMsPerHour;  // a forgotten sign-in is handled a day later
const char kCompanyName[] = "Brightwater Components Ltd.";
const char kHandler[] = "admin";
const std::vector<int64_t> kDemoDevices = {101, 102, 103};

// A time of day or a span in milliseconds: Ms(8, 30) is 28,800,000 + 1,800,000 = 30,600,000.
int64_t Ms(int hours, int minutes = 0)
{
    return hours * kMsPerHour + minutes * kMsPerMinute;
}

// Builds one working slot from times counted from midnight. Sign-in is open from two hours before
// the begin to two hours after it, sign-out from two hours before the end to three hours after it:
// a slot from 8:00 to 17:00 takes sign-ins from 6:00 to 10:00 and sign-outs from 15:00 to 20:00.
// The paid hours are passed in, as the two times don't tell how long a break lies between them.
SubPeriod Slice(const char* name, int64_t begin, int64_t end, double hours)
{
    SubPeriod slot;
    slot.name = name;
    slot.hours = hours;
    slot.workBegin = begin;
    slot.workEnd = end;
    slot.signInBegin = begin - Ms(2);
    slot.signInEnd = begin + Ms(2);
    slot.signOutBegin = end - Ms(2);
    slot.signOutEnd = end + Ms(3);
    // Windows that cross midnight are folded back into the day: a begin at 1:00 gives -1:00,
    // stored as 23:00, and an end at 22:00 gives 25:00, stored as 1:00.
    if (slot.signInBegin < 0) slot.signInBegin += Ms(24);
    if (slot.signOutEnd >= Ms(24)) slot.signOutEnd -= Ms(24);
    slot.mustCheckIn = true;
    slot.mustCheckOut = true;
    slot.breakMinutes = 15;
    slot.breakBegin = Ms(10);
    slot.breakEnd = Ms(10, 30);
    return slot;
}

PeriodInfo FixedPeriod(const char* name, int32_t color, std::vector<SubPeriod> slices)
{
    PeriodInfo period;
    period.name = name;
    period.colorId = color;
    period.type = FixAtten;
    // Sized by CheckParamCount: a larger count would fill the added entries with zero, a smaller
    // one would not compile.
    const int32_t thresholds[CheckParamCount] = {5, 5, 120, 120, 30};
    std::copy(std::begin(thresholds), std::end(thresholds), period.thresholds);
    period.subPeriods = std::move(slices);
    return period;
}

// Ids of the stored periods and shifts. AddPeriods fills the first four, AddShifts the rest; 0
// means not stored yet.
struct Definitions {
    int64_t day = 0;
    int64_t split = 0;
    int64_t night = 0;
    int64_t flexible = 0;
    int64_t officeWeek = 0;
    int64_t splitWeek = 0;
    int64_t nightRotation = 0;
    int64_t warehouseMonth = 0;
};

struct Departments {
    uint32_t administration = 0;
    uint32_t production = 0;
    uint32_t assembly = 0;
    uint32_t nightCrew = 0;
    uint32_t sales = 0;
    uint32_t fieldSales = 0;
    uint32_t warehouse = 0;
};

struct Person {
    uint32_t code;
    int64_t number;
    uint32_t department;
};

// Made for a single run: the lists it gathers are not cleared, so a second Run would add to them.
class Builder {
public:
    Builder(CorvLogic::IAccessControl& access, CorvModel::ACSUserDataManager& users, const QDateTime& now,
            quint32 seed)
        : m_access(access), m_users(users), m_now(now), m_today(now.date()), m_random(seed), m_seed(seed)
    {
    }

    bool Run(DemoCompany::Counts& counts, QString* error)
    {
        m_error = error;
        // The chain stops at the first step that fails. The order matters: shifts name period ids,
        // schedules need departments, persons and shifts, leave needs persons and a period, and
        // AddPunches reads the resulting calendar as well as the holidays, leave days and extra
        // punches gathered before it.
        return AddDepartments(counts) && AddPeriods(counts) && AddShifts(counts) && AddPersons(counts) &&
               AddSchedules() && AddHolidays(counts) && AddLeave(counts) && AddSettings() &&
               AddPunches(counts);
    }

private:
    bool Fail(const QString& what)
    {
        if (m_error) *m_error = QStringLiteral("The demo company could not be stored: %1").arg(what);
        return false;
    }

    bool AddDepartments(DemoCompany::Counts& counts)
    {
        if (!m_users.ModifyDepartment(StoreUserDataManager::kCompanyDepartment, kCompanyName))
            return Fail("company");
        m_departments.administration = m_users.AddDepartment(1, "Administration");
        m_departments.production = m_users.AddDepartment(1, "Production");
        m_departments.assembly = m_users.AddDepartment(m_departments.production, "Assembly");
        m_departments.nightCrew = m_users.AddDepartment(m_departments.production, "Night Crew");
        m_departments.sales = m_users.AddDepartment(1, "Sales");
        m_departments.fieldSales = m_users.AddDepartment(m_departments.sales, "Field Sales");
        m_departments.warehouse = m_users.AddDepartment(1, "Warehouse");
        for (uint32_t id : {m_departments.administration, m_departments.production, m_departments.assembly,
                            m_departments.nightCrew, m_departments.sales, m_departments.fieldSales,
                            m_departments.warehouse}) {
            // One check after all the calls is enough: if a parent failed, its children were added
            // under 0, but the run ends here and Open doesn't commit.
            if (id == 0) return Fail("departments");
        }
        counts.departments = 8;
        return true;
    }

    bool AddPeriods(DemoCompany::Counts& counts)
    {
        // 8:00 to 17:00 is nine hours; the one-hour break at noon brings it to the 8.0 given.
        PeriodInfo day = FixedPeriod("Day", 1, {Slice("Day", Ms(8), Ms(17), 8.0)});
        day.subPeriods[0].breakEnabled = true;
        day.subPeriods[0].breakMinutes = 60;
        day.subPeriods[0].breakBegin = Ms(12);
        day.subPeriods[0].breakEnd = Ms(13);
        // 3.5 + 4.0 make a day of 7.5 hours. With Slice's margins, the morning's sign-out window
        // (10:00 to 15:00) and the afternoon's sign-in window (11:30 to 15:30) overlap.
        const PeriodInfo split = FixedPeriod(
            "Split", 2,
            {Slice("Morning", Ms(8, 30), Ms(12), 3.5), Slice("Afternoon", Ms(13, 30), Ms(17, 30), 4.0)});
        // An end smaller than the begin stands for the next morning: 22:00 to 6:00 is eight hours.
        const PeriodInfo night = FixedPeriod("Night", 3, {Slice("Night", Ms(22), Ms(6), 8.0)});
        PeriodInfo flexible = FixedPeriod("Flexible", 4, {Slice("Core", Ms(9), Ms(17), 8.0)});
        flexible.type = FreeAtten;
        // Times in freeInfo are seconds, unlike the milliseconds of the slots: 10:30 is 10 * 3600
        // + 30 * 60 = 37,800.
        flexible.freeInfo.workSystemSeconds = 8 * 3600;
        flexible.freeInfo.checkInLimited = true;
        flexible.freeInfo.finalPunchIn = 10 * 3600 + 30 * 60;
        flexible.freeInfo.workingHours = 8.0;
        flexible.freeInfo.overtime = true;
        flexible.freeInfo.overtimeAfter = 9.0;
        flexible.freeInfo.finalPunchOut = 22 * 3600;
        flexible.freeInfo.mustCheckOut = true;
        m_definitions.day = m_access.AddPeriodInfo(day);
        m_definitions.split = m_access.AddPeriodInfo(split);
        m_definitions.night = m_access.AddPeriodInfo(night);
        m_definitions.flexible = m_access.AddPeriodInfo(flexible);
        // Calls that create a definition return its id, so anything below 1 is a failure; the
        // schedule calls further down return 0 on success instead.
        if (m_definitions.day < 1 || m_definitions.split < 1 || m_definitions.night < 1 ||
            m_definitions.flexible < 1)
            return Fail("periods");
        counts.periods = 4;
        return true;
    }

    // The ids give the period of each slot of the cycle, 0 standing for a day off. Weekly lists
    // hold seven slots, the monthly one 31, and the daily one as many as count.
    int64_t AddShift(const char* name, int32_t mode, int32_t count, std::vector<int64_t> ids)
    {
        ClassInfo shift;
        shift.name = name;
        shift.cycleMode = mode;
        shift.cycleCount = count;
        shift.periodIds = std::move(ids);
        return m_access.AddClassInfo(shift);
    }

    bool AddShifts(DemoCompany::Counts& counts)
    {
        const int64_t d = m_definitions.day;
        const int64_t s = m_definitions.split;
        const int64_t n = m_definitions.night;
        // Weekly lists start on Sunday.
        m_definitions.officeWeek = AddShift("Office Week", Weekly, 1, {0, d, d, d, d, d, 0});
        m_definitions.splitWeek = AddShift("Split Week", Weekly, 1, {0, s, s, s, s, s, 0});
        // Four nights on and three off, counted from the schedule's begin rather than by weekday,
        // which is how AddSchedules can put two helpers at different places in it.
        m_definitions.nightRotation = AddShift("Night Rotation", Daily, 7, {n, n, n, n, 0, 0, 0});
        std::vector<int64_t> month(kSlotsPerMonth, m_definitions.flexible);
        // Day n sits at index n - 1, so the 15th clears slot 14; 25 of the 31 slots keep the
        // flexible period.
        for (int dayOfMonth : {1, 15, 28, 29, 30, 31})
            month[size_t(dayOfMonth - 1)] = 0;  // stock-taking days off
        m_definitions.warehouseMonth = AddShift("Warehouse Month", Monthly, 1, month);
        if (m_definitions.officeWeek < 1 || m_definitions.splitWeek < 1 || m_definitions.nightRotation < 1 ||
            m_definitions.warehouseMonth < 1)
            return Fail("shifts");
        counts.shifts = 4;
        return true;
    }

    bool AddPersons(DemoCompany::Counts& counts)
    {
        static const char* const kFirst[] = {"Anna",  "Ben",   "Clara", "David", "Elena", "Felix", "Greta",
                                             "Hugo",  "Ines",  "Jonas", "Katja", "Lukas", "Mira",  "Noah",
                                             "Olga",  "Paul",  "Rosa",  "Samir", "Tara",  "Uwe",   "Vera",
                                             "Wanda", "Xaver", "Yara",  "Zoltan"};
        static const char* const kLast[] = {"Albers", "Brandt", "Castillo", "Dietz",  "Ek",     "Fischer",
                                            "Garcia", "Hansen", "Ito",      "Jansen", "Kovacs", "Lindqvist",
                                            "Moreau", "Novak",  "Okafor",   "Petrov", "Quinn",  "Rossi",
                                            "Sato",   "Toth",   "Urban",    "Varga",  "Weber",  "Yilmaz"};
        // Persons are stored in this order and later steps pick them by position, so a change of
        // order or size moves those picks. Administration takes 0 to 7, assembly 12 to 27, field
        // sales 42 to 49 and the warehouse 50 to 59, 60 persons in all.
        const std::vector<std::pair<uint32_t, int>> sizes = {
            {m_departments.administration, 8}, {m_departments.production, 4}, {m_departments.assembly, 16},
            {m_departments.nightCrew, 10},     {m_departments.sales, 4},      {m_departments.fieldSales, 8},
            {m_departments.warehouse, 10}};
        QSet<QString> used;
        QVector<_PERSON> persons;
        int number = 1001;
        for (const auto& [department, size] : sizes) {
            for (int k = 0; k < size; ++k) {
                QString name;
                // Draws until the name is new. 25 first and 24 last names give 600 pairs for 60
                // persons, so a free one turns up soon; with more than 600 persons the loop would
                // never end.
                do {
                    name = QString("%1 %2").arg(kFirst[m_random.bounded(int(std::size(kFirst)))],
                                                kLast[m_random.bounded(int(std::size(kLast)))]);
                } while (used.contains(name));
                used.insert(name);
                _PERSON person;
                // Runs from 1001 to 1060 and must stay numeric, since it is read back with
                // toLongLong below.
                person.strPersonID = QString::number(number++);
                person.strName = name;
                person.uDepartmentID = department;
                person.iSex = static_cast<int32_t>(m_random.bounded(2));
                // Eight upper-case hex digits beginning with 3A: a draw of 0x1B2C3 gives 3A01B2C3.
                person.strCardNumber =
                    QString("%1")
                        .arg(0x3A000000u + m_random.bounded(0xFFFFFFu), 8, 16, QLatin1Char('0'))
                        .toUpper();
                person.dtValidStart = QDate(m_today.year() - 1, 1, 1).startOfDay();
                person.dtValidEnd = QDateTime(QDate(m_today.year() + 9, 12, 31), QTime(23, 59, 59));
                person.dtPerformanceTime =
                    QDate(2015 + int(m_random.bounded(10)), 1 + int(m_random.bounded(12)), 1).startOfDay();
                person.strEmail = name.toLower().replace(' ', '.') + "@brightwater.example";
                persons.push_back(person);
            }
        }
        // The person codes are read from the same vector afterwards and are not set above, so the
        // copy into m_persons has to follow this call.
        if (m_users.AddPersonInfoToDB(persons, false) != 0) return Fail("persons");
        for (const _PERSON& p : persons)
            m_persons.push_back({p.uPersonCode, p.strPersonID.toLongLong(), p.uDepartmentID});
        counts.persons = persons.size();
        return true;
    }

    bool AddSchedules()
    {
        // The schedules start on the first of a month, well before the punches, so that the
        // punched days lie within them: from 20 May the schedules begin on 1 February and the
        // punches on 20 March.
        const QDate first = QDate(m_today.year(), m_today.month(), 1).addMonths(-kScheduleMonthsBefore);
        const QDate last = m_today.addYears(kScheduleYearsAfter);
        const std::vector<std::pair<uint32_t, int64_t>> departmentShifts = {
            {StoreUserDataManager::kCompanyDepartment, m_definitions.officeWeek},
            {m_departments.administration, m_definitions.officeWeek},
            {m_departments.production, m_definitions.officeWeek},
            {m_departments.assembly, m_definitions.splitWeek},
            {m_departments.nightCrew, m_definitions.nightRotation},
            {m_departments.sales, m_definitions.officeWeek},
            {m_departments.fieldSales, m_definitions.officeWeek},
            {m_departments.warehouse, m_definitions.warehouseMonth}};
        for (const auto& [department, shift] : departmentShifts) {
            DepartmentScheduleRecord entry;
            entry.departmentId = department;
            entry.shiftId = shift;
            entry.begin = first.startOfDay().toMSecsSinceEpoch();
            entry.end = last.startOfDay().toMSecsSinceEpoch();
            entry.overtimeFlag = kOvertimeValidRule;
            if (m_access.AddDepartmentSchedule(entry) != 0) return Fail("department schedules");
        }
        // Two assembly workers help the night crew, starting on different days of the rotation;
        // one sales person works flexible hours.
        const std::vector<std::pair<size_t, int64_t>> personShifts = {{12, m_definitions.nightRotation},
                                                                      {13, m_definitions.nightRotation},
                                                                      {28, m_definitions.warehouseMonth}};
        // Moves each begin two days on. The first helper starts the rotation on day 0 and the
        // second on day 2, so on day 4 the first begins three days off while the second works the
        // third of four nights.
        int offset = 0;
        for (const auto& [index, shift] : personShifts) {
            PersonScheduleRecord entry;
            entry.personId = m_persons[index].code;
            entry.shiftId = shift;
            entry.begin = first.addDays(offset).startOfDay().toMSecsSinceEpoch();
            entry.end = last.startOfDay().toMSecsSinceEpoch();
            entry.overtimeFlag = kOvertimeValidRule;
            offset += 2;
            if (m_access.AddPersonSchedule(entry) != 0) return Fail("person schedules");
        }
        return true;
    }

    // The founding day is found by going back 21 days and then on to the nearest Friday, 21 to 27
    // days in all: from a Wednesday it is 26.
    bool AddHolidays(DemoCompany::Counts& counts)
    {
        // The company's founding day, on the Friday three weeks back, and New Year every year.
        QDate founding = m_today.addDays(-21);
        while (founding.dayOfWeek() != Qt::Friday) founding = founding.addDays(-1);
        HolidayInfo company;
        company.name = "Founders";
        company.mode = FixedDate;
        company.dateSpec =
            QString("%1-%2-%3").arg(founding.year()).arg(founding.month()).arg(founding.day()).toStdString();
        company.dayCount = 1;
        company.start = founding.startOfDay().toMSecsSinceEpoch();
        company.end = founding.addDays(1).startOfDay().toMSecsSinceEpoch();
        HolidayInfo newYear;
        newYear.name = "New Year";
        newYear.mode = YearCycle;
        newYear.dateSpec = "1-1";
        newYear.dayCount = 1;
        newYear.start = QDate(m_today.year(), 1, 1).startOfDay().toMSecsSinceEpoch();
        newYear.end = QDate(m_today.year(), 1, 2).startOfDay().toMSecsSinceEpoch();
        if (m_access.AddHolidayInfo(company) < 1 || m_access.AddHolidayInfo(newYear) < 1)
            return Fail("holidays");
        m_holidays = {founding, QDate(m_today.year(), 1, 1), QDate(m_today.year() - 1, 1, 1)};
        // Someone covers the founding day at the gate: a temporary schedule.
        TemporaryScheduleRecord cover;
        // Position 55 is in the warehouse. The temporary schedule gives this person the Day period
        // on the founding day, and AddPunches then makes punches for it, while other persons get
        // none on a holiday.
        cover.personId = m_persons[55].code;
        cover.day = founding.startOfDay().toMSecsSinceEpoch();
        cover.periodIds = {m_definitions.day};
        if (m_access.AddTemporarySchedule(cover) != 0) return Fail("temporary schedule");
        counts.holidays = 2;
        return true;
    }

    // Whole-day leave for a few office persons: the processing entry, the leave entry and the
    // begin and end punches, as the processing page writes them.
    bool AddLeave(DemoCompany::Counts& counts)
    {
        struct Plan {
            size_t person;
            int daysBack;
            uint32_t category;
            uint32_t subType;
            const char* remark;
        };
        // The persons picked belong to departments on the Office Week, since the entries below
        // name the Day period and its first slot.
        const std::vector<Plan> plans = {{1, 30, ProcessDayOff, 0, "Summer break"},
                                         {2, 16, ProcessDayOff, 2, "Flu"},
                                         {3, 9, ProcessTravel, 0, "Customer visit"},
                                         {45, 12, ProcessDayOff, 0, "Family"}};
        for (const Plan& plan : plans) {
            // A day on a weekend moves back to the Friday before, by one day from Saturday and two
            // from Sunday, so that the leave falls on a weekday.
            QDate day = m_today.addDays(-plan.daysBack);
            while (day.dayOfWeek() > Qt::Friday) day = day.addDays(-1);
            const Person& person = m_persons[plan.person];
            ProcessRecord process;
            process.personId = person.code;
            process.handlingTime = QDateTime(day.addDays(-3), QTime(9, 12)).toMSecsSinceEpoch();
            process.category = plan.category;
            process.subType = plan.subType;
            process.begin = QDateTime(day, QTime(8, 0)).toMSecsSinceEpoch();
            process.end = QDateTime(day, QTime(17, 0)).toMSecsSinceEpoch();
            process.periodId = m_definitions.day;
            process.slotIndex = 0;
            process.remark = plan.remark;
            process.handler = kHandler;
            LeaveFormRecord leave;
            leave.personId = person.code;
            leave.category = plan.category;
            leave.subType = plan.subType;
            leave.handlingTime = process.handlingTime;
            leave.begin = process.begin;
            leave.end = process.end;
            leave.amount = 8.0;
            leave.periodId = process.periodId;
            leave.slotIndex = 0;
            leave.remark = plan.remark;
            leave.handler = kHandler;
            if (m_access.AddProcessRecord(process) != 0 || m_access.AddLeaveRecord(leave) != 0)
                return Fail("leave");
            // The end event is taken as beginEvent + 1, which relies on the end code directly
            // following the begin code for both travel and day off.
            const uint32_t beginEvent = plan.category == ProcessTravel ? TravelBegin : DayOffBegin;
            m_synthetic.push_back(Synthetic(person, process.begin, beginEvent, plan.remark, ""));
            m_synthetic.push_back(Synthetic(person, process.end, beginEvent + 1, plan.remark, kHandler));
            // Keeps AddPunches from making card punches for this person on the leave day.
            m_leaveDays.insert(std::make_pair(person.code, day));
            ++counts.leaves;
        }
        return true;
    }

    // Overtime levels by amount of overtime minutes, the same every weekday, and the devices that
    // count as attendance points.
    bool AddSettings()
    {
        constexpr int kWeekdays = 7;
        // Each level starts where the one before ends and the last reaches 1440 minutes, a full
        // day, leaving no gap: 300 minutes of overtime fall into the third level. Seven weekdays
        // by three levels make 21 entries.
        const int sections[3][2] = {{0, 120}, {120, 240}, {240, 1440}};
        for (int weekday = 0; weekday < kWeekdays; ++weekday) {
            for (int level = 0; level < 3; ++level) {
                if (m_access.SetOvertimeSection(weekday, level, sections[level][0], sections[level][1]) != 0)
                    return Fail("overtime sections");
            }
        }
        const std::vector<std::pair<int64_t, int32_t>> points = {{101, 0}, {102, 1}, {102, 2}, {103, 1}};
        for (const auto& [device, channel] : points) {
            AttendancePointInfo point;
            point.deviceId = device;
            point.channel = channel;
            point.flag = 1;
            if (m_access.AddAttendancePoint(point) != 0) return Fail("attendance points");
        }
        return true;
    }

    // A punch that comes from an office entry rather than a reader, so its device is -1 and not
    // one of the demo devices. Leave and corrections both use it.
    PunchRecord Synthetic(const Person& person, int64_t time, uint32_t event, const char* remark,
                          const char* handler)
    {
        PunchRecord punch;
        punch.personId = person.code;
        punch.personNumber = person.number;
        punch.time = time;
        punch.eventCode = event;
        punch.methodCode = 100;
        punch.remark = remark;
        punch.deviceId = -1;
        punch.handler = handler;
        return punch;
    }

    bool AddPunches(DemoCompany::Counts& counts)
    {
        // Gets a value derived from m_seed instead of a draw from m_random, so it doesn't depend
        // on how many draws the persons took.
        DemoPunchGenerator generator(m_seed ^ 0x9E3779B9u, kDemoDevices);
        std::vector<PunchRecord> punches;
        const QDate first = m_today.addMonths(-kPunchMonths);
        const int64_t until = m_now.toMSecsSinceEpoch();
        for (const Person& person : m_persons) {
            std::map<QDate, std::vector<PeriodInfo>> days;
            // The calendar is read by whole months: with punches from 20 March to 20 May it asks
            // for March, April and May, and the days outside the range are dropped below.
            for (QDate month(first.year(), first.month(), 1); month <= m_today; month = month.addMonths(1)) {
                std::vector<CalendarDayRecord> records;
                m_access.QueryCalendarDay(person.code, month.year(), month.month(), records);
                for (CalendarDayRecord& record : records) {
                    const QDate day = QDateTime::fromMSecsSinceEpoch(record.day).date();
                    const bool holiday =
                        std::find(m_holidays.begin(), m_holidays.end(), day) != m_holidays.end();
                    const bool covering = record.dayType == DayTemporary;
                    if (day < first || day > m_today || (holiday && !covering) ||
                        m_leaveDays.count(std::make_pair(person.code, day)))
                        continue;
                    days[day] = std::move(record.periods);
                }
            }
            for (const auto& [day, periods] : days)
                generator.AddDay(person.code, person.number, day, periods, until, punches);
        }
        // Comes after the last AddDay, since the generator gathers the missing sign-ins while it
        // makes the punches.
        if (!AddCorrections(generator, counts, punches)) return false;
        punches.insert(punches.end(), m_synthetic.begin(), m_synthetic.end());
        const int32_t stored = m_access.AddPunchRecord(punches);
        if (stored < 0) return Fail("punches");
        counts.punches = stored;
        return true;
    }

    // Every third forgotten sign-in of the last month was corrected by the office. A sign-in of a
    // slot not yet begun is not forgotten yet: it keeps its place in the count, uncorrected.
    bool AddCorrections(const DemoPunchGenerator& generator, DemoCompany::Counts& counts,
                        std::vector<PunchRecord>& punches)
    {
        const int64_t recent = m_today.addMonths(-1).startOfDay().toMSecsSinceEpoch();
        const int64_t now = m_now.toMSecsSinceEpoch();
        int seen = 0;
        for (const DemoPunchGenerator::MissingPunch& missing : generator.MissingSignIns()) {
            // The order of the tests matters: seen leaves out sign-ins older than a month but
            // counts those still ahead. Of seven counted, numbers 0, 3 and 6 are picked, and a
            // picked one is skipped if its time has not come.
            if (missing.time < recent || seen++ % 3 != 0 || missing.time >= now) continue;
            // The generator is fed from m_persons only, so the person is found; hence no test for
            // end().
            const auto person = std::find_if(m_persons.begin(), m_persons.end(),
                                             [&](const Person& p) { return p.code == missing.personId; });
            ProcessRecord correction;
            correction.personId = missing.personId;
            // Handled the next day, and never later than the moment the company is made.
            correction.handlingTime = std::min(missing.time + kCorrectionDelay, now);
            correction.category = ProcessCorrection;
            correction.subType = 0;
            correction.begin = missing.time;
            correction.end = missing.time;
            correction.periodId = missing.periodId;
            correction.slotIndex = missing.slotIndex;
            correction.remark = "Forgot the card";
            correction.handler = kHandler;
            if (m_access.AddProcessRecord(correction) != 0) return Fail("corrections");
            punches.push_back(
                Synthetic(*person, missing.time, SignInCorrection, "Forgot the card", kHandler));
            ++counts.corrections;
        }
        return true;
    }

    CorvLogic::IAccessControl& m_access;
    CorvModel::ACSUserDataManager& m_users;
    QDateTime m_now;
    QDate m_today;
    QRandomGenerator m_random;
    quint32 m_seed;
    QString* m_error = nullptr;
    Definitions m_definitions;
    Departments m_departments;
    std::vector<Person> m_persons;
    std::vector<QDate> m_holidays;
    std::set<std::pair<uint32_t, QDate>> m_leaveDays;
    std::vector<PunchRecord> m_synthetic;
};

}  // namespace

// Commits nothing itself: a caller that wants all or nothing holds a store writer around it, as
// Open does. The counts may be null, but a given one should start at zero, since leaves and
// corrections are added up in it.
bool DemoCompany::Populate(CorvLogic::IAccessControl& access, CorvModel::ACSUserDataManager& users,
                           const QDateTime& now, quint32 seed, Counts* counts, QString* error)
{
    Counts ignored;
    Builder builder(access, users, now, seed);
    return builder.Run(counts ? *counts : ignored, error);
}

std::unique_ptr<HostServices> DemoCompany::Open(const QString& dataDir, QString* error)
{
    HostServices::Options options;
    options.simulatedDevices = true;
    std::unique_ptr<HostServices> services = HostServices::Open(dataDir, options, error);
    if (!services) return nullptr;
    // A store with persons was filled before and is kept as it is, with whatever has been changed
    // in it since.
    if (services->Users().GetAllPersonCount() > 0) return services;
    // All or nothing: a company cut short would never be completed, since only an empty store
    // is populated.
    HostStore::Writer company(services->Store());
    if (!Populate(services->AccessControl(), services->Users(), kwl::Clock::Now(), kDefaultSeed, nullptr,
                  error) ||
        !company.Commit()) {
        // Populate leaves its own text when a step fails; this one covers a failed commit.
        if (error && error->isEmpty()) *error = QStringLiteral("The demo company could not be stored.");
        // The writer is declared after services and so is destroyed before them, uncommitted.
        return nullptr;
    }
    return services;
}

}  // namespace HoraluxHost
