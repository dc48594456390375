// The store's file: creation, reopening, an instance in use, migration, nested writes and use
// from pool threads (bad stores and kills: tst_storeopening, tst_storecrash).
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>
#include <cstdio>
#include <set>

#include "KWPluginAPI/IVaneManager.h"
#include "KWPluginAPI/PluginAPI.h"
#include "Toleron/QSystem.h"
#include "devices/SimulatedSdkManager.h"
#include "store/HostServices.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreSchema.h"
#include "store/StoreUserDataManager.h"
#include "store/WriteStatement.h"

using HoraluxHost::HostServices;
using HoraluxHost::HostStore;
using HoraluxHost::SqlStatement;
using HoraluxHost::StoreAccessControl;
using HoraluxHost::UpdateOne;
using HoraluxHost::WriteValues;

namespace {

// Run with this flag as its first argument, the test binary becomes a writer process instead of a
// test run. main checks for it, and refusesStoreInUse starts such a child.
const char kWriterFlag[] = "--writer";
// First instant of the punches in servesPoolThreads. Punch k lies at this value plus k, so a query
// up to this value plus kPerJob covers a job's whole run.
constexpr int64_t kWriterBaseTime = 1700000000000;

// Hashes the whole content, so a change of a single byte shows. A file that cannot be opened gives
// an empty array, while a real digest has 32 bytes.
QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Keeps only the permission bits: a regular file of mode 0100600 gives 0600. The struct starts
// zeroed, so a missing file gives 0 and fails a comparison with 0600 or 0700.
mode_t Mode(const QString& path)
{
    struct stat info {};
    ::stat(path.toUtf8().constData(), &info);
    return info.st_mode & 0777;
}

// Runs SQL on a file outside the store, as another program would.
void RunRaw(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // sqlite3_exec runs all statements of the text in turn, so a whole setup script can be passed
    // in one string.
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Person and instant are what callers vary; the other fields set here are the same for all
// punches, apart from the number, which repeats the person.
PunchRecord Punch(int64_t person, int64_t time)
{
    PunchRecord punch;
    punch.personId = person;
    punch.personNumber = person;
    punch.time = time;
    punch.deviceId = 101;
    punch.remark = "kill test";
    return punch;
}

// The child of the kill test: writes for ever and prints the instant of every punch the store
// acknowledged, one line each, after the call returned.
int RunWriter(const QString& path, int64_t firstTime)
{
    QString error;
    std::unique_ptr<HostStore> store = HostStore::Open(path, &error);
    if (!store) {
        // The reason goes to stderr because stdout carries nothing but acknowledged instants. Exit
        // code 2 means the store did not open, 3 that a write was not fully taken.
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    StoreAccessControl access(*store);
    // The loop has no end of its own: the process stops by a failed write or by being killed.
    for (int64_t time = firstTime;; ++time) {
        // Spreads the punches over persons 1 to 7: instant 10 goes to person 1 + 10 % 7 = 4. The
        // bulk punches below use persons 101 to 150, so the two groups never share a person.
        std::vector<PunchRecord> batch{Punch(1 + time % 7, time)};
        if (time % 5 == 0) {
            // a bulk write now and then, so that kills also land inside larger commits
            for (int k = 1; k <= 50; ++k) batch.push_back(Punch(100 + k, time * 1000 + k));
        }
        // The call returns the number of punches stored. Anything below the batch size ends the
        // child before an instant of that batch is printed, so printed lines stand for stored
        // punches only.
        if (access.AddPunchRecord(batch) != static_cast<int32_t>(batch.size())) return 3;
        for (const PunchRecord& punch : batch) std::printf("%lld\n", static_cast<long long>(punch.time));
        // Output to a pipe is buffered, and a killed process loses its buffer. Flushing after each
        // batch hands the acknowledged instants over before the next write starts.
        std::fflush(stdout);
    }
}

}  // namespace

// The slots share no fields. Those that need a store open one in a temporary directory of their
// own, so rows and ids of one test do not reach another.
class TestHostStore : public QObject {
    Q_OBJECT
private slots:
    void createsOwnerOnlyFilesWithSchema();
    void reopensWithoutLoss();
    void refusesStoreInUse();
    void migratesAnOlderStore();
    void nestedWritesShareOneTransaction();
    void singleWritesKeepOnlyWhatTheyAskFor();
    void statementTextsFollowTheirColumns();
    void servesPoolThreads();
    void servicesWireTheObjectManager();
};

void TestHostStore::createsOwnerOnlyFilesWithSchema()
{
    QTemporaryDir dir;
    QString error;
    // A subfolder that does not exist yet, so the mode checked below is the one given by Open and
    // not that of the temporary directory.
    const QString folder = dir.filePath("data");
    std::unique_ptr<HostServices> services = HostServices::Open(folder, &error);
    QVERIFY2(services, qPrintable(error));
    const QString file = folder + "/" + HostServices::StoreFileName();
    QCOMPARE(Mode(folder), mode_t(0700));
    QCOMPARE(Mode(file), mode_t(0600));
    std::vector<PeriodInfo> none;
    // A query on a new store must work and leave the list empty, which shows that the table is
    // there without any rows.
    services->AccessControl().QueryPeriodInfo(none);
    QVERIFY(none.empty());
    QString report;
    QVERIFY2(services->Store().CheckIntegrity(&report), qPrintable(report));
    // Checked while services is still open, because SQLite normally deletes the -wal file when the
    // last connection closes. Since Mode gives 0 for a missing file, this also proves that the
    // file exists.
    QCOMPARE(Mode(file + "-wal"), mode_t(0600));
}

void TestHostStore::reopensWithoutLoss()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("store.db");
    QString error;
    {
        // The inner scope closes the store before the second opening, which would otherwise be
        // refused as in use. access is declared after store and so goes first.
        std::unique_ptr<HostStore> store = HostStore::Open(path, &error);
        QVERIFY2(store, qPrintable(error));
        StoreAccessControl access(*store);
        ClassInfo shift;
        shift.name = "Week";
        // Ids start at 1 in a new store; nestedWritesShareOneTransaction relies on the same.
        QCOMPARE(access.AddClassInfo(shift), int64_t(1));
    }
    std::unique_ptr<HostStore> store = HostStore::Open(path, &error);
    QVERIFY2(store, qPrintable(error));
    StoreAccessControl access(*store);
    std::vector<ClassInfo> shifts;
    access.QueryClassInfo(shifts);
    QCOMPARE(shifts.size(), size_t(1));
    QCOMPARE(shifts[0].name, std::string("Week"));
}

void TestHostStore::refusesStoreInUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("store.db");
    QString error;
    std::unique_ptr<HostStore> first = HostStore::Open(path, &error);
    QVERIFY2(first, qPrintable(error));
    {
        StoreAccessControl access(*first);
        HolidayInfo holiday;
        holiday.name = "New Year";
        QVERIFY(access.AddHolidayInfo(holiday) > 0);
    }
    // Taken after the last write of first, so a later difference could only come from the refused
    // openings. It covers the main file, not the -wal file beside it.
    const QByteArray before = FileDigest(path);
    // Another running instance: a second process opening the same file.
    QProcess other;
    // Three arguments make argc 4, which sends the child's main into RunWriter with first instant
    // 1.
    other.start(QCoreApplication::applicationFilePath(), {kWriterFlag, path, "1"});
    // A child that got the store would write without end, so the time limit turns a wrongly
    // granted opening into a failure here.
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 2);
    QVERIFY2(other.readAllStandardError().contains("in use by another running Horalux"), "says why");
    // And a second opening in this process.
    QVERIFY(!HostStore::Open(path, &error));
    // The same process is a case of its own, since POSIX record locks, for one, do not conflict
    // within a process.
    QVERIFY(error.contains("in use"));
    QCOMPARE(FileDigest(path), before);
    // Closing the first instance must free the file at once, and the two refusals must not have
    // left anything that blocks the next opening.
    first.reset();
    QVERIFY2(HostStore::Open(path, &error), qPrintable(error));
}

