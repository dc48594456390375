/*
 * Runs an attendance calculation and keeps its results for later reading. Calculate fixes the
 * moment, resets the day results and the cache, lets the date calculator do the work, takes over
 * its range, and empties the results when a read has failed. Later calls hand out the rows in a
 * fixed order by person and date, or answer questions on day types and slots from the same cache
 * and calculator. The overtime methods weight minutes by the level windows given through
 * SetOvertimeLevels, and the process items are indexed by person for quick lookup.
 */
#include "AttendanceCalculator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <map>

#include "CalcAttendanceDate.h"
#include "Core/AttendanceSetDataManage.h"
#include "CorvLogic/IAccessControl.h"
#include "Toleron/QSystem.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {
AttendanceCalculator* g_engine = nullptr;

// A text that is not a whole number counts as 0, so such persons come together in the order and
// are then told apart by id.
int64_t NumberValue(const QString& number)
{
    bool ok = false;
    const qlonglong v = number.toLongLong(&ok);
    return ok ? v : 0;
}

// "yyyy-MM-dd" as yyyymmdd, ordered as the text is.
int64_t DateKey(const QString& date)
{
    // "2024-03-05" gives 20240305; a text of any other length gives 0 and sorts before real dates.
    if (date.size() != 10) return 0;
    int64_t key = 0;
    for (QChar c : date) {
        if (c.isDigit()) key = key * 10 + c.digitValue();
    }
    return key;
}
}  // namespace

AttendanceCalculator* AttendanceCalculator::GetInstance()
{
    if (!g_engine) g_engine = new AttendanceCalculator();
    return g_engine;
}

// Null is the key under which the shared definitions are held; the destructor releases the same
// key.
AttendanceCalculator::AttendanceCalculator() : m_calc(new CalcAttendanceDate())
{
    m_definitions = AttendanceSetDataManage::GetInstance(nullptr);
    m_calc->SetCache(&m_cache);
}

AttendanceCalculator::~AttendanceCalculator()
{
    AttendanceSetDataManage::Release(nullptr);
    delete m_calc;
}

void AttendanceCalculator::Init(CorvLogic::IAccessControl* logic, CorvModel::ACSUserDataManager* users,
                                CorvLogic::IDeviceManager* devices)
{
    m_devices = devices;
    m_logic = logic;
    m_users = users;
    m_calc->SetInterfaces(logic, users);
    // A logic that is already set stays, since SetLogic with a different one would empty the
    // shared lists.
    if (m_definitions && !m_definitions->Logic()) m_definitions->SetLogic(logic);
}

void AttendanceCalculator::Calculate(const AttendanceQueryParam& query, AttendanceQueryPage page)
{
    m_now = kwl::Clock::NowMs();  // once: every slot of the job is judged at the same moment
    m_dayResults.Clear();
    m_cache.Reset(m_logic, m_users, m_definitions, &m_calc->Clock());
    // Noted after Reset, because Reset is also what ClearReadFailure uses to drop an earlier
    // failure; the other way round this one would be lost.
    if (Toleron::QSystem::GetInstance()->SettingsReadFailed())
        m_cache.NoteLogicRead(false);  // the rules are the defaults, not the stored ones
    m_calc->Calculate(query, page);
    m_rangeEnd = m_calc->GetRangeEnd();
    m_rangeStart = m_calc->GetRangeStart();
    m_deductBreak = query.bDeductBreak;
    DropResultsOnReadFailure();
}

void AttendanceCalculator::ClearReadFailure()
{
    m_cache.Reset(m_logic, m_users, m_definitions, &m_calc->Clock());
}

// Empties all result lists together, so that no partial result passes for a complete one. True
// tells the caller that the lists are empty because of a failed read and not for lack of data.
bool AttendanceCalculator::DropResultsOnReadFailure()
{
    if (!ReadFailed()) return false;
    m_dayResults.Clear();
    m_statistics.clear();
    m_statisticsIndex.clear();
    m_firstLastResults.clear();
    return true;
}

void AttendanceCalculator::SetOvertimeLevels(const OvertimeLevelMap& levels)
{
    if (&levels == &m_overtimeLevels) return;
    m_overtimeLevels = levels;
}

