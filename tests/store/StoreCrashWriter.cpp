// The writer the crash test kills: opens a data folder as the program does and writes for ever,
// printing every write after the store acknowledged it (the call returned), one line each:
//   opening                 before the store is opened (or created)
//   punch <ms>              a punch, alone or in a batch
//   person <code> <secret>  a person with a card password
//   holiday <name>
//   period <name>
// Arguments: the data folder and a round number that keeps the writes of each run apart.
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

namespace {

constexpr int kExitUsage = 1;
constexpr int kExitRefused = 2;
constexpr int kExitWriteFailed = 3;
constexpr int64_t kBaseTime = 1700000000000;
constexpr int64_t kTimesPerRound = 100000000;
constexpr int kBatchSize = 50;

void Say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

PunchRecord Punch(int64_t time)
{
    PunchRecord punch;
    punch.personId = 1 + time % 7;
    punch.personNumber = punch.personId;
    punch.time = time;
    punch.deviceId = 101;
    punch.remark = "crash test";
    return punch;
}

bool WritePunches(HoraluxHost::StoreAccessControl& access, int64_t first, int count)
{
    std::vector<PunchRecord> batch;
    for (int k = 0; k < count; ++k) batch.push_back(Punch(first + k));
    if (access.AddPunchRecord(batch) != count) return false;
    for (const PunchRecord& punch : batch) Say("punch " + QByteArray::number(qlonglong(punch.time)));
    return true;
}

bool WritePerson(HoraluxHost::StoreUserDataManager& users, const QByteArray& tag)
{
    QVector<CorvModel::_PERSON> person(1);
    person[0].strName = QString::fromLatin1("person " + tag);
    person[0].strCardPassword = QString::fromLatin1("pw" + tag);
    if (users.AddPersonInfoToDB(person, false) != 0) return false;
    Say("person " + QByteArray::number(person[0].uPersonCode) + " pw" + tag);
    return true;
}

bool WriteHoliday(HoraluxHost::StoreAccessControl& access, const QByteArray& tag)
{
    HolidayInfo holiday;
    holiday.name = "holiday " + tag.toStdString();
    holiday.start = kBaseTime;
    holiday.end = kBaseTime + 86400000;
    holiday.dateSpec = "2023-11-14";
    if (access.AddHolidayInfo(holiday) <= 0) return false;
    Say("holiday " + tag);
    return true;
}

bool WritePeriod(HoraluxHost::StoreAccessControl& access, const QByteArray& tag)
{
    PeriodInfo period;
    period.name = "period " + tag.toStdString();
    period.subPeriods.resize(1);
    if (access.AddPeriodInfo(period) <= 0) return false;
    Say("period " + tag);
    return true;
}

// One write of each kind in turn, punches most often, as a working day brings them.
bool WriteOne(HoraluxHost::HostServices& services, int64_t round, int64_t step)
{
    const QByteArray tag = QByteArray::number(qlonglong(round)) + "-" + QByteArray::number(qlonglong(step));
    const int64_t time = kBaseTime + round * kTimesPerRound + step * kBatchSize;
    switch (step % 6) {
        case 0:
            return WritePunches(services.AccessControl(), time, kBatchSize);
        case 2:
            return WritePerson(services.Users(), tag);
        case 3:
            return WriteHoliday(services.AccessControl(), tag);
        case 4:
            return WritePeriod(services.AccessControl(), tag);
        default:
            return WritePunches(services.AccessControl(), time, 1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR ROUND\n", argv[0]);
        return kExitUsage;
    }
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    const int64_t round = QByteArray(argv[2]).toLongLong();
    Say("opening");
    QString error;
    std::unique_ptr<HoraluxHost::HostServices> services = HoraluxHost::HostServices::Open(dataDir, &error);
    if (!services) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return kExitRefused;
    }
    for (int64_t step = 0;; ++step)
        if (!WriteOne(*services, round, step)) return kExitWriteFailed;
}
