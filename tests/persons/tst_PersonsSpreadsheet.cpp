// Spreadsheet files of both formats through the spreadsheet automation, and the person list as a
// spreadsheet: export, import (twelve and five columns), and reading an exported sheet back.
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "CorvModel/ACSUserDataManager.h"
#include "FixedClock.h"
#include "Lumenkit/AxExcelFunction.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"

using CorvModel::_PERSON;
using Lumenkit::AxExcelFunction;

namespace {
using Rows = QList<QStringList>;

// Writes the first row as header and the rest as content, in two blocks because the cell style is
// chosen before each block. Cells are handed over as one flat sequence that wraps at the width of
// the header, so each row needs as many cells as the first, and rows must not be empty. With three
// columns the fourth content cell lands in row 3, column 1.
bool WriteBook(const QString& path, const Rows& rows)
{
    AxExcelFunction book;
    if (!book.OpenExcel(path, true)) return false;
    book.SetCellHeaderProperty();
    book.BeginAddMemory(rows.first().size(), 1, 1);
    for (const QString& cell : rows.first()) book.AddCellValue(cell);
    book.EndAddMemoryAndSave();
    book.SetCellContextProperty();
    // Arguments are the width, the first row and the first column, counted from 1: content starts
    // at row 2, right under the header.
    book.BeginAddMemory(rows.first().size(), 2, 1);
    for (int r = 1; r < rows.size(); ++r)
        for (const QString& cell : rows.at(r)) book.AddCellValue(cell);
    book.EndAddMemoryAndSave();
    return book.SaveExcel();
}

// Reads the whole used range as text, row by row, with blank cells as empty strings. A file that
// cannot be opened gives no rows, and only then is error written; a caller that must tell an empty
// sheet from a failure has to pass it.
Rows ReadBook(const QString& path, QString* error = nullptr)
{
    AxExcelFunction book;
    Rows rows;
    if (!book.OpenExcel(path, false)) {
        if (error) *error = book.GetErrorMsg();
        return rows;
    }
    for (int r = 1; r <= book.GetRowCout(); ++r) {
        QStringList row;
        for (int c = 1; c <= book.GetColumnCout(); ++c) row << book.GetCellValue(r, c);
        rows << row;
    }
    return rows;
}
}  // namespace

class TestPersonsSpreadsheet : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    QTemporaryDir m_files;
    std::unique_ptr<PluginHarness> m_harness;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    QWidget* m_page = nullptr;

    // Empties the store through the user manager: query everyone, collect the codes, delete them
    // in one call. The delete is skipped when nobody is stored. Pending events are handled before
    // the refresh signal goes out, so the page reloads its list after the removal has settled.
    void RemoveEveryone()
    {
        std::vector<_PERSON> everyone;
        m_users->QueryPersonInfoFromDBEx(_PERSON(), CorvModel::QUERY_PERSON_ALL, 0, everyone);
        std::vector<uint32_t> codes;
        for (const _PERSON& person : everyone) codes.push_back(person.uPersonCode);
        if (!codes.empty()) m_users->DeletePersonInfoInDB(codes);
        QCoreApplication::processEvents();
        emit m_users->SignalRefreshPerson(this);
    }
    // Looks up in two steps, number to code and code to record. Neither result is checked, so a
    // test has to compare fields of the returned person to know that the right one was found.
    _PERSON ByNumber(const QString& number) const
    {
        _PERSON person;
        m_users->GetPersonByID(m_users->GetPersonCode(number), person);
        return person;
    }
    // Runs the page's import by method name, since the page is known here only as a QWidget. The
    // Yes is set up beforehand because a question box would come up inside the call. The result
    // stays 0 when the method cannot be invoked, so tests that expect 0 also check the message
    // shown.
    int Import(const QString& path)
    {
        int stored = 0;
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QMetaObject::invokeMethod(m_page, "ImportExcel", Q_RETURN_ARG(int, stored), Q_ARG(QString, path));
        return stored;
    }
    // The newest message since init cleared the list, or an empty string when none was shown.
    static QString LastBox()
    {
        const QStringList shown = PluginHarness::ShownMessages();
        return shown.isEmpty() ? QString() : shown.last();
    }

