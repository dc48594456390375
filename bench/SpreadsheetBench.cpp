// The export and import benchmarks: 200,000 punches written to .xlsx by the Record view and read
// back by the punch record import, each beside the bare libraries doing the same rows in the same
// run. Prints "name: value" lines; ratio is ours / bare.
#include <xlsxwriter.h>
#include <zip.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "UI/AttendanceQuery/PersonAttendanceRecord.h"
#include "UI/AttendanceQuery/PunchRecordImport.h"
#include "UI/AttendanceQuery/ResultViewBase.h"
#include "store/HostServices.h"
#include "store/VanePluginManager.h"

using namespace Horalux;

namespace {
constexpr int kPunches = 200000;
constexpr int kPersons = 1000;
constexpr int64_t kFirstPunch = 1704096000000;  // 2024-01-01 08:00 UTC
// One punch a minute gives each row a time of its own. The 200,000 rows span 199,999 minutes, or
// 138 days, 21 hours and 19 minutes.
constexpr int64_t kPunchGapMs = 60000;

std::vector<PunchRecordRow> Rows(CorvModel::ACSUserDataManager* users)
{
    QVector<CorvModel::_PERSON> persons(kPersons);
    for (int i = 0; i < kPersons; ++i) {
        persons[i].strPersonID = QString::number(10000 + i);
        persons[i].strName = QStringLiteral("Person %1").arg(i);
        persons[i].uDepartmentID = 1;
    }
    // Has to come before the rows are built: they read uPersonCode from this same vector, and
    // nothing here sets that field by hand.
    users->AddPersonInfoToDB(persons, false);
    std::vector<PunchRecordRow> rows(kPunches);
    for (int i = 0; i < kPunches; ++i) {
        // Persons take turns, so row 1,000 belongs to the first person again and each one gets 200
        // punches, 1,000 minutes apart.
        rows[i].personId = persons[i % kPersons].uPersonCode;
        rows[i].personName = persons[i % kPersons].strName;
        rows[i].time = kFirstPunch + int64_t(i) * kPunchGapMs;
        rows[i].eventCode = 1;
        rows[i].methodCode = 100;
        rows[i].deviceName = QStringLiteral("Import");
    }
    return rows;
}

// Writes the rows with libxlsxwriter alone, as the yardstick for the export. All of them go into
// one sheet, whose 200,001 rows fit the .xlsx limit of 1,048,576.
double BareWrite(const QString& path, const std::vector<PunchRecordRow>& rows,
                 CorvModel::ACSUserDataManager* users)
{
    QElapsedTimer timer;
    timer.start();
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int c = 0; c < 8; ++c) worksheet_write_string(sheet, 0, c, "caption", nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PunchRecordRow& row = rows[i];
        // The text conversions and the look-up of the person id are part of the measured time.
        // libxlsxwriter skips an empty string that has no format, so the last column produces no
        // cells below its caption.
        const QString cells[] = {QDateTime::fromMSecsSinceEpoch(row.time).toString("yyyy-MM-dd hh:mm:ss"),
                                 users->GetPersonID(uint32_t(row.personId)),
                                 row.personName,
                                 row.departmentPath,
                                 row.deviceName,
                                 "sign in[1]",
                                 "Hand[100]",
                                 QString()};
        for (int c = 0; c < 8; ++c)
            worksheet_write_string(sheet, lxw_row_t(i + 1), c, cells[c].toUtf8().constData(), nullptr);
    }
    // The library assembles and zips the file in this call, so it must come before the timer is
    // read.
    workbook_close(book);
    return timer.elapsed() / 1000.0;
}

// The export's files: the chosen one and a further one every 50,000 rows.
QStringList ExportFiles(const QString& path)
{
    QStringList files = {path};
    // The added 1 stands for the caption row. With 50,000 rows a file, parts 1 to 4 pass the test,
    // as 4 * 50,000 is below 200,001, which makes five files with the chosen one.
    for (int part = 1; part * ResultViewBase::kRowsPerFile < kPunches + 1; ++part)
        files << ResultViewBase::PartPath(path, part);
    return files;
}

