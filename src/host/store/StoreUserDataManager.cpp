#include "store/StoreUserDataManager.h"

#include <sqlite3.h>

#include <QMetaObject>
#include <algorithm>
#include <cctype>
#include <limits>

#include "kwl/Clock.h"
#include "store/HostStore.h"
#include "store/SecretCipher.h"
#include "store/SqlStatement.h"
#include "store/StoreRightDataModule.h"

namespace HoraluxHost {

using CorvModel::_DepartmentnodeInfo;
using CorvModel::_PERSON;

// The two passwords as they are stored: sealed by the cipher.
struct StoredSecrets {
    QString cardPassword;
    QString password2;
};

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

int64_t NextPersonCode(sqlite3* db)
{
    SqlStatement s(db,
                   "SELECT max((SELECT next_value FROM id_counter WHERE name = 'person'), "
                   "coalesce((SELECT max(OWNER_CODE) + 1 FROM ACM_owner), 1))");
    return s.Next() ? s.Int(0) : -1;
}

bool StoreNextPersonCode(sqlite3* db, int64_t next)
{
    SqlStatement s(db, "UPDATE id_counter SET next_value = max(next_value, ?) WHERE name = 'person'");
    s.Bind(1, next);
    return s.Run();
}

// Lets an import's statement insert into the person tables of the main database and do nothing
// else. Rows of several VALUES groups compile as a SELECT without tables; reading any table,
// updating and deleting are refused.
int AuthorisePersonInsert(void*, int action, const char* table, const char*, const char* database,
                          const char*)
{
    if (action == SQLITE_SELECT) return SQLITE_OK;
    if (action != SQLITE_INSERT || !table || !database || qstrcmp(database, "main") != 0) return SQLITE_DENY;
    const QByteArray name(table);
    return (name == "ACM_owner" || name == "Finger_table") ? SQLITE_OK : SQLITE_DENY;
}

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Index just behind the literal, quoted name or comment that starts at `at`, or `at` itself when
// none starts there. An unterminated one runs to the end.
int SkipQuotedOrComment(const QByteArray& sql, int at)
{
    const char c = sql.at(at);
    const char next = at + 1 < sql.size() ? sql.at(at + 1) : '\0';
    if (c == '-' && next == '-') {
        const int end = sql.indexOf('\n', at);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == '/' && next == '*') {
        const int end = sql.indexOf("*/", at + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    if (c != '\'' && c != '"' && c != '`' && c != '[') return at;
    const char close = c == '[' ? ']' : c;
    for (int k = at + 1; k < sql.size(); ++k) {
        if (sql.at(k) != close) continue;
        const bool doubled = close != ']' && k + 1 < sql.size() && sql.at(k + 1) == close;
        if (!doubled) return k + 1;
        ++k;  // a doubled quote stands for itself
    }
    return sql.size();
}

// The bare words of a statement in upper case: keywords and unquoted names, without literals,
// quoted names and comments.
QList<QByteArray> BareWords(const QByteArray& sql)
{
    QList<QByteArray> words;
    for (int at = 0; at < sql.size();) {
        const int behind = SkipQuotedOrComment(sql, at);
        if (behind != at) {
            at = behind;
        } else if (IsWordCharacter(sql.at(at))) {
            int end = at;
            while (end < sql.size() && IsWordCharacter(sql.at(end))) ++end;
            words.append(sql.mid(at, end - at).toUpper());
            at = end;
        } else {
            ++at;
        }
    }
    return words;
}

// A plain "INSERT INTO": no REPLACE INTO, no INSERT OR <resolution>, no CTE in front and no
// upsert clause. A conflict resolution other than ABORT deletes (REPLACE) or skips rows, or ends
// the caller's transaction (ROLLBACK); the REPLACE deletions reach no authoriser.
bool IsPlainInsert(const QByteArray& sql)
{
    const QList<QByteArray> words = BareWords(sql);
    return words.size() > 2 && words.at(0) == "INSERT" && words.at(1) == "INTO" &&
           !words.contains("CONFLICT");
}

// Prepares one import statement under the insert-only authoriser, binds its values and runs it.
bool RunImportStatement(sqlite3* db, const QString& sql, const QVariantList& values)
{
    if (sql.trimmed().isEmpty()) return values.isEmpty();
    const QByteArray text = sql.toUtf8();
    if (!IsPlainInsert(text)) return false;
    sqlite3_set_authorizer(db, AuthorisePersonInsert, nullptr);
    const char* rest = nullptr;
    sqlite3_stmt* raw = nullptr;
    const bool compiled =
        sqlite3_prepare_v2(db, text.constData(), text.size(), &raw, &rest) == SQLITE_OK && raw;
    sqlite3_set_authorizer(db, nullptr, nullptr);
    const bool single = compiled && QByteArray(rest).trimmed().isEmpty();  // one statement, nothing behind it
    const bool fits = compiled && sqlite3_bind_parameter_count(raw) == values.size();
    bool ok = single && fits;
    for (int k = 0; ok && k < values.size(); ++k) {
        const QVariant& value = values.at(k);
        int rc = SQLITE_OK;
        switch (value.isNull() ? QMetaType::UnknownType : QMetaType::Type(value.userType())) {
            case QMetaType::UnknownType:
                rc = sqlite3_bind_null(raw, k + 1);
                break;
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(raw, k + 1, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(raw, k + 1, value.toDouble());
                break;
            default: {
                const QByteArray bound = value.toString().toUtf8();
                rc = sqlite3_bind_text(raw, k + 1, bound.constData(), bound.size(), SQLITE_TRANSIENT);
            }
        }
        ok = rc == SQLITE_OK;
    }
    ok = ok && sqlite3_step(raw) == SQLITE_DONE;
    sqlite3_finalize(raw);
    return ok;
}

bool Contains(const QString& text, const QString& keyword)
{
    return !keyword.isEmpty() && text.contains(keyword, Qt::CaseInsensitive);
}

}  // namespace

StoreUserDataManager::StoreUserDataManager(HostStore& store, QObject* parent)
    : CorvModel::ACSUserDataManager(parent),
      m_store(store),
      m_rights(std::make_unique<StoreRightDataModule>(store))
{
    QString error;
    m_cipher = SecretCipher::Open(store.FilePath() + QLatin1String(".key"), &error);
    if (!m_cipher) qWarning("%s Passwords cannot be stored.", qPrintable(error));
}

StoreUserDataManager::~StoreUserDataManager() = default;

QString StoreUserDataManager::LastReadFailure()
{
    return QString::fromStdString(HostStore::LastReadFailure());
}

CorvModel::ATTUserRightDataModule* StoreUserDataManager::GetRightDataModule()
{
    return m_rights.get();
}

void StoreUserDataManager::GetAttendancePoint(uint32_t personCode, std::vector<int64_t>& deviceIds)
{
    m_rights->BoundDevices(personCode, deviceIds);
}

bool StoreUserDataManager::SealSecrets(const _PERSON& person, StoredSecrets* out) const
{
    for (const auto& [plain, sealed] : {std::make_pair(&person.strCardPassword, &out->cardPassword),
                                        std::make_pair(&person.strPassword2, &out->password2)}) {
        if (plain->isEmpty()) {
            *sealed = *plain;
            continue;
        }
        if (!m_cipher) return false;
        *sealed = m_cipher->Seal(*plain);
        if (sealed->isNull()) return false;
    }
    return true;
}

_PERSON StoreUserDataManager::Unseal(_PERSON person) const
{
    person.strCardPassword = m_cipher ? m_cipher->Open(person.strCardPassword) : QString("");
    person.strPassword2 = m_cipher ? m_cipher->Open(person.strPassword2) : QString("");
    return person;
}

// ---- persons ----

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
    return s.Next() && s.Int(0) != 0;
}

bool StoreUserDataManager::CheckOpenDoorPwdIsMaxCount()
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT count(*) FROM ACM_owner WHERE coalesce(CARD_PASSWORD, '') <> ''");
    return s.Next() && s.Int(0) >= kMaxDoorPasswords;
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
    return false;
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

int StoreUserDataManager::AddPersonInfoToDB(const QString& personSql, const QVariantList& personValues,
                                            const QString& fingerSql, const QVariantList& fingerValues)
{
    HostStore::Writer writer(m_store);
    if (!RunImportStatement(writer.Db(), personSql, personValues) ||
        !RunImportStatement(writer.Db(), fingerSql, fingerValues))
        return -1;
    // Codes the import chose are never given out again.
    const int64_t next = NextPersonCode(writer.Db());
    if (next < 1 || !StoreNextPersonCode(writer.Db(), next) || !writer.Commit()) return -1;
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

// ---- departments ----

bool StoreUserDataManager::LoadDepartments(std::map<uint32_t, Department>& all)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT DEPT_ID, PARENT_ID, DEPT_NAME, DEPT_LEVEL FROM ACM_department");
    while (s.Next()) {
        Department d;
        d.id = static_cast<uint32_t>(s.Int(0));
        d.parentId = static_cast<uint32_t>(s.Int(1));
        d.name = s.QText(2);
        d.level = static_cast<int>(s.Int(3));
        all.emplace(d.id, d);
    }
    return reader.Succeeded();
}

_DepartmentnodeInfo StoreUserDataManager::NodeInfo(const std::map<uint32_t, Department>& all,
                                                   uint32_t id) const
{
    _DepartmentnodeInfo info;
    info.uDepartmentID = id;
    std::vector<const Department*> path;
    for (auto it = all.find(id); it != all.end() && path.size() < kMaxLevels;
         it = all.find(it->second.parentId))
        path.push_back(&it->second);
    info.iLevel = static_cast<int32_t>(path.size());
    for (size_t k = 0; k < path.size(); ++k) info.strLevelName[k] = path[path.size() - 1 - k]->name;
    return info;
}

std::vector<uint32_t> StoreUserDataManager::Subtree(const std::map<uint32_t, Department>& all,
                                                    uint32_t id) const
{
    std::vector<uint32_t> ids{id};
    for (size_t k = 0; k < ids.size(); ++k) {
        for (const auto& entry : all) {
            if (entry.second.parentId == ids[k] && entry.first != ids[k]) ids.push_back(entry.first);
        }
    }
    return ids;
}

bool StoreUserDataManager::GetDepartmentByDepID(uint32_t departmentId, _DepartmentnodeInfo& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all) || !all.count(departmentId)) return false;
    out = NodeInfo(all, departmentId);
    return true;
}

