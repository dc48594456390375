#include "ReportResultOrder.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace Horalux {

namespace {

const size_t kKeyFields = 6;

// A row's place in the order: its fields as integers, compared in turn, then its list position.
struct SortKey {
    std::array<int64_t, kKeyFields> fields{};
    size_t position = 0;
    bool operator<(const SortKey& other) const
    {
        if (fields != other.fields) return fields < other.fields;
        return position < other.position;
    }
};

// The rank of each row's text among the distinct texts, in QString's order (equal texts, equal ranks).
// Rows usually come person by person, so a text equal to the previous row's needs no look-up.
template <typename Row>
std::vector<int64_t> Ranks(const std::vector<Row>& rows, const QString Row::*field)
{
    QHash<QString, int64_t> slotOf;
    std::vector<QString> distinct;
    std::vector<int64_t> slots(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString& text = rows[i].*field;
        if (i > 0 && text == rows[i - 1].*field) {
            slots[i] = slots[i - 1];
            continue;
        }
        auto known = slotOf.find(text);
        if (known == slotOf.end()) {
            known = slotOf.insert(text, int64_t(distinct.size()));
            distinct.push_back(text);
        }
        slots[i] = known.value();
    }
    std::vector<int64_t> order(distinct.size());
    for (size_t s = 0; s < order.size(); ++s) order[s] = int64_t(s);
    std::sort(order.begin(), order.end(),
              [&distinct](int64_t a, int64_t b) { return distinct[size_t(a)] < distinct[size_t(b)]; });
    std::vector<int64_t> rankOfSlot(distinct.size());
    for (size_t r = 0; r < order.size(); ++r) rankOfSlot[size_t(order[r])] = int64_t(r);
    for (int64_t& slot : slots) slot = rankOfSlot[size_t(slot)];
    return slots;
}

// The text's first kPrefixUnits UTF-16 code units, high first, a shorter text padded with zeros: where
// two prefixes differ they order as the texts do; where they are equal the texts must be compared.
const int kPrefixUnits = 4;
const int kBitsPerUnit = 16;

uint64_t PackedPrefix(const QString& text)
{
    uint64_t packed = 0;
    for (int i = 0; i < kPrefixUnits; ++i)
        packed = (packed << kBitsPerUnit) | (i < text.size() ? text.at(i).unicode() : 0u);
    return packed;
}

// Sorts the keys and moves every row to its place; rows in order already (the keys are made in list
// order) stay where they are.
template <typename Row>
void Arrange(std::vector<Row>& rows, std::vector<SortKey>& keys)
{
    if (std::is_sorted(keys.begin(), keys.end())) return;
    std::sort(keys.begin(), keys.end());
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const SortKey& key : keys) sorted.push_back(std::move(rows[key.position]));
    rows.swap(sorted);
}

// The person fields of LessDayResultByDepartment: department path, number, person id.
bool SamePerson(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    return a.personId == b.personId && a.personNumber == b.personNumber &&
           a.departmentPath == b.departmentPath;
}

bool LessPerson(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    if (a.departmentPath != b.departmentPath) return a.departmentPath < b.departmentPath;
    if (a.personNumber != b.personNumber) return a.personNumber < b.personNumber;
    return a.personId < b.personId;
}

// The day fields of LessDayResultByDepartment, after the person's: date, period id, slot index.
bool LessDay(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    if (a.date != b.date) return a.date < b.date;
    if (a.periodId != b.periodId) return a.periodId < b.periodId;
    return a.slotIndex < b.slotIndex;
}

// Moves every row to its place: order lists the rows' present positions in their new order. Rows in
// order already stay where they are.
template <typename Row>
void Permute(std::vector<Row>& rows, const std::vector<size_t>& order)
{
    bool inPlace = true;
    for (size_t i = 0; i < order.size() && inPlace; ++i) inPlace = order[i] == i;
    if (inPlace) return;
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (size_t position : order) sorted.push_back(std::move(rows[position]));
    rows.swap(sorted);
}

}  // namespace

