/*
 * Serves periods, shifts and holidays from three in-memory lists that are filled from the host's
 * logic object on demand. An add, modify or delete goes through that object first; a negative id
 * or a non-zero result is handed back to the caller and the lists stay as they were. The const
 * lookups search the lists as they stand and load nothing, so a loading call such as GetAllPeriods
 * has to come before them. Deleting a period also rewrites the cached shifts that refer to it. The
 * instance lives as long as at least one registered user remains.
 */
#include "AttendanceSetDataManage.h"

#include <QDateTime>
#include <algorithm>

#include "ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "kwl/Clock.h"

namespace Horalux {

AttendanceSetDataManage* AttendanceSetDataManage::s_instance = nullptr;
QList<const void*>* AttendanceSetDataManage::s_users = nullptr;

namespace {
constexpr int32_t kRefused = -1;
constexpr int64_t kDefaultBreakBegin = 36000000;  // 10:00:00
constexpr int64_t kDefaultBreakEnd = 37800000;    // 10:30:00
constexpr int32_t kDefaultBreakMinutes = 15;
constexpr int kClashYearsBefore = 50;
constexpr int kClashYearsAfter = 49;

template <typename T>
typename std::vector<T>::iterator FindById(std::vector<T>& list, int64_t id)
{
    return std::find_if(list.begin(), list.end(), [id](const T& item) { return item.id == id; });
}

template <typename T>
typename std::vector<T>::const_iterator FindById(const std::vector<T>& list, int64_t id)
{
    return std::find_if(list.begin(), list.end(), [id](const T& item) { return item.id == id; });
}

// The entry with the given id is passed over, so a record being edited may keep its own name. The
// comparison is exact, including upper and lower case.
template <typename T>
bool NameExists(const std::vector<T>& list, const std::string& name, int64_t id)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const T& item) { return item.id != id && item.name == name; });
}

// [start, end) ranges meet when one starts inside the other, ends inside it, or covers it.
bool RangesClash(const HolidayInfo& candidate, const HolidayInfo& other)
{
    // Ranges that merely touch do not clash: 1 to 4 May and 4 to 6 May share the instant 4 May
    // 00:00, which belongs to the second one alone. Equal ranges are caught by the start test.
    const bool startInside = candidate.start >= other.start && candidate.start < other.end;
    const bool endInside = candidate.end > other.start && candidate.end <= other.end;
    const bool covers = candidate.start < other.start && candidate.end > other.end;
    return startInside || endInside || covers;
}

// False for the (0, 0) range that a year cycle gets in a year without its day.
bool HasRange(const HolidayInfo& holiday)
{
    return holiday.end > holiday.start;
}

// Places a recurring holiday in the year of moment, or in the year before when that placement
// still reaches into moment's year (a holiday running over New Year).
bool PlaceHoliday(const HolidayInfo& source, const QDateTime& moment, HolidayInfo& placed)
{
    // Works on a copy, so the source keeps its stored start and end. The year is taken from moment
    // alone; IsHolidayDateRepeat makes a second call with a moment one year earlier to get the
    // placement that may run over New Year.
    placed = source;
    return ATTCommon::ResolveHolidayDate(placed, moment.toMSecsSinceEpoch());
}
}  // namespace

AttendanceSetDataManage::AttendanceSetDataManage() = default;
AttendanceSetDataManage::~AttendanceSetDataManage() = default;

// The user pointer is just a key and is not dereferenced. The same key is listed once however
// often it asks, so a single Release undoes all its calls; null is accepted as a key too.
AttendanceSetDataManage* AttendanceSetDataManage::GetInstance(const void* user)
{
    if (!s_instance) s_instance = new AttendanceSetDataManage();
    if (!s_users) s_users = new QList<const void*>();
    if (!s_users->contains(user)) s_users->append(user);
    return s_instance;
}

void AttendanceSetDataManage::Release(const void* user)
{
    if (!s_instance || !s_users) return;
    s_users->removeAll(user);
    // The instance goes with its last user, and the lists with it. A later GetInstance starts with
    // empty lists and no logic, so pointers kept from before must not be used any more.
    if (!s_users->isEmpty()) return;
    delete s_users;
    s_users = nullptr;
    delete s_instance;
    s_instance = nullptr;
}

// The lists mirror the host behind the logic: another host's logic starts them afresh.
void AttendanceSetDataManage::SetLogic(CorvLogic::IAccessControl* logic)
{
    // The first logic to arrive keeps what is listed, such as the rest period put there by an
    // earlier read. Going from a logic to null counts as a change and empties the lists.
    if (m_logic && logic != m_logic) {
        m_periods.clear();
        m_classes.clear();
        m_holidays.clear();
        m_hostPeriodsLoaded = false;
    }
    m_logic = logic;
}