QString StoreUserDataManager::ChangeDepStuToString(const _DepartmentnodeInfo& record)
{
    const int levels = (record.iLevel >= 1 && record.iLevel <= kMaxLevels) ? record.iLevel : kMaxLevels;
    QStringList names;
    for (int k = 0; k < levels; ++k) {
        if (!record.strLevelName[k].isEmpty()) names << record.strLevelName[k];
    }
    return names.join(QLatin1Char('\\'));
}

bool StoreUserDataManager::GetChildDepIDByDepID(uint32_t departmentId, std::vector<uint32_t>& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all)) return false;
    if (!all.count(departmentId)) return true;
    const std::vector<uint32_t> ids = Subtree(all, departmentId);
    out.insert(out.end(), ids.begin() + 1, ids.end());
    return true;
}

bool StoreUserDataManager::GetMapDepartmentInfo(std::map<uint32_t, _DepartmentnodeInfo>& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all)) return false;
    for (const auto& entry : all) out[entry.first] = NodeInfo(all, entry.first);
    return true;
}

bool StoreUserDataManager::GetAllDepartmentID(std::vector<uint32_t>& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all)) return false;
    for (const auto& entry : all) out.push_back(entry.first);
    return true;
}

uint32_t StoreUserDataManager::AddDepartment(uint32_t parentId, const QString& name)
{
    const uint32_t parent = parentId == 0 ? kCompanyDepartment : parentId;
    uint32_t id = 0;
    {
        HostStore::Writer writer(m_store);
        SqlStatement level(writer.Statements(), "SELECT DEPT_LEVEL FROM ACM_department WHERE DEPT_ID = ?");
        level.Bind(1, parent);
        if (!level.Next() || level.Int(0) >= kMaxLevels) return 0;
        SqlStatement add(writer.Statements(),
                         "INSERT INTO ACM_department(PARENT_ID, DEPT_NAME, DEPT_LEVEL) VALUES (?,?,?)");
        add.Bind(1, parent).Bind(2, name.isNull() ? QString("") : name).Bind(3, level.Int(0) + 1);
        if (!add.Run()) return 0;
        const int64_t newId = sqlite3_last_insert_rowid(writer.Db());
        if (newId < 1 || newId > std::numeric_limits<int32_t>::max() || !writer.Commit()) return 0;
        id = static_cast<uint32_t>(newId);
    }
    // Later, from the event loop: the tree listens again only after its own call has returned.
    QMetaObject::invokeMethod(
        this, [this, id] { emit SignalInsertDep(id); }, Qt::QueuedConnection);
    return id;
}

