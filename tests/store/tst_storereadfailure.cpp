// Reads of a store that fails part-way: each family of reads, over a table with a damaged page in
// its middle, says so to its caller and to the log instead of answering with the rows before it.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "StoreDamage.h"
#include "kwl/DPrintLog.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreRightDataModule.h"
#include "store/StoreSettingsBackend.h"
#include "store/StoreUserDataManager.h"

using namespace HoraluxHost;

namespace {

// Rows enough for a table of many pages: long texts, a few thousand rows.
const char kFill[] = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO punch(person_id, person_number, punch_time, event_code, method_code, remark, device_id,
                  value1, value2, picture_file, text, handler)
SELECT i % 40 + 1, i % 40 + 1, 1700000000000 + i * 60000, 0, 0, printf('%.150c', 'r'), 0, 0, 0, '', '', ''
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO period(id, name) SELECT i, printf('%.200c', 'p') FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO holiday(name, start_time, end_time, mode, day_count) SELECT printf('%.200c', 'h'), i, i, 0, 1 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
INSERT INTO process_record(person_id, begin_time, is_leave, handling_time, category, sub_type, end_time,
                           period_id, slot_index, remark)
SELECT 1, 1700000000000 + i * 60000, 0, 0, 0, 0, 0, 0, 0, printf('%.150c', 'x') FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
INSERT INTO leave_record(person_id, begin_time, category, sub_type, handling_time, end_time, amount,
                         period_id, slot_index, remark)
SELECT 1, 1700000000000 + i * 60000, 1, 0, 0, 0, 1.0, 0, 0, printf('%.150c', 'l') FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO person_schedule(person_id, shift_id, begin_time, end_time, overtime_flag)
SELECT i % 100 + 1, 1, 0, 1, 0 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name, DEPT_ID, REMARK)
SELECT i, i, 'Person ' || i, 1, printf('%.200c', 'o') FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO ACM_department(PARENT_ID, DEPT_NAME, DEPT_LEVEL) SELECT 1, printf('%.200c', 'd') || i, 2 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
INSERT INTO setting(grp, key, value) SELECT 'Attendance', 'key' || i, zeroblob(150) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO person_device_right(person_code, device_id) SELECT 1, i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO displayer(register_id, name, model) SELECT 'T' || i, printf('%.200c', 't'), '' FROM n;
)";

// Upper bound for reads from time 0. The last filled punch is at 1700000000000 + 3000 * 60000 =
// 1700180000000, so the range takes in each filled row.
constexpr int64_t kAllTime = std::numeric_limits<int64_t>::max();

// A store of the filled rows, opened as the program opens it.
struct FilledStore {
    // Members are destroyed in reverse order: the three objects built on *store go first, then the
    // store, then the directory that holds its file. Keep this order of declaration.
    QTemporaryDir dir;
    std::unique_ptr<HostStore> store;
    std::unique_ptr<StoreAccessControl> access;
    std::unique_ptr<StoreUserDataManager> users;
    std::unique_ptr<StoreSettingsBackend> settings;

    // Opens the store twice. The first open makes the tables the fill needs and closes again, so
    // that the raw SQL runs on a file nobody holds open; the second is the one the reads use.
    FilledStore()
    {
        QString error;
        HostStore::Open(Path(), &error).reset();
        // qFatal ends the whole program. A QVERIFY would merely return from the constructor, and
        // the test would go on with null pointers.
        if (!StoreDamage::Run(Path(), kFill)) qFatal("the rows could not be filled in");
        store = HostStore::Open(Path(), &error);
        if (!store) qFatal("store: %s", qPrintable(error));
        access = std::make_unique<StoreAccessControl>(*store);
        users = std::make_unique<StoreUserDataManager>(*store);
        settings = std::make_unique<StoreSettingsBackend>(*store);
    }
    QString Path() const { return dir.filePath("store.db"); }
};

using Read = std::function<bool(FilledStore&)>;

}  // namespace

// QTest keeps column values in QVariants, so the function type must be known as a metatype before
// addColumn<Read> and QFETCH use it. The macro specialises a template of Qt and has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Read)

class StoreReadFailureTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_logDir;

    // Reads the whole file anew on each call, and gives an empty text when it cannot be opened,
    // such as before a first line is written.
    QString LogText() const
    {
        QFile log(m_logDir.filePath("store.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private slots:
    void initTestCase() { kwl::DPrintLog::SetLogFile(m_logDir.filePath("store.log").toStdString()); }
    // Runs while m_logDir still exists; the directory goes later, with the test object.
    void cleanupTestCase() { kwl::DPrintLog::SetLogFile(std::string()); }

    // Each row names the table to damage and a read that returns true when it was answered in
    // full. The same function runs on an intact store, where it must be true, and on a damaged
    // one, where it must be false.
    void readOfDamagedTableFails_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Read>("read");
        QTest::newRow("punches, streamed") << "punch" << Read([](FilledStore& s) {
            int visited = 0;
            const bool read =
                s.access->VisitPunchRecords(0, kAllTime, [&](const PunchRecord&) { ++visited; });
            // False takes a failed read and a count from 1 to 2999: rows before the damaged page
            // were handed over, and the call still reported failure. A failure with no rows, or
            // after all 3000, gives true and so fails the test on the damaged store.
            return read || visited == 0 || visited >= 3000;  // a short scan is what must not pass as read
        });
        QTest::newRow("punch events, streamed") << "punch" << Read([](FilledStore& s) {
            size_t visited = 0;
            // Events arrive in blocks, so the block sizes are added up instead of counting calls.
            const bool read = s.access->VisitPunchEvents(
                0, kAllTime, [&](const PunchEvent*, size_t count) { visited += count; });
            return read || visited == 0 || visited >= 3000;
        });
        QTest::newRow("punches, listed") << "punch" << Read([](FilledStore& s) {
            std::vector<PunchRecord> out;
            return s.access->QueryPunchRecord(0, kAllTime, out);
        });
        QTest::newRow("punches of a person") << "punch" << Read([](FilledStore& s) {
            std::vector<PunchRecord> out;
            bool read = true;
            // The 3000 punches are spread over persons 1 to 40, 75 each, and one person's rows
            // need not touch the damaged page. The call stands left of &&, so the remaining
            // persons are read even after a failure.
            for (int64_t person = 1; person <= 40; ++person)
                read = s.access->QueryPersonPunchRecord(person, 0, kAllTime, out) && read;
            return read;
        });
        QTest::newRow("periods") << "period" << Read([](FilledStore& s) {
            std::vector<PeriodInfo> out;
            return s.access->QueryPeriodInfo(out);
        });
        // The month itself is asked for, not the periods: damage in the period table has to
        // surface through a read that merges several tables.
        QTest::newRow("periods of a merged month") << "period" << Read([](FilledStore& s) {
            std::vector<CalendarDayRecord> out;
            return s.access->QueryCalendarDay(1, 2024, 1, out);
        });
        QTest::newRow("holidays") << "holiday" << Read([](FilledStore& s) {
            std::vector<HolidayInfo> out;
            return s.access->QueryHolidayInfo(out);
        });
        QTest::newRow("processing records") << "process_record" << Read([](FilledStore& s) {
            std::vector<ProcessRecord> out;
            // All 600 filled records belong to person 1, so this one person's range covers the
            // table.
            return s.access->QueryProcessRecord(out, 0, kAllTime, {1});
        });
        QTest::newRow("leave records") << "leave_record" << Read([](FilledStore& s) {
            std::vector<LeaveFormRecord> out;
            return s.access->QueryLeaveRecord(out, 0, kAllTime, {1});
        });
        QTest::newRow("schedules of many persons' months") << "person_schedule" << Read([](FilledStore& s) {
            std::vector<int64_t> persons;
            // The fill gives each of the 100 persons 30 rows, and all are asked for at once. The
            // callback ignores its days because the return value alone is judged.
            for (int64_t p = 1; p <= 100; ++p) persons.push_back(p);
            return s.access->QueryCalendarDays(persons, 2024, 1,
                                               [](int64_t, const std::vector<CalendarDayRecord>&) {});
        });
        QTest::newRow("persons") << "ACM_owner" << Read([](FilledStore& s) {
            std::vector<CorvModel::_PERSON> out;
            // The person queries return a count, so a table without matches would give 0; a
            // negative number is the failure.
            return s.users->QueryPersonInfoFromDBEx(CorvModel::_PERSON(), CorvModel::QUERY_PERSON_ALL, 0,
                                                    out) >= 0;
        });
        QTest::newRow("persons' briefs") << "ACM_owner" << Read([](FilledStore& s) {
            std::vector<CorvModel::PersonBrief> out;
            // The filled persons are all in department 1, so the set {1, 2, 3} covers them
            // although 2 and 3 add nobody.
            return s.users->QueryPersonBriefs({1, 2, 3}, out) >= 0;
        });
        QTest::newRow("persons in batches") << "ACM_owner" << Read([](FilledStore& s) {
            std::vector<CorvModel::_PERSON> out;
            return s.users->QueryPersonInfoFromDB(0, out) >= 0;
        });
        // Checks that something is free answer "taken" when they cannot tell: nothing is stored on a guess.
        QTest::newRow("card taken") << "ACM_owner" << Read([](FilledStore& s) {
            // No filled person holds this card, so the intact table answers false and the read
            // counts as true. On the damaged table the check must answer true, which the negation
            // turns into the expected false.
            return !s.users->bCheckCardIsExist(0, "NO SUCH CARD");
        });
        // The filled persons have no door password, so the intact table answers that there is
        // still room.
        QTest::newRow("room for door passwords")
            << "ACM_owner" << Read([](FilledStore& s) { return !s.users->CheckOpenDoorPwdIsMaxCount(); });
        QTest::newRow("departments") << "ACM_department" << Read([](FilledStore& s) {
            std::map<uint32_t, CorvModel::_DepartmentnodeInfo> out;
            return s.users->GetMapDepartmentInfo(out);
        });
        QTest::newRow("settings") << "setting" << Read([](FilledStore& s) {
            QVariantMap out;
            return s.settings->LoadSettings("Attendance", out);
        });
        QTest::newRow("device rights") << "person_device_right" << Read([](FilledStore& s) {
            std::vector<int64_t> out;
            // Person 1 holds all 3000 filled rights, so the lookup by person still has to cross
            // the damaged page.
            return s.users->Rights().BoundDevices(1, out);
        });
        QTest::newRow("display terminals") << "displayer" << Read([](FilledStore& s) {
            std::vector<DisplayerInfo> out;
            return s.access->QueryDisplayerInfo(out) == StoreAccessControl::kOk;
        });
    }
    // Runs the read on an intact store first, as a control: without it, a read that fails for
    // another reason would pass for one that noticed the damage.
    void readOfDamagedTableFails()
    {
        QFETCH(QString, table);
        QFETCH(Read, read);
        FilledStore s;
        QVERIFY2(read(s), "the intact table reads");
        // A second store of its own, already open when its file is damaged, so that the failure
        // has to show in the read and not in the opening.
        FilledStore damaged;
        // A result of 0 or less would mean that no page was damaged, and the read would then
        // rightly succeed.
        QVERIFY(StoreDamage::DamageMiddleLeaf(damaged.Path(), table.toUtf8().constData()) > 0);
        // The log file is shared by all rows of the test. Only the text behind this length counts,
        // or the message of an earlier row would satisfy the check.
        const QString logBefore = LogText();
        QVERIFY(!read(damaged));
        QVERIFY(!HostStore::LastReadFailure().empty());
        // The words after the colon are SQLite's own text for SQLITE_CORRUPT, so the log must
        // carry the database's reason and not just a general failure.
        QVERIFY2(LogText()
                     .mid(logBefore.size())
                     .contains("The store could not be read: database disk image is malformed"),
                 qPrintable(LogText().mid(logBefore.size())));
    }
};

QTEST_GUILESS_MAIN(StoreReadFailureTest)
#include "tst_storereadfailure.moc"