void TestHostStore::migratesAnOlderStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("store.db");
    // A store of schema 1, with a holiday in it.
    const QByteArray setup = QByteArray("PRAGMA journal_mode=WAL;") + HoraluxHost::StoreSchema::Step(0) +
                             "INSERT INTO holiday(name, start_time, end_time, mode, date_spec, day_count) "
                             "VALUES ('Old', 0, 86400000, 1, '1970-1-1', 1);"
                             "PRAGMA user_version=1; PRAGMA application_id=" +
                             QByteArray::number(HostStore::kApplicationId) + ";";
    RunRaw(path, setup.constData());
    QString error;
    std::unique_ptr<HostStore> store = HostStore::Open(path, &error);
    QVERIFY2(store, qPrintable(error));
    StoreAccessControl access(*store);
    std::vector<HolidayInfo> holidays;
    access.QueryHolidayInfo(holidays);
    // The old row is there exactly once: the migration neither drops nor repeats it.
    QCOMPARE(holidays.size(), size_t(1));
    QCOMPARE(access.InitReportSymbol(3, "", ""), 0);  // a table of schema 2
    // Closed first, so that the version is read back from the file over a plain SQLite connection
    // and not through the store.
    store.reset();
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
    QCOMPARE(sqlite3_column_int(statement, 0), HostStore::kSchemaVersion);
    // The column value is valid only until the statement is finalized, so it is read before.
    // sqlite3_close in turn refuses to close while a statement is left.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void TestHostStore::nestedWritesShareOneTransaction()
{
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<HostStore> store = HostStore::Open(dir.filePath("store.db"), &error);
    QVERIFY2(store, qPrintable(error));
    StoreAccessControl access(*store);
    {
        // The calls on access below run inside this transaction, and what they write stays only
        // because of batch.Commit().
        HostStore::Writer batch(*store);  // a caller batching many operations
        std::vector<PunchRecord> punches{Punch(1, 10)};
        QCOMPARE(access.AddPunchRecord(punches), 1);
        QCOMPARE(access.AddProcessRecord(ProcessRecord()), 0);
        // The failure must undo this one write only. The end of the test proves it: one punch and
        // one process record are stored.
        QCOMPARE(access.AddProcessRecord(ProcessRecord()), -1);  // refused alone, the batch goes on
        QVERIFY(batch.Commit());
    }
    {
        // A Writer that goes out of scope without Commit rolls back, even though AddPunchRecord
        // itself reported success. Only the punch at instant 10 remains, hence the count of 1
        // below.
        HostStore::Writer abandoned(*store);
        std::vector<PunchRecord> punches{Punch(1, 20)};
        QCOMPARE(access.AddPunchRecord(punches), 1);
    }  // not committed: nothing of it stays
    QCOMPARE(access.GetPunchRecordCount(), 1);
    // Definitions read inside a transaction that rolls back are not remembered.
    PersonScheduleRecord entry;  // names shift 1, which does not exist yet
    entry.personId = 3;
    entry.shiftId = 1;
    entry.begin = QDate(2026, 3, 1).startOfDay().toMSecsSinceEpoch();
    entry.end = QDate(2026, 3, 31).startOfDay().toMSecsSinceEpoch();
    access.AddPersonSchedule(entry);
    {
        HostStore::Writer abandoned(*store);
        PeriodInfo period;
        period.subPeriods.resize(1);
        ClassInfo shift;
        shift.periodIds = {access.AddPeriodInfo(period)};
        // The id must be 1, since the entry stored above names shift 1. Only with this shift does
        // the entry yield a working day.
        QCOMPARE(access.AddClassInfo(shift), int64_t(1));
        std::vector<CalendarDayRecord> days;
        // This read sees the uncommitted period and shift. If the store kept them in memory past
        // the rollback, the query after the block would still answer DayWork.
        access.QueryCalendarDay(3, 2026, 3, days);
        QCOMPARE(days[0].dayType, uint32_t(DayWork));
    }
    // A new list, because QueryCalendarDay appends; days[0] is 1 March.
    std::vector<CalendarDayRecord> days;
    access.QueryCalendarDay(3, 2026, 3, days);
    QCOMPARE(days[0].dayType, uint32_t(DayUnscheduled));
    std::vector<ProcessRecord> records;
    access.QueryProcessRecord(records, 0, 1, {0});
    QCOMPARE(records.size(), size_t(1));
}

