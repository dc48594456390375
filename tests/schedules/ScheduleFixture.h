/*
 * Fills a store with one small data set through the user and access interfaces and keeps the ids
 * that come back, so that tests can compare stored records with them. Build goes in order of
 * reference: the department before its persons, the periods before the shift that lists one of
 * them. WhileModal is independent of the struct and lets a test act inside a call that blocks.
 */
#pragma once
// A small company on the real store for the schedule tests: department "Staff" with 65 persons,
// the period Day (08:00-12:00, 13:00-17:00) and the weekly shift W (Saturday and Sunday rest).

#include <QDate>
#include <QDateTime>
#include <QTimer>
#include <QVector>
#include <functional>

#include "AttendanceRecords.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"

struct ScheduleFixture {
    static constexpr int kPersons = 65;
    static constexpr int64_t kHourMs = 3600000;

    uint32_t staff = 0;
    std::vector<uint32_t> persons;
    int64_t dayPeriod = 0;
    int64_t freePeriod = 0;
    int64_t weekShift = 0;

    static int64_t Day(const QDate& date) { return date.startOfDay().toMSecsSinceEpoch(); }

    bool Build(CorvLogic::IAccessControl* access, CorvModel::ACSUserDataManager* users)
    {
        staff = users->AddDepartment(1, "Staff");
        QVector<CorvModel::_PERSON> list(kPersons);
        for (int i = 0; i < kPersons; ++i) {
            list[i].strPersonID = QString("P%1").arg(i + 1, 3, 10, QChar('0'));
            list[i].strName = QString("Person %1").arg(i + 1);
            list[i].uDepartmentID = staff;
        }
        users->AddPersonInfoToDB(list, false);
        // The codes are read after the add, because nothing above sets them. A second Build on the
        // same fixture would append to persons and fail the size check.
        for (const auto& p : list) persons.push_back(p.uPersonCode);
        PeriodInfo day;
        day.name = "Day";
        SubPeriod morning, afternoon;
        morning.workBegin = 8 * kHourMs;
        morning.workEnd = 12 * kHourMs;
        afternoon.workBegin = 13 * kHourMs;
        afternoon.workEnd = 17 * kHourMs;
        day.subPeriods = {morning, afternoon};
        dayPeriod = access->AddPeriodInfo(day);
        PeriodInfo free;
        free.name = "Free";
        free.type = FreeAtten;
        free.freeInfo.workSystemSeconds = 8 * 3600;
        freePeriod = access->AddPeriodInfo(free);
        ClassInfo shift;
        shift.name = "W";
        shift.cycleMode = Weekly;
        shift.cycleCount = 1;
        // 0 marks a rest day, here the first and last of the seven.
        shift.periodIds = {0, dayPeriod, dayPeriod, dayPeriod, dayPeriod, dayPeriod, 0};
        weekShift = access->AddClassInfo(shift);
        return staff != 0 && persons.size() == kPersons && persons.front() != 0 && dayPeriod > 0 &&
               weekShift > 0;
    }
};

// Runs `inside` once the event loop turns (while a modal panel or dialog runs), then `trigger`.
inline void WhileModal(const std::function<void()>& inside, const std::function<void()>& trigger)
{
    // Queued before trigger runs, since trigger may not return until inside has closed the panel.
    QTimer::singleShot(0, inside);
    trigger();
}
