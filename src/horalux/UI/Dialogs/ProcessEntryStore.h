#pragma once
// Stores and removes processing entries with the synthetic punches that mark them. Shared by the
// processing table and by every other page that applies entries (the statistics page's
// corrections, the schedule page's leave entry):
// one place decides what an entry replaces and which punches go with it.
//
// Rules: an entry's punches are stored only once the entry itself is stored, so a refused entry
// leaves nothing behind; removing an entry removes only synthetic punches (the host's
// DeletePunchRecord touches events 11 to 18 alone), and none for a go-out correction, whose times
// are real punches. No widgets: runs on job threads.

#include <cstdint>

#include "Engine/ProcessItem.h"

namespace CorvLogic {
class IAccessControl;
}

namespace Horalux {

class AttendanceCalculator;

class ProcessEntryStore {
public:
    ProcessEntryStore(CorvLogic::IAccessControl* logic, AttendanceCalculator* engine);

    // Adds the entry (or modifies the stored one with its key), then its punches. True when both
    // were stored; false also when the host refused the punches, though the entry then stays
    // (storing it again adds the punches).
    bool StoreEntry(const ProcessItem& item);
    // A leave entry: first the entries of its day that it replaces, then StoreEntry.
    bool StoreLeaveEntry(const ProcessItem& item);

    // Removes the person's entries dated on the item's local begin date, except those of the item's
    // own period on another slot: a leave replaces its slot and the day's other periods.
    void DeleteDayRecords(const ProcessItem& item);

    // Removes one stored entry (person, category, begin, end) with its leave record and punches.
    void DeleteEntry(int64_t personId, uint32_t category, int64_t begin, int64_t end);

private:
    CorvLogic::IAccessControl* m_logic;
    AttendanceCalculator* m_engine;
};

}  // namespace Horalux
