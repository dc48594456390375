// Persons and departments in the live person tables: department rules, queries by kind,
// path texts, queued insert signal, person codes and the columns other tools write directly.
#include <sqlite3.h>

#include <QSignalSpy>
#include <QtTest>

#include "StoreFixture.h"

using CorvModel::_DepartmentnodeInfo;
using CorvModel::_PERSON;

namespace {

// Leaves uPersonCode alone, so that the store assigns a code. AddPersonInfoToDB writes the code
// back into the vector it is given, where the tests pick it up.
_PERSON Person(const QString& number, const QString& name, uint32_t department)
{
    _PERSON person;
    person.strPersonID = number;
    person.strName = name;
    person.uDepartmentID = department;
    return person;
}

// Runs SQL over a connection of its own while the fixture's store is open, the way another program
// would. Several statements may be joined by semicolons. A failed check here returns from this
// helper alone: the test is marked as failed, but its caller goes on.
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

// Each test builds its own StoreFixture and so starts from an empty store with the company
// department alone. That is why fixed codes and ids such as 1, 2 or 3 can be expected.
class TestStoreUserData : public QObject {
    Q_OBJECT
private slots:
    void companyDepartmentAlwaysExists();
    void departmentTreeAndPaths();
    void insertSignalComesFromTheEventLoop();
    void deleteRefusesPersonsBelow();
    void queriesByKind_data();
    void queriesByKind();
    void personBriefsAsTheDepartmentQueries();
    void personRoundTripAndCodes();
    void rowsWrittenDirectlyShowAtOnce();
    void passwordsAreStoredSealed();
    void importStatementsInsertPersonsOnly();
    void importStatementsNeverReplace_data();
    void importStatementsNeverReplace();
    void departmentsFromPathsInSteps();
    void departmentStoreRefusals_data();
    void departmentStoreRefusals();
    void personBatchesAndCurrentList();
};

// The company is department 1 at level 1, and its name is the first level name of each path. It
// can be renamed but not deleted.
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
    // An unknown id is refused by the read and by the rename alike; the rename does not create a
    // department.
    QVERIFY(!f.users->GetDepartmentByDepID(77, company));
    QVERIFY(!f.users->ModifyDepartment(77, "none"));
}

// Builds one chain down to the lowest level: company 1, Sales 2, North 3, the unnamed one 4,
// "Level 5" 5. The checks then read it back as single records, as a list of ids below, as a list
// of all ids and as a map.
void TestStoreUserData::departmentTreeAndPaths()
{
    StoreFixture f;
    f.users->ModifyDepartment(1, "Acme");
    const uint32_t sales = f.users->AddDepartment(0, "Sales");  // 0: under the company
    const uint32_t north = f.users->AddDepartment(sales, "North");
    const uint32_t empty = f.users->AddDepartment(north, "");  // empty names are accepted
    uint32_t deepest = empty;
    deepest = f.users->AddDepartment(deepest, "Level 5");
    // AddDepartment returns the new id, and 0 when it refuses, so a plain truth test is enough.
    QVERIFY(sales && north && empty && deepest);
    QCOMPARE(f.users->AddDepartment(deepest, "Level 6"), 0u);  // at most five levels
    // A parent that does not exist is refused; the department is not hung under the company
    // instead.
    QCOMPARE(f.users->AddDepartment(999, "orphan"), 0u);

    _DepartmentnodeInfo info;
    QVERIFY(f.users->GetDepartmentByDepID(north, info));
    QCOMPARE(info.iLevel, 3);
    // A level's name sits at index level - 1: for North, at level 3, index 0 is Acme, 1 is Sales
    // and 2 is North. The entries behind the department's own level stay empty.
    QCOMPARE(info.strLevelName[1], QString("Sales"));
    QCOMPARE(info.strLevelName[2], QString("North"));
    QVERIFY(info.strLevelName[3].isEmpty());
    // Names are joined with single backslashes from the company down, and the unused levels add no
    // trailing separator. The company alone is therefore just "Acme".
    QCOMPARE(f.users->ChangeDepStuToString(info), QString("Acme\\Sales\\North"));
    QVERIFY(f.users->GetDepartmentByDepID(1, info));
    QCOMPARE(f.users->ChangeDepStuToString(info), QString("Acme"));

    std::vector<uint32_t> below;
    f.users->GetChildDepIDByDepID(sales, below);
    // Sales itself is not in the list, but departments at any depth below it are. The vectors are
    // compared in order, so the ids must come in the order of creation.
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
    // QTRY_COMPARE runs the event loop while it waits, and that is what delivers the queued
    // signal.
    QTRY_COMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).value<ulong>(), ulong(id));

    QSignalSpy removed(f.users.get(), &CorvModel::ACSUserDataManager::SignalRemoveDep);
    QVERIFY(f.users->DeleteDepartment(id));
    // Unlike the insert signal, the removal arrives during the call itself: nothing runs the event
    // loop between the delete and this check.
    QCOMPARE(removed.count(), 1);
}

