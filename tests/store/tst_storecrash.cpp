// Kills a writer (horalux-store-crash-writer) with SIGKILL at random moments, some of them while
// it creates a new store, and reopens its data folder as the program does after every kill: no
// acknowledged write may be lost and no store may be refused. HORALUX_CRASH_ROUNDS sets the
// number of rounds (50 by default; bench/run crash runs 1,000).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <map>
#include <set>

#include "store/HostServices.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using HoraluxHost::HostServices;

namespace {

constexpr int kDefaultRounds = 50;
constexpr int kRoundsPerStore = 5;  // every fifth round starts a new store and kills it early
constexpr int kCreationWindowUs = 6000;
constexpr int kWritingWindowUs = 30000;

// What the writer said the store acknowledged, over all rounds on one data folder.
struct Acknowledged {
    std::set<int64_t> punches;
    std::map<uint32_t, QString> persons;  // code -> card password
    std::set<std::string> holidays;
    std::set<std::string> periods;
    int total = 0;

    void Add(const QByteArray& line)
    {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 2) return;
        if (words[0] == "punch")
            punches.insert(words[1].toLongLong());
        else if (words[0] == "person" && words.size() == 3)
            persons[words[1].toUInt()] = QString::fromLatin1(words[2]);
        else if (words[0] == "holiday")
            holidays.insert("holiday " + words[1].toStdString());
        else if (words[0] == "period")
            periods.insert("period " + words[1].toStdString());
        else
            return;
        ++total;
    }
};

struct Tally {
    int kills = 0;
    int killsBeforeStore = 0;  // no file of the store yet
    int killsInCreation = 0;   // parts under their temporary names
    int acknowledged = 0;
    int lost = 0;
    int refused = 0;
    int writerFailures = 0;  // runs that ended by themselves: a refused store or a failed write
};

// Reads what the child wrote until `lines` whole lines came (or it ended).
void ReadLines(int fd, QByteArray* output, int lines)
{
    char buffer[4096];
    while (output->count('\n') < lines) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        output->append(buffer, static_cast<int>(n));
    }
}

void ReadToEnd(int fd, QByteArray* output)
{
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) output->append(buffer, static_cast<int>(n));
}

// Starts the writer, waits until it is about to open the store (early) or has acknowledged its
// first write, lets it run a random while and kills it. Its whole output.
QByteArray RunAndKill(const QString& dataDir, int round, bool early, QRandomGenerator& random, Tally* tally)
{
    const QByteArray writer =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/horalux-store-crash-writer"))
            .toLocal8Bit();
    const QByteArray folder = dataDir.toLocal8Bit();
    const QByteArray number = QByteArray::number(round);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return QByteArray();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execl(writer.constData(), writer.constData(), folder.constData(), number.constData(), nullptr);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    QByteArray output;
    ReadLines(pipeFds[0], &output, early ? 1 : 2);
    ::usleep(random.bounded(early ? kCreationWindowUs : kWritingWindowUs));
    ::kill(pid, SIGKILL);
    ReadToEnd(pipeFds[0], &output);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status)) {
        ++tally->writerFailures;
        qWarning("the writer ended by itself (%d)", status);
    }
    return output;
}

// Where an early kill landed in the creation of the store.
void CountCreationKill(const QString& dataDir, Tally* tally)
{
    const QDir dir(dataDir);
    if (!dir.entryList({QStringLiteral("*.partial*")}).isEmpty())
        ++tally->killsInCreation;
    else if (!dir.exists(HostServices::StoreFileName()))
        ++tally->killsBeforeStore;
}

// Reopens as the program does and counts the acknowledged writes that are not there.
int CountLost(const QString& dataDir, const Acknowledged& acknowledged, Tally* tally)
{
    QString error;
    std::unique_ptr<HostServices> services = HostServices::Open(dataDir, &error);
    if (!services) {
        ++tally->refused;
        qWarning("refused after a kill: %s", qPrintable(error));
        return acknowledged.total;
    }
    QString report;
    if (!services->Store().CheckIntegrity(&report)) qWarning("integrity: %s", qPrintable(report));
    int lost = 0;
    std::vector<PunchRecord> punches;
    services->AccessControl().QueryPunchRecord(0, std::numeric_limits<int64_t>::max(), punches);
    std::set<int64_t> times;
    for (const PunchRecord& punch : punches) times.insert(punch.time);
    for (const int64_t time : acknowledged.punches) lost += times.count(time) == 0;
    for (const auto& [code, password] : acknowledged.persons) {
        CorvModel::_PERSON person;
        services->Users().GetPersonByID(code, person);
        lost += person.strCardPassword != password;
    }
    std::vector<HolidayInfo> holidays;
    services->AccessControl().QueryHolidayInfo(holidays);
    std::set<std::string> holidayNames;
    for (const HolidayInfo& holiday : holidays) holidayNames.insert(holiday.name);
    for (const std::string& name : acknowledged.holidays) lost += holidayNames.count(name) == 0;
    std::vector<PeriodInfo> periods;
    services->AccessControl().QueryPeriodInfo(periods);
    std::set<std::string> periodNames;
    for (const PeriodInfo& period : periods) periodNames.insert(period.name);
    for (const std::string& name : acknowledged.periods) lost += periodNames.count(name) == 0;
    return lost;
}

}  // namespace

class TestStoreCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLosesNothingAcknowledged();
};

void TestStoreCrash::killedWriterLosesNothingAcknowledged()
{
    const int rounds = qEnvironmentVariableIsSet("HORALUX_CRASH_ROUNDS")
                           ? qEnvironmentVariableIntValue("HORALUX_CRASH_ROUNDS")
                           : kDefaultRounds;
    QRandomGenerator random(20261229);
    QTemporaryDir root;
    Tally tally;
    Acknowledged acknowledged;
    QString dataDir;
    for (int round = 0; round < rounds; ++round) {
        const bool early = round % kRoundsPerStore == 0;
        if (early) {
            if (!dataDir.isEmpty()) QDir(dataDir).removeRecursively();
            dataDir = root.filePath(QStringLiteral("store-%1").arg(round));
            acknowledged = Acknowledged();
        }
        const QByteArray output = RunAndKill(dataDir, round, early, random, &tally);
        ++tally.kills;
        if (early) CountCreationKill(dataDir, &tally);
        const QList<QByteArray> lines = output.split('\n');
        const int before = acknowledged.total;
        for (int k = 0; k + 1 < lines.size(); ++k) acknowledged.Add(lines[k]);  // the last may be cut
        tally.acknowledged += acknowledged.total - before;
        tally.lost += CountLost(dataDir, acknowledged, &tally);
    }
    std::printf(
        "crash: rounds %d, kills %d (%d before a new store was begun, %d inside its creation), "
        "acknowledged writes %d, lost %d, stores refused %d\n",
        rounds, tally.kills, tally.killsBeforeStore, tally.killsInCreation, tally.acknowledged, tally.lost,
        tally.refused);
    std::fflush(stdout);
    QCOMPARE(tally.writerFailures, 0);
    QCOMPARE(tally.refused, 0);
    QCOMPARE(tally.lost, 0);
    QVERIFY2(tally.acknowledged > 0, "the writer acknowledged writes before it was killed");
}

QTEST_GUILESS_MAIN(TestStoreCrash)
#include "tst_storecrash.moc"
