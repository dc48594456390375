// The demo company: complete, deterministic, fast, and with punches that look real.
#include <QElapsedTimer>
#include <QtTest>
#include <set>

#include "CorvLogic/IDeviceManager.h"
#include "KWPluginAPI/IVaneManager.h"
#include "StoreFixture.h"
#include "demo/DemoCompany.h"
#include "kwl/Clock.h"
#include "store/HostServices.h"
#include "store/VanePluginManager.h"

using HoraluxHost::DemoCompany;

namespace {

// Builds demo companies for fixed moments and reads them back through the store's own query calls.
// Two tests populate a bare StoreFixture directly; the other two open a whole data folder, which
// adds the devices and the question of whether a folder is filled twice. Every test works in its
// own temporary store, so none depends on another's order. The moment and the seed are passed in
// or overridden, which lets the figures be checked against the counts that the builder reports.
const QDateTime kNow(QDate(2026, 3, 17), QTime(10, 15));

// Asks for the full time range from 0 to the largest 64-bit value. Callers that read front() and
// back() as the earliest and latest punch rely on the query returning them in time order.
std::vector<PunchRecord> AllPunches(CorvLogic::IAccessControl& access)
{
    std::vector<PunchRecord> punches;
    access.QueryPunchRecord(0, std::numeric_limits<int64_t>::max(), punches);
    return punches;
}

}  // namespace

class TestDemoCompany : public QObject {
    Q_OBJECT
private slots:
    void populatesTheCompany();
    void isDeterministic();
    void openPopulatesOnceWithDevices();
    void correctionsAreHandledBeforeTheStoreIsMade_data();
    void correctionsAreHandledBeforeTheStoreIsMade();
};

void TestDemoCompany::populatesTheCompany()
{
    StoreFixture f;
    DemoCompany::Counts counts;
    QString error;
    QElapsedTimer timer;
    timer.start();
    // Besides filling the store, this reports how much it made in counts. Those figures are
    // compared below with what the queries return, so a record counted but not stored is noticed.
    QVERIFY2(DemoCompany::Populate(*f.access, *f.users, kNow, DemoCompany::kDefaultSeed, &counts, &error),
             qPrintable(error));
    QVERIFY2(timer.elapsed() < 5000, "the demo is built in moments");

    QCOMPARE(counts.persons, 60);
    QCOMPARE(f.users->GetAllPersonCount(), 60);
    std::map<uint32_t, CorvModel::_DepartmentnodeInfo> departments;
    f.users->GetMapDepartmentInfo(departments);
    // Compares the stored departments with the builder's own count, so the demo may gain
    // departments without a change here.
    QCOMPARE(int(departments.size()), counts.departments);
    int deepest = 0;
    for (const auto& entry : departments) deepest = std::max(deepest, int(entry.second.iLevel));
    QCOMPARE(deepest, 3);  // two levels below the company

    std::vector<PeriodInfo> periods;
    f.access->QueryPeriodInfo(periods);
    QCOMPARE(periods.size(), size_t(4));
    QVERIFY(
        std::any_of(periods.begin(), periods.end(), [](const PeriodInfo& p) { return p.type == FreeAtten; }));
    // At least one period has two work spans in a day.
    QVERIFY(std::any_of(periods.begin(), periods.end(),
                        [](const PeriodInfo& p) { return p.subPeriods.size() == 2; }));
    // A single span that ends at an earlier clock time than it begins runs past midnight: from
    // 22:00 to 06:00, for instance, the end is smaller than the begin.
    QVERIFY(std::any_of(periods.begin(), periods.end(), [](const PeriodInfo& p) {
        return p.type == FixAtten && p.subPeriods.size() == 1 &&
               p.subPeriods[0].workEnd < p.subPeriods[0].workBegin;
    }));
    std::vector<ClassInfo> shifts;
    f.access->QueryClassInfo(shifts);
    std::set<int32_t> modes;
    for (const ClassInfo& s : shifts) modes.insert(s.cycleMode);
    // Comparing sets demands all three cycle modes and admits no other, however many shifts share
    // a mode.
    QCOMPARE(modes, (std::set<int32_t>{Daily, Weekly, Monthly}));

    std::vector<DepartmentScheduleRecord> departmentEntries;
    f.access->QueryDepartmentSchedule(departmentEntries);
    QVERIFY(departmentEntries.size() >= 7);
    for (const DepartmentScheduleRecord& e : departmentEntries) QCOMPARE(e.overtimeFlag, kOvertimeValidRule);
    // Both start at -1, so a call that reports success without filling them still fails the check
    // that the end is after the begin.
    int begin = -1;
    int end = -1;
    QCOMPARE(f.access->GetOvertimeSection(4, 2, &begin, &end), 0);
    QVERIFY(end > begin);
    std::vector<AttendancePointInfo> points;
    f.access->QueryAttendancePoint(points);
    QVERIFY(!points.empty());
    std::vector<HolidayInfo> holidays;
    f.access->QueryHolidayInfo(holidays);
    QCOMPARE(holidays.size(), size_t(2));

    // Two months of punches up to now, most persons punching most working days.
    const std::vector<PunchRecord> punches = AllPunches(*f.access);
    QCOMPARE(int(punches.size()), counts.punches);
    // At least thirty punches a person on average: 60 times 30 is 1800, and the total has to be
    // above that.
    QVERIFY(punches.size() > 60 * 30);
    // The latest punch must lie strictly before the given moment, as the demo may not hold punches
    // from the future.
    QVERIFY(punches.back().time < kNow.toMSecsSinceEpoch());
    // For 17 March 2026 the earliest moment allowed is the start of 17 January 2026.
    QVERIFY(punches.front().time >= kNow.date().addMonths(-2).startOfDay().toMSecsSinceEpoch());
    int early = 0;
    int nightEnds = 0;
    int synthetic = 0;
    for (const PunchRecord& p : punches) {
        const QTime t = QDateTime::fromMSecsSinceEpoch(p.time).time();
        // The two counts overlap on purpose of neither excluding the other: a punch at 07:50
        // raises both, one at 06:00 only this one.
        if (t >= QTime(5, 0) && t < QTime(8, 0))
            ++nightEnds;  // the end of a night that began the evening before
        if (t >= QTime(7, 45) && t < QTime(8, 0)) ++early;
        if (IsSyntheticPunchEvent(p.eventCode)) ++synthetic;
    }
    QVERIFY(nightEnds > 100);
    QVERIFY(early > 100);
    // A leave puts two synthetic punches into the store and a correction one, so three leaves and
    // one correction would make 7.
    QCOMPARE(synthetic, 2 * counts.leaves + counts.corrections);
    QVERIFY(counts.leaves >= 3);
    QVERIFY(counts.corrections >= 1);

    std::vector<LeaveFormRecord> leave;
    std::vector<int64_t> everyone;
    // The query takes an explicit list of persons; the 60 demo persons have the codes 1 to 60.
    for (int code = 1; code <= 60; ++code) everyone.push_back(code);
    f.access->QueryLeaveRecord(leave, 0, std::numeric_limits<int64_t>::max(), everyone);
    QCOMPARE(int(leave.size()), counts.leaves);
}

