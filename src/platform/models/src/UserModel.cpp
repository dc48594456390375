/*
 * Keeps a full list of queried persons in m_list and shows one page of it as table rows. InitUser
 * or InitUserByKeyword fills and sorts the list; InitPersonData must follow to rebuild the rows,
 * and again after SetSortMode, which reorders only the list. Ids and card states travel in item
 * roles, from where the row getters read them back. Edits go to the manager first and, only when
 * it accepts them, to the list and the visible row.
 */
#include "CorvModel/UserModel.h"

#include <QCoreApplication>
#include <algorithm>

#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/TreeItemRole.h"

namespace CorvModel {

namespace {
constexpr uint32_t kFrozenBit = 0x1;
constexpr uint32_t kCompanyDepartment = 1;
const char kDateFormat[] = "yyyy-MM-dd";

QString Tr(const char* text)
{
    return QCoreApplication::translate("CorvModel::UserModel", text);
}

}  // namespace

UserModel::UserModel(ACSUserDataManager* manager, QObject* parent, int /*modelType*/, bool checkable)
    : QStandardItemModel(0, ColumnCount, parent), m_manager(manager), m_checkable(checkable)
{
    SetHeaders();
}

UserModel::~UserModel() = default;

void UserModel::SetHeaders()
{
    // The order must follow the column constants, by which FillRow places its cells.
    const QStringList headers{QString(),  Tr("No."),        Tr("Person ID"),  Tr("Name"),     Tr("Card No."),
                              Tr("Type"), Tr("Department"), Tr("Valid Time"), Tr("Operation")};
    setHorizontalHeaderLabels(headers);
}

void UserModel::InitUser(uint32_t departmentId, int /*block*/)
{
    m_list.clear();
    // Department 0 gives an empty list here, although the manager's query would take it as
    // everyone.
    if (!m_manager || departmentId == 0) return;
    _PERSON filter;
    filter.uDepartmentID = departmentId;
    // The query leaves its result in the manager's current list, so the copy has to be fetched
    // before another query replaces it.
    m_manager->QueryPersonInfoFromDB(filter, QUERY_PERSON_BY_DEPARTMENT, 0);
    m_list = m_manager->GetCurrentPersonList();
    SortList();
}

void UserModel::InitUserByKeyword(const _PERSON& filter)
{
    m_list.clear();
    if (!m_manager) return;
    m_manager->QueryPersonInfoFromDB(filter, QUERY_PERSON_BY_KEYWORD, 0);
    m_list = m_manager->GetCurrentPersonList();
    SortList();
}

void UserModel::SetSortMode(int mode)
{
    m_sortMode = mode;
    SortList();
}

void UserModel::SortList()
{
    if (m_sortMode < SortNumberAsc || m_sortMode > SortDepartmentDesc) return;
    // Modes come in pairs per key: 1 is key 0 ascending, 2 is key 0 descending, 5 is key 2
    // ascending.
    const int key = (m_sortMode - 1) / 2;
    const bool descending = (m_sortMode % 2) == 0;
    auto keyOf = [key](const _PERSON& p) -> QString {
        switch (key) {
            case 0:
                // Zero padding makes text order follow numeric order: unpadded, "10" would sort
                // before "9". IDs longer than 16 characters are left as they are.
                return p.strPersonID.rightJustified(16, QLatin1Char('0'));
            case 1:
                return p.strCardNumber;
            case 2:
                return QString::number(p.iPersonType);
            default:
                // Ten digits hold any 32-bit id.
                return QString::number(p.uDepartmentID).rightJustified(10, QLatin1Char('0'));
        }
    };
    std::stable_sort(m_list.begin(), m_list.end(), [&](const _PERSON& a, const _PERSON& b) {
        // Equal keys must give false in both directions, as std::stable_sort requires; such
        // persons keep their previous order.
        const int c = QString::compare(keyOf(a), keyOf(b));
        return descending ? c > 0 : c < 0;
    });
}

void UserModel::InitPersonData(int pageSize, int page, uint32_t /*departmentId*/)
{
    removeRows(0, rowCount());
    if (pageSize <= 0 || page <= 0) return;
    // Pages count from 1. With 45 persons, size 20 and page 3, first is 40 and last is 45, giving
    // rows numbered 41 to 45. On a page past the end, last is below first and the loop does not
    // run.
    const size_t first = static_cast<size_t>(pageSize) * static_cast<size_t>(page - 1);
    const size_t last = std::min(m_list.size(), first + static_cast<size_t>(pageSize));
    for (size_t i = first; i < last; ++i) {
        const int row = rowCount();
        insertRow(row);
        FillRow(row, m_list[i]);
        // FillRow leaves this cell blank, because the number is the place in the whole list and
        // not in the page.
        item(row, ColumnIndex)->setText(QString::number(i + 1));
    }
}

QString UserModel::DepartmentName(uint32_t departmentId) const
{
    _DepartmentnodeInfo record;
    if (!m_manager ||
        !m_manager->GetDepartmentByDepID(departmentId == 0 ? kCompanyDepartment : departmentId, record))
        return QString();
    // Searches from the deepest level up, so the department's own name is found before those of
    // its parents.
    for (int level = 4; level >= 0; --level)
        if (!record.strLevelName[level].isEmpty()) return record.strLevelName[level];
    return QString();
}

void UserModel::FillRow(int row, const _PERSON& person)
{
    auto* check = new QStandardItem;
    check->setCheckable(m_checkable);
    check->setCheckState(Qt::Unchecked);
    check->setEditable(false);
    setItem(row, ColumnCheck, check);
    auto text = [](const QString& value) {
        auto* cell = new QStandardItem(value);
        cell->setEditable(false);
        cell->setToolTip(value);
        return cell;
    };
    setItem(row, ColumnIndex, text(QString()));
    QStandardItem* number = text(person.strPersonID);
    // The cell shows strPersonID, while the role carries uPersonCode, the key that GetPersonID
    // returns and the edit methods expect.
    number->setData(static_cast<qulonglong>(person.uPersonCode), TreeNodeIdRole);
    setItem(row, ColumnNumber, number);
    setItem(row, ColumnName, text(person.strName));
    // Holds the display form from GetShowCardNumber, so GetCardNo returns that text and not the
    // stored number.
    setItem(row, ColumnCard,
            text(person.strCardNumber.isEmpty() || !m_manager
                     ? QString()
                     : m_manager->GetShowCardNumber(person.strCardNumber)));
    setItem(row, ColumnType, text(person.iPersonType == 1 ? Tr("Manager user") : Tr("General user")));
    QStandardItem* department = text(DepartmentName(person.uDepartmentID));
    department->setData(static_cast<qulonglong>(person.uDepartmentID), TreeNodeIdRole);
    setItem(row, ColumnDepartment, department);
    setItem(row, ColumnValidity,
            text(person.dtValidStart.toString(kDateFormat) + QStringLiteral(" - ") +
                 person.dtValidEnd.toString(kDateFormat)));
    setItem(row, ColumnOperation, text(QString()));
    // The card state travels with the row; the page reads it through GetCardStatus.
    number->setData(person.uCardState, TreeNodeTypeRole);
}

uint32_t UserModel::GetPersonID(int row) const
{
    const QStandardItem* cell = item(row, ColumnNumber);
    // A row that does not exist gives 0, which the edit methods reject as a person code.
    return cell ? cell->data(TreeNodeIdRole).toUInt() : 0;
}

QString UserModel::GetCardNo(int row) const
{
    const QStandardItem* cell = item(row, ColumnCard);
    return cell ? cell->text() : QString();
}

uint32_t UserModel::GetCardStatus(int row) const
{
    const QStandardItem* cell = item(row, ColumnNumber);
    return cell ? cell->data(TreeNodeTypeRole).toUInt() : 0;
}

bool UserModel::GetChecked(int row) const
{
    const QStandardItem* cell = item(row, ColumnCheck);
    return cell && cell->checkState() == Qt::Checked;
}

void UserModel::SetChecked(int row, bool checked)
{
    if (QStandardItem* cell = item(row, ColumnCheck))
        cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int UserModel::GetRow(uint32_t personCode) const
{
    // Finds only persons on the page now shown; ListIndex searches the whole list.
    for (int row = 0; row < rowCount(); ++row)
        if (GetPersonID(row) == personCode) return row;
    return -1;
}

int UserModel::ListIndex(uint32_t personCode) const
{
    for (size_t i = 0; i < m_list.size(); ++i)
        if (m_list[i].uPersonCode == personCode) return static_cast<int>(i);
    return -1;
}

bool UserModel::AddPerson(_PERSON& person)
{
    if (!m_manager) return false;
    // The manager works on a copy in the batch, so the code is carried back to the caller's record
    // afterwards. Neither m_list nor the rows change here.
    QVector<_PERSON> batch{person};
    if (m_manager->AddPersonInfoToDB(batch, true) != 0) return false;
    person.uPersonCode = batch.front().uPersonCode;
    return true;
}

bool UserModel::ModifyPerson(uint32_t personCode, const _PERSON& person)
{
    if (!m_manager || personCode == 0) return false;
    _PERSON stored = person;
    // The code passed in wins over the one inside the record.
    stored.uPersonCode = personCode;
    if (m_manager->UpdatePersonInfoToDB(personCode, stored) != 0) return false;
    const int index = ListIndex(personCode);
    if (index >= 0) m_list[static_cast<size_t>(index)] = stored;
    const int row = GetRow(personCode);
    if (row >= 0) {
        // FillRow replaces every cell, with a blank number and an unchecked box, so both are saved
        // first and put back after it.
        const QString shownIndex = item(row, ColumnIndex)->text();
        const Qt::CheckState checked = item(row, ColumnCheck)->checkState();
        FillRow(row, stored);
        item(row, ColumnIndex)->setText(shownIndex);
        item(row, ColumnCheck)->setCheckState(checked);
    }
    return true;
}

bool UserModel::FreezeCard(uint32_t personCode, bool unfreeze)
{
    if (!m_manager || personCode == 0) return false;
    _PERSON person;
    m_manager->GetPersonByID(personCode, person);
    // The code in the record shows whether the person was found. Without a card there is nothing
    // to freeze.
    if (person.uPersonCode != personCode || person.strCardNumber.isEmpty()) return false;
    // Only the lowest bit changes: state 4 becomes 5 when frozen and 4 again when unfrozen.
    person.uCardState = unfreeze ? (person.uCardState & ~kFrozenBit) : (person.uCardState | kFrozenBit);
    return ModifyPerson(personCode, person);
}

bool UserModel::LossCard(uint32_t personCode)
{
    if (!m_manager || personCode == 0) return false;
    _PERSON person;
    m_manager->GetPersonByID(personCode, person);
    if (person.uPersonCode != personCode) return false;
    person.strCardNumber.clear();
    // The frozen mark belongs to the card just removed and must not carry over to the next one.
    person.uCardState &= ~kFrozenBit;
    return ModifyPerson(personCode, person);
}

}  // namespace CorvModel