void TestHostStore::singleWritesKeepOnlyWhatTheyAskFor()
{
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<HostStore> store = HostStore::Open(dir.filePath("store.db"), &error);
    QVERIFY2(store, qPrintable(error));
    const char insert[] = "INSERT INTO setting(grp, key, value) VALUES (?,?,?)";
    QVERIFY(WriteValues(*store, insert, std::string("g"), std::string("a"), std::string("1")));
    QVERIFY(WriteValues(*store, insert, std::string("g"), std::string("b"), std::string("1")));
    // Group and key already exist, so the insert fails and must leave the value 1 as it is.
    QVERIFY(!WriteValues(*store, insert, std::string("g"), std::string("a"), std::string("2")));  // taken
    // LIKE lets one statement hit two rows, none or one, depending on the pattern bound last.
    const char update[] = "UPDATE setting SET value = ? WHERE grp = ? AND key LIKE ?";
    // The UPDATE itself would succeed on both rows. UpdateOne accepts exactly one changed row, and
    // on any other number it must also take the change back.
    QVERIFY(!UpdateOne(*store, update, std::string("3"), std::string("g"), std::string("%")));  // two rows
    QVERIFY(!UpdateOne(*store, update, std::string("3"), std::string("g"), std::string("z")));  // none
    QVERIFY(UpdateOne(*store, update, std::string("4"), std::string("g"), std::string("b")));
    HostStore::Reader reader(*store);
    // Declared after reader, so the statement is gone before the reader whose connection it uses.
    SqlStatement s(reader.Db(),
                   "SELECT group_concat(key || value, ' ') FROM "
                   "(SELECT key, value FROM setting WHERE grp = 'g' ORDER BY key)");
    QVERIFY(s.Next());
    // a1 shows that neither the refused insert of 2 nor the two-row update to 3 left a trace; b4
    // comes from the one update that was accepted.
    QCOMPARE(s.Text(0), std::string("a1 b4"));
}

