// The punch record import on the host's store: the three layouts, unknown persons, refused
// files, and that a second import of the same file adds nothing.
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "PluginHarness.h"
#include "StatisticsTestKit.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/AttendanceQuery/PunchRecordImport.h"

using namespace Horalux;

namespace {
using Sheet = QList<QStringList>;
}

// The slots run in the order they are declared, on one store that is never emptied between them.
// Ann and Bob come from initTestCase, and person 3001 is created by one file and found again by
// the next. A new test should use days and numbers of its own.
class TestPunchImport : public QObject {
    Q_OBJECT
private:
    PluginHarness m_harness;
    QTemporaryDir m_dir;
    // The codes the store handed out for 1001 and 1002. 0 stands for no person, which initTestCase
    // rules out before another test uses them.
    uint32_t m_ann = 0;
    uint32_t m_bob = 0;

    // Builds a workbook from plain texts. Sheet cells count from 1 and the lists from 0, hence the
    // + 1. Rows may differ in length, and a short one simply sets fewer cells. An empty return
    // means that the book could not be opened or saved.
    QString Write(const QString& name, const Sheet& rows)
    {
        const QString path = m_dir.filePath(name);
        Toleron::CXlntExcelAPI book;
        if (!book.OpenExcel(path.toStdString(), true)) return QString();
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c)
                book.SetCellValue(r + 1, c + 1, rows[r][c].toStdString());
        }
        return book.Save() ? path : QString();
    }

    // With createPersons left at false, an unknown number is reported and its row fails. With
    // true, the import may add the person first.
    QStringList Import(const QString& path, int choice, bool createPersons = false)
    {
        return StatisticsTestKit::Import(m_harness, path, choice, createPersons);
    }
    uint32_t AddPerson(const QString& number, const QString& name)
    {
        return StatisticsTestKit::AddPerson(m_harness, number, name);
    }

    // The department whose path (names joined by a backslash) is given; 0 when none.
    uint32_t DepartmentOf(const QString& path)
    {
        // Each stored department is turned into its full path and compared as text, so the wanted
        // path must begin with the company's name, as in company + "\\Sales\\East".
        std::map<uint32_t, CorvModel::_DepartmentnodeInfo> all;
        m_harness.Users()->GetMapDepartmentInfo(all);
        for (const auto& entry : all) {
            if (m_harness.Users()->ChangeDepStuToString(entry.second) == path) return entry.first;
        }
        return 0;
    }

    // Goes from the number to the code and from the code to the record. For an unknown number the
    // default-made person comes back, and the tests recognize it by uPersonCode 0.
    CorvModel::_PERSON PersonOf(const QString& number)
    {
        CorvModel::_PERSON person;
        const uint32_t code = m_harness.Users()->GetPersonCode(number);
        if (code) m_harness.Users()->GetPersonByID(code, person);
        return person;
    }

    int PunchesOf(uint32_t person)
    {
        // Counts over all times from 0 on. Half the largest int64_t is still far beyond any punch
        // time in milliseconds and leaves room before an overflow if something is added to it.
        std::vector<PunchRecord> punches;
        m_harness.Access()->QueryPersonPunchRecord(person, 0, std::numeric_limits<int64_t>::max() / 2,
                                                   punches);
        return int(punches.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        m_ann = AddPerson("1001", "Ann");
        m_bob = AddPerson("1002", "Bob");
        QVERIFY(m_ann && m_bob);
    }

    void codesAndTimes()
    {
        // The code is the number between the brackets. Text that is no number gives 0, a bare "5"
        // counts as the code itself, and an empty cell gives 0 as well.
        QCOMPARE(PunchRecordImport::CodeInBrackets("sign in[1]"), 1);
        QCOMPARE(PunchRecordImport::CodeInBrackets("x[abc]"), 0);
        QCOMPARE(PunchRecordImport::CodeInBrackets("5"), 5);
        QCOMPARE(PunchRecordImport::CodeInBrackets(""), 0);
        // Method names are matched with their case: "Card" is 3, but "card" is unknown and gives
        // 0. The two names below are spelled as UTF-8 bytes, so the encoding of the source file
        // has no part in the result.
        QCOMPARE(PunchRecordImport::MethodCodeFromText("Card"), 3);
        QCOMPARE(PunchRecordImport::MethodCodeFromText("card"), 0);
        QCOMPARE(PunchRecordImport::MethodCodeFromText(QString::fromUtf8("\xe6\x8c\x87\xe7\xba\xb9")), 4);
        QCOMPARE(PunchRecordImport::MethodCodeFromText(QString::fromUtf8("\xe4\xba\xba\xe8\x84\xb8")), 15);
        // A "T" or a blank may part date and time, and a fraction is cut off: 08:01:02.123 becomes
        // 08:01:02.
        QCOMPARE(PunchRecordImport::DeviceTime("2021-03-05T08:01:02.123"),
                 QDateTime(QDate(2021, 3, 5), QTime(8, 1, 2)));
        QCOMPARE(PunchRecordImport::DeviceTime("2021-03-05 08:01:02"),
                 QDateTime(QDate(2021, 3, 5), QTime(8, 1, 2)));
    }

    void clientLayoutReportsUnknownPersonsAndSkipsEmptyNumbers()
    {
        const QStringList header = {
            "Time",   "Num", "Name", "Department", "Attendance Name", "Attendance Event", "Attendance Method",
            "Picture"};
        // Of the five rows, the first and the last are stored. The row without a number, the
        // unknown 77 and the row whose time is written with a "T" fail, since this layout wants a
        // blank there. That makes 2 imported and 3 failed.
        const QString path =
            Write("client.xlsx",
                  {header,
                   {"2024-05-06 08:00:00", "1001", "Ann", "", "Import", "sign in[1]", "Hand[100]", ""},
                   {"2024-05-06 09:00:00", "", "Nobody", "", "", "", "", ""},
                   {"2024-05-06 10:00:00", "77", "Bob X", "", "", "", "", ""},
                   {"2024-05-06T11:00:00", "1001", "Ann", "", "", "", "", ""},
                   {"2024-05-06 17:00:00", "1002", "Bob", "", "", "sign out[4]", "Card[3]", ""}});
        QVERIFY(!path.isEmpty());
        // Without permission to create persons, 77 gets a text of its own before the summary. The
        // row with an empty number is counted as failed but not named.
        QCOMPARE(Import(path, PunchRecordImport::ChoiceClient),
                 (QStringList{"No User [77: Bob X]",
                              "Import 2 attendance data!\nImport failed 3 attendance data!"}));
        QCOMPARE(PunchesOf(m_ann), 1);
        QCOMPARE(PunchesOf(m_bob), 1);  // known, and first seen below the row without a number
        std::vector<PunchRecord> punches;
        m_harness.Access()->QueryPersonPunchRecord(m_bob, 0, std::numeric_limits<int64_t>::max() / 2,
                                                   punches);
        // Indexing is sound because the count of 1 was checked above. The codes are the numbers in
        // the brackets of "sign out[4]" and "Card[3]".
        QCOMPARE(punches[0].eventCode, 4u);
        QCOMPARE(punches[0].methodCode, 3u);

        // The same file again stores nothing more.
        QCOMPARE(Import(path, PunchRecordImport::ChoiceClient).last(),
                 QString("Import 0 attendance data!\nImport failed 5 attendance data!"));
        QCOMPARE(PunchesOf(m_ann), 1);
    }

    void deviceLayouts()
    {
        // Seven columns with the header in row 1 and data from row 2. The two rows give the time
        // in both accepted forms, and both must count.
        const QString device =
            Write("device.xlsx", {{"No", "Device", "Num", "Name", "Method", "Time", "x"},
                                  {"1", "D", "1002", "Bob", "FP", "2024-05-07T08:01:02.000", "y"},
                                  {"2", "D", "1002", "Bob", "Card", "2024-05-07 12:00:00", ""}});
        QCOMPARE(Import(device, PunchRecordImport::ChoiceDevice).last(),
                 QString("Import 2 attendance data!\nImport failed 0 attendance data!"));
        // The short layout has five columns, two lines above its header and data from row 4. It is
        // imported with the same choice as the seven-column file, so the layout is told from the
        // sheet itself.
        const QString shortFile = Write("short.xlsx", {{"Report"},
                                                       {"From", "To"},
                                                       {"No", "Num", "Name", "Time", "Method"},
                                                       {"1", "1001", "Ann", "2024-05-08 08:00:00", "PWD"}});
        QCOMPARE(Import(shortFile, PunchRecordImport::ChoiceDevice).last(),
                 QString("Import 1 attendance data!\nImport failed 0 attendance data!"));
    }

    // Unknown persons are created in the department their path names, missing levels included;
    // rows without number or name are skipped, and the rows below them still count.
    void clientLayoutCreatesPersonsAndDepartments()
    {
        // Department 1 is the company, the top of the tree. Its name is read from the store, since
        // paths in the file and in the checks have to begin with it.
        CorvModel::_DepartmentnodeInfo top;
        QVERIFY(m_harness.Users()->GetDepartmentByDepID(1, top));
        const QString company = top.strLevelName[0];
        QVERIFY(!company.isEmpty());
        const QStringList header = {
            "Time",   "Num", "Name", "Department", "Attendance Name", "Attendance Event", "Attendance Method",
            "Picture"};
        // Cid's two rows, Dee's and Bob's make the 4 imported. The rows without a number or a name
        // fail, and so do both rows with the path of five names, which with the company above them
        // would be six levels. Ann is known, yet her row fails with Eve's.
        const QString path = Write(
            "clientpersons.xlsx",
            {header,
             {"2024-06-03 08:00:00", "2001", "Cid", "Sales\\East", "", "sign in[1]", "Hand[100]", ""},
             {"2024-06-03 08:05:00", "", "Nobody", "Sales", "", "", "", ""},
             {"2024-06-03 08:06:00", "2009", "", "Sales", "", "", "", ""},
             {"2024-06-03 09:00:00", "2002", "Dee", "", "", "", "", ""},
             {"2024-06-03 17:00:00", "2001", "Cid", company + "\\Sales\\East", "", "sign out[4]", "", ""},
             {"2024-06-03 18:00:00", "2003", "Eve", "A\\B\\C\\D\\E", "", "", "", ""},
             {"2024-06-03 18:30:00", "1001", "Ann", "A\\B\\C\\D\\E", "", "", "", ""},
             {"2024-06-03 19:00:00", "1002", "Bob", "Sales", "", "", "", ""}});
        QCOMPARE(
            Import(path, PunchRecordImport::ChoiceClient, true),
            QStringList{"Import 2 new person!\nImport 4 attendance data!\nImport failed 4 attendance data!"});
        // Cid's first row gives "Sales\\East" and his second the same path with the company in
        // front. Both must lead to one department.
        const uint32_t east = DepartmentOf(company + "\\Sales\\East");
        QVERIFY(east != 0);
        QCOMPARE(PersonOf("2001").uDepartmentID, east);
        QCOMPARE(PersonOf("2001").strName, QString("Cid"));
        QCOMPARE(PersonOf("2002").uDepartmentID, 1u);  // an empty path is the company
        QCOMPARE(PunchesOf(PersonOf("2001").uPersonCode), 2);
        QVERIFY(PersonOf("2003").uPersonCode == 0);  // six levels: nothing created
        // Not even the first level of the refused path exists, so its depth has to be judged
        // before any department is made.
        QVERIFY(DepartmentOf(company + "\\A") == 0);
        QCOMPARE(PersonOf("1002").uDepartmentID, 1u);  // an existing person keeps his department
        QVERIFY(DepartmentOf(company + "\\Sales") != 0);

        // Again: no new person, no new record, no second tree.
        QCOMPARE(
            Import(path, PunchRecordImport::ChoiceClient, true),
            QStringList{"Import 0 new person!\nImport 0 attendance data!\nImport failed 8 attendance data!"});
        std::map<uint32_t, CorvModel::_DepartmentnodeInfo> all;
        m_harness.Users()->GetMapDepartmentInfo(all);
        int easts = 0;
        // Level 0 is the company, 1 is "Sales" and 2 is "East". Each match adds 1, so a second
        // tree beside the first would give 2.
        for (const auto& entry : all) easts += entry.second.strLevelName[2] == "East";
        QCOMPARE(easts, 1);
    }

    void deviceLayoutsCreatePersonsInTheCompany()
    {
        // The spy has to exist before the import starts, because it records only what is emitted
        // after its construction.
        QSignalSpy changes(m_harness.Users(), &CorvModel::ACSUserDataManager::SignalDepPersonChange);
        const QString device =
            Write("devicepersons.xlsx", {{"No", "Device", "Num", "Name", "Method", "Time", "x"},
                                         {"1", "D", "", "Nobody", "FP", "2024-06-04 08:00:00", ""},
                                         {"2", "D", "3001", "Fay", "FP", "2024-06-04T08:01:02.000", ""},
                                         {"3", "D", "1001", "Ann", "Card", "2024-06-04 12:00:00", ""}});
        // The row without a number fails, Fay is created and stored, and Ann is known and stored:
        // 1 new, 2 imported, 1 failed. This layout has no department column, so Fay lands in the
        // company.
        QCOMPARE(
            Import(device, PunchRecordImport::ChoiceDevice, true),
            QStringList{"Import 1 new person!\nImport 2 attendance data!\nImport failed 1 attendance data!"});
        QCOMPARE(PersonOf("3001").uDepartmentID, 1u);
        // The signal may arrive through the event loop, so the check retries for a while. One
        // signal is expected for the whole import, not one per person or row.
        QTRY_COMPARE(changes.count(), 1);
        // Short layout: an empty name does not end pass 1; an unknown number without name is
        // not created and its rows are skipped.
        const QString shortFile =
            Write("shortpersons.xlsx", {{"Report"},
                                        {"From", "To"},
                                        {"No", "Num", "Name", "Time", "Method"},
                                        {"1", "3002", "", "2024-06-05 08:00:00", "PWD"},
                                        {"2", "3001", "", "2024-06-05 08:30:00", "PWD"},
                                        {"3", "3003", "Gil", "2024-06-05 09:00:00", "FP"}});
        // Number 3002 is unknown and has no name, so its row fails. Number 3001 exists since the
        // file before, so its row counts even with an empty name. Gil is created. That gives 1
        // new, 2 imported and 1 failed.
        QCOMPARE(
            Import(shortFile, PunchRecordImport::ChoiceDevice, true),
            QStringList{"Import 1 new person!\nImport 2 attendance data!\nImport failed 1 attendance data!"});
        QVERIFY(PersonOf("3002").uPersonCode == 0);
        // One punch from each of the two device files.
        QCOMPARE(PunchesOf(PersonOf("3001").uPersonCode), 2);
    }

    void newPersonValidity_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("lastDay");
        QTest::newRow("ordinary") << QDate(2024, 5, 10) << QDate(2034, 5, 10);
        // The validity runs ten years, and 2034 has no 29 February, so the last day falls back to
        // the 28th instead of becoming an invalid date.
        QTest::newRow("29 February") << QDate(2024, 2, 29) << QDate(2034, 2, 28);
    }
    void newPersonValidity()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, lastDay);
        // The time 10:00 makes the rounding visible: the validity starts at 00:00 of that day and
        // ends at 23:59:59 of the last, while dtPerformanceTime keeps 10:00 and moves back one
        // day.
        const CorvModel::_PERSON person =
            PunchRecordImport::NewPerson("9", "N", 4, QDateTime(today, QTime(10, 0)));
        QCOMPARE(person.dtValidStart, QDateTime(today, QTime(0, 0)));
        QCOMPARE(person.dtValidEnd, QDateTime(lastDay, QTime(23, 59, 59)));
        QVERIFY(person.dtValidEnd.isValid());
        QCOMPARE(person.dtPerformanceTime, QDateTime(today.addDays(-1), QTime(10, 0)));
        QCOMPARE(person.uDepartmentID, 4u);
        // Code 0 marks a person that is not stored yet.
        QCOMPARE(person.uPersonCode, 0u);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("message");
        // These two files are never written. The refusal must therefore come from the name alone,
        // before anything is opened, and the suffix is compared with its case.
        QTest::newRow("upper-case suffix") << "data.XLSX" << 1 << "The file error!";
        QTest::newRow("no suffix") << "data" << 1 << "The file error!";
        QTest::newRow("foreign file") << "foreign.xlsx" << 1 << "Failure to open,be sure to close file.";
        QTest::newRow("truncated") << "truncated.xlsx" << 1 << "Failure to open,be sure to close file.";
        QTest::newRow("zip bomb") << "bomb.xlsx" << 1 << "Failure to open,be sure to close file.";
        // Choice 1 is the client layout with eight columns, 2 the device layouts with seven or
        // five. A file that fits the other choice is named unrecognized rather than read with
        // shifted columns.
        QTest::newRow("client file as device data") << "client8.xlsx" << 2 << "Unrecognized file!";
        QTest::newRow("device file as client data") << "device7.xlsx" << 1 << "Unrecognized file!";
        QTest::newRow("header only") << "header.xlsx" << 1 << "There are no data to import!";
        // In the short layout the third row is the header, so a sheet of three rows holds no data,
        // just like a client sheet of one row.
        QTest::newRow("short with three rows") << "short3.xlsx" << 2 << "There are no data to import!";
        QTest::newRow("four columns") << "four.xlsx" << 2 << "The format of the import file is incorrect!";
        // A damaged .xls (one that once took the program down) under either suffix.
        QTest::newRow("damaged .xls") << "changed.xls" << 1 << "The file error!";
        // The same bytes under two names take two ways: ".xls" is refused by its suffix, while
        // ".xlsx" gets as far as opening and fails there.
        QTest::newRow("damaged .xls named .xlsx")
            << "changed.xlsx" << 1 << "Failure to open,be sure to close file.";
    }

    void refusedFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, choice);
        QFETCH(QString, message);
        // The headings are mere letters, so a file is recognized by its number of columns and not
        // by the wording of its header.
        const QStringList eight = {"a", "b", "c", "d", "e", "f", "g", "h"};
        // The function runs once for each data row and writes the whole set each time, though only
        // the file named by the row is imported.
        Write("client8.xlsx", {eight, eight});
        Write("device7.xlsx", {eight.mid(0, 7), eight.mid(0, 7)});
        Write("header.xlsx", {eight});
        Write("short3.xlsx", {{"a"}, {"b"}, {"1", "2", "3", "4", "5"}});
        Write("four.xlsx", {{"a"}, {"b"}, {"c"}, {"1", "2", "3", "4"}});
        QFile foreign(m_dir.filePath("foreign.xlsx"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("Time,Num\n2024-05-06 08:00:00,1001\n");
        foreign.close();
        // Half of a good workbook makes the truncated one. An .xlsx is a ZIP archive with its
        // directory at the end, so the first half lacks it.
        const QString good = Write("good.xlsx", {eight, eight});
        QFile whole(good);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile truncated(m_dir.filePath("truncated.xlsx"));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        truncated.write(whole.read(whole.size() / 2));
        truncated.close();
        QProcess python;  // a sheet of 300 MB of blanks that packs into a few hundred kilobytes
        python.start("python3", {"-c",
                                 "import zipfile,sys\n"
                                 "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                                 "z.writestr('xl/worksheets/sheet1.xml',b' '*300000000)\nz.close()",
                                 m_dir.filePath("bomb.xlsx")});
        // Packing 300 MB takes a while, hence the long limit of two minutes. The wait also fails
        // when python3 cannot be started.
        QVERIFY(python.waitForFinished(120000));
        for (const char* name : {"changed.xls", "changed.xlsx"}) {
            // QFile::copy does not overwrite and returns false when the target exists, and earlier
            // data rows have already left a copy here.
            QFile::remove(m_dir.filePath(name));
            QVERIFY(
                QFile::copy(QFINDTESTDATA("../spreadsheet/data/changed-bytes-1.xls"), m_dir.filePath(name)));
        }
        // The number of stored punches is taken around the import, so a refused file that had
        // stored some rows first would be noticed.
        const int before = m_harness.Access()->GetPunchRecordCount();
        QCOMPARE(Import(m_dir.filePath(file), choice), QStringList{message});
        QCOMPARE(m_harness.Access()->GetPunchRecordCount(), before);
    }

    // A sheet whose used range runs to row 1,000,000 through one far row is read by its cells:
    // the import takes well under a second, stores the far row and counts the rows between as
    // failed data rows.
    void farRowsAreReadWithoutWalkingTheRange()
    {
        const QString path = m_dir.filePath("far.xlsx");
        {
            // The inner block ends the book's life before the import opens the same file.
            Toleron::CXlntExcelAPI book;
            QVERIFY(book.OpenExcel(path.toStdString(), true));
            const QStringList header = {"Time",  "Num",   "Name",   "Department",
                                        "Point", "Event", "Method", "Picture"};
            for (int c = 0; c < header.size(); ++c) book.SetCellValue(1, c + 1, header[c].toStdString());
            const QStringList far = {"2024-07-01 08:00:00", "1001",    "Ann", "", "",
                                     "sign in[1]",          "Card[3]", ""};
            // Row 1 is the header and row 1,000,000 the punch. The 999,998 rows between them have
            // no cells and are still expected in the count of failed rows.
            for (int c = 0; c < far.size(); ++c) book.SetCellValue(1000000, c + 1, far[c].toStdString());
            QVERIFY(book.Save());
        }
        const int before = PunchesOf(m_ann);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Import(path, PunchRecordImport::ChoiceClient),
                 QStringList{"Import 1 attendance data!\nImport failed 999998 attendance data!"});
        // Visiting the whole range would mean 8 million cells, most of them absent. The limit of
        // one second guards against a return to that way of reading.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QCOMPARE(PunchesOf(m_ann), before + 1);
    }

    // Last: fills the store up to one below the maximum.
    void personLimit()
    {
        // Leaves exactly one free place: with 20 persons stored and a maximum of 10000 this adds
        // 9979, which makes 9999. Later tests could create hardly anybody, so this one has to stay
        // at the end.
        QVector<CorvModel::_PERSON> fill(PunchRecordImport::kMaxPersons - 1 -
                                         m_harness.Users()->GetAllPersonCount());
        for (int k = 0; k < fill.size(); ++k) {
            // The letter keeps these numbers apart from the all-digit ones of the other tests, and
            // the counter makes each one unique.
            fill[k].strPersonID = QString("F%1").arg(k);
            fill[k].strName = "F";
            fill[k].uDepartmentID = 1;
        }
        QCOMPARE(m_harness.Users()->AddPersonInfoToDB(fill, false), 0);
        const QString device =
            Write("limit.xlsx", {{"No", "Device", "Num", "Name", "Method", "Time", "x"},
                                 {"1", "D", "4001", "Hal", "FP", "2024-06-06 08:00:00", ""},
                                 {"2", "D", "4002", "Ida", "FP", "2024-06-06 08:00:00", ""},
                                 {"3", "D", "4003", "Jon", "FP", "2024-06-06 08:00:00", ""}});
        // Hal takes the last place and his punch is stored. Ida and Jon cannot be created, so
        // their rows fail, and the text about the maximum is added to the same summary.
        QCOMPARE(Import(device, PunchRecordImport::ChoiceDevice, true),
                 QStringList{"Import 1 new person!\nImport 1 attendance data!\nImport failed 2 attendance "
                             "data!\nThe number of personnel has reached the maximum.(10000)"});
        QVERIFY(PersonOf("4001").uPersonCode != 0);
        QVERIFY(PersonOf("4002").uPersonCode == 0);
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

QTEST_MAIN(TestPunchImport)
#include "tst_PunchImport.moc"
