/*
 * Stores punch-pair rows compactly by replacing repeated person and slot data with indexes, and
 * rebuilds full rows on request. Add looks up or creates the shared entries and appends a row;
 * Fill follows the indexes back. Rows keep the order in which they were added, and shared entries
 * are neither moved nor removed before Clear, so stored indexes stay valid.
 */
#include "PairRowStore.h"

namespace Horalux {

namespace {
// The same name as a row gives it: the same characters, and both null or neither.
bool SameText(const QString& a, const QString& b)
{
    // QString's == treats a null and an empty text as equal, so nullness is compared separately to
    // give back the name exactly as it came.
    return a.isNull() == b.isNull() && a == b;
}
}  // namespace

void PairRowStore::Clear()
{
    *this = PairRowStore();
}

void PairRowStore::Add(const PunchPairRow& r)
{
    Row& row = m_rows.Append();
    row.day = r.day;
    row.person = PersonIndex(r);
    row.slot = SlotPlace(r);
    row.checkIn = r.checkIn;
    row.checkOut = r.checkOut;
    row.flags = uint8_t((r.crossMidnight ? CrossMidnight : 0) | (r.freeAttendance ? FreeAttendance : 0) |
                        (r.breakCounted ? BreakCounted : 0));
    // Must be set explicitly, since 0 is a valid place in m_extras.
    row.extra = kNone;
    if (!r.breakPunches.isEmpty() || r.goOut != 0 || r.comeBack != 0) {
        row.extra = uint32_t(m_extras.size());
        m_extras.push_back({r.breakPunches, r.goOut, r.comeBack});
    }
}

// Overwrites every field of out, so a caller can reuse one row object in a loop. A field added to
// PunchPairRow has to be handled both here and in Add.
void PairRowStore::Fill(size_t index, PunchPairRow& out) const
{
    const Row& row = m_rows[index];
    const Person& person = m_persons[row.person];
    const Slot& slot = m_slots[row.slot];
    out.personId = person.personId;
    out.slotIndex = slot.slotIndex;
    out.person = person.texts;
    out.periodName = slot.periodName;
    out.day = row.day;
    out.checkIn = row.checkIn;
    out.checkOut = row.checkOut;
    out.periodId = slot.periodId;
    out.crossMidnight = (row.flags & CrossMidnight) != 0;
    out.freeAttendance = (row.flags & FreeAttendance) != 0;
    out.breakCounted = (row.flags & BreakCounted) != 0;
    if (row.extra == kNone) {
        out.breakPunches = QVector<int64_t>();
        out.goOut = 0;
        out.comeBack = 0;
        return;
    }
    const Extra& extra = m_extras[row.extra];
    out.breakPunches = extra.breakPunches;
    out.goOut = extra.goOut;
    out.comeBack = extra.comeBack;
}

uint32_t PairRowStore::PersonIndex(const PunchPairRow& r)
{
    // The texts are compared by pointer, not by content: two records with equal number and name
    // get separate entries under the same person id.
    const auto matches = [&r](const Person& p) { return p.personId == r.personId && p.texts == r.person; };
    if (m_lastPerson != kNone && matches(m_persons[m_lastPerson])) return m_lastPerson;
    const uint32_t index = uint32_t(m_persons.size());
    // For a known id emplace changes nothing and returns the head of that id's chain. The walk
    // below ends on the chain's last entry, where the new index is linked just before the entry
    // itself is appended.
    const auto [first, added] = m_firstPerson.emplace(r.personId, index);
    if (!added) {
        uint32_t i = first->second;
        for (;; i = m_persons[i].next) {
            if (matches(m_persons[i])) return m_lastPerson = i;
            if (m_persons[i].next == kNone) break;
        }
        m_persons[i].next = index;
    }
    m_persons.push_back({r.personId, r.person, kNone});
    return m_lastPerson = index;
}

uint32_t PairRowStore::SlotPlace(const PunchPairRow& r)
{
    const auto matches = [&r](const Slot& s) {
        return s.periodId == r.periodId && s.slotIndex == r.slotIndex && SameText(s.periodName, r.periodName);
    };
    if (m_lastSlot != kNone && matches(m_slots[m_lastSlot])) return m_lastSlot;
    // Period 2 and slot 1 give the key 8,589,934,593. Slots that differ only in their period name
    // share a key, hence a list of entries per key.
    std::vector<uint32_t>& entries = m_slotIndex[uint64_t(r.periodId) << 32 | uint32_t(r.slotIndex)];
    for (uint32_t i : entries) {
        if (matches(m_slots[i])) return m_lastSlot = i;
    }
    // The index is taken before the push to m_slots, while the size still equals the new entry's
    // place.
    entries.push_back(uint32_t(m_slots.size()));
    m_slots.push_back({r.periodId, r.slotIndex, r.periodName});
    return m_lastSlot = entries.back();
}

}  // namespace Horalux
