#include "CClassManagerModel.h"

#include <QSet>
#include <QStandardItem>

#include "CClassManagerModelPrivate.h"
#include "Core/AttendanceSetDataManage.h"
#include "OperationCellPixmaps.h"
#include "RUZAR/KWItemDataRole.h"
#include "UI/Common/AttendanceItemRole.h"

namespace Horalux {

namespace {
constexpr int kButtonAlignment = Qt::AlignLeft | Qt::AlignVCenter;  // 129
const Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
using Role = RUZAR::struTreeViewData::KWItemDataRole;
}  // namespace

CClassManagerModelPrivate::CClassManagerModelPrivate(CClassManagerModel* model)
    : QObject(nullptr), m_model(model)
{
}

QList<QStandardItem*> CClassManagerModelPrivate::BuildRow(const ClassRowData& data) const
{
    auto* check = new QStandardItem();
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    check->setData(QString::fromStdString(data.id), ClassIdRole);
    check->setData(QString::fromStdString(data.name), ClassNameRole);
    check->setData(data.cycleMode, ClassCycleModeRole);
    auto* operation = new QStandardItem();
    operation->setData(kButtonAlignment, Role::ButtonAlignmentRole);
    operation->setData(OperationCellPixmaps::Get(QStringLiteral("edit")), Role::FirstButtonPixmapRole);
    operation->setData(tr("Edit"), Role::FirstButtonTipRole);
    operation->setData(OperationCellPixmaps::Get(QStringLiteral("remove")), Role::SecondButtonPixmapRole);
    operation->setData(tr("Delete"), Role::SecondButtonTipRole);
    return {check, new QStandardItem(), new QStandardItem(), operation};
}

void CClassManagerModelPrivate::LoadClasses()
{
    if (!m_cache) return;
    std::vector<ClassInfo> classes;
    m_cache->GetAllClasses(classes);
    // Rows are unique by id; a set of the listed ids replaces a model-wide match per row.
    QSet<QString> listed;
    for (int row = 0; row < m_model->rowCount(); ++row)
        listed.insert(m_model->item(row)->data(ClassIdRole).toString());
    for (const ClassInfo& shift : classes) {
        if (shift.name.empty()) continue;
        const ClassRowData data{std::to_string(shift.id), shift.name, shift.cycleMode};
        const QString id = QString::fromStdString(data.id);
        if (listed.contains(id)) continue;
        listed.insert(id);
        m_model->appendRow(BuildRow(data));
        emit m_model->SignalModelCountChange();
    }
    emit m_model->SignalNotifyModelFinished();
}

CClassManagerModel::CClassManagerModel(QObject* parent)
    : RUZAR::KWStandardItemModel(parent), d(new CClassManagerModelPrivate(this))
{
}

CClassManagerModel::~CClassManagerModel()
{
    delete d;
}

void CClassManagerModel::AttachDataManager()
{
    if (d->m_cache) return;
    d->m_cache = AttendanceSetDataManage::GetInstance(this);
    d->LoadClasses();
}

void CClassManagerModel::DetachDataManager()
{
    if (!d->m_cache) return;
    removeRows(0, rowCount());
    AttendanceSetDataManage::Release(this);
    d->m_cache = nullptr;
}

void CClassManagerModel::Refresh()
{
    removeRows(0, rowCount());
    d->LoadClasses();
}

int CClassManagerModel::LoadPage(int, int)
{
    return 0;
}

Qt::ItemFlags CClassManagerModel::flags(const QModelIndex&) const
{
    return kRowFlags;
}

}  // namespace Horalux
