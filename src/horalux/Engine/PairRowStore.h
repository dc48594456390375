#pragma once
// The punch-pair rows of a job as the calculation keeps them from its first stage to the last
// build: a row is four words. The person (id and shared texts) and the slot (period id, slot
// index and period name) are indexes into short lists that the rows share; break punches and
// go-out instants, which few rows have, are in a side list. A stored row gives back the row it was
// given, field for field (an empty break list comes back null).

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "PunchPairRow.h"
#include "RowBlocks.h"

namespace Horalux {

class PairRowStore {
public:
    void Clear();  // with the room of the last job's rows
    void Add(const PunchPairRow& row);

    size_t Size() const { return m_rows.Size(); }
    void Fill(size_t row, PunchPairRow& out) const;

    // What the row index reads of a row, without making it.
    uint32_t PersonIdOf(size_t row) const { return m_persons[m_rows[row].person].personId; }
    int64_t DayOf(size_t row) const { return m_rows[row].day; }
    bool FreeAttendanceOf(size_t row) const { return (m_rows[row].flags & FreeAttendance) != 0; }
    uint32_t PeriodIdOf(size_t row) const { return m_slots[m_rows[row].slot].periodId; }
    SlotIndex SlotIndexOf(size_t row) const { return m_slots[m_rows[row].slot].slotIndex; }

private:
    struct Person {
        uint32_t personId;
        PersonTextsRef texts;
        uint32_t next;  // the next entry of the same person id
    };
    struct Slot {
        uint32_t periodId;
        SlotIndex slotIndex;
        QString periodName;
    };
    struct Extra {
        QVector<int64_t> breakPunches;
        int64_t goOut;
        int64_t comeBack;
    };
    enum Flag : uint8_t {
        CrossMidnight = 1,
        FreeAttendance = 2,
        BreakCounted = 4,
    };
    struct Row {
        int64_t day;
        uint32_t person;  // into m_persons
        uint32_t slot;    // into m_slots
        int32_t checkIn;
        int32_t checkOut;
        uint32_t extra;  // into m_extras, kNone when the row has none
        uint8_t flags;
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    uint32_t PersonIndex(const PunchPairRow& row);
    uint32_t SlotPlace(const PunchPairRow& row);

    RowBlocks<Row> m_rows;
    std::deque<Extra> m_extras;
    // Rows come person by person and a person's rows of a day go through few slots, so the last
    // entry is nearly always the one; else the entry is found by its key.
    std::vector<Person> m_persons;
    std::unordered_map<uint32_t, uint32_t> m_firstPerson;  // person id -> its first entry
    uint32_t m_lastPerson = kNone;
    std::vector<Slot> m_slots;
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_slotIndex;  // period << 32 | slot -> entries
    uint32_t m_lastSlot = kNone;
};

}  // namespace Horalux
