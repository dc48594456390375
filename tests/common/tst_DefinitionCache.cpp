// The definition cache over the real store: loading, the rest period, host-first writes, the
// period delete's shift repair, holiday clashes and the shared lifetime.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "Core/AttendanceSetDataManage.h"
#include "FixedClock.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"

using Horalux::AttendanceSetDataManage;

namespace {

// The real store, with switches to make it refuse writes as a host may.
class RefusingStore : public HoraluxHost::StoreAccessControl {
public:
    using StoreAccessControl::StoreAccessControl;
    // Affects adding and modifying periods only; other writes still reach the store.
    bool refuse = false;
    // The counters show whether the cache went to the store or answered from its own lists.
    int periodQueries = 0;
    int classQueries = 0;
    int classModifies = 0;

    bool QueryPeriodInfo(std::vector<PeriodInfo>& out) override
    {
        ++periodQueries;
        StoreAccessControl::QueryPeriodInfo(out);
        return true;
    }
    bool QueryClassInfo(std::vector<ClassInfo>& out) override
    {
        ++classQueries;
        StoreAccessControl::QueryClassInfo(out);
        return true;
    }
    int64_t AddPeriodInfo(const PeriodInfo& r) override
    {
        return refuse ? -1 : StoreAccessControl::AddPeriodInfo(r);
    }
    int32_t ModifyPeriodInfo(const PeriodInfo& r) override
    {
        return refuse ? -1 : StoreAccessControl::ModifyPeriodInfo(r);
    }
    int32_t ModifyClassInfo(const ClassInfo& r) override
    {
        ++classModifies;
        return StoreAccessControl::ModifyClassInfo(r);
    }
};

PeriodInfo Period(const char* name)
{
    PeriodInfo p;
    p.name = name;
    SubPeriod s;
    s.hours = 8;
    // Milliseconds since midnight: 8 * 3600000 is 28800000, or 08:00, and the end at 61200000 is
    // 17:00.
    s.workBegin = 8 * 3600000;
    s.workEnd = 17 * 3600000;
    s.name = "";  // a nameless slot gets the default name and break on loading
    p.subPeriods.push_back(s);
    return p;
}

int64_t Midnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
}

HolidayInfo Fixed(int y, int m, int d, int days)
{
    HolidayInfo h;
    h.mode = FixedDate;
    h.dateSpec = QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(d).toStdString();
    h.dayCount = days;
    h.start = Midnight(y, m, d);
    // The end is the first midnight after the holiday: two days from 1 May end on 3 May at 00:00.
    // Days are added to the date rather than as 24-hour spans, so a clock change in between does
    // not shift the end away from midnight.
    h.end = QDateTime(QDate(y, m, d).addDays(days), QTime(0, 0)).toMSecsSinceEpoch();
    return h;
}

}  // namespace

class tst_DefinitionCache : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    // The folder is declared before the store, and the store before the access object that refers
    // to it. Members are destroyed in reverse, so each outlives what depends on it.
    QTemporaryDir m_dir;
    std::unique_ptr<HoraluxHost::HostStore> m_store;
    std::unique_ptr<RefusingStore> m_access;
    AttendanceSetDataManage* m_cache = nullptr;