// Puts one person at the bottom of the chain Sales, North, Deep. As long as the person is there,
// no department above can be deleted; afterwards one delete removes the chain together with its
// schedule entries.
void TestStoreUserData::deleteRefusesPersonsBelow()
{
    StoreFixture f;
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    const uint32_t north = f.users->AddDepartment(sales, "North");
    const uint32_t deep = f.users->AddDepartment(north, "Deep");
    QVector<_PERSON> persons{Person("7", "Ann", deep)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    // This check looks through the whole subtree: Sales has no members of its own, yet it answers
    // true because of Ann two levels down.
    QVERIFY(f.users->CheckPersonIsExist(sales));
    QVERIFY(f.users->CheckPersonIsExist(deep));
    QVERIFY(!f.users->DeleteDepartment(sales));
    QVERIFY(!f.users->DeleteDepartment(deep));
    QCOMPARE(f.users->GetPersonDepSzie(sales), 0);  // direct members only
    QCOMPARE(f.users->GetPersonDepSzie(deep), 1);

    // The entry hangs on North, the middle department, which is later removed only as part of
    // Sales. This shows that the cleanup also reaches departments that go along with their parent.
    DepartmentScheduleRecord entry;
    entry.departmentId = north;
    entry.shiftId = 1;
    QCOMPARE(f.access->AddDepartmentSchedule(entry), 0);
    // Shift 1 has to count as used here, or the opposite answer at the end would prove nothing.
    QVERIFY(f.access->IsClassInfoUsed(1));

    QCOMPARE(f.users->DeletePersonInfoInDB({persons[0].uPersonCode}), 0);
    QVERIFY(!f.users->CheckPersonIsExist(sales));
    QVERIFY(f.users->DeleteDepartment(sales));  // takes its empty sub-departments with it
    _DepartmentnodeInfo info;
    QVERIFY(!f.users->GetDepartmentByDepID(deep, info));
    QVERIFY(!f.access->IsClassInfoUsed(1));  // the entries went with the departments
}

// The kinds are plain numbers that queriesByKind casts to the query type. The expected texts are
// compared as joined lists, so the order of the persons counts as well.
void TestStoreUserData::queriesByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("department");
    QTest::addColumn<QString>("expected");  // person numbers, comma separated
    // Persons: 007 Ann (2), 17 Bob (2), 70 Jürgen (3, a sub-department), 8 Zoë (0 = no department),
    // 9 "50%_off" (1).
    QTest::newRow("all") << 0 << ""
                         << "" << 0u << "007,17,70,8,9";
    // 70 is in department 3, below department 2, and must be left out.
    QTest::newRow("department: direct members") << 3 << ""
                                                << "" << 2u << "007,17";
    // Person 8 is stored with department 0 and is reported under the company, next to 9, who is
    // stored with 1. The members of departments 2 and 3 do not appear.
    QTest::newRow("company holds the department-less") << 3 << ""
                                                       << "" << 1u << "8,9";
    // The keyword may stand anywhere in the number: 7 is found in 007, 17 and 70. Department 0
    // sets no limit.
    QTest::newRow("number or name, everywhere") << 5 << "7"
                                                << "7" << 0u << "007,17,70";
    // The same keyword limited to department 2 loses 70: the sub-department is not searched by
    // this kind.
    QTest::newRow("number or name, in a department") << 5 << "7"
                                                     << "7" << 2u << "007,17";
    // SQLite's built-in LIKE ignores case for ASCII letters only, so the Ü against the stored ü
    // needs a comparison that knows more letters.
    QTest::newRow("name only, letter case ignored") << 5 << ""
                                                    << "JÜRGEN" << 0u << "70";
    QTest::newRow("name only, one letter") << 5 << ""
                                           << "b" << 0u << "17";
    // As LIKE patterns, "%" and "_" would match every person here. As plain text, they are found
    // in the name "50%_off" alone.
    QTest::newRow("wildcards are plain text") << 5 << "%"
                                              << "_" << 0u << "9";
    // Pasted into the statement, this number would end the quoted text and make the condition true
    // for all persons. Taken as a value, it is simply a text that nobody's number contains.
    QTest::newRow("quote is plain text") << 5 << "' OR 1=1 --"
                                         << "" << 0u << "";
    // An empty text is contained in every text, so without a special case this row would return
    // all five persons.
    QTest::newRow("empty keyword matches nobody") << 5 << ""
                                                  << "" << 0u << "";
    QTest::newRow("blank keyword matches nobody") << 5 << " "
                                                  << " " << 0u << "";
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
    // The data rows name departments 2 and 3 as numbers, so the ids are checked before the persons
    // are stored under them.
    QCOMPARE(sales, 2u);
    QCOMPARE(team, 3u);
    QVector<_PERSON> persons{Person("007", "Ann", 2), Person("17", "Bob", 2), Person("70", "Jürgen", 3),
                             Person("8", "Zoë", 0), Person("9", "50%_off", 1)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    _PERSON filter;
    filter.strPersonID = number;
    filter.strName = name;
    filter.uDepartmentID = department;
    // The vector starts with a placeholder to show that the query appends. Had the query cleared
    // the vector, erasing the first element would drop a real result and the list would come out
    // short.
    std::vector<_PERSON> found(1);  // appended
    const int count =
        f.users->QueryPersonInfoFromDBEx(filter, CorvModel::QUERYPERSONDB_TYPE_e(kind), 0, found);
    found.erase(found.begin());
    QStringList numbers;
    for (const _PERSON& p : found) numbers << p.strPersonID;
    QCOMPARE(numbers.join(','), expected);
    // The returned count covers the persons this call added, not the size of the vector with the
    // placeholder.
    QCOMPARE(count, int(found.size()));
}

// The store's one narrow read gives each department set the persons, numbers and names that the
// department query, asked department by department, gives.
void TestStoreUserData::personBriefsAsTheDepartmentQueries()
{
    StoreFixture f;
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    const uint32_t team = f.users->AddDepartment(sales, "Team");
    QVector<_PERSON> persons{Person("007", "Ann", sales), Person("17", "Bob", sales),
                             Person("70", "Jürgen", team), Person("8", "Zoë", 0), Person("9", "Eve", 1)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    // Turns briefs into one comparable text. Sorting by person code comes first, because the two
    // ways of reading may return the same persons in a different order.
    const auto text = [](std::vector<CorvModel::PersonBrief> briefs) {
        std::sort(briefs.begin(), briefs.end(),
                  [](const CorvModel::PersonBrief& a, const CorvModel::PersonBrief& b) {
                      return a.personCode < b.personCode;
                  });
        QStringList out;
        for (const CorvModel::PersonBrief& p : briefs)
            out << QStringLiteral("%1 %2 %3 %4").arg(p.personCode).arg(p.departmentId).arg(p.number, p.name);
        return out.join(',');
    };
    CorvModel::ACSUserDataManager& users = *f.users;
    // Covers the empty set, single departments, a parent without its sub-department, a set in
    // descending order, the whole tree and an id that does not exist.
    const std::vector<std::vector<uint32_t>> sets{{}, {1}, {sales}, {team, 1}, {1, sales, team}, {99}};
    for (const std::vector<uint32_t>& departments : sets) {
        std::vector<CorvModel::PersonBrief> stored(1), asked;  // appended
        // Called through a base class reference, this reaches the store's own version of the read.
        const int count = users.QueryPersonBriefs(departments, stored);
        stored.erase(stored.begin());
        // The qualified name switches off virtual dispatch and runs the base class version on the
        // same object. Its result is the yardstick for the store's version.
        users.ACSUserDataManager::QueryPersonBriefs(departments, asked);
        QCOMPARE(count, int(stored.size()));
        QCOMPARE(text(stored), text(asked));
    }
    std::vector<CorvModel::PersonBrief> company;
    users.QueryPersonBriefs({1}, company);
    // The entries are joined with commas, so one comma means two persons.
    QCOMPARE(text(company).count(','), 1);  // Zoë without a department and Eve, not those below
}

// Follows persons through their life in the store: codes given out, each field read back, updates,
// lookups by number and card, deletion, and the counter for the next code.
void TestStoreUserData::personRoundTripAndCodes()
{
    StoreFixture f;
    // Gives the code the next person will get, which is 1 in an empty store.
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
    // A preset code moves the counter along: after 40 the next person gets 41, not 2. Otherwise
    // the counter would later run into the code that is already taken.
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
    // Only the second finger was filled in; the first must stay empty, which shows that the finger
    // columns are not shifted.
    QVERIFY(read.strFingerPrint1Property.isEmpty());
    QCOMPARE(read.reserved2, 200);

    read.strName = "Ann B.";
    read.uDepartmentID = f.users->AddDepartment(1, "Sales");
    QCOMPARE(f.users->UpdatePersonInfoToDB(1, read), 0);
    // An update of an unknown code fails with -1 and does not insert the person instead.
    QCOMPARE(f.users->UpdatePersonInfoToDB(99, read), -1);
    _PERSON again;
    f.users->GetPersonByID(1, again);
    QCOMPARE(again.strName, QString("Ann B."));

    QCOMPARE(f.users->GetPersonCode("0042"), 1u);
    QCOMPARE(f.users->GetPersonCode("42"), 0u);  // numbers are texts
    // The opposite direction of GetPersonCode: from the internal code 40 to the person number "5".
    QCOMPARE(f.users->GetPersonID(40), QString("5"));
    QVERIFY(f.users->GetPersonID(99).isEmpty());
    unsigned long holder = 0;
    QString holderName;
    // The card was stored as "00AB12" and is found as "00ab12", so letter case does not matter for
    // cards. The holder's code and name come back through the last two arguments.
    QVERIFY(f.users->GetPersonByID(QString("00ab12"), holder, holderName));
    QCOMPARE(holder, 1ul);
    QCOMPARE(holderName, QString("Ann B."));
    QVERIFY(!f.users->GetPersonByID(QString(""), holder, holderName));  // no card is nobody's card
    // The first argument is the person whose own card does not count as taken. With 0 nobody is
    // left out, so the card is taken by person 1.
    QVERIFY(f.users->bCheckCardIsExist(0, "00ab12"));
    QVERIFY(!f.users->bCheckCardIsExist(1, "00AB12"));  // his own card
    // An empty card number is free for everyone, or persons without a card would block each other.
    QVERIFY(!f.users->bCheckCardIsExist(0, ""));
    uint32_t found = 0;
    // The overload with a second argument also reports the code of the person who has the number.
    QVERIFY(f.users->bCheckPersonIDIsExist("0042", found));
    QCOMPARE(found, 1u);
    QVERIFY(!f.users->bCheckPersonIDIsExist("0043"));

    PersonScheduleRecord entry;
    // Person 41 is the one added last. Deleting this person must free shift 3 and must not make
    // code 41 available again.
    entry.personId = 41;
    entry.shiftId = 3;
    QCOMPARE(f.access->AddPersonSchedule(entry), 0);
    QCOMPARE(f.users->DeletePersonInfoInDB({41}), 0);
    QVERIFY(!f.access->IsClassInfoUsed(3));            // his schedule went with him
    // The call succeeds but leaves the counter at 42: a lower value would allow codes that were
    // already given out, such as 40 and 41.
    QVERIFY(f.users->SetTableAutoIncrementID(0, 30));  // never moves down
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 42u);
    QVERIFY(f.users->SetTableAutoIncrementID(0, 100));
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 100u);

    _PERSON unknown;
    // The record is filled beforehand to show that a read of an unknown code resets it, so a
    // caller cannot mistake old contents for a person.
    unknown.strName = "stale";
    f.users->GetPersonByID(555, unknown);
    QVERIFY(unknown.strName.isEmpty());
    QCOMPARE(unknown.uPersonCode, 0u);
}

