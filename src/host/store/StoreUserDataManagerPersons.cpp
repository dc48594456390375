// StoreUserDataManager: persons, their numbers, cards and door passwords, and their codes.
#include <sqlite3.h>

#include <QMetaObject>
#include <algorithm>
#include <limits>
#include <unordered_set>

#include "kwl/Clock.h"
#include "store/HostStore.h"
#include "store/SecretCipher.h"
#include "store/SqlStatement.h"
#include "store/StoreUserDataManager.h"

namespace HoraluxHost {

using CorvModel::_PERSON;

namespace {

constexpr int kReadFailed = -1;  // the answer of a count or a list whose read failed
const char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
const char kDateFormat[] = "yyyy-MM-dd";
constexpr int kValidityYears = 10;
constexpr int kFingerColumns = 6;

// ACM_owner's columns in the order BindPerson and ReadPerson use.
const char kOwnerColumns[] =
    "OWNER_CODE, OWNER_ID, OWNER_Name, DEPT_ID, CARD_NUMBER, CARD_TYPE, CARD_STATE, CARD_PASSWORD, "
    "PASSWORD2, "
    "START_DATE, END_DATE, OWNER_PIC, OWNER_SEX, CERTIFICATE_TYPE, IDENTITY_CARD, PHONE, EMAIL, NATION, "
    "NATIVE_PLACE, BIRTHDAY, ORGANIZATION, MARRIAGE, ACADEMIC_TITLE, EDUCATION, TECHNOLOGY_LEVEL, "
    "PERSON_TYPE, "
    "PERFORMANCE_TIME, RESIGNING_TIME, ADDRESS, PERSON_TITLE, RIGHT_VALUE, REMARK";

const char kFingerSelect[] =
    "f.FingerPrint1Property, f.FingerPrint1Name, f.FingerPrint2Property, f.FingerPrint2Name, "
    "f.FingerPrint3Property, f.FingerPrint3Name";

QString DateTimeText(const QDateTime& value)
{
    return value.isValid() ? value.toString(kDateTimeFormat) : "";
}

// The number written in text[from, from + count) with decimal digits only; -1 otherwise.
int FixedNumber(const QString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The date of "yyyy-MM-dd" at the text's start; invalid when the text does not begin so.
QDate FixedDate(const QString& text)
{
    constexpr int kDateLength = 10;
    if (text.size() < kDateLength || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return QDate();
    const int year = FixedNumber(text, 0, 4), month = FixedNumber(text, 5, 2), day = FixedNumber(text, 8, 2);
    return year < 0 || month < 0 || day < 0 ? QDate() : QDate(year, month, day);
}

// Persons are read by the thousand (the calculation's person list), and the general text parser
// costs some microseconds a value: the stored forms are read by position, and only a text
// that is not in them (or a local time that does not exist) goes to the parser.
QDate ReadDate(const QString& text)
{
    constexpr int kDateLength = 10;
    const QDate date = text.size() == kDateLength ? FixedDate(text) : QDate();
    return date.isValid() ? date : QDate::fromString(text, kDateFormat);
}

QDateTime ReadDateTime(const QString& text)
{
    constexpr int kDateTimeLength = 19;
    if (text.isEmpty()) return QDateTime();
    if (text.size() == kDateTimeLength && text.at(10) == QLatin1Char(' ') &&
        text.at(13) == QLatin1Char(':') && text.at(16) == QLatin1Char(':')) {
        const QDate date = FixedDate(text);
        const int hour = FixedNumber(text, 11, 2), minute = FixedNumber(text, 14, 2),
                  second = FixedNumber(text, 17, 2);
        const QTime time = hour < 0 || minute < 0 || second < 0 ? QTime() : QTime(hour, minute, second);
        if (date.isValid() && time.isValid()) {
            const QDateTime value(date, time);
            if (value.isValid() && value.date() == date && value.time() == time) return value;
        }
    }
    return QDateTime::fromString(text, kDateTimeFormat);
}

QDateTime DefaultValidStart()
{
    return kwl::Clock::Today().startOfDay();
}

QDateTime DefaultValidEnd()
{
    return QDateTime(kwl::Clock::Today().addYears(kValidityYears), QTime(23, 59, 59));
}

// Texts bind as given (a null text as NULL, read back as empty); the validity always has a value.
void BindPerson(SqlStatement& s, const _PERSON& p, uint32_t code, const StoredSecrets& secrets)
{
    int i = 1;
    s.Bind(i++, code);
    s.Bind(i++, p.strPersonID);
    s.Bind(i++, p.strName);
    s.Bind(i++, p.uDepartmentID);
    s.Bind(i++, p.strCardNumber);
    s.Bind(i++, p.iCardType);
    s.Bind(i++, p.uCardState);
    s.Bind(i++, secrets.cardPassword);
    s.Bind(i++, secrets.password2);
    s.Bind(i++, DateTimeText(p.dtValidStart.isValid() ? p.dtValidStart : DefaultValidStart()));
    s.Bind(i++, DateTimeText(p.dtValidEnd.isValid() ? p.dtValidEnd : DefaultValidEnd()));
    s.Bind(i++, p.strPhoto);
    s.Bind(i++, p.iSex);
    s.Bind(i++, p.iCertificateType);
    s.Bind(i++, p.strCertificateNumber);
    s.Bind(i++, p.strPhone);
    s.Bind(i++, p.strEmail);
    s.Bind(i++, p.strNation);
    s.Bind(i++, p.strNativePlace);
    s.Bind(i++, p.dtBirthDay.isValid() ? p.dtBirthDay.toString(kDateFormat) : QString(""));
    s.Bind(i++, p.strOrganization);
    s.Bind(i++, p.iMarriage);
    s.Bind(i++, p.strAcademicTitle);
    s.Bind(i++, p.iEducation);
    s.Bind(i++, p.strTechnologyLevel);
    s.Bind(i++, p.iPersonType);
    s.Bind(i++, DateTimeText(p.dtPerformanceTime));
    s.Bind(i++, DateTimeText(p.dtResigningTime));
    s.Bind(i++, p.strAddress);
    s.Bind(i++, p.iPersonTitle);
    s.Bind(i++, p.reserved2);
    s.Bind(i++, p.strRemark);
}

_PERSON ReadPerson(const SqlStatement& s)
{
    _PERSON p;
    int c = 0;
    p.uPersonCode = static_cast<uint32_t>(s.Int(c++));
    p.strPersonID = s.QText(c++);
    p.strName = s.QText(c++);
    p.uDepartmentID = static_cast<uint32_t>(s.Int(c++));
    p.strCardNumber = s.QText(c++);
    p.iCardType = static_cast<int32_t>(s.Int(c++));
    p.uCardState = static_cast<uint32_t>(s.Int(c++));
    p.strCardPassword = s.QText(c++);
    p.strPassword2 = s.QText(c++);
    p.dtValidStart = ReadDateTime(s.QText(c++));
    p.dtValidEnd = ReadDateTime(s.QText(c++));
    p.strPhoto = s.QText(c++);
    p.iSex = static_cast<int32_t>(s.Int(c++));
    p.iCertificateType = static_cast<int32_t>(s.Int(c++));
    p.strCertificateNumber = s.QText(c++);
    p.strPhone = s.QText(c++);
    p.strEmail = s.QText(c++);
    p.strNation = s.QText(c++);
    p.strNativePlace = s.QText(c++);
    const QDate birthday = ReadDate(s.QText(c++));
    if (birthday.isValid()) p.dtBirthDay = birthday;
    p.strOrganization = s.QText(c++);
    p.iMarriage = static_cast<int32_t>(s.Int(c++));
    p.strAcademicTitle = s.QText(c++);
    p.iEducation = static_cast<int32_t>(s.Int(c++));
    p.strTechnologyLevel = s.QText(c++);
    p.iPersonType = static_cast<int32_t>(s.Int(c++));
    p.dtPerformanceTime = ReadDateTime(s.QText(c++));
    p.dtResigningTime = ReadDateTime(s.QText(c++));
    p.strAddress = s.QText(c++);
    p.iPersonTitle = static_cast<int32_t>(s.Int(c++));
    p.reserved2 = s.IsNull(c) ? 200 : static_cast<int32_t>(s.Int(c));
    ++c;
    p.strRemark = s.QText(c++);
    p.strFingerPrint1Property = s.QText(c++);
    p.strFingerPrint1Name = s.QText(c++);
    p.strFingerPrint2Property = s.QText(c++);
    p.strFingerPrint2Name = s.QText(c++);
    p.strFingerPrint3Property = s.QText(c++);
    p.strFingerPrint3Name = s.QText(c++);
    return p;
}

std::string SelectPersons(const char* where)
{
    std::string sql = "SELECT ";
    std::string columns = kOwnerColumns;
    // Qualify the owner's columns: the finger table shares OWNER_CODE.
    std::string qualified;
    size_t start = 0;
    while (start < columns.size()) {
        size_t comma = columns.find(',', start);
        if (comma == std::string::npos) comma = columns.size();
        std::string name = columns.substr(start, comma - start);
        name.erase(0, name.find_first_not_of(' '));
        qualified += (qualified.empty() ? "o." : ", o.") + name;
        start = comma + 1;
    }
    sql += qualified + ", " + kFingerSelect +
           " FROM ACM_owner o LEFT JOIN Finger_table f ON f.OWNER_CODE = o.OWNER_CODE ";
    sql += where;
    sql += " ORDER BY o.OWNER_CODE";
    return sql;
}

bool WriteFingers(StatementCache& statements, const _PERSON& p, uint32_t code)
{
    SqlStatement s(statements,
                   "INSERT OR REPLACE INTO Finger_table(OWNER_CODE, FingerPrint1Name, FingerPrint1Property, "
                   "FingerPrint2Name, FingerPrint2Property, FingerPrint3Name, FingerPrint3Property) "
                   "VALUES (?,?,?,?,?,?,?)");
    s.Bind(1, code);
    s.Bind(2, p.strFingerPrint1Name).Bind(3, p.strFingerPrint1Property);
    s.Bind(4, p.strFingerPrint2Name).Bind(5, p.strFingerPrint2Property);
    s.Bind(6, p.strFingerPrint3Name).Bind(7, p.strFingerPrint3Property);
    static_assert(kFingerColumns == 6, "three fingers, a name and a template each");
    return s.Run();
}

bool Contains(const QString& text, const QString& keyword)
{
    return !keyword.isEmpty() && text.contains(keyword, Qt::CaseInsensitive);
}

}  // namespace

int64_t StoreUserDataManager::NextPersonCode(sqlite3* db)
{
    SqlStatement s(db,
                   "SELECT max((SELECT next_value FROM id_counter WHERE name = 'person'), "
                   "coalesce((SELECT max(OWNER_CODE) + 1 FROM ACM_owner), 1))");
    return s.Next() ? s.Int(0) : -1;
}

bool StoreUserDataManager::StoreNextPersonCode(sqlite3* db, int64_t next)
{
    SqlStatement s(db, "UPDATE id_counter SET next_value = max(next_value, ?) WHERE name = 'person'");
    s.Bind(1, next);
    return s.Run();
}

bool StoreUserDataManager::GetPersonByID(uint32_t personId, _PERSON& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), SelectPersons("WHERE o.OWNER_CODE = ?").c_str());
    s.Bind(1, personId);
    out = s.Next() ? Unseal(ReadPerson(s)) : _PERSON();
    return reader.Succeeded();
}

bool StoreUserDataManager::GetPersonByID(const QString& card, unsigned long& personCode, QString& name)
{
    if (card.trimmed().isEmpty()) return false;
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT OWNER_CODE, OWNER_Name FROM ACM_owner WHERE upper(CARD_NUMBER) = upper(?) "
                   "ORDER BY OWNER_CODE LIMIT 1");
    s.Bind(1, card.trimmed());
    if (!s.Next()) return false;
    personCode = static_cast<unsigned long>(s.Int(0));
    name = s.QText(1);
    return true;
}

