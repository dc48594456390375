#pragma once
// One row of stage 1 for a person, day and slot. A go-out row is a copy of its slot's
// row with check-in and check-out 0 and one go-out/come-back pair. The person's number and name are
// the person's shared record (PersonNumber, PersonName). Fields are ordered so that a row has no
// padding beyond its flags.

#include <QString>
#include <QVector>
#include <cstdint>

#include "AttendanceRecords.h"
#include "PersonTexts.h"

namespace Horalux {

struct PunchPairRow {
    uint32_t personId = 0;
    SlotIndex slotIndex = 0;  // 0 for free-attendance rows
    PersonTextsRef person;    // number and name; null: both empty
    QString periodName;
    int64_t day = 0;                // fixed rows: the evaluated schedule day; free rows: the first punch
    QVector<int64_t> breakPunches;  // ms since local midnight, ascending
    int64_t goOut = 0;              // instant, on a go-out row
    int64_t comeBack = 0;           // instant, on a go-out row
    int32_t checkIn = 0;            // ms since local midnight (below two days); 0 = none
    int32_t checkOut = 0;
    uint32_t periodId = 0;        // the PeriodId in 32 bits (RowPeriodId)
    bool crossMidnight = false;   // set by the cross-midnight evaluation only
    bool freeAttendance = false;  // set by the free evaluation only
    bool breakCounted = false;

    bool IsGoOutRow() const { return goOut != 0 || comeBack != 0; }
    const QString& PersonNumber() const { return PersonNumberOf(person); }
    const QString& PersonName() const { return PersonNameOf(person); }
};

}  // namespace Horalux
