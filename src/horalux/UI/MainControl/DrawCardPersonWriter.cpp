#include "DrawCardPersonWriter.h"

#include <QDate>
#include <QSet>
#include <map>

#include "CorvModel/ACSUserDataManager.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {
constexpr int kValidYears = 10;
constexpr int kFingerEntries = 3;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr int kTopLevel = 1;
}  // namespace

QString DrawCardPersonWriter::PersonNumber(const DrawCardInfo_t& card)
{
    bool ok = false;
    const qulonglong number = card.personNumber.isEmpty() ? card.cardNumber.toULongLong(&ok, kHexadecimal)
                                                          : card.personNumber.toULongLong(&ok, kDecimal);
    return ok ? QString::number(number) : QString();
}

uint32_t DrawCardPersonWriter::FindDepartmentByName(const QString& name) const
{
    std::map<uint32_t, CorvModel::_DepartmentnodeInfo> departments;
    m_users->GetMapDepartmentInfo(departments);
    for (const auto& [id, department] : departments)
        if (department.strLevelName[0].toUpper() == name.toUpper()) return id;
    return departments.empty() ? 0 : departments.begin()->first;
}

uint32_t DrawCardPersonWriter::AddTopDepartment(const QString& name) const
{
    const unsigned long id = m_users->GetNewDepID();
    if (id == 0) return 0;
    CorvModel::_DepartmentnodeInfo record;
    record.uDepartmentID = static_cast<uint32_t>(id);
    record.strLevelName[0] = name;
    record.iLevel = kTopLevel;
    if (m_users->AddDepartmentInfoToDepDB(id, record) != 0) return 0;
    m_users->AddDepartmentInfo(record);
    m_users->UpdateMaxDepID(id);
    return record.uDepartmentID;
}

void DrawCardPersonWriter::ApplyDeviceFields(const DrawCardInfo_t& card, CorvModel::_PERSON& person,
                                             bool keepEmpty) const
{
    if (!card.name.isEmpty())
        person.strName = card.name;
    else if (!keepEmpty || person.strName.isEmpty())
        person.strName = card.cardNumber;
    person.strCardNumber = m_users->GetActualCardNumber(card.cardNumber);
    if (!card.cardPassword.isEmpty() || !keepEmpty) person.strCardPassword = card.cardPassword;
    if (card.fingerData.size() != kFingerEntries || card.fingerCount < 1 || card.fingerCount > kFingerEntries)
        return;
    QString* names[] = {&person.strFingerPrint1Name, &person.strFingerPrint2Name,
                        &person.strFingerPrint3Name};
    QString* properties[] = {&person.strFingerPrint1Property, &person.strFingerPrint2Property,
                             &person.strFingerPrint3Property};
    for (int i = 0; i < card.fingerCount; ++i) {
        *names[i] = tr("Finger") + QString::number(i + 1);
        *properties[i] = card.fingerData.at(i);
    }
}

bool DrawCardPersonWriter::Flush(QVector<CorvModel::_PERSON>& batch, Outcome& outcome)
{
    if (batch.isEmpty()) return true;
    const int count = batch.size();
    const bool stored = m_users->AddPersonInfoToDB(batch, false) == 0;
    if (stored)
        outcome.added += count;
    else
        outcome.failed += count;
    batch.clear();
    return stored;
}

DrawCardPersonWriter::Outcome DrawCardPersonWriter::Extract(const QVector<DrawCardInfo_t>& cards)
{
    Outcome outcome;
    if (!m_users) return outcome;
    outcome.departmentId = FindDepartmentByName(tr("Default Department"));
    if (outcome.departmentId == 0) {
        outcome.departmentId = AddTopDepartment(tr("Default Department"));
        outcome.departmentCreated = outcome.departmentId != 0;
    }
    if (outcome.departmentId == 0) {
        outcome.failed = cards.size();  // a person needs a department that exists
        return outcome;
    }
    const QDate today = kwl::Clock::Today();
    QSet<QString> seenNumbers;
    QSet<QString> seenCards;
    QVector<CorvModel::_PERSON> batch;
    for (const DrawCardInfo_t& card : cards) {
        const QString number = PersonNumber(card);
        const QString actualCard = m_users->GetActualCardNumber(card.cardNumber);
        if (number.isEmpty() || seenNumbers.contains(number) || seenCards.contains(actualCard)) {
            ++outcome.failed;
            continue;
        }
        seenNumbers.insert(number);
        seenCards.insert(actualCard);
        uint32_t code = 0;
        if (m_users->bCheckPersonIDIsExist(number, code) && code != 0) {
            CorvModel::_PERSON person;
            m_users->GetPersonByID(code, person);
            if (person.uPersonCode == 0 || m_users->bCheckCardIsExist(code, actualCard)) {
                ++outcome.failed;
                continue;
            }
            ApplyDeviceFields(card, person, true);
            if (m_users->UpdatePersonInfoToDB(code, person) == 0)
                ++outcome.updated;
            else
                ++outcome.failed;
            continue;
        }
        if (m_users->bCheckCardIsExist(0, actualCard)) {
            ++outcome.failed;
            continue;
        }
        CorvModel::_PERSON person;
        person.strPersonID = number;
        ApplyDeviceFields(card, person, false);
        person.dtValidStart = QDateTime(today, QTime(0, 0, 0));
        person.dtValidEnd = QDateTime(today.addYears(kValidYears), QTime(23, 59, 59));
        person.uDepartmentID = outcome.departmentId;
        batch.append(person);
        if (batch.size() >= kBatchSize) Flush(batch, outcome);
    }
    Flush(batch, outcome);
    outcome.ok = outcome.failed == 0;
    return outcome;
}

}  // namespace Horalux
