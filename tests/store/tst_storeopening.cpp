// How the store opens: bad stores refused by the program itself (message, exit code, files left
// byte for byte, nothing left behind), journals of a crash rolled back, keys checked and made,
// a new store made whole, and the quick check spared after a clean stop only.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "store/HostServices.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using HoraluxHost::HostServices;
using HoraluxHost::HostStore;

namespace {

// No other value passes for a refusal: RunProgram reports a crash or a timeout as -1, so neither
// can be mistaken for this code.
constexpr int kExitCannotStart = 2;
// A program that accepts a bad store keeps running, so this limit turns a missed refusal into a
// failed row instead of a hung test.
constexpr int kProgramTimeoutMs = 60000;
constexpr int kKeyBytes = 32;
const char kStoreName[] = "horalux.db";

// The key, lock, journal and log are reached by adding a suffix to this path; the folder itself is
// not created here.
QString StorePath(const QString& dataDir)
{
    return QDir(dataDir).filePath(kStoreName);
}

// A file that cannot be opened gives a fixed word instead of 64 hex digits, so a file that turns
// unreadable between two snapshots shows up as changed.
QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("unreadable");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The files of the data folder and their contents; the log index (-shm) only by name, since any
// reader of the log writes to it.
QMap<QString, QByteArray> Snapshot(const QString& dataDir)
{
    // Comparing two of these maps catches a file that was added, removed or changed, since both
    // the names and the digests must match.
    QMap<QString, QByteArray> files;
    const QDir dir(dataDir);
    // Hidden and system entries are listed too, so a leftover dot file would be noticed;
    // subfolders are not entered.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = name.endsWith("-shm") ? QByteArray() : Digest(dir.filePath(name));
    return files;
}

// Works over a connection of its own. When it is the last one on a store in WAL mode, closing it
// moves the log into the main file, so the change ends up in the store file itself.
void RunSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// QFile::copy does not overwrite, so a caller must first remove whatever stands at the target.
void CopyData(const QString& name, const QString& target)
{
    QVERIFY(QFile::copy(QStringLiteral(STORE_TEST_DATA "/") + name, target));
    // The copy takes over the permissions of its source; a read-only source tree would otherwise
    // yield a read-only store, which is a different case.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

// A store made by the program, with punches and, when asked, a person with a card password.
void MakeStore(const QString& dataDir, bool withPassword)
{
    // The services are destroyed on return, so callers get the files of a closed store and may
    // alter them directly.
    QString error;
    std::unique_ptr<HostServices> services = HostServices::Open(dataDir, &error);
    QVERIFY2(services, qPrintable(error));
    // The times are all distinct, 1700000000000 to 1700000001999, and the person ids cycle through
    // 1 to 9 (k = 8 gives 9, k = 9 gives 1 again). This many rows fill enough pages for the tests
    // that cut, damage or spill the file.
    std::vector<PunchRecord> punches(2000);
    for (int k = 0; k < 2000; ++k) {
        punches[k].personId = 1 + k % 9;
        punches[k].time = 1700000000000 + k;
        punches[k].deviceId = 101;
    }
    QCOMPARE(services->AccessControl().AddPunchRecord(punches), 2000);
    // The password is what makes the key indispensable: a store with one must be refused without
    // its key, while a store with none may be given a new key.
    if (withPassword) {
        QVector<CorvModel::_PERSON> person(1);
        person[0].strName = "Ada";
        person[0].strCardPassword = "482913";
        QCOMPARE(services->Users().AddPersonInfoToDB(person, false), 0);
    }
}

void Overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    // ReadWrite keeps the existing contents; WriteOnly alone would truncate the file before the
    // seek.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The exit code stays -1 unless the program ended normally by itself.
struct ProgramRun {
    int exitCode = -1;
    QString errors;
};

// Starts the program on the data folder as ./run does, with no screen.
ProgramRun RunProgram(const QString& dataDir)
{
    QProcess program;
    // setProcessEnvironment replaces the whole environment, so the inherited one is copied first
    // and a single variable added.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/horalux", {"--data-dir", dataDir});
    ProgramRun run;
    if (!program.waitForFinished(kProgramTimeoutMs)) {
        program.kill();
        program.waitForFinished();
        run.errors = "the program did not end";
        return run;
    }
    // exitCode() means something only after a normal exit, hence the test of exitStatus() first.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// Something another program holds open while the store is opened: released on destruction.
// The other program is a child process: a descriptor this test closes on the store would drop
// every SQLite lock this process holds on it.
struct Holder {
    // Held by the test process itself: for the whole run in the "running" case, and only until its
    // log is copied in "log without store".
    std::unique_ptr<HostStore> store;
    pid_t child = -1;
    ~Holder()
    {
        // Without this guard, kill() with -1 would signal every process it may reach, and with 0
        // the test's own process group.
        if (child <= 0) return;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    // A program in the middle of a write transaction on the store.
    bool HoldWrite(const QString& path)
    {
        // The pipe makes the caller wait until the child really has the lock; otherwise the
        // program could be started before the store is held.
        int ready[2];
        if (::pipe(ready) != 0) return false;
        child = ::fork();
        if (child == 0) {
            // The connection is opened after the fork because SQLite connections must not be
            // carried across one. The child leaves through _exit or a signal, so it never runs the
            // rest of the test or its exit handlers.
            sqlite3* db = nullptr;
            // BEGIN IMMEDIATE takes the write lock at once, and the delete is never committed, so
            // the punches are still there after the child is killed.
            const bool held = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
                              sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM punch;", nullptr, nullptr,
                                           nullptr) == SQLITE_OK;
            const char said = held ? 'y' : 'n';
            if (::write(ready[1], &said, 1) != 1 || !held) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        // With the parent's write end closed, a child that dies before writing makes the read
        // return 0 instead of blocking, and this default then stands for failure.
        char said = 'n';
        const bool heard = ::read(ready[0], &said, 1) == 1;
        ::close(ready[0]);
        return heard && said == 'y';
    }
};

// Puts the data folder in the state the row names.
void MakeBadStore(const QString& kind, const QString& dataDir, Holder* holder)
{
    // The first three kinds are built without the program; every other kind starts from a
    // complete, closed store with a card password and spoils one thing. A failed check returns
    // from this function only, so the caller must test for it.
    const QString store = StorePath(dataDir);
    QDir().mkpath(dataDir);
    if (kind == "empty") {
        QFile file(store);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == "garbage") {
        QFile file(store);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    } else if (kind == "foreign") {
        // A valid SQLite file with a table of its own. A file without tables is adopted instead,
        // as adoptsAnEmptySqliteFileOwnerOnly shows.
        RunSql(store, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES ('mine');");
    } else {
        MakeStore(dataDir, true);
        if (kind == "truncated") {
            QFile file(store);
            // The extra 100 bytes keep the cut off a page border: with 4096-byte pages, a file of
            // 40960 bytes is cut to 20580, five pages and 100 bytes.
            QVERIFY(file.resize(file.size() / 2 + 100));
        } else if (kind == "damaged page") {
            // Bytes 12288 to 16383 are the fourth page. The file header on the first page stays
            // intact, so the damage cannot be seen from the header alone.
            Overwrite(store, 3 * 4096, QByteArray(4096, char(0x5a)));
        } else if (kind == "newer") {
            // Only the version number in the file header changes; the tables stay as they were.
            RunSql(store, "PRAGMA user_version=99");
        } else if (kind == "read-only") {
            // The owner can still read the file, so Snapshot can digest it; the caller restores
            // the mode afterwards.
            QVERIFY(::chmod(store.toUtf8().constData(), 0400) == 0);
        } else if (kind == "empty key") {
            QVERIFY(QFile::resize(store + ".key", 0));  // as a key write cut short left it
        } else if (kind == "missing key") {
            QVERIFY(QFile::remove(store + ".key"));
        } else if (kind == "short key") {
            // Half of kKeyBytes, so the file is neither empty nor a whole key.
            QVERIFY(QFile::resize(store + ".key", 16));
        } else if (kind == "key of another store") {
            // Both files must go first, or the copies below would fail on existing targets.
            QVERIFY(QFile::remove(store) && QFile::remove(store + ".key"));
            CopyData("wrong-key-store.db", store);
            CopyData("wrong-key-store.db.key", store + ".key");
        } else if (kind == "log without store") {
            holder->store = HostStore::Open(store, nullptr);  // keeps its log while open
            QVERIFY(holder->store);
            std::vector<PunchRecord> one(1);
            // A write is needed so that the log has contents when it is copied.
            one[0].time = 42;
            QCOMPARE(HoraluxHost::StoreAccessControl(*holder->store).AddPunchRecord(one), 1);
            // Closing the last connection removes the log, so it is saved under another name while
            // the store is open and gets its real name back once the store is gone.
            QVERIFY(QFile::copy(store + "-wal", store + "-wal.kept"));
            holder->store.reset();
            QVERIFY(QFile::remove(store));
            QVERIFY(QFile::rename(store + "-wal.kept", store + "-wal"));
        } else if (kind == "running") {
            // Stays open in the holder while the program runs, so the program meets a store that
            // is in use by Horalux itself.
            holder->store = HostStore::Open(store, nullptr);
            QVERIFY(holder->store);
        } else if (kind == "in another program") {
            QVERIFY(holder->HoldWrite(store));
        }
    }
}

}  // namespace

// Each test works in a temporary folder of its own, so the order of the tests does not matter. A
// slot ending in _data supplies the rows for the slot of the same name.
class TestStoreOpening : public QObject {
    Q_OBJECT
private slots:
    void refusesBadStoresAsTheProgramDoes_data();
    void refusesBadStoresAsTheProgramDoes();
    void rollsBackAJournalLeftByACrash_data();
    void rollsBackAJournalLeftByACrash();
    void makesAKeyOnlyWhereNothingIsSealed_data();
    void makesAKeyOnlyWhereNothingIsSealed();
    void opensWithTheStoresOwnKey();
    void finishesACreationCutShort();
    void adoptsAnEmptySqliteFileOwnerOnly();
    void checksFullyUnlessTheStopWasClean();
};

void TestStoreOpening::refusesBadStoresAsTheProgramDoes_data()
{
    // The kind must match a branch of MakeBadStore exactly, since an unknown one would leave a
    // good store; the expected text is a part of the program's error output.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "empty"
                           << "is empty (0 bytes)";
    QTest::newRow("truncated") << "truncated"
                               << "damaged";
    QTest::newRow("garbage") << "garbage"
                             << "not a Horalux store";
    QTest::newRow("damaged page") << "damaged page"
                                  << "damaged";
    QTest::newRow("newer") << "newer"
                           << "newer version";
    QTest::newRow("foreign") << "foreign"
                             << "not a Horalux store";
    QTest::newRow("running") << "running"
                             << "in use by another running Horalux";
    QTest::newRow("in another program") << "in another program"
                                        << "in use by another program";
    QTest::newRow("read-only") << "read-only"
                               << "is read-only";
    QTest::newRow("log without store") << "log without store"
                                       << "is missing, but its log";
    // The row name mentions the passwords because they decide the outcome:
    // makesAKeyOnlyWhereNothingIsSealed has an empty key accepted when there are none.
    QTest::newRow("empty key, sealed passwords") << "empty key"
                                                 << "horalux.db.key is empty, but the store";
    QTest::newRow("missing key, sealed passwords") << "missing key"
                                                   << "horalux.db.key is missing, but the store";
    QTest::newRow("short key") << "short key"
                               << "horalux.db.key is not a key";
    QTest::newRow("key of another store") << "key of another store"
                                          << "horalux.db.key does not open the card and door passwords";
}

void TestStoreOpening::refusesBadStoresAsTheProgramDoes()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString dataDir = root.filePath("data");
    // Declared here so that the lock or open store outlives both the program's run and the second
    // snapshot.
    Holder holder;
    MakeBadStore(kind, dataDir, &holder);
    // A failed check inside MakeBadStore returns from that helper only; without this line the
    // program would run on a half-prepared folder.
    if (QTest::currentTestFailed()) return;
    // Taken after the holder is in place, so the files that an open store keeps beside it belong
    // to both snapshots.
    const QMap<QString, QByteArray> before = Snapshot(dataDir);

    const ProgramRun run = RunProgram(dataDir);
    QCOMPARE(run.exitCode, kExitCannotStart);
    QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
    QVERIFY2(run.errors.contains("horalux.db"), "the message names the file");
    const QMap<QString, QByteArray> after = Snapshot(dataDir);
    QVERIFY2(after == before,
             qPrintable(QStringList(after.keys()).join(' ') + " / " + QStringList(before.keys()).join(' ')));
    if (kind == "empty") QCOMPARE(QFileInfo(StorePath(dataDir)).size(), qint64(0));
    ::chmod(StorePath(dataDir).toUtf8().constData(), 0600);
}

void TestStoreOpening::rollsBackAJournalLeftByACrash_data()
{
    QTest::addColumn<bool>("creation");
    QTest::newRow("creation by an older start") << true;
    QTest::newRow("a write") << false;
}

void TestStoreOpening::rollsBackAJournalLeftByACrash()
{
    QFETCH(bool, creation);
    QTemporaryDir root;
    const QString dataDir = root.filePath("data");
    const QString store = StorePath(dataDir);
    QDir().mkpath(dataDir);
    // Stays 0 for the cut-short creation, which never held a punch; the cut-short delete must
    // bring back all 2000.
    int punchesBefore = 0;
    if (creation) {
        // Killed inside the switch to WAL while the store was being made.
        CopyData("creation-cut-short.db", store);
        // SQLite finds a journal by its name, the store's path plus "-journal", so the two must be
        // placed together.
        CopyData("creation-cut-short.db-journal", store + "-journal");
    } else {
        // A store in rollback-journal mode, copied while a large delete had spilled into the file.
        const QString original = root.filePath("original");
        MakeStore(original, false);
        // The journal mode is kept in the file, so the connection opened next writes a rollback
        // journal instead of a log.
        RunSql(StorePath(original), "PRAGMA journal_mode=DELETE");
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(StorePath(original).toUtf8().constData(), &db), SQLITE_OK);
        // A cache of two pages forces changed pages into the store file before any commit. With
        // the default cache the delete could stay in memory and the copy would need no rollback.
        QCOMPARE(
            sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; DELETE FROM punch;", nullptr, nullptr, nullptr),
            SQLITE_OK);
        // Copied while the transaction is open, which is the state a killed process would leave
        // behind.
        for (const char* suffix : {"", "-journal", ".key"})
            QVERIFY(QFile::copy(StorePath(original) + suffix, store + suffix));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The original has been rolled back by now, so equal digests would mean that nothing had
        // spilled and the test proved nothing.
        QVERIFY2(Digest(store) != Digest(StorePath(original)), "the copy holds the cut-short write");
        punchesBefore = 2000;
    }
    // SQLite does not roll back from an empty journal, so one of size 0 would make the case
    // meaningless.
    QVERIFY(QFileInfo(store + "-journal").size() > 0);

    QString error;
    // The first opening rolls back; the second shows that the result is an ordinary store. The
    // person added in the first round has a password, so the second round also needs the key to
    // have been kept.
    for (int opening = 0; opening < 2; ++opening) {
        std::unique_ptr<HostServices> services = HostServices::Open(dataDir, &error);
        QVERIFY2(services, qPrintable(error));
        QVERIFY(!QFile::exists(store + "-journal"));
        QString report;
        QVERIFY2(services->Store().CheckIntegrity(&report), qPrintable(report));
        QCOMPARE(services->AccessControl().GetPunchRecordCount(), punchesBefore);
        QCOMPARE(QFileInfo(store + ".key").size(), qint64(kKeyBytes));
        QVector<CorvModel::_PERSON> person(1);
        person[0].strCardPassword = "1234";
        QCOMPARE(services->Users().AddPersonInfoToDB(person, false), 0);
    }
}

void TestStoreOpening::makesAKeyOnlyWhereNothingIsSealed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
    QTest::newRow("empty, key write cut short") << "cut short";
}

void TestStoreOpening::makesAKeyOnlyWhereNothingIsSealed()
{
    QFETCH(QString, kind);
    QTemporaryDir root;
    const QString dataDir = root.filePath("data");
    const QString key = StorePath(dataDir) + ".key";
    // Stays empty in the "cut short" case, where there was no earlier key to differ from.
    QByteArray oldKey;
    if (kind == "cut short") {
        // A store (schema, no passwords yet) beside the empty key a kill inside the key's write left.
        QDir().mkpath(dataDir);
        CopyData("empty-key-store.db", StorePath(dataDir));
        QFile file(key);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // Without a password nothing depends on the old key, so losing it is harmless and a new
        // one may be made.
        MakeStore(dataDir, false);
        oldKey = Digest(key);
        QVERIFY(QFile::remove(key));
        if (kind == "empty") {
            QFile file(key);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QString error;
    uint32_t code = 0;
    {
        std::unique_ptr<HostServices> services = HostServices::Open(dataDir, &error);
        QVERIFY2(services, qPrintable(error));
        QCOMPARE(QFileInfo(key).size(), qint64(kKeyBytes));
        // Shows that a fresh key was made and the removed one was not brought back from somewhere.
        QVERIFY(Digest(key) != oldKey);
        // Masks out reading and writing by the owner; any bit left, such as group read or execute,
        // fails. Qt reports the owner's rights under both the Owner and the User flags.
        QCOMPARE(QFile::permissions(key) &
                     ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
        QVERIFY(!QFile::exists(key + ".partial"));
        QVector<CorvModel::_PERSON> person(1);
        person[0].strCardPassword = "7781";
        QCOMPARE(services->Users().AddPersonInfoToDB(person, false), 0);
        // Kept outside the block to look the person up again after the store has been closed and
        // reopened.
        code = person[0].uPersonCode;
    }
    // The block above has closed the store, so this opening reads the key from disk; the password
    // comes back only if the key that sealed it was the one written.
    std::unique_ptr<HostServices> services = HostServices::Open(dataDir, &error);
    QVERIFY2(services, qPrintable(error));
    CorvModel::_PERSON stored;
    services->Users().GetPersonByID(code, stored);
    QCOMPARE(stored.strCardPassword, QString("7781"));
}

// The store whose key of another store was refused opens with its own, its passwords readable.
void TestStoreOpening::opensWithTheStoresOwnKey()
{
    QTemporaryDir root;
    CopyData("wrong-key-store.db", StorePath(root.path()));
    // The matching key is stored under a different name in the test data and must be renamed to
    // the one the store looks for.
    CopyData("wrong-key-store.db.key.right", StorePath(root.path()) + ".key");
    QString error;
    std::unique_ptr<HostServices> services = HostServices::Open(root.path(), &error);
    QVERIFY2(services, qPrintable(error));
    CorvModel::_PERSON person;
    QVERIFY(services->Users().GetPersonByID(1, person));
    QVERIFY(!person.strCardPassword.isEmpty());
}

void TestStoreOpening::finishesACreationCutShort()
{
    QTemporaryDir root;
    const QString dataDir = root.filePath("data");
    const QString store = StorePath(dataDir);
    QDir().mkpath(dataDir);
    // Cut short after the key was put in place: the key stays, the half-made parts go.
    QFile key(store + ".key");
    QVERIFY(key.open(QIODevice::WriteOnly));
    // A recognisable key of full length, so that a newly made one could not pass for it in the
    // comparison below.
    key.write(QByteArray(kKeyBytes, 'k'));
    // QFile buffers its writes; closing puts the key on disk before the store is opened.
    key.close();
    // The leftovers hold text that is neither a store, a journal nor a key, so they can only be
    // discarded, not continued.
    for (const char* leftover : {".partial", ".partial-journal", ".key.partial"}) {
        QFile part(store + leftover);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("half");
    }
    QString error;
    std::unique_ptr<HostServices> services = HostServices::Open(dataDir, &error);
    QVERIFY2(services, qPrintable(error));
    QCOMPARE(Digest(store + ".key"), Digest(store + ".key"));
    QFile kept(store + ".key");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray(kKeyBytes, 'k'));
    QVERIFY(QDir(dataDir).entryList({"*.partial*"}).isEmpty());
    QString report;
    QVERIFY2(services->Store().CheckIntegrity(&report), qPrintable(report));
    QCOMPARE((QFileInfo(store).permissions() & (QFile::ReadOther | QFile::ReadGroup)), QFile::Permissions());
}

// An SQLite file without tables, made readable by all by another program, becomes the store; it
// and the log and index SQLite makes beside it are owner-only.
void TestStoreOpening::adoptsAnEmptySqliteFileOwnerOnly()
{
    QTemporaryDir root;
    const QString store = StorePath(root.path());
    // Creating and dropping a table makes SQLite write a real file with a header. Merely opening
    // it would leave nothing or 0 bytes, and an empty file is refused.
    RunSql(store, "CREATE TABLE scratch(x); DROP TABLE scratch;");
    QVERIFY(::chmod(store.toUtf8().constData(), 0644) == 0);
    QString error;
    std::unique_ptr<HostStore> opened = HostStore::Open(store, &error);
    QVERIFY2(opened, qPrintable(error));
    std::vector<PunchRecord> one(1);
    QCOMPARE(HoraluxHost::StoreAccessControl(*opened).AddPunchRecord(one), 1);  // the log is in use
    // Checked while the store is open, because SQLite removes the log and its index when the last
    // connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat info {};
        QCOMPARE(::stat((store + suffix).toUtf8().constData(), &info), 0);
        // The mask drops the file type bits that st_mode also carries.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }
}

void TestStoreOpening::checksFullyUnlessTheStopWasClean()
{
    QTemporaryDir root;
    const QString store = StorePath(root.filePath("data"));
    // Counts full checks over the whole test; the expected value rises by one for each case that
    // must not be taken for a clean stop.
    int checks = 0;
    HostStore::OpenOptions options;
    options.longCheckBytes = 0;  // every full check is announced
    options.onLongCheck = [&checks](const QString&) { ++checks; };
    QString error;
    // The store is closed when the lambda returns, so every call is one opening followed by a
    // clean stop.
    const auto openAndClose = [&](const QString& path) {
        std::unique_ptr<HostStore> opened = HostStore::Open(path, &error, options);
        QVERIFY2(opened, qPrintable(error));
    };
    openAndClose(store);  // created
    openAndClose(store);
    QCOMPARE(checks, 0);  // stopped cleanly: header, id and version only

    // A crash: the files as a killed process leaves them (copied while the store is open).
    const QString crashed = StorePath(root.filePath("crashed"));
    QDir().mkpath(root.filePath("crashed"));
    {
        // The files are copied before this store closes, so the copy still has its log and looks
        // killed, while the original stops cleanly at the end of the block. The -shm index is left
        // out because SQLite rebuilds it from the log.
        std::unique_ptr<HostStore> opened = HostStore::Open(store, &error, options);
        QVERIFY2(opened, qPrintable(error));
        std::vector<PunchRecord> one(1);
        one[0].time = 7;
        QCOMPARE(HoraluxHost::StoreAccessControl(*opened).AddPunchRecord(one), 1);
        for (const char* suffix : {"", "-wal", ".key", ".lock"})
            QVERIFY(QFile::copy(store + suffix, crashed + suffix));
    }
    openAndClose(crashed);
    QCOMPARE(checks, 1);
    // The previous call ended with a clean stop, so the crash must not cost a second check.
    openAndClose(crashed);
    QCOMPARE(checks, 1);  // stopped cleanly this time

    // Written by another program after a clean stop, even with its time put back.
    struct stat info {};
    // Read before the other program writes, so that the old times can be put back afterwards.
    QCOMPARE(::stat(store.toUtf8().constData(), &info), 0);
    RunSql(store,
           "INSERT INTO holiday(name, start_time, end_time, mode, date_spec, day_count) "
           "VALUES ('x', 0, 1, 1, '', 1)");
    // utimensat expects the access time first and the modification time second. With the old time
    // restored, the modification time alone cannot reveal the write.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, store.toUtf8().constData(), times, 0), 0);
    openAndClose(store);
    QCOMPARE(checks, 2);
    // And a store put in the place of one that stopped cleanly.
    QVERIFY(QFile::remove(crashed));
    // The copied store had itself stopped cleanly, but it is a different file from the one that
    // last closed at this path, so the count must go from 2 to 3.
    QVERIFY(QFile::copy(store, crashed));
    openAndClose(crashed);
    QCOMPARE(checks, 3);
}

// Provides a QCoreApplication without a screen; RunProgram needs it to find the program beside the
// test.
QTEST_GUILESS_MAIN(TestStoreOpening)
#include "tst_storeopening.moc"
