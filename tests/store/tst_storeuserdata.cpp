// Persons and departments in the live person tables: department rules, queries by kind,
// path texts, queued insert signal, person codes and the columns other tools write directly.
#include <sqlite3.h>

#include <QSignalSpy>
#include <QtTest>

#include "StoreFixture.h"

using CorvModel::_DepartmentnodeInfo;
using CorvModel::_PERSON;

namespace {

_PERSON Person(const QString& number, const QString& name, uint32_t department)
{
    _PERSON person;
    person.strPersonID = number;
    person.strName = name;
    person.uDepartmentID = department;
    return person;
}

void RunRaw(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    QVERIFY2(rc == SQLITE_OK, message);
    sqlite3_close(db);
}

}  // namespace

class TestStoreUserData : public QObject {
    Q_OBJECT
private slots:
    void companyDepartmentAlwaysExists();
    void departmentTreeAndPaths();
    void insertSignalComesFromTheEventLoop();
    void deleteRefusesPersonsBelow();
    void queriesByKind_data();
    void queriesByKind();
    void personRoundTripAndCodes();
    void rowsWrittenDirectlyShowAtOnce();
};

void TestStoreUserData::companyDepartmentAlwaysExists()
{
    StoreFixture f;
    _DepartmentnodeInfo company;
    QVERIFY(f.users->GetDepartmentByDepID(1, company));
    QCOMPARE(company.iLevel, 1);
    QCOMPARE(company.strLevelName[0], f.users->CompanyName());
    QVERIFY(!f.users->DeleteDepartment(1));
    QVERIFY(f.users->ModifyDepartment(1, "Acme Works"));
    QCOMPARE(f.users->CompanyName(), QString("Acme Works"));
    QVERIFY(f.users->GetDepartmentByDepID(1, company));
    QCOMPARE(company.strLevelName[0], QString("Acme Works"));
    QVERIFY(!f.users->GetDepartmentByDepID(77, company));
    QVERIFY(!f.users->ModifyDepartment(77, "none"));
}

void TestStoreUserData::departmentTreeAndPaths()
{
    StoreFixture f;
    f.users->ModifyDepartment(1, "Acme");
    const uint32_t sales = f.users->AddDepartment(0, "Sales");  // 0: under the company
    const uint32_t north = f.users->AddDepartment(sales, "North");
    const uint32_t empty = f.users->AddDepartment(north, "");  // empty names are accepted
    uint32_t deepest = empty;
    deepest = f.users->AddDepartment(deepest, "Level 5");
    QVERIFY(sales && north && empty && deepest);
    QCOMPARE(f.users->AddDepartment(deepest, "Level 6"), 0u);  // at most five levels
    QCOMPARE(f.users->AddDepartment(999, "orphan"), 0u);

    _DepartmentnodeInfo info;
    QVERIFY(f.users->GetDepartmentByDepID(north, info));
    QCOMPARE(info.iLevel, 3);
    QCOMPARE(info.strLevelName[1], QString("Sales"));
    QCOMPARE(info.strLevelName[2], QString("North"));
    QVERIFY(info.strLevelName[3].isEmpty());
    QCOMPARE(f.users->ChangeDepStuToString(info), QString("Acme\\Sales\\North"));
    QVERIFY(f.users->GetDepartmentByDepID(1, info));
    QCOMPARE(f.users->ChangeDepStuToString(info), QString("Acme"));

    std::vector<uint32_t> below;
    f.users->GetChildDepIDByDepID(sales, below);
    QCOMPARE(below, (std::vector<uint32_t>{north, empty, deepest}));
    std::vector<uint32_t> all;
    f.users->GetAllDepartmentID(all);
    QCOMPARE(all, (std::vector<uint32_t>{1, sales, north, empty, deepest}));
    std::map<uint32_t, _DepartmentnodeInfo> map;
    f.users->GetMapDepartmentInfo(map);
    QCOMPARE(map.size(), size_t(5));
    QCOMPARE(map[deepest].iLevel, 5);
    QCOMPARE(map[deepest].strLevelName[4], QString("Level 5"));
}