uint32_t StoreUserDataManager::GetPersonCode(const QString& number)
{
    if (number.isEmpty()) return 0;
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT min(OWNER_CODE) FROM ACM_owner WHERE OWNER_ID = ?");
    s.Bind(1, number);
    return (s.Next() && !s.IsNull(0)) ? static_cast<uint32_t>(s.Int(0)) : 0;
}

QString StoreUserDataManager::GetPersonID(uint32_t personCode)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT OWNER_ID FROM ACM_owner WHERE OWNER_CODE = ?");
    s.Bind(1, personCode);
    return s.Next() ? s.QText(0) : QString();
}

bool StoreUserDataManager::bCheckPersonIDIsExist(const QString& number)
{
    uint32_t ignored = 0;
    return bCheckPersonIDIsExist(number, ignored);
}

bool StoreUserDataManager::bCheckPersonIDIsExist(const QString& number, uint32_t& personCode)
{
    const uint32_t code = GetPersonCode(number);
    if (code == 0) return false;
    personCode = code;
    return true;
}

bool StoreUserDataManager::bCheckCardIsExist(uint32_t personCode, const QString& card)
{
    if (card.trimmed().isEmpty()) return false;
    HostStore::Reader reader(m_store);
    SqlStatement s(
        reader.Statements(),
        "SELECT EXISTS(SELECT 1 FROM ACM_owner WHERE upper(CARD_NUMBER) = upper(?) AND OWNER_CODE <> ?)");
    s.Bind(1, card.trimmed()).Bind(2, personCode);
    return !s.Next() || s.Int(0) != 0;  // a store that cannot tell: taken, so nothing is stored on a guess
}

