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

// The rank of each of count texts (textOf(i)) among the distinct ones, in QString's order (equal
// texts, equal ranks). Texts usually come person by person, so one equal to the previous one needs no
// look-up.
template <typename TextOf>
std::vector<int64_t> RanksOf(size_t count, TextOf textOf)
{
    QHash<QString, int64_t> slotOf;
    std::vector<QString> distinct;
    std::vector<int64_t> slots(count);
    for (size_t i = 0; i < count; ++i) {
        const QString& text = textOf(i);
        if (i > 0 && text == textOf(i - 1)) {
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

// The rank of each row's text in field among the rows' distinct texts.
template <typename Row>
std::vector<int64_t> Ranks(const std::vector<Row>& rows, const QString Row::*field)
{
    return RanksOf(rows.size(), [&rows, field](size_t i) -> const QString& { return rows[i].*field; });
}

// The text's first kPrefixUnits UTF-16 code units, high first, in two words, a shorter text padded
// with zeros: where two prefixes differ they order as the texts do (QString compares code units);
// where they are equal the texts must be compared.
const int kUnitsPerWord = 4;
const int kPrefixUnits = 2 * kUnitsPerWord;
const int kBitsPerUnit = 16;

struct PackedPrefix {
    uint64_t high = 0;
    uint64_t low = 0;

    PackedPrefix() = default;
    explicit PackedPrefix(const QString& text)
    {
        for (int i = 0; i < kPrefixUnits; ++i) {
            uint64_t& word = i < kUnitsPerWord ? high : low;
            word = (word << kBitsPerUnit) | (i < text.size() ? text.at(i).unicode() : 0u);
        }
    }
    bool operator!=(const PackedPrefix& other) const { return high != other.high || low != other.low; }
    bool operator<(const PackedPrefix& other) const
    {
        return high != other.high ? high < other.high : low < other.low;
    }
};

// The order of two numbers (below, equal or above 0) by their packed prefixes, and by their texts only
// where those are equal.
int CompareNumbers(const PackedPrefix& a, const QString& aText, const PackedPrefix& b, const QString& bText)
{
    if (a != b) return a < b ? -1 : 1;
    return aText.compare(bText);
}

// Moves every row to its place within the list itself: sourceOf(i) is the present position of the
// row that goes to position i, for a permutation of the positions; rows in order already stay where
// they are. The places are filled in turn,
// each by swapping in its row from where that row is now, so no second list of all rows is made
// (whose fresh memory a large list pays for page by page) and rows that go together in runs are
// read in runs.
template <typename Row, typename SourceOf>
void PermuteInPlace(std::vector<Row>& rows, SourceOf sourceOf)
{
    bool inPlace = true;
    for (size_t i = 0; i < rows.size() && inPlace; ++i) inPlace = sourceOf(i) == i;
    if (inPlace) return;
    // who[p]: the first position of the row now at p; where[f]: where the row first at f is now.
    std::vector<size_t> who(rows.size()), where(rows.size());
    for (size_t p = 0; p < rows.size(); ++p) who[p] = where[p] = p;
    for (size_t place = 0; place < rows.size(); ++place) {
        const size_t wanted = sourceOf(place);
        const size_t from = where[wanted];
        if (from == place) continue;
        std::swap(rows[place], rows[from]);
        const size_t displaced = who[place];
        who[from] = displaced;
        where[displaced] = from;
        who[place] = wanted;
        where[wanted] = place;
    }
}

// Sorts the keys and moves every row to its place; rows in order already (the keys are made in list
// order) stay where they are.
template <typename Row>
void Arrange(std::vector<Row>& rows, std::vector<SortKey>& keys)
{
    if (std::is_sorted(keys.begin(), keys.end())) return;
    std::sort(keys.begin(), keys.end());
    PermuteInPlace(rows, [&keys](size_t i) { return keys[i].position; });
}

// The person fields of LessDayResultByDepartment: department path, number, person id.
bool SamePerson(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    return a.personId == b.personId && a.personNumber == b.personNumber &&
           a.departmentPath == b.departmentPath;
}

// The day fields of LessDayResultByDepartment, after the person's: date, period id, slot index.
bool LessDay(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    if (a.date != b.date) return a.date < b.date;
    if (a.periodId != b.periodId) return a.periodId < b.periodId;
    return a.slotIndex < b.slotIndex;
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
    // only where they are not in that order already. Rows are never hashed nor sorted as a whole, and
    // are read in one pass, which also notes whether each block's days are in order: the work stays
    // a pass over the rows for rows that come person by person.
    struct Block {
        size_t begin;
        size_t end;
        bool daysInOrder;
    };
    std::vector<Block> blocks;
    for (size_t i = 0; i < results.size(); ++i) {
        if (i == 0 || !SamePerson(results[i - 1], results[i])) {
            blocks.push_back({i, i + 1, true});
            continue;
        }
        Block& block = blocks.back();
        if (LessDay(results[i], results[i - 1])) block.daysInOrder = false;
        block.end = i + 1;
    }
    // The blocks by the person's fields: the department's rank among the blocks' departments, then
    // the number (its first code units packed, in full only where those are equal), then the id; the
    // block's place keeps blocks of one person in list order.
    const std::vector<int64_t> departments = RanksOf(
        blocks.size(), [&](size_t b) -> const QString& { return results[blocks[b].begin].departmentPath; });
    struct BlockKey {
        int64_t department;
        PackedPrefix numberPrefix;
        size_t block;
    };
    std::vector<BlockKey> keys(blocks.size());
    for (size_t b = 0; b < blocks.size(); ++b)
        keys[b] = {departments[b], PackedPrefix(results[blocks[b].begin].personNumber), b};
    std::sort(keys.begin(), keys.end(), [&](const BlockKey& a, const BlockKey& b) {
        if (a.department != b.department) return a.department < b.department;
        const AttendanceDayResult& x = results[blocks[a.block].begin];
        const AttendanceDayResult& y = results[blocks[b.block].begin];
        const int number = CompareNumbers(a.numberPrefix, x.personNumber, b.numberPrefix, y.personNumber);
        if (number != 0) return number < 0;
        if (x.personId != y.personId) return x.personId < y.personId;
        return a.block < b.block;
    });
    std::vector<size_t> order;
    order.reserve(results.size());
    for (size_t k = 0; k < keys.size();) {
        const size_t personBegin = order.size();
        const AttendanceDayResult& person = results[blocks[keys[k].block].begin];
        bool daysInOrder = true;
        size_t next = k;
        for (; next < keys.size() && SamePerson(person, results[blocks[keys[next].block].begin]); ++next) {
            const Block& block = blocks[keys[next].block];
            // A later block of the person is in order only if it starts no earlier than the last ended.
            if (!block.daysInOrder || (next > k && LessDay(results[block.begin], results[order.back()])))
                daysInOrder = false;
            for (size_t i = block.begin; i < block.end; ++i) order.push_back(i);
        }
        if (!daysInOrder)
            std::stable_sort(order.begin() + long(personBegin), order.end(),
                             [&results](size_t x, size_t y) { return LessDay(results[x], results[y]); });
        k = next;
    }
    PermuteInPlace(results, [&order](size_t i) { return order[i]; });
}

void ReportResultOrder::SortByDepartment(std::vector<AttendanceStatistics>& rows)
{
    // The rows are first laid out department by department (their ranks run from 0), each
    // department's in list order, and each department's are then sorted by number on its own: small
    // lists whose keys stay in the nearest caches. One row a person, so numbers seldom repeat: they
    // are compared by their first code units packed into two integers, and in full only where those
    // are equal.
    const std::vector<int64_t> departments = Ranks(rows, &AttendanceStatistics::departmentPath);
    const size_t departmentCount =
        departments.empty() ? 0 : size_t(*std::max_element(departments.begin(), departments.end())) + 1;
    std::vector<size_t> begins(departmentCount + 1, 0);
    for (int64_t department : departments) ++begins[size_t(department) + 1];
    for (size_t d = 0; d < departmentCount; ++d) begins[d + 1] += begins[d];
    struct Key {
        PackedPrefix numberPrefix;
        size_t position;
    };
    std::vector<Key> keys(rows.size());
    std::vector<size_t> next(begins.begin(), begins.end() - 1);
    for (size_t i = 0; i < rows.size(); ++i)
        keys[next[size_t(departments[i])]++] = {PackedPrefix(rows[i].personNumber), i};
    const auto less = [&rows](const Key& a, const Key& b) {
        const int order = CompareNumbers(a.numberPrefix, rows[a.position].personNumber, b.numberPrefix,
                                         rows[b.position].personNumber);
        return order != 0 ? order < 0 : a.position < b.position;
    };
    for (size_t d = 0; d < departmentCount; ++d)
        std::sort(keys.begin() + long(begins[d]), keys.begin() + long(begins[d + 1]), less);
    PermuteInPlace(rows, [&keys](size_t i) { return keys[i].position; });
}

void ReportResultOrder::SortByPersonAndTime(std::vector<PunchRecordRow>& rows)
{
    // Punches mostly come in this order already: that is checked on the rows themselves, without
    // writing a key for each first.
    const auto less = [](const PunchRecordRow& a, const PunchRecordRow& b) {
        return a.personId != b.personId ? a.personId < b.personId : a.time < b.time;
    };
    if (std::is_sorted(rows.begin(), rows.end(), less)) return;
    std::vector<SortKey> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        keys[i].fields = {rows[i].personId, rows[i].time, 0, 0, 0, 0};
        keys[i].position = i;
    }
    Arrange(rows, keys);
}

}  // namespace Horalux
