/*
 * Turns clock texts into period definitions and punches, feeds them through fakes to the real
 * engine, and reads the judged rows back. A case first calls Define, whose ids go into Schedule,
 * then adds punches, then calls Details and passes its rows to Render. The engine and the
 * definition store are process-wide singletons, while the schedule, punches and persons belong to
 * one fixture. The constructor therefore points the singletons at its own fakes and resets their
 * settings, and only one fixture should be alive at a time.
 */
#pragma once
// A small in-memory host for the engine's tests: periods, a schedule of period ids per person and
// day, punches, processing and leave records, and persons in one department. Cases are written
// as tables of (schedule, punches, expected rows); EngineFixture runs the details page's engine
// sequence and renders the rows as short texts that the tables compare. The clock stands far
// after every case's data, so that every slot is due, unless a case sets the moment itself.

#include <QDateTime>
#include <QStringList>
#include <QtTest>
#include <map>
#include <vector>

#include "Core/AttendanceSetDataManage.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "Engine/CalcAttendanceDate.h"
#include "FakeAccessControl.h"
#include "Toleron/QSystem.h"
#include "kwl/Clock.h"

namespace EngineTest {

using namespace Horalux;

inline int64_t Ms(int h, int m, int s = 0)
{
    return (int64_t(h) * 3600 + m * 60 + s) * 1000;
}
// Local wall-clock time, which is not midnight plus Ms() on a day of clock change. In Berlin on
// 2024-03-31, MidnightOf plus Ms(8, 0) is 09:00 local, while At(d, 8, 0) is 08:00.
inline int64_t At(const QDate& d, int h, int m, int s = 0)
{
    return QDateTime(d, QTime(h, m, s)).toMSecsSinceEpoch();
}
inline int64_t MidnightOf(const QDate& d)
{
    return QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch();
}

class FakeUserData : public CorvModel::ACSUserDataManager {
public:
    std::map<uint32_t, CorvModel::_PERSON> persons;
    // Both person reads still fill their output before they report the failure, so a caller that
    // ignores the result sees normal data.
    bool failReads = false;  // person reads fail: a negative count, false
    QString LastReadFailure() override { return QStringLiteral("disk I/O error"); }
    void Add(uint32_t id, const QString& number, const QString& name, uint32_t department = 1)
    {
        CorvModel::_PERSON p;
        p.uPersonCode = id;
        p.strPersonID = number;
        p.strName = name;
        p.uDepartmentID = department;
        persons[id] = p;
    }
    using ACSUserDataManager::GetPersonByID;
    // An unknown id also returns true and leaves out untouched; only failReads makes this false.
    bool GetPersonByID(uint32_t id, CorvModel::_PERSON& out) override
    {
        auto it = persons.find(id);
        if (it != persons.end()) out = it->second;
        return !failReads;
    }
    // Matches are appended without clearing out. A kind other than department or keyword filters
    // nothing and gives every person, in order of id because the map is sorted.
    int QueryPersonInfoFromDBEx(const CorvModel::_PERSON& filter, CorvModel::QUERYPERSONDB_TYPE_e kind, int,
                                std::vector<CorvModel::_PERSON>& out) override
    {
        for (auto& p : persons) {
            if (kind == CorvModel::QUERY_PERSON_BY_DEPARTMENT &&
                p.second.uDepartmentID != filter.uDepartmentID)
                continue;
            if (kind == CorvModel::QUERY_PERSON_BY_KEYWORD &&
                !p.second.strName.contains(filter.strName, Qt::CaseInsensitive))
                continue;
            out.push_back(p.second);
        }
        return failReads ? -1 : 0;
    }
    // The id is ignored here, and the department in the next count too: the answers cover all
    // persons, which holds as long as a test keeps them in one department.
    bool CheckPersonIsExist(uint32_t) override { return !persons.empty(); }
    int GetPersonDepSzie(uint32_t) override { return int(persons.size()); }
    int GetAllPersonCount() override { return int(persons.size()); }
    // The record is filled for any id, but only department 1 is reported as found. That is the
    // default department of Add() and the one Query() asks for.
    bool GetDepartmentByDepID(uint32_t id, CorvModel::_DepartmentnodeInfo& out) override
    {
        out.uDepartmentID = id;
        out.strLevelName[0] = QStringLiteral("Company");
        out.iLevel = 1;
        return id == 1;
    }
    QString ChangeDepStuToString(const CorvModel::_DepartmentnodeInfo& r) override
    {
        return r.strLevelName[0];
    }
    bool GetChildDepIDByDepID(uint32_t, std::vector<uint32_t>&) override { return true; }
    bool GetMapDepartmentInfo(std::map<uint32_t, CorvModel::_DepartmentnodeInfo>&) override { return true; }
    bool GetAllDepartmentID(std::vector<uint32_t>& out) override
    {
        out.push_back(1);
        return true;
    }
    uint32_t AddDepartment(uint32_t, const QString&) override { return 0; }
    bool ModifyDepartment(uint32_t, const QString&) override { return false; }
    bool DeleteDepartment(uint32_t) override { return false; }
};

// Period builders. Times as "hh:mm".
inline int64_t T(const char* hhmm)
{
    return QTime::fromString(QLatin1String(hhmm), QStringLiteral("hh:mm")).msecsSinceStartOfDay();
}

// The texts come in pairs: work, sign-in window, sign-out window. An end smaller than its begin
// means that the span crosses midnight; no day is added here, so "22:00" to "06:00" is stored as
// 79200000 and 21600000.
inline SubPeriod Slot(const char* wb, const char* we, const char* ib, const char* ie, const char* ob,
                      const char* oe, double hours, bool mustIn = true, bool mustOut = true)
{
    SubPeriod s;
    s.hours = hours;
    s.workBegin = T(wb);
    s.workEnd = T(we);
    s.signInBegin = T(ib);
    s.signInEnd = T(ie);
    s.signOutBegin = T(ob);
    s.signOutEnd = T(oe);
    s.mustCheckIn = mustIn;
    s.mustCheckOut = mustOut;
    s.name = "Slot";
    return s;
}

// Thresholds 5/5/120/120/60: permitted late and early 5, as absence beyond 120, overtime after 60.
inline PeriodInfo Fixed(const std::string& name, std::vector<SubPeriod> subs, uint8_t overDay = FirstDay)
{
    PeriodInfo p;
    p.name = name;
    p.thresholds[PermitLate] = 5;
    p.thresholds[PermitEarlyLeave] = 5;
    p.thresholds[LateAsAbsence] = 120;
    p.thresholds[EarlyLeaveAsAbsence] = 120;
    p.thresholds[OvertimeAfter] = 60;
    p.overDay = overDay;
    p.type = FixAtten;
    p.subPeriods = std::move(subs);
    return p;
}
inline PeriodInfo DayPeriod()
{
    return Fixed("Day", {Slot("08:30", "17:30", "06:00", "09:00", "17:00", "20:30", 8)});
}
inline PeriodInfo NightPeriod(uint8_t overDay = FirstDay)
{
    return Fixed("Night", {Slot("22:00", "06:00", "21:00", "23:00", "05:00", "08:00", 8)}, overDay);
}
// The sign-out window of the first slot and the sign-in window of the second overlap from 12:30 to
// 13:30, so a punch at 12:50 fits both and the engine has to choose.
inline PeriodInfo TwoPeriod()
{
    return Fixed("Two", {Slot("08:00", "12:00", "06:00", "09:00", "11:30", "13:30", 4),
                         Slot("13:00", "17:00", "12:30", "13:30", "16:30", "19:00", 4)});
}
// Has no sub-periods, as a free period is judged by its worked time. Eight hours become 28800
// seconds; finalIn is in seconds since midnight, and the final punch-out of 86399 is 23:59:59.
inline PeriodInfo FreePeriod(double hours, bool mustOut, bool limited = false, int finalIn = 0)
{
    PeriodInfo p;
    p.name = "Free";
    p.type = FreeAtten;
    p.freeInfo.workSystemSeconds = int32_t(hours * 3600);
    p.freeInfo.workingHours = hours;
    p.freeInfo.mustCheckOut = mustOut;
    p.freeInfo.checkInLimited = limited;
    p.freeInfo.finalPunchIn = finalIn;
    p.freeInfo.finalPunchOut = 86399;
    return p;
}

// The code has a default so that an ordinary punch needs two values, {0, "08:40"}, and only
// corrections and go-outs name a third.
struct Punch {
    int dayOffset;     // from the case's first day
    const char* time;  // "hh:mm" or "hh:mm:ss"
    uint32_t code = 0;
};

class EngineFixture {
public:
    static constexpr uint32_t kPerson = 1;