private slots:
    // One harness serves all tests of the class, as booting it for each would repeat the whole
    // start. The manager and page pointers are borrowed from it and are not to be used after
    // cleanupTestCase.
    void initTestCase()
    {
        m_harness = std::make_unique<PluginHarness>();
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_users = m_harness->Users();
        m_page = m_harness->Page(9);
    }
    void cleanupTestCase() { m_harness->Shutdown(); }
    // Runs before each data row too. Without it, persons left by one test would turn the next
    // import into duplicates and upset the person counts. Departments are not removed here; a test
    // that adds one deletes it itself.
    void init()
    {
        RemoveEveryone();
        PluginHarness::ClearMessages();
    }

    void booksRoundTripAsText_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx") << "xlsx";
    }
    void booksRoundTripAsText()
    {
        QFETCH(QString, suffix);
        // Enough long texts that the string table runs over several records.
        Rows rows{{"Num", "Name", "Note"}};
        // 1080 plain letters, then one character inside Latin-1 and one outside it, so the text
        // cannot be stored with one byte per character. The 150 odd rows each add their own
        // number, which keeps the texts distinct: about 2 KB each at two bytes a character, some
        // 325 KB together.
        const QString longText = QString(1080, QChar('A')) + QString::fromUtf8("é中");
        // Each column guards a way in which text gets lost: 7 is written as "007" and must keep
        // its zeros, and "=1+1" must come back as typed and not as a formula or its result.
        for (int r = 0; r < 300; ++r)
            rows << QStringList{QString("%1").arg(r, 3, 10, QChar('0')), QString::fromUtf8("Zoë %1").arg(r),
                                r % 2 ? QString(longText + QString::number(r)) : QString("=1+1")};
        rows << QStringList{"9", "", "last"};  // a blank cell inside the range
        const QString path = m_files.filePath("book." + suffix);
        QVERIFY(WriteBook(path, rows));
        QCOMPARE(ReadBook(path), rows);
    }

    void xlsMergedCellsAndWidthsAndLimits()
    {
        const QString path = m_files.filePath("merged.xls");
        AxExcelFunction book;
        QVERIFY(book.OpenExcel(path, true));
        book.SetExcelTitleProperty();
        // Row 1 is merged over columns 1 to 3. Reading it back gives the title in the first cell
        // and blanks in the other two, so the row keeps its full width.
        QVERIFY(book.SetMergeCellValue(1, 1, 1, 3, "Draw Card Info"));
        book.SetColumnWidth(6);
        book.SetColumnWidth(2, 50.0);
        book.SetCellContextProperty();
        // This block is not closed with EndAddMemoryAndSave; the cells must still be in the file
        // after SaveExcel alone, as the read below shows.
        book.BeginAddMemory(3, 2, 1);
        for (const char* cell : {"a", "b", "c"}) book.AddNoAutoTranCellValue(cell);
        QVERIFY(book.SaveExcel());
        QCOMPARE(ReadBook(path), (Rows{{"Draw Card Info", "", ""}, {"a", "b", "c"}}));

        AxExcelFunction tooLong;
        QVERIFY(tooLong.OpenExcel(m_files.filePath("long.xls"), true));
        // The .xls format ends at row 65536, so this block starts one row past it. The save has to
        // report failure and leave no file behind.
        tooLong.BeginAddMemory(1, 65537, 1);
        tooLong.AddCellValue("beyond the last row");
        QVERIFY(!tooLong.SaveExcel());
        QVERIFY(!QFile::exists(m_files.filePath("long.xls")));
    }

    void foreignAndBrokenFilesAreRefused()
    {
        QFile junk(m_files.filePath("junk.xls"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // The right suffix with content that is no workbook: the open must fail on the content and
        // leave a message to show.
        junk.write(QByteArray(5000, 'x'));
        junk.close();
        QString error;
        QVERIFY(ReadBook(junk.fileName(), &error).isEmpty());
        QVERIFY(!error.isEmpty());
        AxExcelFunction book;
        // A suffix that is not a spreadsheet is refused even for a new file, while a good suffix
        // does not help when the file to read is missing.
        QVERIFY(!book.OpenExcel(m_files.filePath("list.txt"), true));
        QVERIFY(!book.OpenExcel(m_files.filePath("missing.xlsx"), false));
        QVERIFY(!AxExcelFunction::GetExcelFileFilter(false).isEmpty());
        QVERIFY(AxExcelFunction::CheckExcelVersion() != 0);
    }

    // The program's own .xls with one to three bytes changed once took the program down; the
    // import now says why the file cannot be read and stores nothing.
    void damagedBooksAreRefusedByTheImport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString tooLarge = QStringLiteral("The sheet is too large.");  // its declared range
        QTest::newRow("1") << "changed-bytes-1.xls" << tooLarge;
        QTest::newRow("2") << "changed-bytes-2.xls" << QStringLiteral("The file cannot be read.");
        QTest::newRow("3") << "changed-bytes-3.xls" << tooLarge;
    }
    void damagedBooksAreRefusedByTheImport()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QString path = QFINDTESTDATA("../spreadsheet/data/" + file);
        // The path is empty when the data file is not found; checked first, so that missing test
        // data is not taken for a refused import.
        QVERIFY(!path.isEmpty());
        QCOMPARE(Import(path), 0);
        QCOMPARE(LastBox(), message);
        QCOMPARE(m_users->GetAllPersonCount(), 0);
    }

    void exportedSheetImportsBack_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx") << "xlsx";
    }
    void exportedSheetImportsBack()
    {
        QFETCH(QString, suffix);
        // The department is made under department 1, which the export shows as "Company\Sales".
        const uint32_t sales = m_users->AddDepartment(1, "Sales");
        QVector<_PERSON> persons(2);
        persons[0].strPersonID = "7";
        persons[0].strName = "Ann";
        persons[0].uDepartmentID = sales;
        persons[0].strCardNumber = "00AB12";
        persons[0].iCardType = 2;
        persons[0].strFingerPrint1Name = "Finger1";
        persons[0].strFingerPrint1Property = "dGVtcGxhdGU=";
        persons[1].strPersonID = "8";
        persons[1].strName = "Bob";
        persons[1].uDepartmentID = 1;
        // The call returns 0 on success. It writes to the store only, so the page is told to
        // reload before it exports.
        QCOMPARE(m_users->AddPersonInfoToDB(persons, false), 0);
        emit m_users->SignalRefreshPerson(this);

        const QString path = m_files.filePath("persons." + suffix);
        bool done = false;
        QMetaObject::invokeMethod(m_page, "ExportExcel", Q_RETURN_ARG(bool, done), Q_ARG(QString, path));
        QVERIFY(done);
        QVERIFY(PluginHarness::Notifications().contains("It's successful to export."));
        const Rows sheet = ReadBook(path);
        QCOMPARE(sheet.size(), 3);
        QCOMPARE(sheet.at(0).first(), QString("Num"));
        QCOMPARE(sheet.at(0).size(), 12);
        // Bob comes first although Ann was added first, so the rows here run opposite to the order
        // of adding. His card type was never set and is written as "Normal Card"; Ann's type 2
        // becomes "Visitor Card".
        QCOMPARE(sheet.at(1).mid(0, 4), (QStringList{"8", "Bob", "", "Normal Card"}));
        QCOMPARE(sheet.at(2).mid(0, 7), (QStringList{"7", "Ann", "00AB12", "Visitor Card", "Company\\Sales",
                                                     "Finger1", "dGVtcGxhdGU="}));

        // The persons go but the department stays, so the import has to turn the path
        // "Company\Sales" back into the same department id.
        RemoveEveryone();
        QCOMPARE(Import(path), 2);
        QCOMPARE(LastBox(), QString("It's successful to import."));
        const _PERSON ann = ByNumber("7");
        QCOMPARE(ann.strName, QString("Ann"));
        QCOMPARE(ann.uDepartmentID, sales);
        QCOMPARE(ann.strCardNumber, QString("00AB12"));
        QCOMPARE(ann.iCardType, 2);
        QCOMPARE(ann.strFingerPrint1Property, QString("dGVtcGxhdGU="));

        // The same file once more: both numbers are taken now, so nothing is stored, and the
        // message names each person in sheet order before the total.
        QCOMPARE(Import(path), 0);
        QVERIFY2(LastBox().startsWith("ID has existted:Bob(8);\r\nID has existted:Ann(7);\r\n"),
                 qPrintable(LastBox()));
        QVERIFY(LastBox().endsWith("Total Error Counter:2"));
        RemoveEveryone();  // a department with persons is not deleted
        QVERIFY(m_users->DeleteDepartment(sales));
    }

    // A person far down a sheet is imported without walking the rows between (the range runs to
    // row 1,000,000 through that one row).
    void farRowsAreImportedWithoutWalkingTheRange()
    {
        const QString path = m_files.filePath("far.xlsx");
        {
            // The inner scope ends the writer before the import opens the same file.
            AxExcelFunction book;
            QVERIFY(book.OpenExcel(path, true));
            book.BeginAddMemory(2, 1, 1);
            for (const char* text : {"Num", "Name"}) book.AddCellValue(QString::fromLatin1(text));
            // A second block in the same sheet. The title row has only two cells, so it is this
            // row that makes the range 12 columns wide, the width of the full layout.
            book.BeginAddMemory(12, 1000000, 1);
            for (const char* text : {"41", "Far", "", "", "", "", "", "", "", "", "t", ""})
                book.AddCellValue(QString::fromLatin1(text));
            book.EndAddMemoryAndSave();
            QVERIFY(book.SaveExcel());
        }
        // Visiting each cell of the range would mean 12 million reads; the limit of one second is
        // there to catch a return to that. QElapsedTimer measures real time, whatever the fixed
        // clock says.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Import(path), 1);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QCOMPARE(ByNumber("41").strName, QString("Far"));
    }

    void sheetLayouts_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("certificateType");
        // The first title is not "Num", so the first column is passed over and "21" from the
        // second becomes the number, with the name taken from the third.
        QTest::newRow("number in column 2 under another title")
            << Rows{{"No.", "Number", "Name", "Card", "Type", "Dept", "f", "f", "f", "f", "f", "f", "Pic"},
                    {"1", "21", "Cy", "", "", "", "", "", "", "", "", "", ""}}
            << "21"
            << "Cy" << 0 << 0;
        // Only the second person is looked up. The word "male" is stored as sex 1, and certificate
        // type 7 is stored as 4.
        QTest::newRow("five columns") << Rows{{"Num", "Name", "Sex", "Type", "Certificate"},
                                              {"31", "Di", "0", "1", "X1"},
                                              {"32", "Ed", "male", "7", "X2"}}
                                      << "32"
                                      << "Ed" << 1 << 4;
    }
    void sheetLayouts()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(int, sex);
        QFETCH(int, certificateType);
        const QString path = m_files.filePath("layout.xlsx");
        QVERIFY(WriteBook(path, rows));
        // Each row under the header must be stored: one person for the first layout, two for the
        // five columns.
        QCOMPARE(Import(path), rows.size() - 1);
        const _PERSON person = ByNumber(number);
        QCOMPARE(person.strName, name);
        QCOMPARE(person.iSex, sex);
        QCOMPARE(person.iCertificateType, certificateType);
        // Neither layout gives an end of validity, so the import has to set one itself, and it
        // must lie ahead of the current time.
        QVERIFY(person.dtValidEnd > kwl::Clock::Now());
    }

    void sheetsThatCannotBeImported_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("message");
        // Three columns fit no known layout, so the sheet is refused for its format. The
        // header-only sheet has an accepted width and fails later, for want of rows, with a
        // message of its own.
        QTest::newRow("three columns")
            << Rows{{"a", "b", "c"}, {"1", "2", "3"}} << "The format of the import file is incorrect!";
        QTest::newRow("header only") << Rows{{"Num", "Name", "Sex", "Type", "Certificate"}}
                                     << "There are no data to import!";
    }
    void sheetsThatCannotBeImported()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, message);
        const QString path = m_files.filePath("refused.xls");
        QVERIFY(WriteBook(path, rows));
        QCOMPARE(Import(path), 0);
        QCOMPARE(LastBox(), message);
        // The count also catches an import that reports 0 but has already stored something.
        QCOMPARE(m_users->GetAllPersonCount(), 0);
    }
};

QTEST_MAIN(TestPersonsSpreadsheet)
#include "tst_PersonsSpreadsheet.moc"
