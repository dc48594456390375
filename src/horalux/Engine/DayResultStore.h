#pragma once
// The engine's day results as it keeps them from a build to the reading. A row is seven words: the
// person by index into the job's person texts (number, name, department path), the slot (period id,
// slot index, date and period name) by index into the slots of the rows, whose texts are shared,
// and the fields that few rows fill (absence, go-out instants, break punches, handling, remark and
// minutes beyond a short word) in a side list; a row whose only such field is its absence has it
// in a list of words. The full rows are made only for the list a caller reads, so the engine never
// holds a second list of full rows beside it. A stored row gives back exactly the result it was
// given, texts included (null and empty texts stay apart).

#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "AttendanceDayResult.h"
#include "RowBlocks.h"

namespace Horalux {

class DayResultStore {
public:
    // One person's texts as its rows carry them; a person whose rows carry different texts has an
    // entry for each.
    struct Person {
        int64_t personId = 0;
        QString number;
        QString name;
        QString departmentPath;
        uint32_t next = kNone;  // the next entry of the same person id
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    void Clear();
    void Add(const AttendanceDayResult& result);

    size_t Size() const { return m_rows.Size(); }
    void Fill(size_t row, AttendanceDayResult& out) const;

    // A slot of a day as rows name it; the texts by index into Texts().
    struct Slot {
        uint32_t periodId;
        uint32_t slotIndex;
        uint32_t date;
        uint32_t periodName;
        bool operator==(const Slot& s) const
        {
            return periodId == s.periodId && slotIndex == s.slotIndex && date == s.date &&
                   periodName == s.periodName;
        }
    };

    // What the day-result order reads of a row, without making it.
    uint32_t PersonOf(size_t row) const { return m_rows[row].person; }
    uint32_t SlotOf(size_t row) const { return m_rows[row].slot; }
    // Persons in the order of their first row; slots; texts by index (index 0 is the null text).
    const std::vector<Person>& Persons() const { return m_persons; }
    const std::vector<Slot>& Slots() const { return m_slots; }
    const std::vector<QString>& Texts() const { return m_texts; }

private:
    // The fields of a row that most rows leave at their defaults.
    struct Extra {
        QString remark;
        QVector<int64_t> breakPunches;
        int64_t goOut = 0;
        int64_t comeBack = 0;
        double absenceHours = 0.0;
        int32_t handlingSubType = 0;
        int32_t handlingCategory = 0;
        int32_t overtimeLevel = -1;
        // The minutes of a row whose minutes do not fit the row's 16 bits (WideMinutes).
        int32_t lateMinutes = 0;
        int32_t earlyMinutes = 0;
        int32_t overtimeMinutes = 0;
    };
    enum Flag : uint8_t {
        CrossMidnight = 1,
        BreakCounted = 2,
        BreakException = 4,
        Handled = 8,
        WideLevel = 16,  // the overtime level is the extra's
        Pending = 32,
        WideMinutes = 64,   // the late, early and overtime minutes are the extra's
        AbsenceOnly = 128,  // the row's one rare field is its absence: extra indexes m_absences
    };
    struct Row {
        uint32_t person;  // into m_persons
        uint32_t slot;    // into m_slots
        int32_t checkIn;
        int32_t checkOut;
        uint32_t extra;  // into m_extras (m_absences on an AbsenceOnly row), kNone when the row has none
        // Minutes of a day or two; 0 on a WideMinutes row.
        int16_t lateMinutes;
        int16_t earlyMinutes;
        int16_t overtimeMinutes;
        int8_t overtimeLevel;
        uint8_t flags;
    };
    static_assert(sizeof(Row) == 28, "a row is seven words");

    uint32_t PersonIndex(const AttendanceDayResult& result);
    uint32_t TextIndex(const QString& text);
    uint32_t SlotIndex(const AttendanceDayResult& result);
    static bool NeedsExtra(const AttendanceDayResult& result, bool wideLevel, bool wideMinutes);
    static bool HasAbsence(const AttendanceDayResult& result);

    RowBlocks<Row> m_rows;
    std::deque<Extra> m_extras;
    std::deque<double> m_absences;  // absent slots are many on some days: a word each
    std::vector<Person> m_persons;
    std::unordered_map<int64_t, uint32_t> m_firstPerson;  // person id -> its first entry
    uint32_t m_lastPerson = kNone;
    std::vector<QString> m_texts;
    // A text found by its shared data first (the rows of a day or period share one), else by value.
    std::unordered_map<const void*, uint32_t> m_textsByData;
    QHash<QString, uint32_t> m_textsByValue;
    struct SlotHash {
        size_t operator()(const Slot& s) const
        {
            return std::hash<uint64_t>()((uint64_t(s.periodId) << 32 | s.slotIndex) ^
                                         (uint64_t(s.date) << 40 | uint64_t(s.periodName) << 8));
        }
    };
    std::vector<Slot> m_slots;
    std::unordered_map<Slot, uint32_t, SlotHash> m_slotIndex;
    uint32_t m_lastSlot = kNone;
};

}  // namespace Horalux