// Writes rows past the store, over a second connection, and reads them through the store that is
// already open. The read must see them without a reload, so person data kept in memory from before
// would fail here.
void TestStoreUserData::rowsWrittenDirectlyShowAtOnce()
{
    StoreFixture f;
    // As a person import writes them: the short form, and a number with leading zeros.
    RunRaw(f.Path(),
           "INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name, DEPT_ID, OWNER_SEX, CERTIFICATE_TYPE, "
           "IDENTITY_CARD) VALUES (7, '0007', 'Imported', 0, 1, 0, 'X123');"
           "INSERT INTO Finger_table(OWNER_CODE, FingerPrint1Name, FingerPrint1Property) VALUES (7, 'F1', "
           "'TPL');");
    _PERSON p;
    f.users->GetPersonByID(7, p);
    QCOMPARE(p.strPersonID, QString("0007"));
    QCOMPARE(p.strName, QString("Imported"));
    // The insert gives no birthday and nothing for reserved2; these are the values a row without
    // them reads as.
    QCOMPARE(p.dtBirthDay, QDate(1985, 3, 15));
    QCOMPARE(p.reserved2, 200);
    // The schema's column defaults: the database's own clock, which kwl::Clock does not fix.
    QCOMPARE(p.dtValidStart.date(), QDate::currentDate());
    // Only the dates are compared, since the time of day depends on the moment of the insert.
    QCOMPARE(p.dtValidEnd.date(), QDate::currentDate().addYears(10));
    QCOMPARE(p.strFingerPrint1Name, QString("F1"));
    QCOMPARE(p.strFingerPrint1Property, QString("TPL"));
    // The row was written with department 0 and is counted among the company's direct members.
    QCOMPARE(f.users->GetPersonDepSzie(1), 1);
    // The row with code 7 did not pass through the store's counter, and still the next code is 8.
    // The codes present in the table must therefore be taken into account.
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 8u);  // a code in use is never given again
}