// The column list is the single source for the count, the question marks and the INSERT text. An
// empty list counts 0 columns, not 1, and spaces after commas make no difference.
void TestHostStore::statementTextsFollowTheirColumns()
{
    QCOMPARE(SqlStatement::ColumnCount(""), 0);
    QCOMPARE(SqlStatement::ColumnCount("a"), 1);
    QCOMPARE(SqlStatement::Placeholders("a, b,c"), std::string("?,?,?"));
    QCOMPARE(SqlStatement::InsertText("INSERT OR IGNORE INTO t", "a, b"),
             std::string("INSERT OR IGNORE INTO t(a, b) VALUES (?,?)"));
}

void TestHostStore::servesPoolThreads()
{
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<HostStore> store = HostStore::Open(dir.filePath("store.db"), &error);
    QVERIFY2(store, qPrintable(error));
    StoreAccessControl access(*store);
    HoraluxHost::StoreUserDataManager users(*store);
    constexpr int kJobs = 8;
    constexpr int kPerJob = 200;
    QList<QFuture<int>> jobs;
    for (int job = 0; job < kJobs; ++job) {
        // The jobs share access and users by reference, which is the point of the test; job is
        // copied because the loop goes on changing it.
        jobs << QtConcurrent::run([&access, &users, job] {
            int ok = 0;
            for (int k = 0; k < kPerJob; ++k) {
                std::vector<PunchRecord> one{Punch(job + 1, kWriterBaseTime + k)};
                // Each stored punch adds 1 and each failed check below takes 1000 away. A job can
                // gain at most 200, so a single failure, giving 200 - 1000 = -800, cannot be made
                // up.
                ok += access.AddPunchRecord(one) == 1;
                QVector<CorvModel::_PERSON> person(1);
                person[0].strName = QString("job %1").arg(job);
                ok += users.AddPersonInfoToDB(person, false) == 0 ? 0 : -1000;
                CorvModel::_PERSON stored;
                // The code was filled in by AddPersonInfoToDB. Reading it back must give this
                // job's name; a code given to two jobs would show the other one's.
                users.GetPersonByID(person[0].uPersonCode, stored);
                ok += stored.strName == person[0].strName ? 0 : -1000;
                std::vector<PunchRecord> read;
                access.QueryPersonPunchRecord(job + 1, 0, kWriterBaseTime + kPerJob, read);
                // Only this job writes punches for person job + 1, so after round k exactly k + 1
                // of them are visible, whatever the other threads do.
                ok += read.size() == size_t(k + 1) ? 0 : -1000;
                std::vector<CalendarDayRecord> days;
                access.QueryCalendarDay(job + 1, 2026, 2, days);
                // February 2026 has 28 days, and each is listed even though nobody has a schedule
                // here.
                ok += days.size() == 28 ? 0 : -1000;
            }
            return ok;
        });
    }
    // result() waits for the job, so the totals below are taken after the last write: 8 * 200 =
    // 1600 punches and as many persons.
    for (QFuture<int>& job : jobs) QCOMPARE(job.result(), kPerJob);
    QCOMPARE(access.GetPunchRecordCount(), kJobs * kPerJob);
    QCOMPARE(users.GetAllPersonCount(), kJobs * kPerJob);  // every code given once
}