bool StoreUserDataManager::CheckOpenDoorPwdIsMaxCount()
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT count(*) FROM ACM_owner WHERE coalesce(CARD_PASSWORD, '') <> ''");
    return !s.Next() || s.Int(0) >= kMaxDoorPasswords;  // as above
}

bool StoreUserDataManager::CheckOpenDoowPwdIsExist(const QString& password)
{
    if (password.isEmpty() || !m_cipher) return false;
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT CARD_PASSWORD FROM ACM_owner WHERE coalesce(CARD_PASSWORD, '') <> ''");
    while (s.Next()) {
        if (m_cipher->Open(s.QText(0)) == password) return true;
    }
    return !reader.Succeeded();  // as above
}

int StoreUserDataManager::QueryPersonInfoFromDBEx(const _PERSON& filter, CorvModel::QUERYPERSONDB_TYPE_e kind,
                                                  int reserved, std::vector<_PERSON>& out)
{
    const size_t before = out.size();
    const uint32_t department = filter.uDepartmentID;
    const bool everywhere = kind == CorvModel::QUERY_PERSON_ALL ||
                            (kind == CorvModel::QUERY_PERSON_BY_KEYWORD && department == 0);
    if (kind != CorvModel::QUERY_PERSON_ALL && kind != CorvModel::QUERY_PERSON_BY_DEPARTMENT &&
        kind != CorvModel::QUERY_PERSON_BY_KEYWORD)
        return 0;
    const QString number = filter.strPersonID.trimmed();
    const QString name = filter.strName.trimmed();
    if (kind == CorvModel::QUERY_PERSON_BY_KEYWORD && number.isEmpty() && name.isEmpty()) return 0;

    HostStore::Reader reader(m_store);
    // Department 1 also holds the persons without a department (0). The keyword never reaches
    // SQL: matching runs here, ignoring letter case beyond ASCII too.
    SqlStatement s(
        reader.Db(),
        SelectPersons(everywhere ? "" : "WHERE o.DEPT_ID = ?1 OR (?1 = 1 AND o.DEPT_ID = 0)").c_str());
    if (!everywhere) s.Bind(1, department);
    while (s.Next()) {
        _PERSON person = Unseal(ReadPerson(s));
        if (kind == CorvModel::QUERY_PERSON_BY_KEYWORD && !Contains(person.strPersonID, number) &&
            !Contains(person.strName, name))
            continue;
        out.push_back(std::move(person));
    }
    return reader.Succeeded() ? static_cast<int>(out.size() - before) : kReadFailed;
}