// Checks the passwords from both sides: through the store they read in the clear, while a raw look
// at the file must show sealed text only. The end covers values that the store did not seal
// itself.
void TestStoreUserData::passwordsAreStoredSealed()
{
    StoreFixture f;
    _PERSON ann = Person("1", "Ann", 1);
    ann.strCardPassword = "482913";
    ann.strPassword2 = "Zweites Geheimnis";
    QVector<_PERSON> persons{ann, Person("2", "Bob", 1)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    _PERSON read;
    f.users->GetPersonByID(persons[0].uPersonCode, read);
    QCOMPARE(read.strCardPassword, QString("482913"));
    QCOMPARE(read.strPassword2, QString("Zweites Geheimnis"));
    // Reads Bob into the record that still holds Ann's data, so a password left over from her
    // would show.
    f.users->GetPersonByID(persons[1].uPersonCode, read);
    QVERIFY(read.strCardPassword.isEmpty());

    // The question is asked with the clear text although the column holds sealed values.
    QVERIFY(f.users->CheckOpenDoowPwdIsExist("482913"));
    QVERIFY(!f.users->CheckOpenDoowPwdIsExist("482914"));
    // Bob has no password, and still an empty one must not count as existing.
    QVERIFY(!f.users->CheckOpenDoowPwdIsExist(""));
    QVERIFY(!f.users->CheckOpenDoorPwdIsMaxCount());

    // On disk: sealed, and the key is readable by the owner only.
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(f.Path().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT CARD_PASSWORD, PASSWORD2 FROM ACM_owner WHERE OWNER_CODE = 1", -1,
                       &statement, nullptr);
    QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
    // SQLite's text pointer is valid only until the statement is stepped, reset or finalized. The
    // QString makes its copy now, before the finalize below.
    const QString stored =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    const QString stored2 =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // The prefix marks a sealed value. It is how a later read can tell it from a password in the
    // clear.
    QVERIFY(stored.startsWith("aes1:"));
    QVERIFY(!stored.contains("482913"));
    QVERIFY(!stored2.contains("Geheimnis"));
    // The key lies next to the store, under the store's file name with ".key" added.
    QFile key(f.Path() + ".key");
    QVERIFY(key.exists());
    // All read and write bits for group and others must be off; the owner's bits are masked out
    // and not judged.
    QCOMPARE(
        key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
        QFile::Permissions());

    // A password written in the clear by another tool reads as it is; an altered one reads empty.
    RunRaw(
        f.Path(),
        "UPDATE ACM_owner SET CARD_PASSWORD = '1234' WHERE OWNER_CODE = 2;"
        "UPDATE ACM_owner SET PASSWORD2 = 'aes1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA' WHERE OWNER_CODE = 1;");
    f.users->GetPersonByID(2, read);
    // Without the prefix, the text is returned unchanged.
    QCOMPARE(read.strCardPassword, QString("1234"));
    f.users->GetPersonByID(1, read);
    // The damaged second password does not affect the first one in the same row.
    QCOMPARE(read.strCardPassword, QString("482913"));
    // The text carries the prefix but cannot be opened. It reads as empty, so the raw sealed text
    // does not reach the caller as a password.
    QVERIFY(read.strPassword2.isEmpty());
}

// AddPersonInfoToDB also takes ready-made SQL with its values: one statement for persons and one
// for fingers. The test runs the two accepted column forms, then a series of statements that must
// be refused without leaving a row behind.
void TestStoreUserData::importStatementsInsertPersonsOnly()
{
    StoreFixture f;
    // The long form for two persons, and their finger rows.
    const QString persons =
        "INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name, DEPT_ID, CARD_NUMBER, CARD_TYPE, "
        "START_DATE, "
        "END_DATE, OWNER_PIC) VALUES (?,?,?,?,?,?,?,?,?),(?,?,?,?,?,?,?,?,?)";
    // One flat list, nine values per person in the order of the columns, matched to the question
    // marks from left to right. The count has to fit the two value groups exactly.
    const QVariantList personValues = {
        5, "005", "Eve", 1, "00FF",     1, "2026-01-01 00:00:00", "2036-01-01 23:59:59", "",
        6, "006", "Fay", 1, QVariant(), 0, "2026-01-01 00:00:00", "2036-01-01 23:59:59", "p.jpg"};
    const QString fingers =
        "INSERT INTO Finger_table(OWNER_CODE, FingerPrint1Name, FingerPrint1Property, FingerPrint2Name, "
        "FingerPrint2Property, FingerPrint3Name, FingerPrint3Property) VALUES "
        "(?,?,?,?,?,?,?),(?,?,?,?,?,?,?)";
    // Seven values per person: the code, then name and property for three fingers. Fay's row is
    // stored with empty texts throughout.
    const QVariantList fingerValues = {5, "F1", "TPL", "", "", "", "", 6, "", "", "", "", "", ""};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, personValues, fingers, fingerValues), 0);
    // The short form: no validity, sex and certificate instead.
    const QString shortForm =
        "INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name, DEPT_ID, OWNER_SEX, CERTIFICATE_TYPE, "
        "IDENTITY_CARD) VALUES (?,?,?,?,?,?,?)";
    // An empty finger statement means that there are no finger rows to store.
    QCOMPARE(f.users->AddPersonInfoToDB(shortForm, {9, "9", "Gus", 0, 1, 0, "X1"}, QString(), {}), 0);
    _PERSON p;
    f.users->GetPersonByID(5, p);
    QCOMPARE(p.strPersonID, QString("005"));
    QCOMPARE(p.strFingerPrint1Property, QString("TPL"));
    f.users->GetPersonByID(6, p);
    QVERIFY(p.strCardNumber.isEmpty());  // NULL reads as empty
    QCOMPARE(p.strPhoto, QString("p.jpg"));
    f.users->GetPersonByID(9, p);
    // The schema's column default (the database's own clock).
    QCOMPARE(p.dtValidEnd.date(), QDate::currentDate().addYears(10));
    // The highest imported code is 9, so the next one is 10, although the imports brought their
    // own codes.
    QCOMPARE(f.users->GetTableAutoIncrementID(0), 10u);

    // Anything but an insert into the person tables is refused, and nothing of it is stored.
    const struct {
        // The statement also serves as the failure message, so that a broken case can be told from
        // the others in the loop.
        const char* sql;
        QVariantList values;
    } refused[] = {
        {"DELETE FROM ACM_owner", {}},
        {"INSERT INTO punch(person_id) VALUES (?)", {1}},
        {"INSERT INTO ACM_owner(OWNER_CODE) VALUES (?); DELETE FROM ACM_owner", {20}},
        {"INSERT INTO ACM_owner(OWNER_CODE) SELECT person_id FROM punch", {}},
        {"INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID) VALUES (?,?)", {21}},  // a value short
        {"INSERT INTO ACM_owner(OWNER_CODE) VALUES (?)", {5}},               // a code in use
    };
    for (const auto& attempt : refused)
        QVERIFY2(f.users->AddPersonInfoToDB(attempt.sql, attempt.values, QString(), {}) != 0, attempt.sql);
    // The person insert is fine in itself, but the second statement is refused. Both belong
    // together, so person 30 must not stay.
    QVERIFY(f.users->AddPersonInfoToDB(shortForm, {30, "30", "Hal", 0, 0, 0, ""}, "DROP TABLE ACM_owner",
                                       {}) != 0);
    // Eve, Fay and Gus remain. A count of 4 would mean that Hal was kept; an error would mean that
    // the table is gone.
    QCOMPARE(f.users->GetAllPersonCount(), 3);  // the first statement went back with the second
}

