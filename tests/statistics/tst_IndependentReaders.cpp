// The spreadsheet files of the statistics page against independent libraries: punch files written
// by openpyxl and by LibreOffice import as they should, and the page's exports read back through
// openpyxl (.xlsx) and xlrd (.xls) keep their texts as texts and their merged header.
#include <QTemporaryDir>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "PluginHarness.h"
#include "StatisticsTestKit.h"
#include "UI/AttendanceQuery/PersonAttendanceDetails.h"
#include "UI/AttendanceQuery/PersonAttendanceRecord.h"
#include "UI/AttendanceQuery/PersonAttendanceStatistics.h"
#include "UI/AttendanceQuery/PunchRecordImport.h"

using namespace Horalux;

namespace {
// The first sheet as the independent reader sees it: rows of typed cells ("s:007", "n:3", ...),
// the last entry "merged: ...".
QList<QStringList> ReadBook(const QString& path)
{
    // Empty lines are dropped, so the newline that ends the script's output adds no row. The split
    // at tabs below keeps empty parts, so a cell without a value still holds its place and later
    // columns can be checked by index.
    QList<QStringList> rows;
    for (const QString& line :
         StatisticsTestKit::RunPython("read_book.py", {path}).split('\n', Qt::SkipEmptyParts))
        rows << line.split('\t');
    return rows;
}

// Serves the failure messages: with a line per row and a bar between cells, a wrong row count
// shows at once which rows came back.
QString Dump(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows) lines << row.join('|');
    return lines.join('\n');
}

// What the import test compares of a stored punch. The expected lists fill it by position, as in
// {"1001", time, 1, 100}, so a new or moved member changes the meaning of those lists.
struct Punch {
    QString number;
    QDateTime time;
    uint32_t event;
    uint32_t method;
};
}  // namespace

// QTest::addColumn and QFETCH carry values as meta types, so the list must be declared as one. The
// macro has to stand at global scope, after the complete type and before its first use in a
// column.
Q_DECLARE_METATYPE(QList<Punch>)

class TestIndependentReaders : public QObject {
    Q_OBJECT
private:
    // One host and one store serve all the tests here, and punches stay in it from one data row to
    // the next. That is why the import rows below use four different days: two files on the same
    // day would spoil each other's count.
    PluginHarness m_harness;
    QTemporaryDir m_dir;

    QStringList Import(const QString& path, int choice)
    {
        return StatisticsTestKit::Import(m_harness, path, choice);
    }

    // The punches stored on the day, as (number, time, event, method).
    QList<Punch> PunchesOn(const QDate& day)
    {
        std::vector<PunchRecord> stored;
        // Both ends are local time in milliseconds, the upper one exactly at 23:59:59.000. That is
        // enough for the files used here, whose expected times are whole seconds.
        const int64_t from = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
        const int64_t to = QDateTime(day, QTime(23, 59, 59)).toMSecsSinceEpoch();
        m_harness.Access()->QueryPunchRecord(from, to, stored);
        QList<Punch> out;
        // The store holds a person code that it hands out itself. It is turned back into the
        // person number here, so that the expected lists can name "1001" without knowing the code.
        for (const PunchRecord& punch : stored)
            out << Punch{m_harness.Users()->GetPersonID(static_cast<uint32_t>(punch.personId)),
                         QDateTime::fromMSecsSinceEpoch(punch.time), punch.eventCode, punch.methodCode};
        return out;
    }

private slots:
    void initTestCase()
    {
        // The order counts: the store exists only after Boot, and the import files name 1001 and
        // 1002, so both persons must be in place before the first import. The calculator gets the
        // same store and a typed null for the device manager.
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        StatisticsTestKit::AddPerson(m_harness, "1001", "Ann");
        StatisticsTestKit::AddPerson(m_harness, "1002", "Bob");
        AttendanceCalculator::GetInstance()->Init(m_harness.Access(), m_harness.Users(),
                                                  static_cast<CorvLogic::IDeviceManager*>(nullptr));
    }

