// Person list export and import on the host's real store: the file's form, the round trip, the
// refusals with their messages, the person limit and department paths.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "FakeUserDataManager.h"
#include "FixedClock.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "UI/UserManager/PersonListCsv.h"
#include "UI/UserManager/PersonListImporter.h"
#include "store/HostStore.h"
#include "store/StoreUserDataManager.h"

using CorvModel::_PERSON;
using Horalux::PersonListCsv;
using Horalux::PersonListImporter;

namespace {
// Twelve columns: the department has index 4 and the picture path index 11. The export must give
// this line byte for byte, and the imports below put it before their own lines, so a change of the
// order here also shifts the commas in those lines.
const char kHeader[] =
    "Num,Name,Card No.,Card Type,Department,Finger Name 1,Finger Property 1,Finger Name 2,"
    "Finger Property 2,Finger Name 3,Finger Property 3,Pic Path";

// A host that hands out codes but refuses to store anything.
class RefusingUsers : public FakeUserDataManager {
public:
    // An import line without a department goes to "Default Department". With that department
    // already present, the refusal comes from storing the persons and not from a missing
    // department.
    RefusingUsers() { AddTestDepartment(2, 1, "Default Department"); }
    uint32_t GetTableAutoIncrementID(int) override { return 100; }
    using FakeUserDataManager::AddPersonInfoToDB;
    // The override would hide the base class's other overloads of this name, so the using
    // declaration above brings them back into view.
    int AddPersonInfoToDB(QVector<_PERSON>&, bool) override { return -1; }
};
// A store that counts the department steps and can refuse to store the next departments.
class CountingUsers : public HoraluxHost::StoreUserDataManager {
public:
    using StoreUserDataManager::StoreUserDataManager;
    int checks = 0;
    int stores = 0;
    // The number of coming store calls to refuse. It counts down with each refusal, so 1 makes the
    // next call fail and lets the one after it through.
    int refuse = 0;
    bool CheckDepIsExist(CorvModel::_DepartmentnodeInfo& record) override
    {
        ++checks;
        return StoreUserDataManager::CheckDepIsExist(record);
    }
    int AddDepartmentInfoToDepDB(unsigned long id, const CorvModel::_DepartmentnodeInfo& record) override
    {
        // Counted before the refusal is decided, so a refused attempt counts as well: one refused
        // and one stored department make 2.
        ++stores;
        if (refuse > 0) {
            --refuse;
            return -1;
        }
        return StoreUserDataManager::AddDepartmentInfoToDepDB(id, record);
    }
    // Counts the departments whose own name matches, whatever their parents are. A result above 1
    // shows that the same department was created twice.
    int Named(const QString& name)
    {
        std::map<uint32_t, CorvModel::_DepartmentnodeInfo> all;
        GetMapDepartmentInfo(all);
        int count = 0;
        // Levels count from 1 and the name array from 0, so a department's own name stands at
        // iLevel - 1: for Company\Sales at level 2 that is index 1. The comparison adds 0 or 1.
        for (const auto& entry : all) count += entry.second.strLevelName[entry.second.iLevel - 1] == name;
        return count;
    }
};
}  // namespace