// Each row gives a person statement with its values, an optional finger statement and the expected
// result. Rows that must fail aim at person 5 or try to bring in another kind of statement; the
// accepted ones add person 8.
void TestStoreUserData::importStatementsNeverReplace_data()
{
    QTest::addColumn<QString>("personSql");
    QTest::addColumn<QVariantList>("personValues");
    QTest::addColumn<QString>("fingerSql");
    QTest::addColumn<int>("result");
    // The trailing space belongs to the text, since the rows append VALUES directly.
    const QString columns = "ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name) ";
    const QVariantList intruder = {5, "005", "Mallory"};  // person 5 is stored already
    const QVariantList newcomer = {8, "008", "Ned"};
    // The values are written into the statement, because the test passes an empty value list for
    // the fingers.
    const QString fingers = "INSERT INTO Finger_table(OWNER_CODE, FingerPrint1Property) VALUES (8, 'NEW')";
    QTest::newRow("plain insert") << "INSERT INTO " + columns + "VALUES (?,?,?)" << newcomer << fingers << 0;
    // The words stand inside a quoted name and must not lead to a refusal, so a plain search of
    // the text for REPLACE would be too strict. Lower case and the main. prefix are allowed as
    // well.
    QTest::newRow("plain insert, keywords in a literal")
        << "insert into main." + columns + "VALUES (?,?,'ON CONFLICT REPLACE')" << QVariantList{8, "008"}
        << fingers << 0;
    QTest::newRow("plain insert of a code in use")
        << "INSERT INTO " + columns + "VALUES (?,?,?)" << intruder << QString() << -1;
    // In SQLite, REPLACE deletes the row in the way and inserts the new one, so person 5 would be
    // overwritten without an error.
    QTest::newRow("replace into") << "REPLACE INTO " + columns + "VALUES (?,?,?)" << intruder << QString()
                                  << -1;
    QTest::newRow("insert or replace, lower case, comment")
        << "insert /* person */ or replace into " + columns + "values (?,?,?)" << intruder << QString() << -1;
    // IGNORE would skip the row and report success, and the caller would believe that the person
    // had been stored.
    QTest::newRow("insert or ignore")
        << "INSERT OR IGNORE INTO " + columns + "VALUES (?,?,?)" << intruder << QString() << -1;
    // On a conflict, ROLLBACK ends the whole surrounding transaction, not just this statement.
    QTest::newRow("insert or rollback")
        << "INSERT OR ROLLBACK INTO " + columns + "VALUES (?,?,?)" << intruder << QString() << -1;
    QTest::newRow("upsert do update")
        << "INSERT INTO " + columns +
               "VALUES (?,?,?) ON CONFLICT(OWNER_CODE) DO UPDATE SET OWNER_Name = "
               "excluded.OWNER_Name"
        << intruder << QString() << -1;
    QTest::newRow("upsert do nothing")
        << "INSERT INTO " + columns + "VALUES (?,?,?) ON CONFLICT DO NOTHING" << intruder << QString() << -1;
    QTest::newRow("update") << "UPDATE ACM_owner SET OWNER_Name = ? WHERE OWNER_CODE = ?"
                            << QVariantList{"Mallory", 5} << QString() << -1;
    QTest::newRow("delete") << "DELETE FROM ACM_owner WHERE OWNER_CODE = ?" << QVariantList{5} << QString()
                            << -1;
    // The first statement is acceptable and uses a free code, so only a look at what follows the
    // semicolon reveals the replace.
    QTest::newRow("insert, then a replace behind it")
        << "INSERT INTO " + columns + "VALUES (?,?,?); REPLACE INTO " + columns +
               "VALUES (5, '005', 'Mallory')"
        << newcomer << QString() << -1;
    QTest::newRow("another table") << "INSERT INTO id_counter(name, next_value) VALUES (?, ?)"
                                   << QVariantList{"other", 1} << QString() << -1;
    // The statement begins with WITH, so the insert and its REPLACE come only after the common
    // table expression.
    QTest::newRow("replace in a cte")
        << "WITH x(c, n) AS (VALUES (?, ?)) INSERT OR REPLACE INTO ACM_owner(OWNER_CODE, OWNER_Name) SELECT "
           "c, n FROM x"
        << QVariantList{5, "Mallory"} << QString() << -1;
    // Creating the trigger changes no person. The delete of person 5 would come with the next
    // insert, which is why importStatementsNeverReplace inserts once more afterwards.
    QTest::newRow("trigger") << "CREATE TEMP TRIGGER t AFTER INSERT ON ACM_owner BEGIN DELETE FROM ACM_owner "
                                "WHERE OWNER_CODE = 5; END"
                             << QVariantList{} << QString() << -1;
    // The person statement is acceptable here and the finger statement is not. The new person 8
    // must go back too, which the count at the end confirms.
    QTest::newRow("fingers replaced behind a new person")
        << "INSERT INTO " + columns + "VALUES (?,?,?)" << newcomer
        << "INSERT OR REPLACE INTO Finger_table(OWNER_CODE, FingerPrint1Property) VALUES (5, 'FORGED')" << -1;
}