void TestStoreUserData::insertSignalComesFromTheEventLoop()
{
    StoreFixture f;
    QSignalSpy inserted(f.users.get(), &CorvModel::ACSUserDataManager::SignalInsertDep);
    const uint32_t id = f.users->AddDepartment(1, "Later");
    QCOMPARE(inserted.count(), 0);  // not while the caller still has the tree disconnected
    QTRY_COMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).value<ulong>(), ulong(id));

    QSignalSpy removed(f.users.get(), &CorvModel::ACSUserDataManager::SignalRemoveDep);
    QVERIFY(f.users->DeleteDepartment(id));
    QCOMPARE(removed.count(), 1);
}

void TestStoreUserData::deleteRefusesPersonsBelow()
{
    StoreFixture f;
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    const uint32_t north = f.users->AddDepartment(sales, "North");
    const uint32_t deep = f.users->AddDepartment(north, "Deep");
    QVector<_PERSON> persons{Person("7", "Ann", deep)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    QVERIFY(f.users->CheckPersonIsExist(sales));
    QVERIFY(f.users->CheckPersonIsExist(deep));
    QVERIFY(!f.users->DeleteDepartment(sales));
    QVERIFY(!f.users->DeleteDepartment(deep));
    QCOMPARE(f.users->GetPersonDepSzie(sales), 0);  // direct members only
    QCOMPARE(f.users->GetPersonDepSzie(deep), 1);

    QCOMPARE(f.users->DeletePersonInfoInDB({persons[0].uPersonCode}), 0);
    QVERIFY(!f.users->CheckPersonIsExist(sales));
    QVERIFY(f.users->DeleteDepartment(sales));  // takes its empty sub-departments with it
    _DepartmentnodeInfo info;
    QVERIFY(!f.users->GetDepartmentByDepID(deep, info));
}

void TestStoreUserData::queriesByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("department");
    QTest::addColumn<QString>("expected");  // person numbers, comma separated
    // Persons: 007 Ann (2), 17 Bob (2), 70 Jürgen (3, a sub-department), 8 Zoë (0 = no department),
    // 9 "50%_off" (1).
    QTest::newRow("all") << 0 << "" << "" << 0u << "007,17,70,8,9";
    QTest::newRow("department: direct members") << 3 << "" << "" << 2u << "007,17";
    QTest::newRow("company holds the department-less") << 3 << "" << "" << 1u << "8,9";
    QTest::newRow("number or name, everywhere") << 5 << "7" << "7" << 0u << "007,17,70";
    QTest::newRow("number or name, in a department") << 5 << "7" << "7" << 2u << "007,17";
    QTest::newRow("name only, letter case ignored") << 5 << "" << "JÜRGEN" << 0u << "70";
    QTest::newRow("name only, one letter") << 5 << "" << "b" << 0u << "17";
    QTest::newRow("wildcards are plain text") << 5 << "%" << "_" << 0u << "9";
    QTest::newRow("quote is plain text") << 5 << "' OR 1=1 --" << "" << 0u << "";
    QTest::newRow("empty keyword matches nobody") << 5 << "" << "" << 0u << "";
    QTest::newRow("blank keyword matches nobody") << 5 << " " << " " << 0u << "";
}

void TestStoreUserData::queriesByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(uint, department);
    QFETCH(QString, expected);
    StoreFixture f;
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    const uint32_t team = f.users->AddDepartment(sales, "Team");
    QCOMPARE(sales, 2u);
    QCOMPARE(team, 3u);
    QVector<_PERSON> persons{Person("007", "Ann", 2), Person("17", "Bob", 2), Person("70", "Jürgen", 3),
                             Person("8", "Zoë", 0), Person("9", "50%_off", 1)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    _PERSON filter;
    filter.strPersonID = number;
    filter.strName = name;
    filter.uDepartmentID = department;
    std::vector<_PERSON> found(1);  // appended
    const int count = f.users->QueryPersonInfoFromDBEx(filter, CorvModel::QUERYPERSONDB_TYPE_e(kind), 0, found);
    found.erase(found.begin());
    QStringList numbers;
    for (const _PERSON& p : found)
        numbers << p.strPersonID;
    QCOMPARE(numbers.join(','), expected);
    QCOMPARE(count, int(found.size()));
}