// The harness starts once for the whole class, while init() empties the host's store before each
// test and each data row. Some tests go through the page's ExportCsv and ImportCsv and read the
// message box; others call an importer directly and read its Errors(). Tests that need a host to
// refuse or count make their own user manager and leave the shared one alone.
class TestPersonsImportExport : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    std::unique_ptr<PluginHarness> m_harness;
    // Borrowed from the harness, like the page below; neither is deleted here.
    CorvModel::ACSUserDataManager* m_users = nullptr;
    QWidget* m_page = nullptr;
    // Holds the CSV files, the pictures beside them and the database of the path test. The folder
    // goes away with the test object.
    QTemporaryDir m_files;

    uint32_t AddStored(const QString& number, const QString& name, uint32_t department = 1)
    {
        QVector<_PERSON> persons(1);
        persons[0].strPersonID = number;
        persons[0].strName = name;
        persons[0].uDepartmentID = department;
        return m_users->AddPersonInfoToDB(persons, false) == 0 ? persons[0].uPersonCode : 0;
    }
    // Removes the persons but leaves the departments, which the round trip relies on: it expects
    // the person back under the same department id.
    void RemoveEveryone()
    {
        std::vector<_PERSON> everyone;
        m_users->QueryPersonInfoFromDBEx(_PERSON(), CorvModel::QUERY_PERSON_ALL, 0, everyone);
        std::vector<uint32_t> codes;
        for (const _PERSON& person : everyone) codes.push_back(person.uPersonCode);
        if (!codes.empty()) m_users->DeletePersonInfoInDB(codes);
    }
    // Lets waiting events run first, then tells the listeners of the user manager that the persons
    // have changed. Needed after the tests change the store directly instead of through the page.
    void Reload()
    {
        QCoreApplication::processEvents();
        emit m_users->SignalRefreshPerson(this);
    }
    // Replaces a file of the same name, so data rows can reuse one name. The local QFile closes
    // and flushes as the function returns, before an importer opens the path.
    QString Write(const QString& name, const QByteArray& text)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    // Calls the page's method by name, so only its signature has to match, not a header. If no
    // such method is found, the result stays false and the test fails.
    bool Export(const QString& path)
    {
        bool done = false;
        QMetaObject::invokeMethod(m_page, "ExportCsv", Q_RETURN_ARG(bool, done), Q_ARG(QString, path));
        return done;
    }
    // The Yes has to be set up before the call, because the call returns only when the import is
    // over. Returns the number of persons stored, or 0 if the method is not found.
    int Import(const QString& path)
    {
        int stored = 0;
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QMetaObject::invokeMethod(m_page, "ImportCsv", Q_RETURN_ARG(int, stored), Q_ARG(QString, path));
        return stored;
    }
    QString LastBox() const
    {
        const QStringList shown = PluginHarness::ShownMessages();
        return shown.isEmpty() ? QString() : shown.last();
    }
    // Each call gives a new importer, so errors and department paths remembered by one import do
    // not reach the next. It shares the store and the photo folder with the plug-in.
    PersonListImporter Importer() const
    {
        return PersonListImporter(m_users,
                                  CorvModel::GetConfigPath::instance()->GetAbsolutePath("PersonPic"));
    }