    // Declared first, so the clock is already overridden when the other members are set up, and is
    // restored only after they are gone.
    kwl::Clock::Override clock{QDateTime(QDate(2100, 1, 1), QTime(12, 0))};
    FakeAccessControl access;
    FakeUserData users;
    AttendanceCalculator* engine = AttendanceCalculator::GetInstance();
    // The fixture's address is the owner key; the destructor must release with the same one.
    AttendanceSetDataManage* definitions = AttendanceSetDataManage::GetInstance(this);

    EngineFixture()
    {
        users.Add(kPerson, QStringLiteral("1"), QStringLiteral("Ann"));
        access.restPeriod = AttendanceSetDataManage::RestPeriod();
        // Must be set before the first Define(), or a new period could take an id under which the
        // shared cache still holds one from an earlier fixture.
        access.nextId = NextPeriodId();
        definitions->SetLogic(&access);
        engine->Init(&access, &users, static_cast<CorvLogic::IDeviceManager*>(nullptr));
        // Overtime levels and the attendance configuration live in singletons, so both go back to
        // their defaults here, or a setting made by one test would alter the next.
        engine->SetOvertimeLevels({});
        Toleron::QSystem::GetInstance()->SetATTConfig(Toleron::AttendanceConfig());
    }
    ~EngineFixture()
    {
        // Hands the advanced counter on, so that the next fixture continues after the ids used
        // here.
        NextPeriodId() = access.nextId;
        AttendanceSetDataManage::Release(this);
    }