// front() needs the built-in period to have at least one sub-period.
PeriodInfo AttendanceSetDataManage::RestPeriod()
{
    PeriodInfo rest = BuiltInRestPeriod();
    rest.name = tr("Reset Period").toStdString();
    rest.subPeriods.front().name = tr("SubPeriod").toStdString();
    return rest;
}

void AttendanceSetDataManage::EnsureRestPeriod()
{
    // Runs before the host's periods are inserted, which is what puts id 0 at the front;
    // SecondPeriodId counts on that place. The search keeps repeated load attempts from adding it
    // twice.
    if (FindById(m_periods, 0) == m_periods.end()) m_periods.push_back(RestPeriod());
}

// Loads once per cache lifetime: the rest period keeps the list non-empty. Without a logic
// nothing loads, and the first read after SetLogic still fetches the host's periods.
void AttendanceSetDataManage::EnsurePeriodsLoaded()
{
    if (m_hostPeriodsLoaded) return;
    EnsureRestPeriod();
    if (!m_logic) return;
    // The answer goes into a local list first, so whatever a failed read has left in it does not
    // reach the cache.
    std::vector<PeriodInfo> stored;
    m_periodsReadFailed = !m_logic->QueryPeriodInfo(stored);
    if (m_periodsReadFailed) return;
    m_hostPeriodsLoaded = true;
    // A period added before this first read is among the stored ones already (the host is
    // written first): the host's copy replaces it, so that no id is listed twice.
    const auto listedAgain = [&stored](const PeriodInfo& p) {
        // Id 0 is exempt, so the built-in rest period is not removed here.
        return p.id != 0 && FindById(stored, p.id) != stored.end();
    };
    m_periods.erase(std::remove_if(m_periods.begin(), m_periods.end(), listedAgain), m_periods.end());
    m_periods.insert(m_periods.end(), stored.begin(), stored.end());
    TranslateDefaultTime(m_periods);
}

// A sub-period without a name gets the name and the default break together; one with a name keeps
// its own break times. A second pass therefore leaves the filled ones alone. The changes are made
// in the given list and are not sent to the host.
void AttendanceSetDataManage::TranslateDefaultTime(std::vector<PeriodInfo>& periods) const
{
    const std::string subPeriodName = tr("SubPeriod").toStdString();
    for (PeriodInfo& period : periods) {
        if (period.name == "Default Time") period.name = tr("Default Time").toStdString();
        for (SubPeriod& slot : period.subPeriods) {
            if (!slot.name.empty()) continue;
            slot.name = subPeriodName;
            slot.breakMinutes = kDefaultBreakMinutes;
            slot.breakBegin = kDefaultBreakBegin;
            slot.breakEnd = kDefaultBreakEnd;
        }
    }
}

void AttendanceSetDataManage::GetAllPeriods(std::vector<PeriodInfo>& out)
{
    out.clear();
    EnsurePeriodsLoaded();
    out = m_periods;
}

// On false, out is left untouched.
bool AttendanceSetDataManage::GetPeriod(int64_t id, PeriodInfo& out) const
{
    auto it = FindById(m_periods, id);
    if (it == m_periods.end()) return false;
    out = *it;
    return true;
}

// The caller owns the copy and has to delete it. Edits to it reach the cache through ModifyPeriod,
// not directly.
PeriodInfo* AttendanceSetDataManage::NewPeriodCopy(int64_t id) const
{
    auto it = FindById(m_periods, id);
    return it == m_periods.end() ? nullptr : new PeriodInfo(*it);
}

// The rest period is answered without the list, so its name is available before anything is
// loaded. An unknown id gives an empty text.
QString AttendanceSetDataManage::GetPeriodName(int64_t id) const
{
    if (id == 0) return tr("Reset Period");
    auto it = FindById(m_periods, id);
    return it == m_periods.end() ? QString() : QString::fromStdString(it->name);
}

int64_t AttendanceSetDataManage::SecondPeriodId()
{
    EnsurePeriodsLoaded();
    // Index 0 holds the rest period, so index 1 is the first of the others; 0, the rest period's
    // own id, stands for "there is none".
    return m_periods.size() < 2 ? 0 : m_periods[1].id;
}

bool AttendanceSetDataManage::PeriodNameExists(std::string name, int64_t id) const
{
    return NameExists(m_periods, name, id);
}

bool AttendanceSetDataManage::IsPeriodInUse(int64_t id)
{
    return m_logic && m_logic->IsPeriodInfoUsed(id);
}

int64_t AttendanceSetDataManage::AddPeriod(PeriodInfo& record)
{
    if (!m_logic) return kRefused;
    EnsurePeriodsLoaded();
    const int64_t id = m_logic->AddPeriodInfo(record);
    // The host assigns the id. It is written into the caller's record before the copy is made, so
    // both carry it.
    if (id < 0) return id;
    record.id = id;
    m_periods.push_back(record);
    emit SignalAttendancePeriodChange();
    return id;
}