double AttendanceCalculator::GetSlotHours(PeriodId periodId, uint32_t slotIndex) const
{
    return m_calc ? m_calc->GetSlotHours(periodId, slotIndex) : 0.0;
}

bool AttendanceCalculator::GetSlotTimes(const uint32_t* periodId, const uint32_t* slotIndex, int64_t& begin,
                                        int64_t& end) const
{
    // When a pointer is null, begin and end stay as the caller left them.
    if (!m_calc || !periodId || !slotIndex) return false;
    return m_calc->GetSlotTimes(*periodId, *slotIndex, begin, end);
}

// Numbers compare by value, so "9" comes before "10". Dates compare as text, which is calendar
// order for yyyy-MM-dd. GetDayResults and PersonRanks rebuild this order without calling it, so a
// change here has to be made there as well.
bool AttendanceCalculator::LessDayResult(const AttendanceDayResult& a, const AttendanceDayResult& b)
{
    if (a.personId != b.personId) {
        const int64_t na = NumberValue(a.personNumber);
        const int64_t nb = NumberValue(b.personNumber);
        if (na != nb) return na < nb;
        return a.personId < b.personId;  // a valid order for equal numbers
    }
    if (a.date == b.date) {
        if (a.periodId != b.periodId) return a.periodId < b.periodId;
        return a.slotIndex < b.slotIndex;
    }
    return a.date < b.date;
}

// Persons come in the same order as in LessDayResult, so both lists run in step.
bool AttendanceCalculator::LessStatistics(const AttendanceStatistics& a, const AttendanceStatistics& b)
{
    const int64_t na = NumberValue(a.personNumber);
    const int64_t nb = NumberValue(b.personNumber);
    if (na != nb) return na < nb;
    return a.personId < b.personId;
}

// The order of LessDayResult, with each person's number and each date read once: the rows are
// counted out by person rank (a stable pass), then each person's few rows are sorted by a two-word
// key, the date with the rank of (period, slot), and the row's index, which also keeps equal rows in
// their order. Beside the list handed out, the order takes one word a row.
void AttendanceCalculator::GetDayResults(std::vector<AttendanceDayResult>& out) const
{
    struct Key {
        uint64_t dateSlot;  // yyyymmdd << 32 | (period, slot) rank
        uint32_t row;
        bool operator<(const Key& k) const
        {
            return dateSlot != k.dateSlot ? dateSlot < k.dateSlot : row < k.row;
        }
    };
    const DayResultStore& rows = m_dayResults;
    const uint32_t count = uint32_t(rows.Size());
    const std::vector<uint32_t> ranks = PersonRanks();
    // Each stored slot's place within a person's rows: its date, then the rank of (period, slot).
    const std::vector<DayResultStore::Slot>& storedSlots = rows.Slots();
    std::map<uint64_t, uint32_t> slotRanks;  // period id << 32 | slot index -> rank
    for (const DayResultStore::Slot& slot : storedSlots)
        slotRanks.emplace(uint64_t(slot.periodId) << 32 | slot.slotIndex, 0);
    // The map runs by period id and then slot index, so counting through it gives the ranks: (3,
    // 0), (3, 1), (7, 0) become 0, 1, 2.
    uint32_t slotRank = 0;
    for (auto& entry : slotRanks) entry.second = slotRank++;
    std::vector<uint64_t> slotKeys;
    slotKeys.reserve(storedSlots.size());
    for (const DayResultStore::Slot& slot : storedSlots) {
        const uint64_t date = uint64_t(DateKey(rows.Texts()[slot.date]));
        // The date takes the upper 32 bits and the rank the lower ones, so the rank decides
        // between equal dates alone.
        slotKeys.push_back(date << 32 | slotRanks.at(uint64_t(slot.periodId) << 32 | slot.slotIndex));
    }

    const uint32_t rankCount = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end()) + 1;
    // The extra entry lets starts[r] and starts[r + 1] bound the rows of rank r. Rows with the
    // ranks 1, 0, 1 are counted as {0, 1, 2} and summed to {0, 1, 3}: rank 0 owns place 0, rank 1
    // places 1 and 2.
    std::vector<uint32_t> starts(rankCount + 1, 0);
    for (uint32_t i = 0; i < count; ++i) ++starts[ranks[rows.PersonOf(i)] + 1];
    for (uint32_t r = 0; r < rankCount; ++r) starts[r + 1] += starts[r];
    std::vector<uint32_t> order(count);
    {
        // A copy is moved forward while the rows are placed, because starts is needed unchanged
        // for the groups below. In the example, order becomes {1, 0, 2}.
        std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
        for (uint32_t i = 0; i < count; ++i) order[next[ranks[rows.PersonOf(i)]]++] = i;
    }
    std::vector<Key> group;
    for (uint32_t r = 0; r < rankCount; ++r) {
        group.clear();
        for (uint32_t k = starts[r]; k < starts[r + 1]; ++k)
            group.push_back({slotKeys[rows.SlotOf(order[k])], order[k]});
        // The row index makes every key different, so a plain sort gives a stable result.
        std::sort(group.begin(), group.end());
        // The group holds its own copies of the row numbers, so this stretch of order can be
        // overwritten.
        for (size_t k = 0; k < group.size(); ++k) order[starts[r] + k] = group[k].row;
    }
    out.clear();
    out.reserve(count);
    for (uint32_t i : order) {
        out.emplace_back();
        rows.Fill(i, out.back());
    }
}

