// AttendanceCalculator: first-in/last-out results, punch lists, month days, period texts.
#include <QCoreApplication>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <unordered_set>

#include "AttendanceCalculator.h"
#include "CalcAttendanceDate.h"
#include "Core/AttendanceSetDataManage.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/ACSUserDataManager.h"

namespace Horalux {

namespace {
constexpr int64_t kDayMs = LocalDayClock::kDayMs;
constexpr double kHourMs = 3600000.0;

// The context string has to stay the one the translations are filed under, since Qt hands back the
// untranslated source text when it finds no match.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Horalux::AttendanceCalculator", text);
}
}  // namespace

// Hours are not wrapped at 24 and leftover seconds are dropped: 5430000 ms gives h = 1 and m = 30,
// so "01:30", while 90000000 ms gives "25:00".
QString AttendanceCalculator::FormatDuration(int64_t ms)
{
    const int64_t h = ms / 3600000;
    const int64_t m = (ms - h * 3600000) / 60000;
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

// Turns the calculator's first-in/last-out rows into display results, replacing those of the last
// build. The process items are replaced before the rows are fetched.
void AttendanceCalculator::BuildFirstLastResults(const std::vector<ProcessItem>* items)
{
    if (DropResultsOnReadFailure()) return;
    ReplaceProcessItems(items);
    m_firstLastResults.clear();
    std::vector<FirstLastPunchRow> rows;
    m_calc->GetFirstLastRows(rows);
    const LocalDayClock& clock = m_calc->Clock();
    for (const FirstLastPunchRow& row : rows) {
        int32_t dayNumber = clock.DayNumber(row.day);
        if (!row.freeAttendance) {
            const CalcPeriodSlot* slot = m_calc->FindSlot(row.periodId, row.slotIndex);
            // A slot marked overDay counts on the day after its schedule day, so both the printed
            // date and the range test use the shifted number. A slot that is not found is tested
            // by its own day.
            if (slot && slot->overDay) {
                ++dayNumber;
                if (!ShiftedInRange(dayNumber)) continue;
            } else if (!InRange(row.day)) {
                continue;
            }
        }
        FirstLastResult result;
        result.date = clock.DateText(dayNumber);
        result.departmentPath = m_cache.DepartmentPath(row.personId);
        result.personId = row.personId;
        result.personName = row.personName;
        // Times of fixed periods may run past midnight and are shown as clock times: 90000000 ms
        // becomes "01:00". Free attendance keeps the running hours and shows "25:00". The stored
        // firstIn and lastOut stay unshifted, because the hour sums below need the true distance.
        const auto shown = [&](int64_t t) { return !row.freeAttendance && t >= kDayMs ? t - kDayMs : t; };
        QStringList texts;
        for (int k = 0; k < row.pairs.size(); ++k) {
            const int64_t in = row.pairs[k].first;
            const int64_t out = row.pairs[k].second;
            const QString inText = FormatDuration(shown(in));
            const QString outText = FormatDuration(shown(out));
            if (k == 0) {
                result.firstIn = in;
                result.firstInText = inText;
            }
            // An out of 0 means the last pair was never closed, and its in then serves as the last
            // punch. With a single open pair, firstIn equals lastOut and the total is 0.
            if (k == row.pairs.size() - 1) {
                result.lastOut = out ? out : in;
                result.lastOutText = out ? outText : inText;
            }
            texts << (out ? inText + QLatin1Char('-') + outText : inText);
            // realHours adds up closed pairs, while totalHours below spans first to last punch
            // with the gaps included. For 08:30-12:00/13:00-17:30 that is 3.5 + 4.5 = 8 real hours
            // and 9 total hours.
            if (out) result.realHours += double(out - in) / kHourMs;
        }
        result.inOutText = texts.join(QLatin1Char('/'));
        if (!row.pairs.isEmpty()) result.totalHours = double(result.lastOut - result.firstIn) / kHourMs;
        m_firstLastResults.push_back(std::move(result));
    }
    DropResultsOnReadFailure();  // a read of the build failed
}

QString AttendanceCalculator::ReadFailureText() const
{
    // An empty reason is replaced so that the message does not end at its colon.
    const QString& reason = m_cache.ReadFailure();
    return Tr("The store could not be read: %1").arg(reason.isEmpty() ? Tr("no reason was given") : reason);
}

// Appends to whatever out already holds. Nothing is returned, so a caller tells a failed read from
// an empty listing through ReadFailed().
void AttendanceCalculator::ListPunchRecords(const AttendanceQueryParam& query,
                                            std::vector<PunchRecordRow>& out)
{
    if (!m_logic) return;
    std::vector<uint32_t> ids;
    m_calc->CollectPersonIds(query, ids);
    if (ids.empty() || ReadFailed()) return;
    // The punch query below takes times and no persons, so the selection is applied here to each
    // record it returns.
    const std::unordered_set<uint32_t> selected(ids.begin(), ids.end());
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const int64_t b = QDateTime::fromString(query.strBeginTime, format).toMSecsSinceEpoch();
    const int64_t e = QDateTime::fromString(query.strEndTime, format).toMSecsSinceEpoch();
    std::vector<PunchRecord> records;
    if (!m_cache.NoteLogicRead(m_logic->QueryPunchRecord(b, e, records))) return;
    // Persons and devices are asked once per call; this listing needs no calculation before it.
    CalculationCache persons;
    // This cache is local to the call, so a read that fails in it is not yet known to m_cache;
    // NoteFailureOf carries it over after the loop.
    persons.Reset(m_logic, m_users, m_definitions, nullptr);
    const size_t before = out.size();
    std::unordered_map<int64_t, QString> devices;
    const QString imported = Tr("Import");
    for (const PunchRecord& r : records) {
        if (!selected.count(uint32_t(r.personId))) continue;
        PunchRecordRow row;
        row.personId = r.personId;
        row.personNumber = r.personNumber;
        row.time = r.time;
        row.eventCode = r.eventCode;
        row.methodCode = r.methodCode;
        row.remark = QString::fromStdString(r.remark);
        row.deviceId = r.deviceId;
        row.value1 = r.value1;
        row.value2 = r.value2;
        row.personName = persons.Person(uint32_t(r.personId)).name;
        row.departmentPath = persons.DepartmentPath(uint32_t(r.personId));
        auto it = devices.find(r.deviceId);
        if (it == devices.end()) {
            // Device 0 is labelled as imported unless the device manager knows it. A device that
            // cannot be looked up gets an empty name, which is remembered too, so it is not asked
            // for again on each of its records.
            QString name = r.deviceId == 0 ? imported : QString();
            CorvLogic::DeviceInfo info;
            if (m_devices && m_devices->GetDeviceInfo(r.deviceId, info) == 0)
                name = QString::fromStdString(info.name);
            it = devices.emplace(r.deviceId, name).first;
        }
        row.deviceName = it->second;
        row.pictureFile = QString::fromStdString(r.pictureFile);
        out.push_back(std::move(row));
    }
    m_cache.NoteFailureOf(persons);
    // Has to follow NoteFailureOf, or a failed name lookup would go unnoticed. The rows of this
    // call are cut off again and the caller's earlier rows stay.
    if (ReadFailed()) out.resize(before);
}

int AttendanceCalculator::CountPunchRecords(int64_t begin, int64_t end) const
{
    // Without a logic object the answer is -1, which keeps "cannot tell" apart from a true count
    // of 0.
    return m_logic ? m_logic->GetPunchRecordCountByTime(begin, end) : -1;
}

// The uncached form for the calendar and the forms: asks the host every time.
bool AttendanceCalculator::GetPersonMonthDays(int64_t personId, int year, int month,
                                              std::vector<CalendarDayRecord>& out)
{
    if (!m_logic) return true;
    std::vector<HolidayInfo> holidays;
    // The holidays are read first; if that fails, the calendar query is not made and out stays as
    // it was passed in.
    if (!m_logic->QueryHolidayInfo(holidays) || !m_logic->QueryCalendarDay(personId, year, month, out))
        return false;
    // Holidays are laid over the days before the default times are translated, so the translation
    // works on the periods as the holidays leave them.
    CalculationCache::ApplyHolidays(out, HolidayCalendar(holidays));
    if (m_definitions) {
        for (CalendarDayRecord& day : out) m_definitions->TranslateDefaultTime(day.periods);
    }
    return true;
}

// Fills the caller's string and returns that same string. It is left empty when there are no
// definitions or the period is unknown.
QString& AttendanceCalculator::GetPeriodText(QString& out, PeriodId periodId, bool oneSlotPerLine) const
{
    out.clear();
    // The copy belongs to this method and is deleted at the end. A return added in between would
    // have to delete it as well.
    PeriodInfo* period = m_definitions ? m_definitions->NewPeriodCopy(periodId) : nullptr;
    if (!period) return out;
    if (period->type != FixAtten) {
        // Seconds become hours with two decimals: 30000 s is 8.333 h and prints as 8.33.
        const double hours = std::round(period->freeInfo.workSystemSeconds / 3600.0 * 100.0) / 100.0;
        out = Tr("%1 hours").arg(QString::number(hours, 'f', 2));
    } else {
        for (size_t k = 0; k < period->subPeriods.size(); ++k) {
            const SubPeriod& sub = period->subPeriods[k];
            // Slots are joined in twos: an odd index follows a bar and an even one starts a new
            // line, so three slots give "a|b" and then "c". With oneSlotPerLine every slot after
            // the first starts a new line.
            if (!out.isEmpty())
                out += (k % 2 == 1 && !oneSlotPerLine) ? QStringLiteral("|") : QStringLiteral("\n");
            // QTime wraps at midnight, so an end of 90000000 ms (25 h) prints as 01:00.
            out += QTime(0, 0).addMSecs(int(sub.workBegin)).toString(QStringLiteral("hh:mm")) +
                   QLatin1Char('-') +
                   QTime(0, 0).addMSecs(int(sub.workEnd)).toString(QStringLiteral("hh:mm"));
        }
    }
    delete period;
    return out;
}

}  // namespace Horalux