int32_t AttendanceSetDataManage::ModifyPeriod(PeriodInfo& record)
{
    if (!m_logic) return kRefused;
    const int32_t result = m_logic->ModifyPeriodInfo(record);
    if (result != 0) return result;
    auto it = FindById(m_periods, record.id);
    // A period that is missing from the list is still changed on the host, and the signal is sent
    // all the same.
    if (it != m_periods.end()) *it = record;
    emit SignalAttendancePeriodChange();
    return result;
}

// The signal comes last, so that listeners find the period gone and the shifts already changed. A
// result of -1 can also mean that the period was deleted but a shift could not be stored, so it
// does not prove that the period still exists.
int32_t AttendanceSetDataManage::DeletePeriod(int64_t id)
{
    if (!m_logic) return kRefused;
    const int32_t result = m_logic->DeletePeriodInfo(id);
    if (result != 0) return result;
    auto it = FindById(m_periods, id);
    if (it != m_periods.end()) m_periods.erase(it);
    const bool shiftsStored = ReplacePeriodInClasses(id, 0);
    emit SignalAttendancePeriodChange();
    return shiftsStored ? 0 : kRefused;
}

// Replaces in place, so each shift keeps its number of entries and their positions: {5, 7, 5} with
// 5 replaced by 0 becomes {0, 7, 0}. A failed write does not stop the loop; the remaining shifts
// are still handled and the failure shows in the result. The logic pointer is not tested here, so
// the caller has to do it, as DeletePeriod does.
bool AttendanceSetDataManage::ReplacePeriodInClasses(int64_t id, int64_t replacement)
{
    bool allStored = true;
    for (ClassInfo& shift : m_classes) {
        if (std::find(shift.periodIds.begin(), shift.periodIds.end(), id) == shift.periodIds.end()) continue;
        std::replace(shift.periodIds.begin(), shift.periodIds.end(), id, replacement);
        if (m_logic->ModifyClassInfo(shift) != 0) allStored = false;
    }
    return allStored;
}

// Asks the host while the list is empty: a host without shifts is asked again next time.
void AttendanceSetDataManage::EnsureClassesLoaded()
{
    if (!m_classes.empty() || !m_logic) return;
    m_logic->QueryClassInfo(m_classes);
    const QString translated = tr("Default Shift");
    for (ClassInfo& shift : m_classes) {
        if (shift.name == "Default Shift" && translated != QLatin1String("Default Shift"))
            shift.name = translated.toStdString();
    }
}

void AttendanceSetDataManage::GetAllClasses(std::vector<ClassInfo>& out)
{
    out.clear();
    EnsureClassesLoaded();
    out = m_classes;
}

// A miss is not reported: out keeps what the caller had put in it, so it should be preset to
// something recognisable.
void AttendanceSetDataManage::GetClass(int64_t id, ClassInfo& out) const
{
    auto it = FindById(m_classes, id);
    if (it != m_classes.end()) out = *it;
}

ClassInfo* AttendanceSetDataManage::NewClassCopy(int64_t id) const
{
    auto it = FindById(m_classes, id);
    return it == m_classes.end() ? nullptr : new ClassInfo(*it);
}

// 0 means that no shift is listed at the moment; the host is not asked.
int64_t AttendanceSetDataManage::FirstClassId() const
{
    return m_classes.empty() ? 0 : m_classes.front().id;
}

bool AttendanceSetDataManage::ClassNameExists(std::string name, int64_t id) const
{
    return NameExists(m_classes, name, id);
}

bool AttendanceSetDataManage::IsClassInUse(int64_t id)
{
    return m_logic && m_logic->IsClassInfoUsed(id);
}

int64_t AttendanceSetDataManage::AddClass(ClassInfo& record)
{
    if (!m_logic) return kRefused;
    EnsureClassesLoaded();
    const int64_t id = m_logic->AddClassInfo(record);
    if (id < 0) return id;
    record.id = id;
    m_classes.push_back(record);
    return id;
}

int32_t AttendanceSetDataManage::ModifyClass(ClassInfo& record)
{
    if (!m_logic) return kRefused;
    const int32_t result = m_logic->ModifyClassInfo(record);
    if (result != 0) return result;
    auto it = FindById(m_classes, record.id);
    if (it != m_classes.end()) {
        // Copied field by field: a field not named here would keep its cached value, so a new one
        // in ClassInfo needs its own line.
        it->cycleCount = record.cycleCount;
        it->cycleMode = record.cycleMode;
        it->id = record.id;
        it->name = record.name;
        it->periodIds = record.periodIds;
    }
    return result;
}