private slots:
    void initTestCase()
    {
        m_harness = std::make_unique<PluginHarness>();
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_users = m_harness->Users();
        m_page = m_harness->Page(9);
        QVERIFY(m_page);
    }
    void cleanupTestCase() { m_harness->Shutdown(); }
    void init()
    {
        RemoveEveryone();
        // Persons go first, then the departments below the top one, which has id 1 and stays. The
        // list is walked from its end, so a department listed after its parent is deleted before
        // it.
        std::vector<uint32_t> departments;
        m_users->GetChildDepIDByDepID(1, departments);
        for (auto it = departments.rbegin(); it != departments.rend(); ++it) m_users->DeleteDepartment(*it);
        Reload();
        // Comes last, so messages raised while clearing up cannot be taken for those of the test.
        PluginHarness::ClearMessages();
    }

    void csvFieldsWithCommasQuotesAndBreaksRoundTrip_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << QStringList{"7", "Ann", ""};
        QTest::newRow("comma") << QStringList{"7", "Smith, Ann", "Sales"};
        QTest::newRow("quote") << QStringList{"7", "Ann \"Jo\"", ""};
        // The break lies inside a field, so the parser may not simply split the text at every
        // "\n": this must come back as one row of three fields.
        QTest::newRow("line break") << QStringList{"7", "Ann\nBee", "x"};
    }
    void csvFieldsWithCommasQuotesAndBreaksRoundTrip()
    {
        QFETCH(QStringList, fields);
        const QString line = PersonListCsv::JoinLine(fields);
        QCOMPARE(line.startsWith("7,"), true);
        // The closing line break must not add an empty second row, and an empty last field, as in
        // the "plain" row, must not get lost.
        QCOMPARE(PersonListCsv::ParseRows(line + "\n"), QList<QStringList>{fields});
        QCOMPARE(PersonListCsv::JoinLine({"a", "b"}), QString("a,b"));  // plain fields stay unquoted
    }

    void exportThenImportIntoEmptyStoreRestoresPersons()
    {
        const uint32_t sales = m_users->AddDepartment(1, "Sales");
        const uint32_t east = m_users->AddDepartment(sales, "East");
        QVector<_PERSON> persons(2);
        persons[0].strPersonID = "7";
        persons[0].strName = "Smith, Ann";
        persons[0].uDepartmentID = east;
        persons[0].strCardNumber = "AB12";
        persons[0].iCardType = 1;
        persons[0].strFingerPrint1Name = "Finger1";
        persons[0].strFingerPrint1Property = "dGVtcGxhdGU=";
        persons[1].strPersonID = "8";
        persons[1].strName = "Bob";
        persons[1].uDepartmentID = 1;
        persons[1].iCardType = 6;
        QCOMPARE(m_users->AddPersonInfoToDB(persons, false), 0);
        Reload();

        const QString path = m_files.filePath("list.csv");
        QVERIFY(Export(path));
        QVERIFY(PluginHarness::Notifications().contains("It's successful to export."));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.at(0), QByteArray(kHeader));
        // Twelve fields even when most are empty: Bob's line ends in seven commas for the six
        // finger fields and the picture path.
        QVERIFY(lines.contains("8,Bob,,,Company,,,,,,,"));  // card type 6 has no name
        QVERIFY(text.contains("7,\"Smith, Ann\",AB12,VIP Card,Company\\Sales\\East,Finger1,dGVtcGxhdGU=,"));

        // Only the persons go; Sales and East stay, so the import has to resolve
        // "Company\Sales\East" to the stored id.
        RemoveEveryone();
        Reload();
        QCOMPARE(Import(path), 2);
        QCOMPARE(LastBox(), QString("It's successful to import."));
        _PERSON back;
        m_users->GetPersonByID(m_users->GetPersonCode("7"), back);
        QCOMPARE(back.strName, QString("Smith, Ann"));
        QCOMPARE(back.uDepartmentID, east);  // an existing path is found, not created again
        QCOMPARE(back.strCardNumber, QString("AB12"));
        QCOMPARE(back.strFingerPrint1Name, QString("Finger1"));
        QCOMPARE(back.strFingerPrint1Property, QString("dGVtcGxhdGU="));

        QCOMPARE(Import(path), 0);  // a second time: every number is in use
        QVERIFY2(LastBox().contains("ID has existted::Smith, Ann(7) and so on;\r\n"), qPrintable(LastBox()));
        QVERIFY(LastBox().endsWith("Total Error Counter:2"));
    }

    void refusedAndSkippedLines_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("error");
        // Number 0, an empty number and "x1" are skipped without an error, so only person 5 is
        // stored and the error list stays empty.
        QTest::newRow("bad numbers pass silently")
            << QByteArray("0,A\n,B\nx1,C\n5,D\n") << QStringList{"5"} << "";
        QTest::newRow("same number twice")
            << QByteArray("5,A\n5,B\n") << QStringList{"5"} << "ID has existted::B(5) and so on";
        // "C1" and "c1" count as the same card, so upper and lower case make no difference to the
        // check.
        QTest::newRow("same card twice") << QByteArray("5,A,C1\n6,B,c1\n") << QStringList{"5"}
                                         << "Number of card has existted::B(6) and so on";
        // The company is put in front of a path that lacks it, so a\b\c\d\e becomes six levels
        // deep. The person is refused together with the department.
        QTest::newRow("sixth level") << QByteArray("5,A,,,a\\b\\c\\d\\e\n") << QStringList{}
                                     << "The department cannot be stored:A(5)";
        // The person is stored without a photo and without an error. In the next row the picture
        // is found but has only 100 bytes: the person is stored too, but the size is reported.
        QTest::newRow("picture outside its folder")
            << QByteArray("5,A,,,,,,,,,,../secret.jpg\n") << QStringList{"5"} << "";
        QTest::newRow("tiny picture")
            << QByteArray("5,A,,,,,,,,,,tiny.jpg\n") << QStringList{"5"} << "Image size error:A(5)";
    }
    void refusedAndSkippedLines()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, stored);
        QFETCH(QString, error);
        // Lies beside the CSV file, since a relative picture path is looked up from there.
        Write("tiny.jpg", QByteArray(100, 'x'));
        PersonListImporter importer = Importer();
        QCOMPARE(importer.ImportCsv(Write("lines.csv", QByteArray(kHeader) + "\n" + lines)), stored.size());
        for (const QString& number : stored) QVERIFY(m_users->GetPersonCode(number) != 0);
        QCOMPARE(importer.Errors().join("|"), error);
        if (!stored.isEmpty()) {
            _PERSON person;
            m_users->GetPersonByID(m_users->GetPersonCode(stored.first()), person);
            // Holds for each row that stores someone: neither a refused picture nor a missing one
            // leaves a name in the record.
            QCOMPARE(person.strPhoto, QString());
        }
    }

    void headerAndEmptyFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << 0 << "There are no data to import!";
        QTest::newRow("header only") << QByteArray(kHeader) + "\n" << 0 << "There are no data to import!";
        // The header is judged by its number of fields, not by their names: ten are refused,
        // eleven pass although the picture column is missing.
        QTest::newRow("ten header fields")
            << QByteArray("a,b,c,d,e,f,g,h,i,j\n5,A\n") << 0 << "The format of the import file is incorrect!";
        QTest::newRow("eleven header fields") << QByteArray("a,b,c,d,e,f,g,h,i,j,k\n5,A\n") << 1 << "";
    }
    void headerAndEmptyFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, stored);
        QFETCH(QString, error);
        PersonListImporter importer = Importer();
        QCOMPARE(importer.ImportCsv(Write("header.csv", text)), stored);
        QCOMPARE(importer.Errors().join("|"), error);
    }

    void emptyDepartmentGoesToDefaultDepartment()
    {
        PersonListImporter importer = Importer();
        // The first line ends before the department column and the second has it but empty. Both
        // must lead to the same department.
        QCOMPARE(importer.ImportCsv(Write("d.csv", QByteArray(kHeader) + "\n5,A\n6,B,,,\n")), 2);
        _PERSON a;
        _PERSON b;
        m_users->GetPersonByID(m_users->GetPersonCode("5"), a);
        m_users->GetPersonByID(m_users->GetPersonCode("6"), b);
        CorvModel::_DepartmentnodeInfo department;
        QVERIFY(m_users->GetDepartmentByDepID(a.uDepartmentID, department));
        // Index 1 is the second level, directly below the company.
        QCOMPARE(department.strLevelName[1], QString("Default Department"));
        QCOMPARE(b.uDepartmentID, a.uDepartmentID);
        // The validity ends with the last second of the day ten years on. The fixed clock keeps
        // the date from changing between the import and this check.
        QCOMPARE(a.dtValidEnd, QDateTime(kwl::Clock::Today().addYears(10), QTime(23, 59, 59)));
    }

    void photoIsCopiedIntoPhotoFolder()
    {
        Write("5.jpg", QByteArray(2000, 'p'));
        PersonListImporter importer = Importer();
        // The picture column is empty, so the photo is found by the person's number: 5.jpg beside
        // the CSV file becomes pic_5.jpg in the photo folder.
        QCOMPARE(importer.ImportCsv(Write("p.csv", QByteArray(kHeader) + "\n5,A,,,,,,,,,,\n")), 1);
        _PERSON person;
        m_users->GetPersonByID(m_users->GetPersonCode("5"), person);
        QCOMPARE(person.strPhoto, QString("pic_5.jpg"));
        QVERIFY(
            QFile::exists(CorvModel::GetConfigPath::instance()->GetAbsolutePath("PersonPic") + "/pic_5.jpg"));
    }

    // The persons waiting in the batch count towards the limit, so the store stops at 20000.
    void limitCountsTheUnsentBatch()
    {
        // Leaves exactly ten free places. The stored numbers start at 100000, so the file's
        // numbers 1 to 60 cannot be refused as duplicates.
        QVector<_PERSON> many(PersonListImporter::kMaxPersons - 10);
        for (int i = 0; i < many.size(); ++i) many[i].strPersonID = QString::number(100000 + i);
        QCOMPARE(m_users->AddPersonInfoToDB(many, false), 0);
        QByteArray lines = QByteArray(kHeader) + "\n";
        for (int i = 1; i <= 60; ++i) lines += QByteArray::number(i) + ",P\n";
        PersonListImporter importer = Importer();
        QCOMPARE(importer.ImportCsv(Write("limit.csv", lines)), 10);
        QCOMPARE(m_users->GetAllPersonCount(), PersonListImporter::kMaxPersons);
        // Fifty lines find no place, yet the limit is reported once and not per line.
        QCOMPARE(importer.Errors(), QStringList{"The max count of persons is 20000."});
    }

    void refusedBatchIsReportedPerPerson()
    {
        RefusingUsers users;
        PersonListImporter importer(&users, m_files.filePath("pics"));
        QCOMPARE(importer.ImportCsv(Write("r.csv", QByteArray(kHeader) + "\n5,A\n6,B\n")), 0);
        // One error per person, in the order of the file. The extra parentheses keep the macro
        // from splitting the list at its comma.
        QCOMPARE(importer.Errors(),
                 (QStringList{"The person cannot be stored:A(5)", "The person cannot be stored:B(6)"}));
    }

    // Each level of a path is looked for once and created once; a level the host refuses leaves
    // nothing behind, so a later line with that path asks again.
    void departmentPathsAreMadeLevelByLevel()
    {
        QString error;
        const std::unique_ptr<HoraluxHost::HostStore> store =
            HoraluxHost::HostStore::Open(m_files.filePath("paths.db"), &error);
        QVERIFY2(store, qPrintable(error));
        CountingUsers users(*store);
        PersonListImporter first(&users, m_files.filePath("pics"));
        QCOMPARE(first.ImportCsv(Write("a.csv", QByteArray(kHeader) +
                                                    "\n5,A,,,Sales\\East\n"
                                                    "6,B,,,Sales\\East\n7,C,,,Company\\Sales\n")),
                 3);
        // The second and third lines add no checks, because the importer remembers the paths it
        // has already resolved. Only Sales and East are stored, as the company exists.
        QCOMPARE(users.checks, 3);  // Company, Company\Sales, Company\Sales\East
        QCOMPARE(users.stores, 2);
        _PERSON a;
        _PERSON c;
        users.GetPersonByID(users.GetPersonCode("5"), a);
        users.GetPersonByID(users.GetPersonCode("7"), c);
        CorvModel::_DepartmentnodeInfo east;
        QVERIFY(users.GetDepartmentByDepID(a.uDepartmentID, east));
        QCOMPARE(users.ChangeDepStuToString(east), QString("Company\\Sales\\East"));
        CorvModel::_DepartmentnodeInfo sales;
        QVERIFY(users.GetDepartmentByDepID(c.uDepartmentID, sales));
        QCOMPARE(users.ChangeDepStuToString(sales), QString("Company\\Sales"));

        // A later import finds the stored path with its id; a refused level takes no person.
        users.checks = users.stores = 0;
        users.refuse = 1;
        PersonListImporter second(&users, m_files.filePath("pics"));
        QCOMPARE(second.ImportCsv(Write("b.csv", QByteArray(kHeader) + "\n8,D,,,North\n9,E,,,North\n"
                                                                       "10,F,,,Sales\\East\\\n")),
                 2);
        QCOMPARE(second.Errors(), QStringList{"The department cannot be stored:D(8)"});
        QCOMPARE(users.GetPersonCode("8"), 0u);
        QCOMPARE(users.stores, 2);  // North refused, then stored for the next line
        QCOMPARE(users.Named("North"), 1);
        _PERSON f;
        users.GetPersonByID(users.GetPersonCode("10"), f);
        QCOMPARE(f.uDepartmentID, a.uDepartmentID);  // a trailing "\" names the same department
    }

    void errorTextShowsFiveThenCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "e1;\r\nTotal Error Counter:1";
        // The dots appear from the fifth error on, even when no sixth follows. The counter gives
        // the full number, so six errors show five lines and a count of 6.
        QTest::newRow("five") << 5 << "e1;\r\ne2;\r\ne3;\r\ne4;\r\ne5;\r\n......\r\nTotal Error Counter:5";
        QTest::newRow("six") << 6 << "e1;\r\ne2;\r\ne3;\r\ne4;\r\ne5;\r\n......\r\nTotal Error Counter:6";
    }
    void errorTextShowsFiveThenCount()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QStringList errors;
        for (int i = 1; i <= count; ++i) errors << QString("e%1").arg(i);
        QCOMPARE(PersonListImporter::ImportErrorText(errors), text);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after it, or the program
// does not link.
QTEST_MAIN(TestPersonsImportExport)
#include "tst_PersonsImportExport.moc"