void TestDemoCompany::isDeterministic()
{
    StoreFixture a;
    StoreFixture b;
    // Both stores get the same moment and the same seed, the two inputs that may shape the result.
    // The null pointers show that counts and error text are optional.
    QVERIFY(DemoCompany::Populate(*a.access, *a.users, kNow, 7, nullptr, nullptr));
    QVERIFY(DemoCompany::Populate(*b.access, *b.users, kNow, 7, nullptr, nullptr));
    const std::vector<PunchRecord> first = AllPunches(*a.access);
    const std::vector<PunchRecord> second = AllPunches(*b.access);
    // Checked before the loop, which indexes both lists by the length of the first.
    QCOMPARE(first.size(), second.size());
    for (size_t k = 0; k < first.size(); ++k) {
        QCOMPARE(first[k].personId, second[k].personId);
        QCOMPARE(first[k].time, second[k].time);
        QCOMPARE(first[k].deviceId, second[k].deviceId);
    }
    CorvModel::_PERSON p;
    CorvModel::_PERSON q;
    // Punches carry no generated name that is compared above, so one person is sampled to cover
    // the names too.
    a.users->GetPersonByID(33, p);
    b.users->GetPersonByID(33, q);
    QCOMPARE(p.strName, q.strName);
}

void TestDemoCompany::openPopulatesOnceWithDevices()
{
    QTemporaryDir dir;
    QString error;
    int punches = 0;
    {
        // The scope closes these services before the same folder is opened again below.
        std::unique_ptr<HoraluxHost::HostServices> services = DemoCompany::Open(dir.path(), &error);
        QVERIFY2(services, qPrintable(error));
        punches = services->AccessControl().GetPunchRecordCount();
        QVERIFY(punches > 0);
        CorvLogic::IDeviceManager* devices = services->Manager().GetDeviceManager();
        std::vector<int64_t> ids;
        devices->QueryDeviceID(ids);
        QVERIFY(ids.size() >= 3);
        CorvLogic::DeviceInfo info;
        // Zero means success here; the calls after it check that id 0, a negative id and an
        // unknown id each give something else.
        QCOMPARE(devices->GetDeviceInfo(ids[0], info), 0);
        QVERIFY(!info.name.empty());
        QVERIFY(devices->GetDeviceInfo(0, info) != 0);
        QVERIFY(devices->GetDeviceInfo(-1, info) != 0);
        QVERIFY(devices->GetDeviceInfo(987654, info) != 0);
        QCOMPARE(devices->GetDeviceType(987654), -1);
        int online = 0;
        // The online state is added up as a number, so the sum is the count of devices online.
        for (const int64_t id : ids) online += devices->IsDeviceOnline(id);
        QVERIFY(online >= 2 && online < int(ids.size()));  // one device is offline
        std::vector<int64_t> channels;
        devices->QueryChannelID(102, channels);
        QCOMPARE(channels.size(), size_t(3));
        CorvLogic::ChannelInfo channel;
        // Index 2 is valid because three channels were just confirmed; the third one is expected
        // to carry number 3 and to point back to its device.
        QCOMPARE(devices->GetChannelInfo(channels[2], channel), 0);
        QCOMPARE(channel.deviceId, int64_t(102));
        QCOMPARE(channel.number, 3);
        QCOMPARE(channel.type, 6);
        QVERIFY(devices->GetChannelInfo(102, channel) != 0);  // a device id is no channel id
    }
    std::unique_ptr<HoraluxHost::HostServices> again = DemoCompany::Open(dir.path(), &error);
    QVERIFY2(again, qPrintable(error));
    // An unchanged punch count shows that the second opening found the company in place and did
    // not add it again.
    QCOMPARE(again->AccessControl().GetPunchRecordCount(), punches);
    QCOMPARE(again->Users().GetAllPersonCount(), 60);
}

