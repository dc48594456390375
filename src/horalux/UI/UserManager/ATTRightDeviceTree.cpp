#include "ATTRightDeviceTree.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <functional>
#include <vector>

#include "CorvModel/TreeItemRole.h"

namespace Horalux {

namespace {
constexpr int kNodeIdRole = CorvModel::TreeNodeIdRole;
}  // namespace

ATTRightDeviceTree::ATTRightDeviceTree(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ATTRightDeviceTree::SetModel(CorvModel::GroupTreeModel* model)
{
    if (m_model) disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    if (model) connect(model, &QStandardItemModel::itemChanged, this, &ATTRightDeviceTree::OnItemChanged);
}

ATTRightDeviceTree::~ATTRightDeviceTree() = default;

void ATTRightDeviceTree::SetDeviceBlackList(const QSet<int>& kinds)
{
    m_blackList = kinds;
}
void ATTRightDeviceTree::SetDeviceWhiteList(const QSet<int>& kinds)
{
    m_whiteList = kinds;
}
void ATTRightDeviceTree::SetChannelWhiteList(const QSet<int>& kinds)
{
    m_channelWhiteList = kinds;
}
void ATTRightDeviceTree::SetChannelNodesHidden(bool hidden)
{
    m_channelsHidden = hidden;
}

bool ATTRightDeviceTree::Listed(int kind) const
{
    if (!m_blackList.isEmpty()) return !m_blackList.contains(kind);
    return m_whiteList.isEmpty() || m_whiteList.contains(kind);
}

void ATTRightDeviceTree::Reload()
{
    if (!m_model) return;
    m_updating = true;
    m_model->Reload([this](int kind) { return Listed(kind); }, !m_channelsHidden, m_channelWhiteList);
    m_updating = false;
    SetCheckable(m_checkable);
    expandAll();
    ApplyHidden();
}

void ATTRightDeviceTree::ForEach(QStandardItem* item, const std::function<void(QStandardItem*)>& visit) const
{
    visit(item);
    for (int row = 0; row < item->rowCount(); ++row) ForEach(item->child(row), visit);
}

void ATTRightDeviceTree::SetCheckable(bool checkable)
{
    m_checkable = checkable;
    if (!m_model) return;
    m_updating = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        ForEach(m_model->item(row), [checkable](QStandardItem* item) {
            item->setCheckable(checkable);
            if (checkable)
                item->setCheckState(Qt::Unchecked);
            else
                item->setData(QVariant(), Qt::CheckStateRole);
            item->setData(Qt::Unchecked, kKeptCheckRole);
        });
    }
    m_updating = false;
}

void ATTRightDeviceTree::HideNodeDevice(const std::set<int64_t>& deviceIds)
{
    m_hidden = deviceIds;
    ApplyHidden();
}

void ATTRightDeviceTree::ApplyHidden()
{
    if (!m_model) return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* group = m_model->item(row);
        for (int child = 0; child < group->rowCount(); ++child) {
            const int64_t id = group->child(child)->data(kNodeIdRole).toLongLong();
            setRowHidden(child, group->index(), m_hidden.count(id) > 0);
        }
    }
}

QStandardItem* ATTRightDeviceTree::GetItem(const QModelIndex& index) const
{
    return m_model ? m_model->itemFromIndex(index) : nullptr;
}

void ATTRightDeviceTree::UpdateSelectedState(QStandardItem* item, bool check)
{
    if (!item) return;
    m_updating = true;
    ForEach(item, [check](QStandardItem* node) {
        if (!node->isCheckable()) return;
        node->setCheckState(check ? Qt::Checked : Qt::Unchecked);
        node->setData(node->checkState(), kKeptCheckRole);
    });
    m_updating = false;
}

void ATTRightDeviceTree::CollectChecked(QStandardItem* item, QList<QStandardItem*>& out) const
{
    if (item->isCheckable() && item->checkState() == Qt::Checked) out.append(item);
    for (int row = 0; row < item->rowCount(); ++row) CollectChecked(item->child(row), out);
}

QList<QStandardItem*> ATTRightDeviceTree::GetAllCheckedItem() const
{
    QList<QStandardItem*> checked;
    if (!m_model) return checked;
    for (int row = 0; row < m_model->rowCount(); ++row) CollectChecked(m_model->item(row), checked);
    return checked;
}

void ATTRightDeviceTree::OnItemChanged(QStandardItem* item)
{
    if (m_updating || !item || !item->isCheckable()) return;
    const int kept = item->data(kKeptCheckRole).toInt();
    if (item->checkState() == kept) return;
    emit SignalChecked(item->index(), item->checkState() == Qt::Checked);
}

}  // namespace Horalux