void TestStoreUserData::personRoundTripAndCodes()
{
    StoreFixture f;
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 1u);
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 1u);  // only a peek
    _PERSON ann = Person("0042", "Ann", 1);
    ann.strCardNumber = "00AB12";
    ann.iCardType = 2;
    ann.uCardState = 1;
    ann.dtValidStart = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    ann.dtValidEnd = QDateTime(QDate(2036, 1, 1), QTime(23, 59, 59));
    ann.dtBirthDay = QDate(1990, 2, 28);
    ann.iSex = 1;
    ann.strPhone = "+49 30 1234";
    ann.strRemark = "night shifts";
    ann.strFingerPrint2Property = "ABCDEF";
    ann.strFingerPrint2Name = "Finger2";
    _PERSON preset = Person("5", "Preset", 1);
    preset.uPersonCode = 40;
    QVector<_PERSON> persons{ann, preset, Person("6", "After", 1)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    QCOMPARE(persons[0].uPersonCode, 1u);
    QCOMPARE(persons[1].uPersonCode, 40u);  // a preset code is kept
    QCOMPARE(persons[2].uPersonCode, 41u);
    QCOMPARE(f.users->GetAllPersonCount(), 3);

    _PERSON read;
    f.users->GetPersonByID(1, read);
    QCOMPARE(read.strPersonID, QString("0042"));
    QCOMPARE(read.strCardNumber, QString("00AB12"));
    QCOMPARE(read.iCardType, 2);
    QCOMPARE(read.uCardState, 1u);
    QCOMPARE(read.dtValidStart, ann.dtValidStart);
    QCOMPARE(read.dtValidEnd, ann.dtValidEnd);
    QCOMPARE(read.dtBirthDay, QDate(1990, 2, 28));
    QCOMPARE(read.iSex, 1);
    QCOMPARE(read.strPhone, ann.strPhone);
    QCOMPARE(read.strRemark, ann.strRemark);
    QCOMPARE(read.strFingerPrint2Property, QString("ABCDEF"));
    QCOMPARE(read.strFingerPrint2Name, QString("Finger2"));
    QVERIFY(read.strFingerPrint1Property.isEmpty());
    QCOMPARE(read.reserved2, 200);

    read.strName = "Ann B.";
    read.uDepartmentID = f.users->AddDepartment(1, "Sales");
    QCOMPARE(f.users->UpdatePersonInfoToDB(1, read), 0);
    QCOMPARE(f.users->UpdatePersonInfoToDB(99, read), -1);
    _PERSON again;
    f.users->GetPersonByID(1, again);
    QCOMPARE(again.strName, QString("Ann B."));

    QCOMPARE(f.users->DeletePersonInfoInDB({41}), 0);
    QVERIFY(f.users->SetTableAutoIncrementID(0, 30));  // never moves down
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 42u);
    QVERIFY(f.users->SetTableAutoIncrementID(0, 100));
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 100u);

    _PERSON unknown;
    unknown.strName = "stale";
    f.users->GetPersonByID(555, unknown);
    QVERIFY(unknown.strName.isEmpty());
    QCOMPARE(unknown.uPersonCode, 0u);
}

void TestStoreUserData::rowsWrittenDirectlyShowAtOnce()
{
    StoreFixture f;
    // As a person import writes them: the short form, and a number with leading zeros.
    RunRaw(f.Path(),
           "INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name, DEPT_ID, OWNER_SEX, CERTIFICATE_TYPE, "
           "IDENTITY_CARD) VALUES (7, '0007', 'Imported', 0, 1, 0, 'X123');"
           "INSERT INTO Finger_table(OWNER_CODE, FingerPrint1Name, FingerPrint1Property) VALUES (7, 'F1', 'TPL');");
    _PERSON p;
    f.users->GetPersonByID(7, p);
    QCOMPARE(p.strPersonID, QString("0007"));
    QCOMPARE(p.strName, QString("Imported"));
    QCOMPARE(p.dtBirthDay, QDate(1985, 3, 15));
    QCOMPARE(p.reserved2, 200);
    QCOMPARE(p.dtValidStart.date(), QDate::currentDate());
    QCOMPARE(p.dtValidEnd.date(), QDate::currentDate().addYears(10));
    QCOMPARE(p.strFingerPrint1Name, QString("F1"));
    QCOMPARE(p.strFingerPrint1Property, QString("TPL"));
    QCOMPARE(f.users->GetPersonDepSzie(1), 1);
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 8u);  // a code in use is never given again
}

QTEST_GUILESS_MAIN(TestStoreUserData)
#include "tst_storeuserdata.moc"