int StoreUserDataManager::QueryPersonBriefs(const std::vector<uint32_t>& departments,
                                            std::vector<CorvModel::PersonBrief>& out)
{
    const size_t before = out.size();
    if (departments.empty()) return 0;
    // Department 1 also holds the persons without a department (0), as QueryPersonInfoFromDBEx.
    const std::unordered_set<uint32_t> wanted(departments.begin(), departments.end());
    const bool withoutDepartment = wanted.count(kCompanyDepartment) > 0;
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT OWNER_CODE, DEPT_ID, OWNER_ID, OWNER_Name FROM ACM_owner ORDER BY OWNER_CODE");
    while (s.Next()) {
        const uint32_t department = static_cast<uint32_t>(s.Int(1));
        if (!wanted.count(department) && !(department == 0 && withoutDepartment)) continue;
        out.push_back({static_cast<uint32_t>(s.Int(0)), department, s.QText(2), s.QText(3)});
    }
    return reader.Succeeded() ? static_cast<int>(out.size() - before) : kReadFailed;
}

bool StoreUserDataManager::CheckPersonIsExist(uint32_t departmentId)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all)) return true;  // a store that cannot tell: nothing is removed on a guess
    if (!all.count(departmentId)) return false;
    return CountMembers(Subtree(all, departmentId)) != 0;
}

int StoreUserDataManager::GetPersonDepSzie(uint32_t departmentId)
{
    return CountMembers({departmentId});
}

int StoreUserDataManager::QueryPersonInfoFromDB(int batch, std::vector<_PERSON>& out)
{
    if (batch < 0) return 0;
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), (SelectPersons("") + " LIMIT ? OFFSET ?").c_str());
    s.Bind(1, kQueryBatchSize).Bind(2, static_cast<int64_t>(batch) * kQueryBatchSize);
    int appended = 0;
    for (; s.Next(); ++appended) out.push_back(Unseal(ReadPerson(s)));
    return reader.Succeeded() ? appended : kReadFailed;
}