int32_t AttendanceSetDataManage::DeleteClass(int64_t id)
{
    if (!m_logic) return kRefused;
    const int32_t result = m_logic->DeleteClassInfo(id);
    if (result != 0) return result;
    auto it = FindById(m_classes, id);
    if (it != m_classes.end()) m_classes.erase(it);
    return result;
}

void AttendanceSetDataManage::GetAllHolidays(std::vector<HolidayInfo>& out)
{
    out.clear();
    EnsureHolidaysLoaded();
    out = m_holidays;
    // The copy is sorted, not the cache. Holidays with equal starts stay in cache order. The
    // stored start decides, without placing recurring holidays in the current year.
    std::stable_sort(out.begin(), out.end(),
                     [](const HolidayInfo& a, const HolidayInfo& b) { return a.start > b.start; });
}

void AttendanceSetDataManage::EnsureHolidaysLoaded()
{
    if (m_holidays.empty() && m_logic) m_logic->QueryHolidayInfo(m_holidays);
}

HolidayInfo* AttendanceSetDataManage::NewHolidayCopy(int64_t id) const
{
    auto it = FindById(m_holidays, id);
    return it == m_holidays.end() ? nullptr : new HolidayInfo(*it);
}

bool AttendanceSetDataManage::HolidayNameExists(std::string name, int64_t id) const
{
    return NameExists(m_holidays, name, id);
}

// Recurring holidays are compared year by year around now. Each one is also tried in its
// placement of the year before, so that one running over New Year meets a holiday early in January.
bool AttendanceSetDataManage::IsHolidayDateRepeat(HolidayInfo& candidate) const
{
    // Read once, so that all years are counted from the same moment.
    const QDateTime now = kwl::Clock::Now();
    for (const HolidayInfo& other : m_holidays) {
        if (other.id == candidate.id) continue;
        // Two fixed dates do not move with the year, so one comparison settles them.
        if (other.mode == FixedDate && candidate.mode == FixedDate) {
            if (RangesClash(candidate, other)) return true;
            continue;
        }
        // Both ends are included, which makes 100 years. One year is not enough, because
        // weekday-based holidays shift from year to year and 29 February is missing from most.
        for (int y = -kClashYearsBefore; y <= kClashYearsAfter; ++y) {
            const QDateTime moment = now.addYears(y);
            HolidayInfo placedOther;
            HolidayInfo placedCandidate;
            if (!PlaceHoliday(other, moment, placedOther) ||
                !PlaceHoliday(candidate, moment, placedCandidate))
                continue;
            HolidayInfo otherBefore;
            HolidayInfo candidateBefore;
            const QDateTime yearBefore = moment.addYears(-1);
            // A fixed date has no placement of its own in another year, so it is not tried again.
            const bool otherBeforeOk =
                other.mode != FixedDate && PlaceHoliday(other, yearBefore, otherBefore);
            const bool candidateBeforeOk =
                candidate.mode != FixedDate && PlaceHoliday(candidate, yearBefore, candidateBefore);
            const auto clash = [](const HolidayInfo& a, const HolidayInfo& b) {
                return HasRange(a) && HasRange(b) && RangesClash(a, b);
            };
            // Five days from 30 December 2024 last through 3 January 2025, so a holiday on 2
            // January 2025 is met through the earlier placement. The two earlier placements are
            // not compared with each other here, since the loop's previous year does that as its
            // regular comparison.
            if (clash(placedCandidate, placedOther) ||
                (otherBeforeOk && clash(placedCandidate, otherBefore)) ||
                (candidateBeforeOk && clash(candidateBefore, placedOther)))
                return true;
        }
    }
    return false;
}

// Neither the name nor the dates are tested for clashes here; HolidayNameExists and
// IsHolidayDateRepeat have to be called separately beforehand.
int64_t AttendanceSetDataManage::AddHoliday(HolidayInfo& record)
{
    if (!m_logic) return kRefused;
    EnsureHolidaysLoaded();
    const int64_t id = m_logic->AddHolidayInfo(record);
    if (id < 0) return id;
    record.id = id;
    m_holidays.push_back(record);
    return id;
}

int32_t AttendanceSetDataManage::ModifyHoliday(HolidayInfo& record)
{
    if (!m_logic) return kRefused;
    const int32_t result = m_logic->ModifyHolidayInfo(record);
    if (result != 0) return result;
    auto it = FindById(m_holidays, record.id);
    if (it != m_holidays.end()) *it = record;
    return result;
}

int32_t AttendanceSetDataManage::DeleteHoliday(int64_t id)
{
    if (!m_logic) return kRefused;
    const int32_t result = m_logic->DeleteHolidayInfo(id);
    if (result != 0) return result;
    auto it = FindById(m_holidays, id);
    if (it != m_holidays.end()) m_holidays.erase(it);
    return result;
}

}  // namespace Horalux
