/*
 * Fetches a department's persons in one query, keeps the whole result and cuts rows from it page
 * by page. SearchPersons empties the rows and runs the query, which appends the page named by the
 * current condition; SetQueryCondition then appends further pages from the same result. The
 * manager therefore has to be attached, and the first page's condition set, before the search.
 * Column 0 carries a row's data, and data() takes the text of columns 1 to 3 from it.
 */
#include "CPersonManagerModel.h"

#include <QStandardItem>
#include <utility>

#include "CPersonManagerModelPrivate.h"
#include "CorvModel/ACSUserDataManager.h"
#include "OperationCellPixmaps.h"
#include "RUZAR/KWItemDataRole.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/DepartmentPersons.h"

namespace Horalux {

namespace {
constexpr int kNumberColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kDepartmentColumn = 3;
constexpr int kButtonAlignment = Qt::AlignLeft | Qt::AlignVCenter;  // 129
const Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
using Role = RUZAR::struTreeViewData::KWItemDataRole;
}  // namespace

CPersonManagerModelPrivate::CPersonManagerModelPrivate(CPersonManagerModel* model)
    : QObject(nullptr), m_model(model)
{
}

void CPersonManagerModelPrivate::RunSearch()
{
    // Without a manager or a department there is neither a query nor a finished signal, so owners
    // must not wait for one.
    if (!m_manager || m_departmentId == 0) return;
    m_persons.clear();
    // Paths are looked up afresh for each search, so a renamed department does not keep its old
    // text.
    m_paths.clear();
    QueryDepartmentPersons(m_manager, m_departmentId, QString::fromStdString(m_keyword), m_persons);
    AppendCurrentPage();
    emit m_model->SignalNotifyModelFinished();
}

void CPersonManagerModelPrivate::AppendCurrentPage()
{
    const int64_t size = m_condition.pageSize;
    const int64_t page = m_condition.pageNumber;
    // A default condition has size 0 and page 0, so nothing is appended until a real page is set.
    if (size <= 0 || page < 1) return;
    // Pages count from 1: with size 20, page 3 starts at position 40 and, of 45 persons, takes 40
    // to 44. Past the end, first is not below end and the loop does not run. The 64-bit types keep
    // the product from overflowing.
    const int64_t first = (page - 1) * size;
    const int64_t end = std::min<int64_t>(first + size, static_cast<int64_t>(m_persons.size()));
    for (int64_t position = first; position < end; ++position) {
        const QList<QStandardItem*> row = BuildRow(m_persons[static_cast<size_t>(position)]);
        if (row.isEmpty()) continue;
        m_model->appendRow(row);
        emit m_model->SignalNotifyPersonChange();
    }
}

QString CPersonManagerModelPrivate::DepartmentPath(uint32_t departmentId)
{
    // The manager is asked once per department and search. It is used unchecked below; BuildRow
    // has tested it before calling.
    const auto found = m_paths.constFind(departmentId);
    if (found != m_paths.constEnd()) return found.value();
    CorvModel::_DepartmentnodeInfo record;
    m_manager->GetDepartmentByDepID(departmentId, record);
    const QString path = m_manager->ChangeDepStuToString(record);
    m_paths.insert(departmentId, path);
    return path;
}

QList<QStandardItem*> CPersonManagerModelPrivate::BuildRow(const CorvModel::_PERSON& person)
{
    if (!m_manager) return {};
    auto* check = new QStandardItem();
    check->setCheckable(true);
    check->setCheckState(m_condition.checkNewRows ? Qt::Checked : Qt::Unchecked);
    // Ids are stored as decimal text, so readers of these roles convert them back.
    check->setData(QString::number(person.uPersonCode), PersonIdRole);
    check->setData(person.strPersonID, PersonCodeRole);
    check->setData(person.strName, PersonNameRole);
    check->setData(QString::number(person.uDepartmentID), PersonDepIdRole);
    check->setData(DepartmentPath(person.uDepartmentID), PersonDepNameRole);
    auto* operation = new QStandardItem();
    operation->setData(kButtonAlignment, Role::ButtonAlignmentRole);
    operation->setData(OperationCellPixmaps::Get(QStringLiteral("edit")), Role::FirstButtonPixmapRole);
    operation->setData(tr("Details"), Role::FirstButtonTipRole);
    // The three middle items stay empty because data() supplies their text from column 0.
    return {check, new QStandardItem(), new QStandardItem(), new QStandardItem(), operation};
}

CPersonManagerModel::CPersonManagerModel(QObject* parent)
    : RUZAR::KWStandardItemModel(parent), d(new CPersonManagerModelPrivate(this))
{
}

CPersonManagerModel::~CPersonManagerModel()
{
    // The private object was created without a QObject parent, so nothing else frees it.
    delete d;
}

void CPersonManagerModel::AttachDataManager(CorvModel::ACSUserDataManager* manager)
{
    if (!manager || d->m_manager) return;
    d->m_manager = manager;
}

void CPersonManagerModel::DetachDataManager()
{
    if (!d->m_manager) return;
    removeRows(0, rowCount());
    d->m_manager = nullptr;
}

void CPersonManagerModel::SetQueryCondition(const PersonQueryCondition& condition, bool defer)
{
    // A changed checkNewRows affects rows built from now on; rows already in the model keep their
    // state.
    d->m_condition = condition;
    if (!defer) d->AppendCurrentPage();
}

void CPersonManagerModel::SetFilterText(std::string text)
{
    d->m_filterText = std::move(text);
}

void CPersonManagerModel::SearchPersons(uint32_t departmentId, std::string keyword)
{
    d->m_departmentId = departmentId;
    d->m_keyword = std::move(keyword);
    removeRows(0, rowCount());
    d->RunSearch();
}

void CPersonManagerModel::GetPersonList(std::vector<CorvModel::_PERSON>& out) const
{
    // Copies the whole result of the last search, including persons whose page has not been
    // appended.
    out = d->m_persons;
}

QVariant CPersonManagerModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole && index.isValid()) {
        const QModelIndex first = index.sibling(index.row(), 0);
        switch (index.column()) {
            case kNumberColumn:
                return RUZAR::KWStandardItemModel::data(first, PersonCodeRole);
            case kNameColumn:
                return RUZAR::KWStandardItemModel::data(first, PersonNameRole);
            case kDepartmentColumn:
                return RUZAR::KWStandardItemModel::data(first, PersonDepNameRole);
            default:
                break;
        }
    }
    return RUZAR::KWStandardItemModel::data(index, role);
}

Qt::ItemFlags CPersonManagerModel::flags(const QModelIndex&) const
{
    // Replaces the items' own flags for all cells; without ItemIsEditable no view opens an editor.
    return kRowFlags;
}

}  // namespace Horalux