void TestHostStore::servicesWireTheObjectManager()
{
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<HostServices> services = HostServices::Open(dir.path(), &error);
    QVERIFY2(services, qPrintable(error));
    KWPluginAPI::IAbstractResourceManager* resource = services->ResourceManager();
    QCOMPARE(resource->GetName(), std::string("VanePluginManager"));
    auto* manager = dynamic_cast<KWPluginAPI::IVaneManager*>(resource);
    QVERIFY(manager);
    // The cast turns the object's address into a pointer to the interface, so both sides have the
    // same type and point to the same base.
    QCOMPARE(manager->GetAccessControl(),
             static_cast<CorvLogic::IAccessControl*>(&services->AccessControl()));
    QVERIFY(manager->GetUserDataManager());
    QVERIFY(manager->GetDeviceManager());
    QVERIFY(manager->GetAlarmManager());
    QVERIFY(!manager->GetLoginManager()->GetLoginUserName().empty());
    // Modules are asked for by number: 7 and 6 exist, 3 gives null. Only 6 of the two also offers
    // the ITKLSDKIntelligent interface.
    TklSdk::ITKLSDKFuncBase* module = manager->GetSdkManager()->GetFuncBase(7);
    QVERIFY(module);
    QVERIFY(!manager->GetSdkManager()->GetFuncBase(3));
    QVERIFY(dynamic_cast<TklSdk::ITKLSDKIntelligent*>(manager->GetSdkManager()->GetFuncBase(6)));
    QVERIFY(!dynamic_cast<TklSdk::ITKLSDKIntelligent*>(module));
    int calls = 0;
    // The lambda captures nothing; the counter reaches it through the user pointer given at
    // registration.
    const TklSdk::TKLSDKCallback count = [](void*, const TklSdk::TKLSDKCBMessage*, void* user) {
        ++*static_cast<int*>(user);
        return 0;
    };
    QCOMPARE(module->RegisterCallback(count, &calls), 0);
    // Registering the same function and pointer again reports success but adds no second entry, so
    // the dispatch below reaches one callback and calls becomes 1.
    QCOMPARE(module->RegisterCallback(count, &calls), 0);  // once only
    TklSdk::TKLSDKCBMessage message;
    message.type = 518;
    // The message enters on the side of services while the callback was registered through the
    // manager, so both ways must lead to the same registrations.
    QCOMPARE(services->Sdk().AttendanceModule().Dispatch(message), 1);
    QCOMPARE(calls, 1);
    QCOMPARE(module->UnregisterCallback(count, &calls), 0);
    QVERIFY(module->UnregisterCallback(count, &calls) != 0);

    // The configuration object keeps its values in the store.
    Toleron::AttendanceConfig config = Toleron::QSystem::GetInstance()->GetATTConfig();
    // 2 is the value in a store where nothing was written yet, which makes the 3 set next
    // recognizable.
    QCOMPARE(config.Level2Ratio, 2);
    config.Level2Ratio = 3;
    config.WeekendRule = 2;
    // SetATTConfig changes the values of the shared object; WriteATTConfig then puts them into the
    // store.
    Toleron::QSystem::GetInstance()->SetATTConfig(config);
    QVERIFY(Toleron::QSystem::GetInstance()->WriteATTConfig());
    // The QSystem instance outlives the services. Once they are gone it must answer with 2 again,
    // and reopening the same folder must bring back the written values.
    services.reset();
    QCOMPARE(Toleron::QSystem::GetInstance()->GetATTConfig().Level2Ratio, 2);  // memory only again
    services = HostServices::Open(dir.path(), &error);
    QVERIFY2(services, qPrintable(error));
    QCOMPARE(Toleron::QSystem::GetInstance()->GetATTConfig().Level2Ratio, 3);
    QCOMPARE(Toleron::QSystem::GetInstance()->GetATTConfig().WeekendRule, 2);
}

int main(int argc, char** argv)
{
    // Decided before QTest sees the arguments, since qExec would reject the unknown flag. The four
    // are program, flag, path and first instant.
    if (argc == 4 && qstrcmp(argv[1], kWriterFlag) == 0)
        return RunWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    QCoreApplication app(argc, argv);
    TestHostStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hoststore.moc"