// Unzips each of the two parts completely into memory and then runs the XML reader over it,
// without turning cells into records.
void BareReadFile(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    for (const char* part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
        zip_file_t* file = zip_fopen(archive, part, 0);
        QByteArray xml;
        char buffer[65536];
        zip_int64_t got;
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) xml.append(buffer, int(got));
        zip_fclose(file);
        QXmlStreamReader reader(xml);
        int cells = 0;
        while (!reader.atEnd()) cells += reader.readNext() == QXmlStreamReader::Characters ? 1 : 0;
        Q_UNUSED(cells);
    }
    zip_close(archive);
}

// The files are read for their cost alone; what goes into the store are the records passed in, not
// values parsed from the sheets.
double BareRead(const QString& path, CorvLogic::IAccessControl* logic, std::vector<PunchRecord> records)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : ExportFiles(path)) BareReadFile(file);
    for (size_t i = 0; i < records.size(); i += PunchRecordImport::kBatchSize) {
        // The end is capped at the number of records, so the last batch may be shorter: five
        // records in batches of two would go in as 2, 2 and 1.
        std::vector<PunchRecord> batch(
            records.begin() + i,
            records.begin() + std::min(records.size(), i + PunchRecordImport::kBatchSize));
        logic->AddPunchRecord(batch);
    }
    return timer.elapsed() / 1000.0;
}
}  // namespace

// Both modes begin with the export, since the import needs its files. With "export" as the first
// argument the program prints that comparison and stops; otherwise it goes on and prints the
// import figures alone.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    QTemporaryDir dir;
    QString error;
    auto services = HoraluxHost::HostServices::Open(dir.filePath("data"), &error);
    if (!services) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    auto& manager = services->Manager();
    CorvModel::ACSUserDataManager* users = manager.GetUserDataManager();
    const std::vector<PunchRecordRow> rows = Rows(users);
    const QString ours = dir.filePath("ours.xlsx");
    const QString bare = dir.filePath("bare.xlsx");

    PersonAttendanceRecord view;
    view.SetParams(users);
    view.SetData(rows);
    QElapsedTimer timer;
    timer.start();
    view.WriteExport(ours);
    const double exportSeconds = timer.elapsed() / 1000.0;
    const double bareExport = BareWrite(bare, rows, users);
    // Checked after both exports have been timed, so the import is all that this mode leaves out.
    if (what == QLatin1String("export")) {
        std::printf("punches: %d\nexport-seconds: %.2f\nbare-seconds: %.2f\nratio: %.2f\n", kPunches,
                    exportSeconds, bareExport, exportSeconds / bareExport);
        return 0;
    }
    // Import: ours into a fresh store, the bare libraries into a second one.
    auto bareServices = HoraluxHost::HostServices::Open(dir.filePath("bare"), &error);
    // The records are prepared before the bare import starts its timer, so building them is not
    // counted in its time.
    std::vector<PunchRecord> records;
    for (const PunchRecordRow& row : rows) {
        PunchRecord record;
        record.personId = row.personId;
        record.time = row.time;
        record.eventCode = 1;
        record.methodCode = 100;
        records.push_back(record);
    }
    // Reads the files our export wrote, not the bare one, so that both imports work through the
    // same input.
    const double bareImport = BareRead(ours, bareServices->Manager().GetAccessControl(), records);
    PunchRecordImport import(manager.GetAccessControl(), manager.GetDeviceManager(), users);
    QObject::connect(&import, &PunchRecordImport::sgnTextNotify, [](const QString& text) {
        // A message may span several lines; joining them with slashes keeps the output at one
        // entry a line.
        std::printf("message: %s\n", qPrintable(QString(text).replace('\n', " / ")));
    });
    // The bare import ran since the last start, so the timer is restarted to measure ours alone.
    timer.restart();
    // Each part is a separate run of the same import object, and the time covers them all
    // together.
    for (const QString& file : ExportFiles(ours)) import.Run(file, PunchRecordImport::ChoiceClient);
    const double importSeconds = timer.elapsed() / 1000.0;
    std::printf("punches: %d\nimport-seconds: %.2f\nbare-seconds: %.2f\nratio: %.2f\n", kPunches,
                importSeconds, bareImport, importSeconds / bareImport);
    return 0;
}