// Each stored person's place in the order of LessDayResult: by number (the one of the person's first
// row), then by id; the entries of one person id share its place.
std::vector<uint32_t> AttendanceCalculator::PersonRanks() const
{
    const std::vector<DayResultStore::Person>& entries = m_dayResults.Persons();
    std::unordered_map<int64_t, int64_t> numbers;  // entries come in the order of their first row
    for (const DayResultStore::Person& p : entries) numbers.emplace(p.personId, NumberValue(p.number));
    std::vector<std::pair<int64_t, int64_t>> persons;  // number, id
    persons.reserve(numbers.size());
    for (const auto& entry : numbers) persons.emplace_back(entry.second, entry.first);
    // Pairs sort by number, then id, which also removes the arbitrary order of the hash map. Ids 8
    // and 5 with number 10 and id 6 with number 9 come out as 6, 5, 8.
    std::sort(persons.begin(), persons.end());
    std::unordered_map<int64_t, uint32_t> ranks;
    for (uint32_t rank = 0; rank < persons.size(); ++rank) ranks.emplace(persons[rank].second, rank);
    std::vector<uint32_t> out;
    out.reserve(entries.size());
    // One rank for each stored entry, in the same sequence, since GetDayResults indexes the result
    // with PersonOf.
    for (const DayResultStore::Person& p : entries) out.push_back(ranks.at(p.personId));
    return out;
}

// 0 covers both a day the cache does not have and one whose marker is 0.
uint32_t AttendanceCalculator::DayTypeOf(uint32_t personId, int32_t dayNumber)
{
    const CalculationCache::ScheduledDay* day = m_cache.Day(personId, dayNumber);
    return day && day->marker != 0 ? day->dayType : 0;
}

uint32_t AttendanceCalculator::GetDayType(uint32_t personId, const QString& date)
{
    const QDate day = LocalDayClock::DateOfText(date);
    return day.isValid() ? DayTypeOf(personId, LocalDayClock::DayOfDate(day)) : 0;
}

bool AttendanceCalculator::IsOvertimeLevelEnabled(int weekday, int level, int64_t minutes) const
{
    return LevelEnabled(weekday, level, minutes, Toleron::QSystem::GetInstance()->GetATTConfig());
}

// Levels 0, 1 and 2 belong to the Level1, Level2 and Level3 settings. The configuration is passed
// in, so a caller that tests several levels reads it once.
bool AttendanceCalculator::LevelEnabled(int weekday, int level, int64_t m,
                                        const Toleron::AttendanceConfig& config) const
{
    if (m_overtimeLevels.empty()) return false;
    auto it = m_overtimeLevels.find({weekday, level});
    if (it == m_overtimeLevels.end()) return false;
    const int64_t begin = it->second.beginMinute;
    const int64_t end = it->second.endMinute;
    const bool flag = level == 2   ? config.Level3Enabled
                      : level == 1 ? config.Level2Enabled
                                   : config.Level1Enabled;
    // The begin is excluded and the end included: in a window from 60 to 120, 61 and 120 minutes
    // match and 60 does not.
    if (begin < m && m <= end && flag) return true;
    // Minutes beyond a window's end are accepted for the highest enabled level alone. The early
    // returns ensure this: with Level3 enabled, levels 0 and 1 do not match past their own ends.
    if (config.Level3Enabled) return level == 2 && m > end;
    if (config.Level2Enabled) return level == 1 && m > end;
    if (config.Level1Enabled) return level == 0 && m > end;
    return false;
}