// Only a plain insert passes; whatever could replace, update or delete is refused with -1, and
// the stored person 5 and its fingers stay as they were.
void TestStoreUserData::importStatementsNeverReplace()
{
    QFETCH(QString, personSql);
    QFETCH(QVariantList, personValues);
    QFETCH(QString, fingerSql);
    QFETCH(int, result);
    StoreFixture f;
    QCOMPARE(f.users->AddPersonInfoToDB(
                 "INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name) VALUES (?,?,?)", {5, "005", "Eve"},
                 "INSERT INTO Finger_table(OWNER_CODE, FingerPrint1Property) VALUES (?,?)", {5, "TPL"}),
             0);
    // The finger values are empty for all rows; the finger statements in the data carry their
    // values as literals.
    QCOMPARE(f.users->AddPersonInfoToDB(personSql, personValues, fingerSql, {}), result);
    // A trigger that slipped through would fire on the next insert.
    QCOMPARE(f.users->AddPersonInfoToDB("INSERT INTO ACM_owner(OWNER_CODE) VALUES (?)", {9}, QString(), {}),
             0);
    _PERSON eve;
    f.users->GetPersonByID(5, eve);
    QCOMPARE(eve.strName, QString("Eve"));
    QCOMPARE(eve.strPersonID, QString("005"));
    QCOMPARE(eve.strFingerPrint1Property, QString("TPL"));
    // An accepted import leaves persons 5, 8 and 9. After a refused one, just 5 and 9 are there.
    QCOMPARE(f.users->GetAllPersonCount(), result == 0 ? 3 : 2);
}