bool StoreUserDataManager::ModifyDepartment(uint32_t departmentId, const QString& name)
{
    {
        HostStore::Writer writer(m_store);
        const QString text = name.isNull() ? QString("") : name;
        SqlStatement s(writer.Statements(), "UPDATE ACM_department SET DEPT_NAME = ? WHERE DEPT_ID = ?");
        s.Bind(1, text).Bind(2, departmentId);
        if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return false;
        if (departmentId == kCompanyDepartment) {
            SqlStatement company(writer.Statements(), "UPDATE ACM_company SET name = ? WHERE id = 1");
            company.Bind(1, text);
            if (!company.Run()) return false;
        }
        if (!writer.Commit()) return false;
    }
    emit SignalModifyDep(departmentId);
    return true;
}

bool StoreUserDataManager::DeleteDepartment(uint32_t departmentId)
{
    if (departmentId == kCompanyDepartment) return false;
    {
        HostStore::Writer writer(m_store);
        std::map<uint32_t, Department> all;
        if (!LoadDepartments(all) || !all.count(departmentId)) return false;
        const std::vector<uint32_t> subtree = Subtree(all, departmentId);
        if (CountMembers(subtree) != 0) return false;
        // The departments' schedule entries go with them: no person can use them any more.
        SqlStatement s(writer.Statements(), "DELETE FROM ACM_department WHERE DEPT_ID = ?");
        SqlStatement entries(writer.Statements(), "DELETE FROM department_schedule WHERE department_id = ?");
        for (const uint32_t id : subtree) {
            s.Reset();
            entries.Reset();
            s.Bind(1, id);
            entries.Bind(1, id);
            if (!s.Run() || !entries.Run()) return false;
        }
        if (!writer.Commit()) return false;
    }
    emit SignalRemoveDep(departmentId);
    return true;
}