private slots:
    void init()
    {
        // The folder is shared by all tests, so the counter gives each one a new database file and
        // no records carry over.
        static int n = 0;
        QString error;
        m_store = HoraluxHost::HostStore::Open(m_dir.filePath(QStringLiteral("s%1.db").arg(++n)), &error);
        QVERIFY2(m_store, qPrintable(error));
        m_access = std::make_unique<RefusingStore>(*m_store);
        // The address passed in identifies the user of the shared cache; cleanup releases it under
        // the same one.
        m_cache = AttendanceSetDataManage::GetInstance(this);
        m_cache->SetLogic(m_access.get());
    }
    void cleanup()
    {
        // The reverse of init: the cache goes first because it was given a pointer to the access
        // object, which in turn uses the store.
        AttendanceSetDataManage::Release(this);
        m_access.reset();
        m_store.reset();
    }

    void emptyHostGivesOnlyTheRestPeriod()
    {
        // The first read of any kind fills the list, here with nothing but the built-in rest
        // period, which has id 0.
        QCOMPARE(m_cache->GetPeriodName(0), QStringLiteral("Reset Period"));
        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);
        QCOMPARE(periods.size(), size_t(1));
        QCOMPARE(periods[0].id, int64_t(0));
        QCOMPARE(periods[0].colorId, 100);
        QCOMPARE(m_cache->PeriodCount(), size_t(1));
        // With no period after the rest period, the answer is 0.
        QCOMPARE(m_cache->SecondPeriodId(), int64_t(0));
        // An unknown id gives an empty name, not that of the rest period.
        QCOMPARE(m_cache->GetPeriodName(12345), QString());
    }

    void periodsLoadOnceAfterTheRestPeriodAndGetDefaults()
    {
        PeriodInfo stored = Period("Default Time");
        // Written straight to the store, past the cache, so only loading can bring it into the
        // list.
        const int64_t id = m_access->AddPeriodInfo(stored);
        QVERIFY(id > 0);
        QCOMPARE(m_cache->SecondPeriodId(), id);
        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);
        m_cache->GetAllPeriods(periods);
        // SecondPeriodId already loaded the list, so the two reads after it are answered without
        // another query.
        QCOMPARE(m_access->periodQueries, 1);
        QCOMPARE(periods.size(), size_t(2));
        QCOMPARE(periods[1].subPeriods[0].name, std::string("SubPeriod"));
        QCOMPARE(periods[1].subPeriods[0].breakMinutes, 15);
        // 36000000 ms after midnight is 10:00, where the default break of 15 minutes begins.
        QCOMPARE(periods[1].subPeriods[0].breakBegin, int64_t(36000000));
    }

    // A period added through the cache before anything read the list is listed once, and an edit
    // of it is what every reader sees.
    void aPeriodAddedBeforeTheFirstReadIsListedOnce()
    {
        PeriodInfo added = Period("Early");
        const int64_t id = m_cache->AddPeriod(added);
        QVERIFY(id > 0);
        const auto isAdded = [id](const PeriodInfo& p) { return p.id == id; };
        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);
        // Counting matches, rather than looking for one, is what catches a record both added to
        // the list and loaded from the store.
        QCOMPARE(std::count_if(periods.begin(), periods.end(), isAdded), 1);
        added.name = "Late";
        // The edit finds its record because AddPeriod has written the new id into the argument.
        QCOMPARE(m_cache->ModifyPeriod(added), 0);
        m_cache->GetAllPeriods(periods);
        QCOMPARE(std::find_if(periods.begin(), periods.end(), isAdded)->name, std::string("Late"));
        QCOMPARE(std::count_if(periods.begin(), periods.end(), isAdded), 1);
    }

    // A list loads only while it is empty: an add before the first read must neither be listed twice
    // nor keep the host's older records out.
    void addsBeforeTheFirstReadListEachRecordOnce()
    {
        PeriodInfo older = Period("Older");
        // The older records go directly into the store and the newer ones through the cache, so a
        // list that skipped its load would lack the older ones.
        const int64_t olderPeriod = m_access->AddPeriodInfo(older);
        ClassInfo olderShift;
        olderShift.name = "Older";
        olderShift.periodIds = {olderPeriod};
        const int64_t olderClass = m_access->AddClassInfo(olderShift);
        HolidayInfo olderHoliday = Fixed(2030, 1, 1, 1);
        olderHoliday.name = "Older";
        const int64_t olderHolidayId = m_access->AddHolidayInfo(olderHoliday);
        QVERIFY(olderPeriod > 0 && olderClass > 0 && olderHolidayId > 0);

        PeriodInfo period = Period("New");
        const int64_t periodId = m_cache->AddPeriod(period);
        ClassInfo shift;
        shift.name = "New";
        shift.periodIds = {periodId};
        const int64_t classId = m_cache->AddClass(shift);
        HolidayInfo holiday = Fixed(2031, 1, 1, 1);
        holiday.name = "New";
        const int64_t holidayId = m_cache->AddHoliday(holiday);

        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);
        std::vector<int64_t> ids;
        for (const PeriodInfo& p : periods) ids.push_back(p.id);
        // The rest period comes first, then the stored periods in the order they were added.
        QCOMPARE(ids, (std::vector<int64_t>{0, olderPeriod, periodId}));
        std::vector<ClassInfo> classes;
        m_cache->GetAllClasses(classes);
        ids.clear();
        for (const ClassInfo& c : classes) ids.push_back(c.id);
        QCOMPARE(ids, (std::vector<int64_t>{olderClass, classId}));
        std::vector<HolidayInfo> holidays;
        m_cache->GetAllHolidays(holidays);  // latest start first
        ids.clear();
        for (const HolidayInfo& h : holidays) ids.push_back(h.id);
        // Holidays are in the opposite order to the other lists here: the one from 2031 precedes
        // the one from 2030.
        QCOMPARE(ids, (std::vector<int64_t>{holidayId, olderHolidayId}));
    }

    void withoutLogicNothingLoadsAndWritesAreRefused()
    {
        m_cache->SetLogic(nullptr);
        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);  // the rest period only
        // This one entry must not count as a finished load, or the stored period added below would
        // not appear once the logic is back.
        QCOMPARE(periods.size(), size_t(1));
        PeriodInfo p = Period("Day");
        QCOMPARE(m_cache->AddPeriod(p), int64_t(-1));
        QCOMPARE(m_cache->ModifyPeriod(p), -1);
        QCOMPARE(m_cache->DeletePeriod(1), -1);
        QVERIFY(!m_cache->IsPeriodInUse(1));
        QVERIFY(!m_cache->IsClassInUse(1));
        // The first read after the logic arrives still fetches the host's periods.
        PeriodInfo stored = Period("Day");
        // Goes to the store directly, as the cache has no logic to write through at this point.
        QVERIFY(m_access->AddPeriodInfo(stored) > 0);
        m_cache->SetLogic(m_access.get());
        m_cache->GetAllPeriods(periods);
        QCOMPARE(periods.size(), size_t(2));
    }

    void refusedWritesChangeNothingAndSignalNothing()
    {
        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);
        // Created after the first read, so that a signal from loading could not be counted.
        QSignalSpy changed(m_cache, &AttendanceSetDataManage::SignalAttendancePeriodChange);
        m_access->refuse = true;
        PeriodInfo p = Period("Day");
        QCOMPARE(m_cache->AddPeriod(p), int64_t(-1));
        // A refused add must not leave an id behind, or the caller's record would look stored.
        QCOMPARE(p.id, int64_t(0));
        QCOMPARE(m_cache->PeriodCount(), size_t(1));
        QCOMPARE(changed.count(), 0);
        m_access->refuse = false;
        QVERIFY(m_cache->AddPeriod(p) > 0);
        QCOMPARE(changed.count(), 1);
        // The second argument is the id left out of the comparison: a period does not clash with
        // its own name, whereas with 0 the same name is found.
        QVERIFY(!m_cache->PeriodNameExists("Day", p.id));
        QVERIFY(m_cache->PeriodNameExists("Day", 0));
    }

    void deletingAPeriodTurnsItsShiftDaysIntoRestDays()
    {
        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);
        PeriodInfo day = Period("Day");
        QVERIFY(m_cache->AddPeriod(day) > 0);
        ClassInfo week;
        week.name = "Week";
        week.cycleMode = Weekly;
        // One entry for each day of the week, with 0 for a rest day. The period is used on two
        // days.
        week.periodIds = {0, day.id, day.id, 0, 0, 0, 0};
        QVERIFY(m_cache->AddClass(week) > 0);
        std::vector<ClassInfo> classes;
        m_cache->GetAllClasses(classes);
        // Reset here so that only the writes caused by the delete are counted.
        m_access->classModifies = 0;
        QCOMPARE(m_cache->DeletePeriod(day.id), 0);
        // Both days are repaired in a single write of the shift, not one write for each day.
        QCOMPARE(m_access->classModifies, 1);
        ClassInfo cached;
        m_cache->GetClass(week.id, cached);
        QCOMPARE(cached.periodIds, (std::vector<int64_t>{0, 0, 0, 0, 0, 0, 0}));
        std::vector<ClassInfo> stored;
        m_access->QueryClassInfo(stored);
        // The repair has to reach the store as well; otherwise the deleted id would come back with
        // the next load.
        QCOMPARE(stored.at(0).periodIds, cached.periodIds);
    }

    void hostWithoutShiftsIsAskedAgain()
    {
        std::vector<ClassInfo> classes;
        m_cache->GetAllClasses(classes);
        m_cache->GetAllClasses(classes);
        // An empty list counts as not loaded, so each read asks again. The period list differs,
        // because the rest period keeps it from being empty after a load.
        QCOMPARE(m_access->classQueries, 2);
        QCOMPARE(m_cache->FirstClassId(), int64_t(0));
    }

    void holidayClashes()
    {
        std::vector<HolidayInfo> holidays;
        m_cache->GetAllHolidays(holidays);
        // Taken from the same clock that the test fixes, so that the yearly holiday below falls
        // next to these dates.
        const int year = kwl::Clock::Today().year();
        HolidayInfo first = Fixed(year, 5, 1, 2);
        QVERIFY(m_cache->AddHoliday(first) > 0);
        // The first holiday ends on 3 May at 00:00, the very moment this one starts. As the end is
        // not part of the range, they do not clash.
        HolidayInfo touching = Fixed(year, 5, 3, 1);
        QVERIFY(!m_cache->IsHolidayDateRepeat(touching));
        // Runs from 2 May to the start of 5 May and so shares 2 May with the first holiday.
        HolidayInfo overlapping = Fixed(year, 5, 2, 3);
        QVERIFY(m_cache->IsHolidayDateRepeat(overlapping));

        // A yearly holiday over New Year meets a fixed 1 January in the following year.
        HolidayInfo newYear = Fixed(year + 1, 1, 1, 1);
        QVERIFY(m_cache->AddHoliday(newYear) > 0);
        // Start and end stay unset, as the cache must derive them from the date text. Two days
        // from 31 December take in 1 January of the next year, where the fixed holiday lies.
        HolidayInfo eve;
        eve.mode = YearCycle;
        eve.dateSpec = "12-31";
        eve.dayCount = 2;
        QVERIFY(m_cache->IsHolidayDateRepeat(eve));

        m_cache->GetAllHolidays(holidays);
        // Only the two holidays that were added are listed; asking about a clash stores nothing.
        QCOMPARE(holidays.size(), size_t(2));
        QVERIFY(holidays[0].start > holidays[1].start);  // latest first
    }

    void anotherHostStartsTheListsAfresh()
    {
        PeriodInfo stored = Period("Day");
        QVERIFY(m_access->AddPeriodInfo(stored) > 0);
        std::vector<PeriodInfo> periods;
        m_cache->GetAllPeriods(periods);
        QCOMPARE(periods.size(), size_t(2));
        QTemporaryDir other;
        QString error;
        auto otherStore = HoraluxHost::HostStore::Open(other.filePath(QStringLiteral("o.db")), &error);
        QVERIFY(otherStore);
        RefusingStore otherAccess(*otherStore);
        m_cache->SetLogic(&otherAccess);
        m_cache->GetAllPeriods(periods);
        QCOMPARE(periods.size(), size_t(1));  // the other host has none: the rest period only
        // Switched back before otherAccess goes out of scope, so the cache does not keep a pointer
        // to a destroyed object. Coming back also loads afresh, which is why both periods are
        // there again.
        m_cache->SetLogic(m_access.get());
        m_cache->GetAllPeriods(periods);
        QCOMPARE(periods.size(), size_t(2));
    }

    void sharedLifetime()
    {
        // Only its address matters: it stands for a second user of the cache.
        int other = 0;
        // Acquiring twice for the same user adds no second share, as the single release further
        // down shows.
        AttendanceSetDataManage* again = AttendanceSetDataManage::GetInstance(this);
        QCOMPARE(again, m_cache);
        AttendanceSetDataManage::GetInstance(&other);
        AttendanceSetDataManage::Release(this);  // one release ends this user's share
        // The second user still holds the cache, so the same object is returned.
        QCOMPARE(AttendanceSetDataManage::GetInstance(&other), m_cache);
        AttendanceSetDataManage::Release(&other);
        // Both gone: the next acquisition starts from an empty cache.
        m_cache = AttendanceSetDataManage::GetInstance(this);
        // Counting does not load, so a new cache reports 0, without even the rest period.
        QCOMPARE(m_cache->PeriodCount(), size_t(0));
        // The new cache has no logic yet; it is set as in init, and cleanup then releases this
        // share.
        m_cache->SetLogic(m_access.get());
    }
};

QTEST_GUILESS_MAIN(tst_DefinitionCache)
#include "tst_DefinitionCache.moc"