// Adds a department the way an import does, step by step: turn the path into a record, look it up,
// have an id proposed, store the row, announce the record and mark the id as used.
void TestStoreUserData::departmentsFromPathsInSteps()
{
    StoreFixture f;
    f.users->ModifyDepartment(1, "Acme");
    // A backslash at the end adds no level, so this is the company itself at level 1.
    _DepartmentnodeInfo company = f.users->ChangeStringToDepStu("Acme\\");
    QCOMPARE(company.iLevel, 1);
    // The lookup also writes the id it found into the record, as the next check shows.
    QVERIFY(f.users->CheckDepIsExist(company));
    QCOMPARE(company.uDepartmentID, 1u);
    // Paths can have up to five names. A longer one gives level 0 and is not cut down to the first
    // five.
    QCOMPARE(f.users->ChangeStringToDepStu("a\\b\\c\\d\\e\\f").iLevel, 0);  // six names name nothing

    _DepartmentnodeInfo sales = f.users->ChangeStringToDepStu("Acme\\Sales");
    QCOMPARE(sales.iLevel, 2);
    QCOMPARE(sales.strLevelName[1], QString("Sales"));
    // Turning a path into a record works for departments that do not exist yet; whether there is
    // one is known only after this lookup.
    QVERIFY(!f.users->CheckDepIsExist(sales));
    const unsigned long id = f.users->GetNewDepID();
    QCOMPARE(f.users->GetNewDepID(), id);  // proposing takes nothing
    QSignalSpy inserted(f.users.get(), &CorvModel::ACSUserDataManager::SignalInsertDep);
    // The id is passed separately here, while the record gets it only on the next line, before
    // AddDepartmentInfo needs it.
    QCOMPARE(f.users->AddDepartmentInfoToDepDB(id, sales), 0);
    sales.uDepartmentID = uint32_t(id);
    f.users->AddDepartmentInfo(sales);
    f.users->UpdateMaxDepID(id);
    // The three steps together must give exactly one insert signal, and it arrives through the
    // event loop.
    QTRY_COMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).value<ulong>(), ulong(id));

    _DepartmentnodeInfo found = f.users->ChangeStringToDepStu("Acme\\Sales");
    QVERIFY(f.users->CheckDepIsExist(found));
    QCOMPARE(found.uDepartmentID, uint32_t(id));
    _DepartmentnodeInfo stored;
    QVERIFY(f.users->GetDepartmentByDepID(uint32_t(id), stored));
    QCOMPARE(f.users->ChangeDepStuToString(stored), QString("Acme\\Sales"));

    // Ids are never proposed twice: not after a delete, not below one marked as used.
    QVERIFY(f.users->DeleteDepartment(uint32_t(id)));
    // The department is deleted and its id is free in the table, yet the proposal moves on to the
    // next number.
    QCOMPARE(f.users->GetNewDepID(), id + 1);
    f.users->UpdateMaxDepID(100);
    QCOMPARE(f.users->GetNewDepID(), 101ul);
    // AddDepartment draws from the same counter as GetNewDepID, so the two ways of adding cannot
    // collide.
    QCOMPARE(f.users->AddDepartment(1, "Next"), 101u);
}