uint32_t StoreUserDataManager::FindPath(const _DepartmentnodeInfo& record, int levels)
{
    HostStore::Reader reader(m_store);
    SqlStatement child(reader.Statements(),
                       "SELECT min(DEPT_ID) FROM ACM_department WHERE PARENT_ID = ? AND DEPT_NAME = ?");
    // Department 1 is the only department of level 1; its parent is 0.
    uint32_t id = 0;
    for (int level = 0; level < levels; ++level) {
        child.Reset();
        const QString& name = record.strLevelName[level];
        child.Bind(1, id).Bind(2, name.isNull() ? QString("") : name);
        if (!child.Next() || child.IsNull(0)) return 0;
        id = static_cast<uint32_t>(child.Int(0));
    }
    return id;
}

bool StoreUserDataManager::CheckDepIsExist(_DepartmentnodeInfo& record)
{
    if (record.iLevel < 1 || record.iLevel > kMaxLevels) return false;
    const uint32_t id = FindPath(record, record.iLevel);
    if (id == 0) return false;
    record.uDepartmentID = id;
    return true;
}

unsigned long StoreUserDataManager::GetNewDepID()
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'ACM_department'), 0), "
                   "coalesce((SELECT max(DEPT_ID) FROM ACM_department), 0)) + 1");
    if (!s.Next()) return 0;
    const int64_t id = s.Int(0);
    return (id >= 1 && id <= std::numeric_limits<int32_t>::max()) ? static_cast<unsigned long>(id) : 0;
}

