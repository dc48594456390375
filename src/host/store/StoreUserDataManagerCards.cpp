// StoreUserDataManager: the desk issuer's setting, the card display and card issuing, and the
// interface language the person screens ask for.
#include <sqlite3.h>

#include <limits>

#include "Toleron/QSystem.h"
#include "store/HostStore.h"
#include "store/SecretCipher.h"
#include "store/SqlStatement.h"
#include "store/StoreUserDataManager.h"
#include "store/WriteStatement.h"

namespace HoraluxHost {

using CorvModel::_PERSON;

namespace {
const char kIssuerGroup[] = "CardIssuer";
const char kTypeKey[] = "Type";
const char kPasswordKey[] = "Password";
const char kPsamKey[] = "Psam";
const char kDisplayGroup[] = "PersonModule";
const char kShowTypeKey[] = "CardShowType";
constexpr int kDecimalDisplay = 1;
constexpr int kHexDisplay = 0;
constexpr int kHexMaxLength = 16;
constexpr int kDecimalMaxLength = 20;
constexpr int kHexBase = 16;
constexpr int kBitsPerHexDigit = 4;

// Decimal digits of the largest value of that many hexadecimal digits (1 to 16).
int DecimalWidth(int hexDigits)
{
    // Sixteen digits take the maximum directly, because shifting a 64-bit value by 64 bits is
    // undefined. Four digits give 65535, so a width of 5; eight give 4294967295, so 10. The width
    // grows with every further digit, which lets GetActualCardNumber recover the digit count from
    // it.
    const quint64 largest = hexDigits >= kHexMaxLength ? std::numeric_limits<quint64>::max()
                                                       : (quint64(1) << (kBitsPerHexDigit * hexDigits)) - 1;
    return QString::number(largest).size();
}

bool IsHexText(const QString& text)
{
    for (const QChar c : text)
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')))
            return false;
    return !text.isEmpty();
}

bool IsDecimalText(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !text.isEmpty();
}

bool Contains(const QString& text, const QString& keyword)
{
    return text.contains(keyword, Qt::CaseInsensitive);
}
}  // namespace

QByteArray StoreUserDataManager::ReadSetting(const char* group, const char* key, bool* found)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT value FROM setting WHERE grp = ? AND key = ?");
    s.Bind(1, std::string(group)).Bind(2, std::string(key));
    *found = s.Next();
    return *found ? s.Blob(0) : QByteArray();
}

bool StoreUserDataManager::WriteSetting(const char* group, const char* key, const QByteArray& value)
{
    return WriteStatement(
        m_store, "INSERT OR REPLACE INTO setting(grp, key, value) VALUES (?,?,?)", ChangedRows::Any,
        [&](SqlStatement& s) { s.Bind(1, std::string(group)).Bind(2, std::string(key)).BindBlob(3, value); });
}

bool StoreUserDataManager::GetCardIssuerType(int& type, QString& password, int& psamIndex)
{
    bool found = false;
    // A key that was never stored reads as an empty array, which toInt() turns into 0.
    type = ReadSetting(kIssuerGroup, kTypeKey, &found).toInt();
    const QByteArray sealed = ReadSetting(kIssuerGroup, kPasswordKey, &found);
    password = m_cipher ? m_cipher->Open(QString::fromUtf8(sealed)) : QString();
    psamIndex = ReadSetting(kIssuerGroup, kPsamKey, &found).toInt();
    return false;  // read (the defaults when nothing is stored)
}

bool StoreUserDataManager::SetCardIssuerType(int type, const QString& password, int psamIndex)
{
    QString sealed;
    // The password is sealed before the first write, so a missing cipher or failed sealing leaves
    // all three settings as they were. An empty password needs no cipher and is stored as an empty
    // value.
    if (!password.isEmpty()) {
        if (!m_cipher) return false;
        sealed = m_cipher->Seal(password);
        if (sealed.isNull()) return false;
    }
    return WriteSetting(kIssuerGroup, kTypeKey, QByteArray::number(type)) &&
           WriteSetting(kIssuerGroup, kPasswordKey, sealed.toUtf8()) &&
           WriteSetting(kIssuerGroup, kPsamKey, QByteArray::number(psamIndex));
}

int StoreUserDataManager::GetCardShowType()
{
    int cached = m_cardShowType.load();
    // The first call reads the setting and later ones use the cached value. Everything but 1, a
    // missing setting included, counts as hexadecimal.
    if (cached < 0) {
        bool found = false;
        cached = ReadSetting(kDisplayGroup, kShowTypeKey, &found).toInt() == kDecimalDisplay ? kDecimalDisplay
                                                                                             : kHexDisplay;
        m_cardShowType.store(cached);
    }
    return cached;
}

