/*
 * Packs full day results into small rows and unpacks them again by index. Add replaces the person,
 * the slot and its texts by indexes into shared tables, which grow only when a new combination
 * appears, and moves rare or oversized values to side lists. Fill follows the same indexes back,
 * with the row's flags telling which side list holds what. Table entries are only appended until
 * Clear drops everything, so an index stored in a row stays valid.
 */
#include "DayResultStore.h"

#include <cmath>
#include <limits>

namespace Horalux {

namespace {
// Equal as a caller sees them: the same characters, and both null or neither.
bool SameText(const QString& a, const QString& b)
{
    // QString's == treats a null text and an empty one as equal, hence the separate null test.
    return a.isNull() == b.isNull() && a == b;
}

bool FitsLevel(int32_t level)
{
    return level >= std::numeric_limits<int8_t>::min() && level <= std::numeric_limits<int8_t>::max();
}

bool FitsShort(int32_t minutes)
{
    return minutes >= std::numeric_limits<int16_t>::min() && minutes <= std::numeric_limits<int16_t>::max();
}
}  // namespace

void DayResultStore::Clear()
{
    *this = DayResultStore();  // with the room of the last job's lists, which clear() would keep
}

// Beyond the absence: an AbsenceOnly row keeps only that.
bool DayResultStore::NeedsExtra(const AttendanceDayResult& r, bool wideLevel, bool wideMinutes)
{
    // The absence is left out of this test on purpose: Add asks HasAbsence separately and then
    // spends one double instead of a whole Extra.
    return wideLevel || wideMinutes || !r.remark.isNull() || !r.breakPunches.isEmpty() || r.goOut != 0 ||
           r.comeBack != 0 || r.handlingSubType != 0 || r.handlingCategory != 0;
}

bool DayResultStore::HasAbsence(const AttendanceDayResult& r)
{
    // The sign test catches -0.0, which compares equal to 0.0 and would otherwise come back as
    // plain 0.0.
    return r.absenceHours != 0.0 || std::signbit(r.absenceHours);
}

void DayResultStore::Add(const AttendanceDayResult& r)
{
    // Values too large for the row's narrow fields are noted first, since both the flags and the
    // choice of side list depend on them. Late minutes of 40000 exceed 32767, so all three minute
    // fields move to the extra together.
    const bool wideLevel = !FitsLevel(r.overtimeLevel);
    const bool wideMinutes =
        !FitsShort(r.lateMinutes) || !FitsShort(r.earlyMinutes) || !FitsShort(r.overtimeMinutes);
    // This reference is held across the index lookups below, which must therefore not append to
    // m_rows.
    Row& row = m_rows.Append();
    row.person = PersonIndex(r);
    row.slot = SlotIndex(r);
    row.checkIn = r.checkIn;
    row.checkOut = r.checkOut;
    row.lateMinutes = wideMinutes ? int16_t(0) : int16_t(r.lateMinutes);
    row.earlyMinutes = wideMinutes ? int16_t(0) : int16_t(r.earlyMinutes);
    row.overtimeMinutes = wideMinutes ? int16_t(0) : int16_t(r.overtimeMinutes);
    row.overtimeLevel = wideLevel ? int8_t(0) : int8_t(r.overtimeLevel);
    row.flags =
        uint8_t((r.crossMidnight ? CrossMidnight : 0) | (r.breakCounted ? BreakCounted : 0) |
                (r.breakException ? BreakException : 0) | (r.handled ? Handled : 0) |
                (wideLevel ? WideLevel : 0) | (r.pending ? Pending : 0) | (wideMinutes ? WideMinutes : 0));
    row.extra = kNone;
    if (!NeedsExtra(r, wideLevel, wideMinutes)) {
        if (!HasAbsence(r)) return;
        // The index is the size before the push, so it names the entry added next.
        row.extra = uint32_t(m_absences.size());
        row.flags = uint8_t(row.flags | AbsenceOnly);
        m_absences.push_back(r.absenceHours);
    } else {
        row.extra = uint32_t(m_extras.size());
        m_extras.push_back({r.remark, r.breakPunches, r.goOut, r.comeBack, r.absenceHours, r.handlingSubType,
                            r.handlingCategory, r.overtimeLevel, r.lateMinutes, r.earlyMinutes,
                            r.overtimeMinutes});
    }
}

// Rebuilds a row in out. The index must be below Size(). Remark, break punches, go-out, come-back,
// absence and handling are written only when the row has them, so out has to arrive with default
// values; one reused from another row would keep that row's remark.
void DayResultStore::Fill(size_t index, AttendanceDayResult& out) const
{
    const Row& row = m_rows[index];
    const Person& person = m_persons[row.person];
    out.departmentPath = person.departmentPath;
    out.personId = person.personId;
    out.personNumber = person.number;
    out.personName = person.name;
    const Slot& slot = m_slots[row.slot];
    out.date = m_texts[slot.date];
    out.periodName = m_texts[slot.periodName];
    out.periodId = slot.periodId;
    out.slotIndex = slot.slotIndex;
    out.checkIn = row.checkIn;
    out.checkOut = row.checkOut;
    out.lateMinutes = row.lateMinutes;
    out.earlyMinutes = row.earlyMinutes;
    out.overtimeMinutes = row.overtimeMinutes;
    out.overtimeLevel = row.overtimeLevel;
    out.crossMidnight = (row.flags & CrossMidnight) != 0;
    out.breakCounted = (row.flags & BreakCounted) != 0;
    out.breakException = (row.flags & BreakException) != 0;
    out.handled = (row.flags & Handled) != 0;
    out.pending = (row.flags & Pending) != 0;
    if (row.extra == kNone) return;
    // On such a row extra counts into m_absences, so this test must come before m_extras is
    // indexed.
    if (row.flags & AbsenceOnly) {
        out.absenceHours = m_absences[row.extra];
        return;
    }
    const Extra& extra = m_extras[row.extra];
    out.remark = extra.remark;
    out.breakPunches = extra.breakPunches;
    out.goOut = extra.goOut;
    out.comeBack = extra.comeBack;
    out.absenceHours = extra.absenceHours;
    out.handlingSubType = extra.handlingSubType;
    out.handlingCategory = extra.handlingCategory;
    // The row holds 0 for a wide value, so these copies have to come after the plain ones above.
    if (row.flags & WideLevel) out.overtimeLevel = extra.overtimeLevel;
    if (row.flags & WideMinutes) {
        out.lateMinutes = extra.lateMinutes;
        out.earlyMinutes = extra.earlyMinutes;
        out.overtimeMinutes = extra.overtimeMinutes;
    }
}

// Rows come person by person, so the last entry is nearly always the one.
uint32_t DayResultStore::PersonIndex(const AttendanceDayResult& r)
{
    const auto matches = [&r](const Person& p) {
        return p.personId == r.personId && SameText(p.number, r.personNumber) &&
               SameText(p.name, r.personName) && SameText(p.departmentPath, r.departmentPath);
    };
    // The id alone is not enough: a row with the same person id but another department path needs
    // its own entry.
    if (m_lastPerson != kNone && matches(m_persons[m_lastPerson])) return m_lastPerson;
    const auto first = m_firstPerson.find(r.personId);
    uint32_t* link = nullptr;
    if (first != m_firstPerson.end()) {
        // Walks the entries chained under one person id. If none matches, link ends at the last
        // entry's next field, where the new entry gets attached.
        for (uint32_t i = first->second; i != kNone; i = m_persons[i].next) {
            if (matches(m_persons[i])) return m_lastPerson = i;
            link = &m_persons[i].next;
        }
    }
    const uint32_t index = uint32_t(m_persons.size());
    // Must happen before the push_back below, which may move the vector's elements and leave link
    // dangling.
    if (link)
        *link = index;
    else
        m_firstPerson.emplace(r.personId, index);
    m_persons.push_back({r.personId, r.personNumber, r.personName, r.departmentPath, kNone});
    return m_lastPerson = index;
}

// A person's rows of a day go through the same few slots, so the last one is often the one.
uint32_t DayResultStore::SlotIndex(const AttendanceDayResult& r)
{
    // Texts become indexes first, so slots compare and hash as four numbers. In an empty store the
    // first row's date gets 1 and a different period name 2; a second row with the same values
    // finds both, and with them the same slot.
    const Slot slot{r.periodId, r.slotIndex, TextIndex(r.date), TextIndex(r.periodName)};
    if (m_lastSlot != kNone && m_slots[m_lastSlot] == slot) return m_lastSlot;
    const auto found = m_slotIndex.find(slot);
    if (found != m_slotIndex.end()) return m_lastSlot = found->second;
    const uint32_t index = uint32_t(m_slots.size());
    m_slots.push_back(slot);
    m_slotIndex.emplace(slot, index);
    return m_lastSlot = index;
}

uint32_t DayResultStore::TextIndex(const QString& text)
{
    if (m_texts.empty()) m_texts.emplace_back();  // index 0: the null text
    // Null has to be settled before the lookup by value, where it would match an empty text.
    if (text.isNull()) return 0;
    // Copies of a QString share their data, so the address often finds the text without hashing
    // its characters. An equal text stored elsewhere misses here and is found by value.
    const auto byData = m_textsByData.find(text.constData());
    if (byData != m_textsByData.end()) return byData->second;
    const auto byValue = m_textsByValue.constFind(text);
    if (byValue != m_textsByValue.constEnd()) return byValue.value();
    const uint32_t index = uint32_t(m_texts.size());
    m_texts.push_back(text);
    // Only the kept copy's data is a key: it lives as long as the store, so no other text reuses it.
    m_textsByData.emplace(m_texts.back().constData(), index);
    m_textsByValue.insert(m_texts.back(), index);
    return index;
}

}  // namespace Horalux