int StoreUserDataManager::GetAllPersonCount()
{
    return GetAllPersonCountFromDB();
}

int StoreUserDataManager::GetAllPersonCountFromDB()
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT count(*) FROM ACM_owner");
    return s.Next() ? static_cast<int>(s.Int(0)) : kReadFailed;
}

int StoreUserDataManager::CountMembers(const std::vector<uint32_t>& departments)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT count(*) FROM ACM_owner WHERE DEPT_ID = ?1 OR (?1 = 1 AND DEPT_ID = 0)");
    int count = 0;
    for (const uint32_t id : departments) {
        s.Reset();
        s.Bind(1, id);
        if (s.Next()) count += static_cast<int>(s.Int(0));
    }
    return reader.Succeeded() ? count : kReadFailed;
}

int StoreUserDataManager::AddPersonInfoToDB(QVector<_PERSON>& persons, bool notify)
{
    HostStore::Writer writer(m_store);
    int64_t next = NextPersonCode(writer.Db());
    if (next < 1) return -1;
    SqlStatement insert(writer.Statements(),
                        SqlStatement::InsertText("INSERT INTO ACM_owner", kOwnerColumns).c_str());
    QVector<uint32_t> codes;
    codes.reserve(persons.size());
    for (const _PERSON& person : persons) {
        const int64_t code = person.uPersonCode != 0 ? person.uPersonCode : next;
        if (code > std::numeric_limits<int32_t>::max()) return -1;
        StoredSecrets secrets;
        if (!SealSecrets(person, &secrets)) return -1;
        insert.Reset();
        BindPerson(insert, person, static_cast<uint32_t>(code), secrets);
        if (!insert.Run() || !WriteFingers(writer.Statements(), person, static_cast<uint32_t>(code)))
            return -1;
        next = std::max(next, code + 1);
        codes.push_back(static_cast<uint32_t>(code));
    }
    if (!StoreNextPersonCode(writer.Db(), next) || !writer.Commit()) return -1;
    for (int k = 0; k < persons.size(); ++k) persons[k].uPersonCode = codes[k];
    if (notify)
        QMetaObject::invokeMethod(
            this, [this] { emit SignalRefreshPerson(); }, Qt::QueuedConnection);
    return 0;
}

int StoreUserDataManager::UpdatePersonInfoToDB(uint32_t personCode, const _PERSON& person)
{
    HostStore::Writer writer(m_store);
    std::string sql = std::string("UPDATE ACM_owner SET (") + kOwnerColumns + ") = (" +
                      SqlStatement::Placeholders(kOwnerColumns) + ") WHERE OWNER_CODE = ?";
    SqlStatement update(writer.Statements(), sql.c_str());
    StoredSecrets secrets;
    if (!SealSecrets(person, &secrets)) return -1;
    BindPerson(update, person, personCode, secrets);
    update.Bind(SqlStatement::ColumnCount(kOwnerColumns) + 1, personCode);
    if (!update.Run() || sqlite3_changes(writer.Db()) != 1) return -1;
    return (WriteFingers(writer.Statements(), person, personCode) && writer.Commit()) ? 0 : -1;
}

int StoreUserDataManager::DeletePersonInfoInDB(const std::vector<uint32_t>& personCodes)
{
    // The person's fingers and schedules go with him; punches and processing entries stay as
    // the history they are.
    static const char* const kRemovals[] = {"DELETE FROM ACM_owner WHERE OWNER_CODE = ?",
                                            "DELETE FROM Finger_table WHERE OWNER_CODE = ?",
                                            "DELETE FROM person_schedule WHERE person_id = ?",
                                            "DELETE FROM temporary_schedule WHERE person_id = ?",
                                            "DELETE FROM person_device_right WHERE person_code = ?"};
    HostStore::Writer writer(m_store);
    for (const char* sql : kRemovals) {
        SqlStatement s(writer.Statements(), sql);
        for (const uint32_t code : personCodes) {
            s.Reset();
            s.Bind(1, code);
            if (!s.Run()) return -1;
        }
    }
    return writer.Commit() ? 0 : -1;
}

uint32_t StoreUserDataManager::GetTableAutoIncrementID(int tableType)
{
    HostStore::Reader reader(m_store);
    const int64_t next = NextPersonCode(reader.Db());
    return next > 0 ? static_cast<uint32_t>(next) : 0;
}

bool StoreUserDataManager::SetTableAutoIncrementID(int tableType, uint32_t nextCode)
{
    HostStore::Writer writer(m_store);
    return StoreNextPersonCode(writer.Db(), nextCode) && writer.Commit();
}

}  // namespace HoraluxHost