    int64_t Define(PeriodInfo p)
    {
        const int64_t id = definitions->AddPeriod(p);
        return id;
    }
    // Both ends are included, and from later than to schedules nothing. A second call for the same
    // person and day replaces the entry instead of adding periods to it.
    void Schedule(const QDate& from, const QDate& to, std::vector<int64_t> ids, uint32_t type = DayWork,
                  uint32_t person = kPerson)
    {
        for (QDate d = from; d <= to; d = d.addDays(1)) access.schedule[{person, d}] = {ids, type, 1};
    }
    void PunchAt(const QDate& first, const Punch& p, uint32_t person = kPerson)
    {
        PunchRecord r;
        r.personId = person;
        r.personNumber = person;
        // The length picks the format: "08:35" has five characters, "08:35:01" has eight.
        const QTime t = QTime::fromString(QLatin1String(p.time), strlen(p.time) > 5 ? "hh:mm:ss" : "hh:mm");
        r.time = QDateTime(first.addDays(p.dayOffset), t).toMSecsSinceEpoch();
        r.eventCode = p.code;
        access.punches.push_back(r);
    }
    // Keeps the order of the list, which need not be by time: a case may put a 17:30 correction
    // after a 21:00 punch.
    void Punches(const QDate& first, const std::vector<Punch>& list)
    {
        for (const Punch& p : list) PunchAt(first, p);
    }
    static AttendanceQueryParam Query(const QDate& from, const QDate& to)
    {
        AttendanceQueryParam q;
        q.strBeginTime = from.toString("yyyy-MM-dd") + " 00:00:00";
        q.strEndTime = to.toString("yyyy-MM-dd") + " 23:59:59";
        q.vecDepIDs = {1};
        return q;
    }
    // The details page's sequence; the day results without go-out rows.
    std::vector<AttendanceDayResult> Details(const QDate& from, const QDate& to, bool deductBreak = false)
    {
        AttendanceQueryParam q = Query(from, to);
        q.bDeductBreak = deductBreak;
        engine->Calculate(q, PageDetails);
        // The list is a member, so without this a second Details() on the same fixture would start
        // with the items of the first.
        items.clear();
        engine->LoadProcessItems(items);
        engine->BuildStatistics(q.strBeginTime, q.strEndTime, &items);
        engine->BuildDayResults(&items);
        std::vector<AttendanceDayResult> all, rows;
        engine->GetDayResults(all);
        for (const AttendanceDayResult& r : all)
            if (!r.IsGoOutRow()) rows.push_back(r);
        std::vector<AttendanceStatistics> stats;
        engine->GetStatistics(stats);
        // Keeps the first person's totals only, or empty ones if there are none, so that no totals
        // of an earlier run remain.
        statistics = stats.empty() ? AttendanceStatistics() : stats.front();
        return rows;
    }
    // "date slot in-out L<late> E<early> O<overtime> A<absence>" per row.
    static QStringList Render(const std::vector<AttendanceDayResult>& rows)
    {
        QStringList out;
        // Zero means no punch and is shown as "0", not "00:00". QTime wraps at 24 hours, so
        // 107700000 ms, which is 29:55, reads "05:55" for a check-out on the next morning.
        const auto hm = [](int64_t ms) {
            return ms == 0 ? QStringLiteral("0") : QTime(0, 0).addMSecs(int(ms)).toString("hh:mm");
        };
        for (const AttendanceDayResult& r : rows)
            out << QStringLiteral("%1 %2#%3 %4-%5 L%6 E%7 O%8 A%9")
                       .arg(r.date.mid(5), r.periodName)
                       .arg(r.slotIndex)
                       .arg(hm(r.checkIn), hm(r.checkOut))
                       .arg(r.lateMinutes)
                       .arg(r.earlyMinutes)
                       .arg(r.overtimeMinutes)
                       .arg(r.absenceHours);
        return out;
    }

    std::vector<ProcessItem> items;
    AttendanceStatistics statistics;

private:
    // Period ids stay unique in the process: the shared definition cache outlives each fixture.
    static int64_t& NextPeriodId()
    {
        static int64_t next = 1;
        return next;
    }
};

// A leave entry on a slot as the processing forms store it: a processing and a leave record.
inline void StoreLeave(EngineFixture& f, const QDate& day, int64_t periodId, double hours,
                       const QString& remark = {})
{
    ProcessItem item;
    item.HandleTime = day.toString("yyyy-MM-dd") + " 08:00:00";
    item.PersonId = EngineFixture::kPerson;
    item.Hours = hours;
    item.Category = CategoryDayOff;
    item.SubType = 1;
    // 08:30 is the work begin of DayPeriod(), and slot 0 its only slot, so the entry as built fits
    // that period.
    item.BeginTime = At(day, 8, 30);
    item.PeriodId = uint32_t(periodId);
    item.SlotIndex = 0;
    item.Remark = remark;
    // In a helper, QVERIFY marks the test as failed but returns only from here; the calling test
    // goes on.
    QVERIFY(f.engine->AddProcessItem(item));
}

}  // namespace EngineTest
