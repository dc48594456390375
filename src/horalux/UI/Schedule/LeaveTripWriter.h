#pragma once
// Stores leave and business-trip items: for each item the day's older records of other slots
// of its period are kept, the rest of that day is removed (records, leave records and their
// synthetic punches), the item is stored through the engine and, only when it was stored, its
// begin and end punches are added. Runs on a pool thread; reads nothing but its arguments.

#include <vector>

#include "AttendanceRecords.h"
#include "Engine/ProcessItem.h"

namespace CorvLogic {
class IAccessControl;
}

namespace Horalux {

class AttendanceCalculator;

class LeaveTripWriter {
public:
    LeaveTripWriter(CorvLogic::IAccessControl* access, AttendanceCalculator* calculator);

    // Number of items that were stored; the others changed nothing of their own.
    int Write(const std::vector<ProcessItem>& items);
    // Removes the records of the item's day that its own entry replaces.
    void RemoveDayProcessRecords(const ProcessItem& item);
    // The synthetic punches of a leave item (categories 1 to 3) at its begin and end.
    static std::vector<PunchRecord> LeavePunches(const ProcessItem& item);

private:
    bool Store(const ProcessItem& item);

    CorvLogic::IAccessControl* m_access = nullptr;
    AttendanceCalculator* m_calculator = nullptr;
};

}  // namespace Horalux