int64_t AttendanceCalculator::ResolveOvertimeLevel(int32_t dayType, int weekday, int64_t m,
                                                   const Toleron::AttendanceConfig& config) const
{
    if (m_overtimeLevels.empty()) return m;
    // On a rest day the windows play no part: the rule picks one ratio for all the minutes. With
    // rule 2 and a ratio of 2, 90 minutes become 180; a rule outside 1 to 3 gives 0.
    if (dayType == DayRest) {
        const int rule = config.WeekendRule;
        const int64_t ratio = rule == 1   ? config.Level1Ratio
                              : rule == 2 ? config.Level2Ratio
                              : rule == 3 ? config.Level3Ratio
                                          : 0;
        return m * ratio;
    }
    // A level without a window counts as 0 to 0, so it adds nothing to the sums below.
    const auto window = [&](int level, int64_t& b, int64_t& e) {
        auto it = m_overtimeLevels.find({weekday, level});
        b = it == m_overtimeLevels.end() ? 0 : it->second.beginMinute;
        e = it == m_overtimeLevels.end() ? 0 : it->second.endMinute;
    };
    int64_t b0, e0, b1, e1, b2, e2;
    window(0, b0, e0);
    window(1, b1, e1);
    window(2, b2, e2);
    const int64_t r1 = config.Level1Ratio, r2 = config.Level2Ratio, r3 = config.Level3Ratio;
    const bool l1 = config.Level1Enabled, l2 = config.Level2Enabled;
    // Tried from the highest level down. With windows 30-60, 60-120 and 120-180, ratios 1, 2 and 3
    // and all levels enabled, 200 minutes give 30 unweighted before the first window, 30 x 1, 60 x
    // 2, 60 x 3 and 20 unweighted past the end: 380.
    if (LevelEnabled(weekday, 2, m, config)) {
        const int64_t ex = std::max<int64_t>(m - e2, 0);
        const int64_t base = l1 ? b0 : l2 ? b1 : b2;
        return r3 * (m - b2 - ex) + ex + (l1 ? (e0 - b0) * r1 : 0) + (l2 ? (e1 - b1) * r2 : 0) + base;
    }
    // With the same windows and ratios, 100 minutes give 30 unweighted, 30 x 1 and 40 x 2: 140.
    if (LevelEnabled(weekday, 1, m, config)) {
        const int64_t ex = std::max<int64_t>(m - e1, 0);
        return r2 * (m - b1 - ex) + ex + (l1 ? (e0 - b0) * r1 : 0) + (l1 ? b0 : b1);
    }
    if (LevelEnabled(weekday, 0, m, config)) {
        const int64_t ex = std::max<int64_t>(m - e0, 0);
        return r1 * (m - b0 - ex) + ex + b0;
    }
    // No level applies, for example at 20 minutes in the windows above, and the minutes stay
    // unweighted.
    return m;
}

// A rest day counts the whole time between the two punches and replaces the minutes passed in; a
// work day weights the minutes passed in. For other day types, and for a rest day whose out is not
// after its in, they are returned unchanged.
AttendanceCalculator::OvertimeResult AttendanceCalculator::ClassifyOvertime(
    uint32_t personId, int32_t dayNumber, int64_t in, int64_t out, int64_t minutes,
    const Toleron::AttendanceConfig& config)
{
    OvertimeResult r;
    r.minutes = minutes;
    const uint32_t type = DayTypeOf(personId, dayNumber);
    const int weekday = LocalDayClock::WeekdayMondayFirst(dayNumber);
    if (type == DayRest) {
        if (out > in) {
            r.minutes = SlotJudge::WholeMinutes(out - in);
            // Rules count from 1 and levels from 0, so rule 3 becomes level 2.
            r.level = config.WeekendRule - 1;
            r.minutes = ResolveOvertimeLevel(DayRest, weekday, r.minutes, config);
        }
    } else if (type == DayWork) {
        if (!m_overtimeLevels.empty()) {
            // Highest level first, so when several would match, the highest one is reported.
            for (int level : {2, 1, 0}) {
                if (LevelEnabled(weekday, level, minutes, config)) {
                    r.level = level;
                    break;
                }
            }
        }
        r.minutes = ResolveOvertimeLevel(DayWork, weekday, minutes, config);
    }
    return r;
}