    // Numbers stored as numbers and times as date cells read as the texts the import expects;
    // blank rows and cells the writers leave out are skipped, not taken as the end.
    void importsFilesOfOtherWriters_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<Punch>>("expected");
        const QDate openpyxlDay(2024, 7, 1);
        const QString openpyxlClient = m_dir.filePath("openpyxl-client.xlsx");
        const QString openpyxlDevice = m_dir.filePath("openpyxl-device.xlsx");
        // The files are written while the table is built and live in m_dir until the test object
        // goes, so they are still there when the rows run. The writer script is expected to give
        // back no text.
        QCOMPARE(StatisticsTestKit::RunPython("write_openpyxl.py", {"client", openpyxlClient}), QString());
        QCOMPARE(StatisticsTestKit::RunPython("write_openpyxl.py", {"device", openpyxlDevice}), QString());
        const auto at = [](const QDate& day, int h, int m, int s) { return QDateTime(day, QTime(h, m, s)); };

        // The enum value is cast to int because the column is declared as int, and QTest wants the
        // streamed type, the column type and the QFETCH type to be the same.
        QTest::newRow("openpyxl, client layout")
            << openpyxlClient << int(PunchRecordImport::ChoiceClient) << openpyxlDay
            << QList<Punch>{{"1001", at(openpyxlDay, 8, 0, 0), 1, 100},
                            {"1002", at(openpyxlDay, 17, 45, 30), 4, 3}};
        // The expected event is 0 for the device rows, in contrast to 1 and 4 in the client rows.
        // Both lists run in time order, since the test compares by position.
        QTest::newRow("openpyxl, device layout")
            << openpyxlDevice << int(PunchRecordImport::ChoiceDevice) << QDate(2024, 7, 3)
            << QList<Punch>{{"1002", at(QDate(2024, 7, 3), 8, 1, 2), 0, 4},
                            {"1001", at(QDate(2024, 7, 3), 12, 0, 0), 0, 3}};
        const QDate officeDay(2024, 6, 3);
        QTest::newRow("LibreOffice, client layout")
            << QFINDTESTDATA("data/lo_client.xlsx") << int(PunchRecordImport::ChoiceClient) << officeDay
            << QList<Punch>{{"1001", at(officeDay, 8, 0, 0), 1, 100},
                            {"1002", at(officeDay, 17, 30, 0), 4, 3}};
        QTest::newRow("LibreOffice, device layout")
            << QFINDTESTDATA("data/lo_device.xlsx") << int(PunchRecordImport::ChoiceDevice)
            << QDate(2024, 6, 5)
            << QList<Punch>{{"1002", at(QDate(2024, 6, 5), 8, 1, 2), 0, 4},
                            {"1001", at(QDate(2024, 6, 5), 12, 0, 0), 0, 3}};
    }
    void importsFilesOfOtherWriters()
    {
        QFETCH(QString, path);
        QFETCH(int, choice);
        QFETCH(QDate, day);
        QFETCH(QList<Punch>, expected);
        // The last text is the summary. The client files must report 3 punches and the device
        // files 2, while the expected lists hold 2 each: the third client punch has to lie outside
        // the day that is queried afterwards. startsWith leaves the count of failed rows open.
        const QStringList texts = Import(path, choice);
        QVERIFY2(!texts.isEmpty() &&
                     texts.last().startsWith(QString("Import %1 attendance data!")
                                                 .arg(choice == PunchRecordImport::ChoiceClient ? 3 : 2)),
                 qPrintable(texts.join(" | ")));
        QList<Punch> stored = PunchesOn(day);
        // The sizes are compared first. A mismatch leaves the function here, so the loop below
        // never indexes past the end of the stored list.
        QCOMPARE(stored.size(), expected.size());
        for (int k = 0; k < expected.size(); ++k) {
            QCOMPARE(stored[k].number, expected[k].number);
            QCOMPARE(stored[k].time, expected[k].time);
            QCOMPARE(stored[k].event, expected[k].event);
            QCOMPARE(stored[k].method, expected[k].method);
        }
    }

    // .xlsx through the page's own writer (Record, Details): texts stay texts, "=..." no formula.
    void xlsxExportsKeepTexts()
    {
        PunchRecordRow punch;
        punch.time = QDateTime(QDate(2024, 5, 6), QTime(8, 1, 2)).toMSecsSinceEpoch();
        punch.eventCode = 1;
        punch.methodCode = 100;
        // Both texts tempt a writer that guesses types: "=1+1" would become a formula and "007"
        // the number 7. The reader's "s:" prefix shows that they arrived as strings.
        punch.personName = "=1+1";
        punch.departmentPath = "007";
        PersonAttendanceRecord record;
        record.SetData({punch});
        const QString recordPath = m_dir.filePath("record.xlsx");
        QVERIFY(record.WriteExport(recordPath));
        QList<QStringList> sheet = ReadBook(recordPath);
        // Three entries are the header, the one punch and the line of merges. A lost row or a
        // second header row would both show here.
        QCOMPARE(sheet.size(), 3);
        QCOMPARE(sheet[0].value(0), QString("s:Time"));
        QCOMPARE(sheet[1].mid(0, 7), (QStringList{"s:2024-05-06 08:01:02", "", "s:=1+1", "s:007", "",
                                                  "s:sign in[1]", "s:Hand[100]"}));
        // A single-row header has no merged cells, so nothing follows the prefix.
        QCOMPARE(sheet.last(), QStringList{"merged: "});

        AttendanceDayResult day;
        day.personNumber = "007";
        day.personName = "=SUM(A1:A2)";
        day.date = "2024-05-06";
        PersonAttendanceDetails details;
        details.SetData({day});
        const QString detailsPath = m_dir.filePath("details.xlsx");
        QVERIFY(details.WriteExport(detailsPath));
        sheet = ReadBook(detailsPath);
        QVERIFY2(sheet.size() == 3, qPrintable(Dump(sheet)));
        QVERIFY2(sheet[1].contains("s:007") && sheet[1].contains("s:=SUM(A1:A2)"),
                 qPrintable(sheet[1].join(' ')));
    }

    // .xls and .xlsx through the automation object of the hidden views: the two-row header with
    // its merges, and texts as texts.
    void axExportsKeepTextsAndMerges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("xlsx") << "statistics.xlsx";
        QTest::newRow("xls") << "statistics.xls";
    }
    void axExportsKeepTextsAndMerges()
    {
        QFETCH(QString, name);
        AttendanceStatistics row;
        row.personNumber = "007";
        row.personName = "=1+1";
        row.lateCount = 3;
        row.lateMinutes = 90;
        PersonAttendanceStatistics view;
        view.SetData({row}, {});
        const QString path = m_dir.filePath(name);
        QVERIFY(view.WriteExport(path));
        const QList<QStringList> sheet = ReadBook(path);
        // Four entries here: two header rows, the one person and the line of merges.
        QVERIFY2(sheet.size() == 4, qPrintable(Dump(sheet)));
        // Index 5 is column F. "Late-In" spans F1:G1 and has "Times" and "Hours" below it; the 90
        // late minutes of the row therefore read 90 / 60 = "1.50" under "Hours", next to the count
        // 3.
        QCOMPARE(sheet[0].value(5), QString("s:Late-In"));
        QCOMPARE(sheet[1].mid(5, 2), (QStringList{"s:Times", "s:Hours"}));
        QCOMPARE(sheet[2].value(1), QString("s:007"));
        QCOMPARE(sheet[2].value(2), QString("s:=1+1"));
        QCOMPARE(sheet[2].mid(5, 2), (QStringList{"s:3", "s:1.50"}));
        // Joining the cells again before the prefix is cut off makes the list the same whether the
        // reader parts the ranges by tabs or by blanks. Of the 13 ranges one vertical and one
        // horizontal are then looked up by name.
        const QStringList merged = sheet.last().join(' ').mid(QString("merged: ").size()).split(' ');
        QCOMPARE(merged.size(), 13);
        for (const char* range : {"A1:A2", "F1:G1"})
            QVERIFY2(merged.contains(range), qPrintable(merged.join(' ')));
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

// The exported views are widgets, so the test needs the application object that this macro
// creates. The class with Q_OBJECT is defined in a .cpp file, which is why its moc output is
// included below it.
QTEST_MAIN(TestIndependentReaders)
#include "tst_IndependentReaders.moc"