// Each row is a path or an id that AddDepartmentInfoToDepDB must turn down.
void TestStoreUserData::departmentStoreRefusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("id");  // 0: a new id
    QTest::newRow("parent missing") << "Company\\Nowhere\\East" << 0;
    QTest::newRow("path exists") << "Company\\Sales" << 0;
    // A single name that is not the company's would be a second department at level 1.
    QTest::newRow("second top level") << "Other" << 0;
    // Id 1 belongs to the company, so the row must be refused because of its id.
    QTest::newRow("id in use") << "Company\\West" << 1;
    QTest::newRow("no level") << "" << 0;
}

void TestStoreUserData::departmentStoreRefusals()
{
    QFETCH(QString, path);
    QFETCH(int, id);
    StoreFixture f;
    // Sales has to exist for the row whose path is already taken.
    QVERIFY(f.users->AddDepartment(1, "Sales") != 0);
    std::vector<uint32_t> before;
    f.users->GetAllDepartmentID(before);
    const _DepartmentnodeInfo record = f.users->ChangeStringToDepStu(path);
    // With 0 in the data a fresh id is used, so that the path is the only reason left for a
    // refusal.
    QVERIFY(f.users->AddDepartmentInfoToDepDB(id ? ulong(id) : f.users->GetNewDepID(), record) != 0);
    std::vector<uint32_t> after;
    f.users->GetAllDepartmentID(after);
    // A refusal must leave the list of ids exactly as it was, with nothing half stored.
    QCOMPARE(after, before);
}

// Reads persons in two ways: in numbered batches that are appended to the caller's vector, and as
// a filtered query whose result the manager keeps as its current list.
void TestStoreUserData::personBatchesAndCurrentList()
{
    StoreFixture f;
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    const uint32_t east = f.users->AddDepartment(sales, "East");
    QVector<_PERSON> persons;
    // One person more than a batch holds gives a full batch and a second one with a single person.
    for (int i = 0; i < CorvModel::ACSUserDataManager::kQueryBatchSize + 1; ++i)
        persons.push_back(Person(QString::number(i + 1), QString("P%1").arg(i + 1), 1));
    // The first two persons are set apart: one in East with the card "CAFE", one in Sales with the
    // name "Cafe Owner". The rest stay in the company department.
    persons[0].uDepartmentID = east;
    persons[0].strCardNumber = "CAFE";
    persons[1].uDepartmentID = sales;
    persons[1].strName = "Cafe Owner";
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    QCOMPARE(f.users->GetAllPersonCountFromDB(), persons.size());

    std::vector<_PERSON> batch;
    QCOMPARE(f.users->QueryPersonInfoFromDB(0, batch), CorvModel::ACSUserDataManager::kQueryBatchSize);
    QCOMPARE(f.users->QueryPersonInfoFromDB(1, batch), 1);
    // A batch behind the last person is empty and returns 0, so a caller can read on until 0 comes
    // back.
    QCOMPARE(f.users->QueryPersonInfoFromDB(2, batch), 0);
    QCOMPARE(int(batch.size()), persons.size());
    QCOMPARE(batch.back().uPersonCode, persons.back().uPersonCode);  // ascending code

    // A keyword matches number, name or card within the department and below it.
    _PERSON filter;
    filter.uDepartmentID = sales;
    // The same keyword goes into all three fields, as this query looks for it in number, name and
    // card.
    filter.strPersonID = filter.strName = filter.strCardNumber = "cafe";
    // Two matches for two reasons: East's person by the card and Sales' person by the name, both
    // regardless of letter case.
    QCOMPARE(f.users->QueryPersonInfoFromDB(filter, CorvModel::QUERY_PERSON_BY_KEYWORD, 0), 2);
    // The filtered query has no output argument; its result is read back through GetPersonCount
    // and GetCurrentPersonList.
    QCOMPARE(f.users->GetPersonCount(), 2);
    filter.uDepartmentID = 0;  // everywhere
    filter.strPersonID = filter.strName = filter.strCardNumber = "1000";
    // The keyword "1000" fits both the number "1000" and the name "P1000", but that is one person
    // and must be counted once.
    QCOMPARE(f.users->QueryPersonInfoFromDB(filter, CorvModel::QUERY_PERSON_BY_KEYWORD, 0), 1);
    QCOMPARE(f.users->GetCurrentPersonList().at(0).strPersonID, QString("1000"));
    filter.uDepartmentID = sales;
    // This query includes the department below, so East's person is counted with the one in Sales.
    // The keyword still in the filter is ignored, as neither of them has it.
    QCOMPARE(f.users->QueryPersonInfoFromDB(filter, CorvModel::QUERY_PERSON_BY_DEPARTMENT, 0), 2);
}

QTEST_GUILESS_MAIN(TestStoreUserData)
#include "tst_storeuserdata.moc"
