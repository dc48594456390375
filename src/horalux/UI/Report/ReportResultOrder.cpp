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

// Sorts the keys and moves every row to its place.
template <typename Row>
void Arrange(std::vector<Row>& rows, std::vector<SortKey>& keys)
{
    std::sort(keys.begin(), keys.end());
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const SortKey& key : keys) sorted.push_back(std::move(rows[key.position]));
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
    const std::vector<int64_t> departments = Ranks(results, &AttendanceDayResult::departmentPath);
    const std::vector<int64_t> numbers = Ranks(results, &AttendanceDayResult::personNumber);
    const std::vector<int64_t> dates = Ranks(results, &AttendanceDayResult::date);
    std::vector<SortKey> keys(results.size());
    for (size_t i = 0; i < results.size(); ++i) {
        const AttendanceDayResult& r = results[i];
        keys[i].fields = {departments[i], numbers[i],          r.personId,
                          dates[i],       int64_t(r.periodId), int64_t(r.slotIndex)};
        keys[i].position = i;
    }
    Arrange(results, keys);
}

void ReportResultOrder::SortByDepartment(std::vector<AttendanceStatistics>& rows)
{
    const std::vector<int64_t> departments = Ranks(rows, &AttendanceStatistics::departmentPath);
    const std::vector<int64_t> numbers = Ranks(rows, &AttendanceStatistics::personNumber);
    std::vector<SortKey> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        keys[i].fields = {departments[i], numbers[i], 0, 0, 0, 0};
        keys[i].position = i;
    }
    Arrange(rows, keys);
}

}  // namespace Horalux