bool StoreUserDataManager::SetCardShowType(int showType)
{
    const int value = showType == kDecimalDisplay ? kDecimalDisplay : kHexDisplay;
    // The cache changes only after the write succeeded, so a failed write leaves the display on
    // the value in use.
    if (!WriteSetting(kDisplayGroup, kShowTypeKey, QByteArray::number(value))) return false;
    m_cardShowType.store(value);
    return true;
}

QString StoreUserDataManager::GetLanguage()
{
    return Toleron::QSystem::GetInstance()->GetLanguage();
}

int StoreUserDataManager::GetCardShowMaxLenth()
{
    return GetCardShowType() == kDecimalDisplay ? kDecimalMaxLength : kHexMaxLength;
}

// In decimal display the stored "00A1" is 161, and four hexadecimal digits are five decimal digits
// wide, so it shows as "00161". The leading zeros carry the length of the stored form; without
// them GetActualCardNumber could not tell "A1" from "00A1".
QString StoreUserDataManager::GetShowCardNumber(const QString& stored)
{
    const QString card = stored.trimmed().toUpper();
    if (GetCardShowType() != kDecimalDisplay || card.size() > kHexMaxLength || !IsHexText(card)) return card;
    bool ok = false;
    const quint64 value = card.toULongLong(&ok, kHexBase);
    if (!ok) return card;
    return QString::number(value).rightJustified(DecimalWidth(card.size()), QLatin1Char('0'));
}

QString StoreUserDataManager::GetActualCardNumber(const QString& shown)
{
    const QString text = shown.trimmed();
    if (GetCardShowType() != kDecimalDisplay || text.size() > kDecimalMaxLength || !IsDecimalText(text))
        return text.toUpper();
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    // Twenty digits can exceed 64 bits, as 99999999999999999999 does; such text is not converted.
    if (!ok) return text.toUpper();
    // The fewest hexadecimal digits whose decimal width covers the text and whose range the value.
    int digits = 1;
    // "00161" is five digits long, so the loop passes the widths 2, 3 and 4 and stops at four
    // hexadecimal digits, giving "00A1". The value counts too: "99999" is also five long but
    // exceeds 65535, so it takes five digits, "1869F". Testing digits first keeps the shift at 60
    // bits or less.
    while (digits < kHexMaxLength &&
           (DecimalWidth(digits) < text.size() || value > (quint64(1) << (kBitsPerHexDigit * digits)) - 1))
        ++digits;
    return QString::number(value, kHexBase).toUpper().rightJustified(digits, QLatin1Char('0'));
}

bool StoreUserDataManager::GetNoCardPersonByKeyValue(const QString& text, std::map<QString, _PERSON>& out)
{
    out.clear();
    std::vector<_PERSON> everyone;
    QueryPersonInfoFromDBEx(_PERSON(), CorvModel::QUERY_PERSON_ALL, 0, everyone);
    const QString keyword = text.trimmed();
    for (_PERSON& person : everyone) {
        if (!person.strCardNumber.isEmpty()) continue;
        // An empty keyword keeps everyone without a card; otherwise the number or the name must
        // contain it, in either letter case.
        if (!keyword.isEmpty() && !Contains(person.strPersonID, keyword) &&
            !Contains(person.strName, keyword))
            continue;
        // Persons with the same number share one entry, the last one read. The key is read before
        // the assignment moves the person, since std::move itself moves nothing.
        out[person.strPersonID] = std::move(person);
    }
    return true;
}

int StoreUserDataManager::UpdateCardToDB(uint32_t personCode, const QString& card)
{
    const QString stored = card.trimmed();
    if (stored.isEmpty()) return -1;
    HostStore::Writer writer(m_store);
    // The card goes to the person only while nobody else holds it; a new card is not frozen.
    SqlStatement s(
        writer.Statements(),
        "UPDATE ACM_owner SET CARD_NUMBER = ?1, CARD_STATE = 0 WHERE OWNER_CODE = ?2 AND NOT EXISTS "
        "(SELECT 1 FROM ACM_owner WHERE upper(CARD_NUMBER) = upper(?1) AND OWNER_CODE <> ?2)");
    // The person's own row is left out of the check, so the same card can be entered again. Letter
    // case does not matter: "ab12" held by someone else blocks "AB12".
    s.Bind(1, stored).Bind(2, personCode);
    // No changed row means that the person does not exist or that somebody else holds the card;
    // the method then returns without a commit.
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return -1;
    return writer.Commit() ? 0 : -1;
}

}  // namespace HoraluxHost