bool AttendanceCalculator::InRange(int64_t day) const
{
    return day >= m_rangeStart - 1 && day <= m_rangeEnd;
}

// A SecondDay row counts on the next calendar day, which must lie from the day before the range
// start to the range end, compared as calendar days.
bool AttendanceCalculator::ShiftedInRange(int32_t dayNumber) const
{
    // The range bounds are instants, so they are turned into day numbers first; one less is then a
    // whole calendar day, whatever its length in hours.
    const LocalDayClock& clock = m_calc->Clock();
    return dayNumber >= clock.DayNumber(m_rangeStart) - 1 && dayNumber <= clock.DayNumber(m_rangeEnd);
}

AbsenceDeadline AttendanceCalculator::Deadline() const
{
    // The result refers to the calculator's clock and must not outlive it. It carries the moment
    // fixed by Calculate, so repeated calls within a job judge alike.
    return AbsenceDeadline(m_calc->Clock(), m_now, m_secondsKept);
}

QString AttendanceCalculator::DateTextOf(int64_t instant) const
{
    const LocalDayClock& clock = m_calc->Clock();
    return clock.DateText(clock.DayNumber(instant));
}

// A missing punch (0) or an out before the in counts as shorter, whatever the limit. Whole days
// are taken off before the comparison.
bool AttendanceCalculator::IsShorterThan(int64_t in, int64_t out, int64_t seconds)
{
    if (in == 0 || out == 0 || out < in) return true;
    const int64_t duration = ((out - in) % LocalDayClock::kDayMs) / 1000;
    return duration < seconds;
}

// From 08:00 to 17:30 with 8 hours, 34200 - 28800 = 5400 seconds are left, which is 90 minutes.
// Part minutes are dropped, and a time below the given hours gives 0.
int64_t AttendanceCalculator::MinutesOverHours(int64_t in, int64_t out, double hours)
{
    if (in == 0 || out == 0 || out < in) return 0;
    const int64_t seconds = ((out - in) % LocalDayClock::kDayMs) / 1000;
    const int64_t minutes = int64_t((double(seconds) - hours * 3600.0) / 60.0);
    return std::max<int64_t>(minutes, 0);
}

void AttendanceCalculator::ReplaceProcessItems(const std::vector<ProcessItem>* items)
{
    if (items)
        m_processItems = *items;
    else
        m_processItems.clear();
    m_itemsByPerson.clear();
    // The remembered pointer leads into the map that was just cleared, so it has to be forgotten
    // as well. The map holds positions in m_processItems, in the order of the items given.
    m_lastItems = {};
    // An item's person id is a 32-bit id, widened.
    for (size_t i = 0; i < m_processItems.size(); ++i)
        m_itemsByPerson[static_cast<uint32_t>(m_processItems[i].PersonId)].push_back(i);
}

// Rows come person by person, so the last person's list is kept beside the map.
const std::vector<size_t>* AttendanceCalculator::ItemsOf(uint32_t personId) const
{
    // A person without items is remembered too, as null; the asked flag tells that from the state
    // before the first question. The returned list stays valid until ReplaceProcessItems rebuilds
    // the map.
    if (m_lastItems.asked && m_lastItems.personId == personId) return m_lastItems.items;
    const auto it = m_itemsByPerson.find(personId);
    m_lastItems = {true, personId, it == m_itemsByPerson.end() ? nullptr : &it->second};
    return m_lastItems.items;
}

std::vector<int64_t> AttendanceCalculator::CalculatedPersonIds64() const
{
    const std::vector<uint32_t>& ids = m_calc->PersonIds();
    // Widens each 32-bit id and keeps the calculator's order.
    return std::vector<int64_t>(ids.begin(), ids.end());
}

}  // namespace Horalux