int StoreUserDataManager::AddDepartmentInfoToDepDB(unsigned long id, const _DepartmentnodeInfo& record)
{
    constexpr int kRefused = -1;
    const int level = record.iLevel;
    if (id == 0 || id > static_cast<unsigned long>(std::numeric_limits<int32_t>::max()) || level < 1 ||
        level > kMaxLevels)
        return kRefused;
    HostStore::Writer writer(m_store);
    uint32_t parent = 0;
    if (level == 1) {
        SqlStatement top(writer.Statements(),
                         "SELECT EXISTS(SELECT 1 FROM ACM_department WHERE PARENT_ID = 0)");
        if (!top.Next() || top.Int(0) != 0) return kRefused;
    } else {
        parent = FindPath(record, level - 1);
        if (parent == 0) return kRefused;
    }
    if (FindPath(record, level) != 0) return kRefused;
    const QString& name = record.strLevelName[level - 1];
    SqlStatement add(
        writer.Statements(),
        "INSERT INTO ACM_department(DEPT_ID, PARENT_ID, DEPT_NAME, DEPT_LEVEL) VALUES (?,?,?,?)");
    add.Bind(1, static_cast<int64_t>(id)).Bind(2, parent).Bind(3, name.isNull() ? QString("") : name);
    add.Bind(4, level);
    return (add.Run() && writer.Commit()) ? 0 : kRefused;
}

void StoreUserDataManager::AddDepartmentInfo(_DepartmentnodeInfo& record)
{
    const uint32_t id = record.uDepartmentID;
    if (id == 0) return;
    // Later, from the event loop, as for AddDepartment.
    QMetaObject::invokeMethod(
        this, [this, id] { emit SignalInsertDep(id); }, Qt::QueuedConnection);
}

void StoreUserDataManager::UpdateMaxDepID(unsigned long id)
{
    if (id == 0 || id > static_cast<unsigned long>(std::numeric_limits<int32_t>::max())) return;
    HostStore::Writer writer(m_store);
    SqlStatement update(writer.Statements(),
                        "UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = 'ACM_department'");
    update.Bind(1, static_cast<int64_t>(id));
    if (!update.Run()) return;
    if (sqlite3_changes(writer.Db()) == 0) {
        SqlStatement insert(writer.Statements(),
                            "INSERT INTO sqlite_sequence(name, seq) VALUES ('ACM_department', ?)");
        insert.Bind(1, static_cast<int64_t>(id));
        if (!insert.Run()) return;
    }
    writer.Commit();
}

QString StoreUserDataManager::CompanyName()
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT name FROM ACM_company WHERE id = 1");
    return s.Next() ? s.QText(0) : QString();
}

int StoreUserDataManager::UpdateDepTime(CorvModel::_PERSON& person)
{
    constexpr int kRefused = -1;
    const uint32_t department = person.uDepartmentID == 0 ? kCompanyDepartment : person.uDepartmentID;
    CorvModel::_DepartmentnodeInfo record;
    if (!GetDepartmentByDepID(department, record)) return kRefused;
    if (person.dtValidStart.isValid() && person.dtValidEnd.isValid() &&
        person.dtValidStart >= person.dtValidEnd)
        return kRefused;
    return 0;
}

}  // namespace HoraluxHost
