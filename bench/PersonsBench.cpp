// The person list import benchmark: writes a person list file of N persons (ten departments,
// two of three fingerprints named, half with a card) and imports it into an empty store; prints
// the seconds for N/4, N/2 and N persons, so that the growth can be read off. Then the same list
// of 10,000 persons as .xls and as CSV, each imported five times into empty stores, and the ratio
// of their medians: the .xls import is the CSV import plus the reading of the book.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Lumenkit/AxExcelFunction.h"
#include "UI/UserManager/PersonListCsv.h"
#include "UI/UserManager/PersonListImporter.h"
#include "store/HostStore.h"
#include "store/StoreUserDataManager.h"

namespace {
constexpr int kDefaultPersons = 20000;
constexpr int kDepartments = 10;
constexpr int kSheetPersons = 10000;
constexpr int kSheetRounds = 5;

const QStringList kHeader{"Num",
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

QStringList PersonFields(int i)
{
    const QString finger(1080, QLatin1Char('A'));
    const QString card = (i % 2) ? QString::number(0x10000000 + i, 16).toUpper() : QString();
    return {QString::number(i),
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
}

bool WriteBook(const QString& path, int persons)
{
    Lumenkit::AxExcelFunction book;
    if (!book.OpenExcel(path, true)) return false;
    book.BeginAddMemory(kHeader.size(), 1, 1);
    for (const QString& cell : kHeader) book.AddCellValue(cell);
    for (int i = 1; i <= persons; ++i)
        for (const QString& cell : PersonFields(i)) book.AddCellValue(cell);
    book.EndAddMemoryAndSave();
    return book.SaveExcel();
}

QString WriteList(const QString& path, int persons)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    file.write(Horalux::PersonListCsv::JoinLine(kHeader).toUtf8() + '\n');
    for (int i = 1; i <= persons; ++i)
        file.write(Horalux::PersonListCsv::JoinLine(PersonFields(i)).toUtf8() + '\n');
    return path;
}

// The seconds that importing the list at path into a new store takes: through the spreadsheet
// automation (opening the book included) when it is a sheet, else as CSV.
double ImportSeconds(const QString& folder, const QString& list, int persons)
{
    static int stores = 0;
    const QString storePath = folder + QStringLiteral("/persons-%1.db").arg(++stores);
    QString error;
    auto store = HoraluxHost::HostStore::Open(storePath, &error);
    if (!store) {
        std::fprintf(stderr, "cannot open the store: %s\n", qPrintable(error));
        return -1;
    }
    HoraluxHost::StoreUserDataManager users(*store);
    Horalux::PersonListImporter importer(&users, folder + QStringLiteral("/PersonPic"));
    QElapsedTimer timer;
    timer.start();
    int stored = 0;
    if (list.endsWith(QLatin1String(".xls"))) {
        Lumenkit::AxExcelFunction book;
        if (book.OpenExcel(list, false)) stored = importer.ImportSheet(book, list);
    } else {
        stored = importer.ImportCsv(list);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (stored != persons) std::fprintf(stderr, "stored %d of %d persons\n", stored, persons);
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
        const QString list = WriteList(folder.path() + QStringLiteral("/list-%1.csv").arg(n), n);
        const double seconds = ImportSeconds(folder.path(), list, n);
        std::printf("persons_import_%d_s: %.3f\n", n, seconds);
        std::printf("persons_import_%d_us_per_person: %.1f\n", n, seconds * 1e6 / qMax(1, n));
    }
    const QString book = folder.path() + QStringLiteral("/list-%1.xls").arg(kSheetPersons);
    const QString csv =
        WriteList(folder.path() + QStringLiteral("/list-%1.csv").arg(kSheetPersons), kSheetPersons);
    if (!WriteBook(book, kSheetPersons)) {
        std::fprintf(stderr, "cannot write the book\n");
        return 1;
    }
    std::vector<double> sheet;
    std::vector<double> text;
    for (int round = 0; round < kSheetRounds; ++round) {
        sheet.push_back(ImportSeconds(folder.path(), book, kSheetPersons));
        text.push_back(ImportSeconds(folder.path(), csv, kSheetPersons));
    }
    std::printf("persons_import_xls_%d_s: %.3f\n", kSheetPersons, Median(sheet));
    std::printf("persons_import_csv_%d_s: %.3f\n", kSheetPersons, Median(text));
    std::printf("persons_import_xls_to_csv_ratio: %.2f\n", Median(sheet) / Median(text));
    return 0;
}