void ReportResultOrder::SortByDate(std::vector<AttendanceDayResult>& results)
{
    const std::vector<int64_t> dates = Ranks(results, &AttendanceDayResult::date);
    const std::vector<int64_t> numbers = Ranks(results, &AttendanceDayResult::personNumber);
    std::vector<SortKey> keys(results.size());
    for (size_t i = 0; i < results.size(); ++i) {
        const AttendanceDayResult& r = results[i];
        keys[i].fields = {dates[i], numbers[i], r.personId, int64_t(r.periodId), int64_t(r.slotIndex), 0};
        keys[i].position = i;
    }
    Arrange(results, keys);
}

void ReportResultOrder::SortByDepartment(std::vector<AttendanceDayResult>& results)
{
    // The rows come in blocks of one person (department path, number and id alike); the blocks are
    // sorted, few and small, by the person's fields, and each person's rows then by their day's fields
    // only where they are not in that order already. Rows are never hashed nor sorted as a whole, so
    // the work stays a pass over the rows for rows that come person by person.
    struct Block {
        size_t begin;
        size_t end;
    };
    std::vector<Block> blocks;
    for (size_t i = 0; i < results.size(); ++i) {
        if (i == 0 || !SamePerson(results[i - 1], results[i]))
            blocks.push_back({i, i + 1});
        else
            blocks.back().end = i + 1;
    }
    std::stable_sort(blocks.begin(), blocks.end(), [&results](const Block& a, const Block& b) {
        return LessPerson(results[a.begin], results[b.begin]);
    });
    std::vector<size_t> order;
    order.reserve(results.size());
    for (size_t b = 0; b < blocks.size();) {
        const size_t personBegin = order.size();
        size_t next = b;
        for (; next < blocks.size() && SamePerson(results[blocks[b].begin], results[blocks[next].begin]);
             ++next)
            for (size_t i = blocks[next].begin; i < blocks[next].end; ++i) order.push_back(i);
        const auto lessDay = [&results](size_t x, size_t y) { return LessDay(results[x], results[y]); };
        if (!std::is_sorted(order.begin() + long(personBegin), order.end(), lessDay))
            std::stable_sort(order.begin() + long(personBegin), order.end(), lessDay);
        b = next;
    }
    Permute(results, order);
}

void ReportResultOrder::SortByDepartment(std::vector<AttendanceStatistics>& rows)
{
    // One row a person, so numbers seldom repeat: they are compared by their first code units packed
    // into one integer, and in full only where those are equal.
    const std::vector<int64_t> departments = Ranks(rows, &AttendanceStatistics::departmentPath);
    struct Key {
        int64_t department;
        uint64_t numberPrefix;
        size_t position;
    };
    std::vector<Key> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        keys[i] = {departments[i], PackedPrefix(rows[i].personNumber), i};
    std::sort(keys.begin(), keys.end(), [&rows](const Key& a, const Key& b) {
        if (a.department != b.department) return a.department < b.department;
        if (a.numberPrefix != b.numberPrefix) return a.numberPrefix < b.numberPrefix;
        const int order = rows[a.position].personNumber.compare(rows[b.position].personNumber);
        return order != 0 ? order < 0 : a.position < b.position;
    });
    std::vector<AttendanceStatistics> sorted;
    sorted.reserve(rows.size());
    for (const Key& key : keys) sorted.push_back(std::move(rows[key.position]));
    rows.swap(sorted);
}

void ReportResultOrder::SortByPersonAndTime(std::vector<PunchRecordRow>& rows)
{
    std::vector<SortKey> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        keys[i].fields = {rows[i].personId, rows[i].time, 0, 0, 0, 0};
        keys[i].position = i;
    }
    Arrange(rows, keys);
}

}  // namespace Horalux
