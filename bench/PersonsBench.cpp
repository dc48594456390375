// The person list import benchmark: writes a person list file of N persons (ten departments,
// two of three fingerprints named, half with a card) and imports it into an empty store; prints
// the seconds for N/4, N/2 and N persons, so that the growth can be read off.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "UI/UserManager/PersonListCsv.h"
#include "UI/UserManager/PersonListImporter.h"
#include "store/HostStore.h"
#include "store/StoreUserDataManager.h"

namespace {
constexpr int kDefaultPersons = 20000;
constexpr int kDepartments = 10;

QString WriteList(const QString& path, int persons)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    const QStringList header{"Num",
                             "Name",
                             "Card No.",
                             "Card Type",
                             "Department",
                             "Finger Name 1",
                             "Finger Property 1",
                             "Finger Name 2",
                             "Finger Property 2",
                             "Finger Name 3",
                             "Finger Property 3",
                             "Pic Path"};
    file.write(Horalux::PersonListCsv::JoinLine(header).toUtf8() + '\n');
    const QString finger(1080, QLatin1Char('A'));
    for (int i = 1; i <= persons; ++i) {
        const QString card = (i % 2) ? QString::number(0x10000000 + i, 16).toUpper() : QString();
        const QStringList fields{QString::number(i),
                                 QStringLiteral("Person %1").arg(i),
                                 card,
                                 QStringLiteral("Normal Card"),
                                 QStringLiteral("Company\\Dept %1").arg(i % kDepartments),
                                 "Finger1",
                                 finger,
                                 "Finger2",
                                 finger,
                                 QString(),
                                 QString(),
                                 QString()};
        file.write(Horalux::PersonListCsv::JoinLine(fields).toUtf8() + '\n');
    }
    return path;
}

double ImportSeconds(const QString& folder, int persons)
{
    const QString storePath = folder + QStringLiteral("/persons-%1.db").arg(persons);
    QString error;
    auto store = HoraluxHost::HostStore::Open(storePath, &error);
    if (!store) {
        std::fprintf(stderr, "cannot open the store: %s\n", qPrintable(error));
        return -1;
    }
    HoraluxHost::StoreUserDataManager users(*store);
    const QString list = WriteList(folder + QStringLiteral("/list-%1.csv").arg(persons), persons);
    Horalux::PersonListImporter importer(&users, folder + QStringLiteral("/PersonPic"));
    QElapsedTimer timer;
    timer.start();
    const int stored = importer.ImportCsv(list);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (stored != persons) std::fprintf(stderr, "stored %d of %d persons\n", stored, persons);
    return seconds;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int persons = kDefaultPersons;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--persons"));
    if (at > 0 && at + 1 < args.size()) persons = args.at(at + 1).toInt();
    QTemporaryDir folder;
    for (const int n : {persons / 4, persons / 2, persons}) {
        const double seconds = ImportSeconds(folder.path(), n);
        std::printf("persons_import_%d_s: %.3f\n", n, seconds);
        std::printf("persons_import_%d_us_per_person: %.1f\n", n, seconds * 1e6 / qMax(1, n));
    }
    return 0;
}