void TestDemoCompany::correctionsAreHandledBeforeTheStoreIsMade_data()
{
    QTest::addColumn<QDateTime>("now");
    // Before and after the day slots' sign-ins, before a night slot begins and once it has begun.
    QTest::newRow("Monday before work") << QDateTime(QDate(2026, 3, 16), QTime(6, 40));
    QTest::newRow("Tuesday mid-morning") << kNow;
    QTest::newRow("Thursday morning") << QDateTime(QDate(2026, 3, 19), QTime(10, 40));
    QTest::newRow("Thursday late evening") << QDateTime(QDate(2026, 3, 19), QTime(22, 40));
}

// The processing list of a new store shows what the office did up to now: every correction was
// handled at the latest when the store was made, after the sign-in it corrects was missed, and
// no correction stands for a sign-in not yet due.
void TestDemoCompany::correctionsAreHandledBeforeTheStoreIsMade()
{
    QFETCH(QDateTime, now);
    // Must be in place before the store is opened, since Open takes no moment of its own. It stays
    // in force until the end of the test.
    const kwl::Clock::Override clock(now);
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<HoraluxHost::HostServices> services = DemoCompany::Open(dir.path(), &error);
    QVERIFY2(services, qPrintable(error));
    std::vector<int64_t> everyone;
    for (int code = 1; code <= 60; ++code) everyone.push_back(code);
    std::vector<ProcessRecord> entries;
    services->AccessControl().QueryProcessRecord(entries, 0, std::numeric_limits<int64_t>::max(), everyone);
    const int64_t made = now.toMSecsSinceEpoch();
    int corrections = 0;
    for (const ProcessRecord& entry : entries) {
        // Built before the checks so that a failure names the person and both times.
        const QString what =
            QStringLiteral("person %1 at %2 handled %3")
                .arg(entry.personId)
                .arg(QDateTime::fromMSecsSinceEpoch(entry.begin).toString(Qt::ISODate),
                     QDateTime::fromMSecsSinceEpoch(entry.handlingTime).toString(Qt::ISODate));
        // Holds for entries of every category, which is why it stands before the filter on
        // corrections.
        QVERIFY2(entry.handlingTime <= made, qPrintable(what));
        if (entry.category != ProcessCorrection) continue;
        ++corrections;
        // With the store made at 10:15, a sign-in due at 08:00 and handled at 09:30 passes; one
        // handled at 07:50, or one due at 10:30, fails.
        QVERIFY2(entry.begin < made && entry.handlingTime >= entry.begin, qPrintable(what));
    }
    // Without a single correction the loop would have passed with nothing checked.
    QVERIFY(corrections >= 1);
    for (const PunchRecord& punch : AllPunches(services->AccessControl())) QVERIFY(punch.time < made);
}

QTEST_GUILESS_MAIN(TestDemoCompany)
#include "tst_democompany.moc"
