#include "DeviceTreeCtrl.h"

#include <QMouseEvent>
#include <QStandardItem>
#include <QTreeView>
#include <QVBoxLayout>

#include "DeviceTreeModel.h"

namespace CorvComponent {

namespace {
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
using Model = CorvModel::DeviceTreeModel;
}  // namespace

DeviceTreeCtrl::DeviceTreeCtrl(QWidget* parent) : QWidget(parent), m_view(new QTreeView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setObjectName(QStringLiteral("treeDevices"));
    m_view->setHeaderHidden(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->viewport()->installEventFilter(this);
}

DeviceTreeCtrl::~DeviceTreeCtrl() = default;

void DeviceTreeCtrl::SetModel(CorvModel::DeviceTreeModel* model)
{
    if (m_model) disconnect(m_model, &QStandardItemModel::itemChanged, this, &DeviceTreeCtrl::OnItemChanged);
    m_model = model;
    m_view->setModel(model);
    if (!model) return;
    connect(model, &QStandardItemModel::itemChanged, this, &DeviceTreeCtrl::OnItemChanged);
    Refresh();
}

void DeviceTreeCtrl::SetDragDropMode(int mode)
{
    m_view->setDragDropMode(QAbstractItemView::DragDropMode(mode));
}

void DeviceTreeCtrl::AddDeviceWhiteList(int deviceKind)
{
    m_whiteList.insert(deviceKind);
    ApplyFilters();
}

void DeviceTreeCtrl::AddDeviceBlackList(int deviceKind)
{
    m_blackList.insert(deviceKind);
    ApplyFilters();
}

void DeviceTreeCtrl::SetSortType(int sortType)
{
    m_sortType = sortType;
    if (!m_model) return;
    m_model->SortDevices(m_sortType, m_topDevice);
    ApplyFilters();
}

void DeviceTreeCtrl::SetTopDevice(int deviceKind)
{
    m_topDevice = deviceKind;
    SetSortType(m_sortType);
}

void DeviceTreeCtrl::HideNodeDevice(const QSet<qint64>& deviceIds)
{
    m_hiddenDevices = deviceIds;
    ApplyFilters();
}

void DeviceTreeCtrl::HideNodeChannel(const QSet<qint64>& channelIds)
{
    m_hiddenChannels = channelIds;
    ApplyFilters();
}

void DeviceTreeCtrl::EnableCheckBox(bool enable)
{
    m_checkBoxes = enable;
    if (m_model) ApplyCheckBoxes(m_model->invisibleRootItem());
}

void DeviceTreeCtrl::Refresh()
{
    if (!m_model) return;
    m_model->Reload();
    m_model->SortDevices(m_sortType, m_topDevice);
    ApplyCheckBoxes(m_model->invisibleRootItem());
    ApplyFilters();
    m_view->expandAll();
}

bool DeviceTreeCtrl::KindShows(int deviceKind) const
{
    if (!m_blackList.empty()) return m_blackList.count(deviceKind) == 0;
    return m_whiteList.empty() || m_whiteList.count(deviceKind) > 0;
}

bool DeviceTreeCtrl::NodeShows(const QStandardItem* item) const
{
    const int kind = item->data(Model::kNodeKindRole).toInt();
    const qint64 id = item->data(Model::kNodeIdRole).toLongLong();
    if (kind == DeviceNodeKind())
        return KindShows(item->data(Model::kDeviceKindRole).toInt()) && !m_hiddenDevices.contains(id);
    if (kind == ChannelNodeKind())
        return KindShows(item->data(Model::kDeviceKindRole).toInt()) && !m_hiddenChannels.contains(id);
    return true;
}

bool DeviceTreeCtrl::IsShown(const QStandardItem* item) const
{
    for (const QStandardItem* node = item; node; node = node->parent())
        if (!NodeShows(node)) return false;
    return true;
}

void DeviceTreeCtrl::ApplyFilters()
{
    if (m_model) ApplyFilters(m_model->invisibleRootItem());
}

void DeviceTreeCtrl::ApplyFilters(QStandardItem* parent)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row);
        m_view->setRowHidden(row, parent->index(), !NodeShows(child));
        ApplyFilters(child);
    }
}

void DeviceTreeCtrl::ApplyCheckBoxes(QStandardItem* parent)
{
    m_cascading = true;
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row);
        child->setCheckable(m_checkBoxes);
        ApplyCheckBoxes(child);
    }
    m_cascading = false;
}

QStandardItem* DeviceTreeCtrl::GetItem(const QModelIndex& index) const
{
    return m_model && index.isValid() && index.model() == m_model ? m_model->itemFromIndex(index) : nullptr;
}

void DeviceTreeCtrl::GetVisibleItem(const QModelIndex& index, QList<QStandardItem*>& out) const
{
    if (!m_model) return;
    QStandardItem* parent = index.isValid() ? GetItem(index) : m_model->invisibleRootItem();
    if (!parent) return;
    for (int row = 0; row < parent->rowCount(); ++row)
        if (NodeShows(parent->child(row))) out.append(parent->child(row));
}

void DeviceTreeCtrl::EditItem(const QModelIndex& index)
{
    QStandardItem* item = GetItem(index);
    if (!item || !item->isEditable()) return;
    m_view->setCurrentIndex(index);
    m_view->edit(index);
}

void DeviceTreeCtrl::CheckItem(QStandardItem* item, bool checked)
{
    if (item && item->isCheckable()) item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void DeviceTreeCtrl::OnItemChanged(QStandardItem* item)
{
    if (m_cascading || !item->isCheckable()) return;
    m_cascading = true;
    const Qt::CheckState state = item->checkState();
    if (state != Qt::PartiallyChecked) CascadeDown(item, state);
    UpdateParents(item);
    m_cascading = false;
    emit SignalChecked(item->index(), state == Qt::Checked);
}

void DeviceTreeCtrl::CascadeDown(QStandardItem* item, Qt::CheckState state)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        if (!child->isCheckable()) continue;
        child->setCheckState(state);
        CascadeDown(child, state);
    }
}

void DeviceTreeCtrl::UpdateParents(QStandardItem* item)
{
    for (QStandardItem* parent = item->parent(); parent; parent = parent->parent()) {
        int checked = 0;
        int partial = 0;
        for (int row = 0; row < parent->rowCount(); ++row) {
            const Qt::CheckState state = parent->child(row)->checkState();
            checked += state == Qt::Checked;
            partial += state == Qt::PartiallyChecked;
        }
        if (!parent->isCheckable()) continue;
        parent->setCheckState(checked == parent->rowCount() ? Qt::Checked
                              : checked + partial > 0       ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
    }
}

bool DeviceTreeCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = m_view->indexAt(mouse->pos());
            const int button = mouse->button() == Qt::RightButton ? kRightButton : kLeftButton;
            if (mouse->button() == Qt::RightButton) m_view->setCurrentIndex(index);
            emit SignalClicked(index, button);
            if (mouse->button() == Qt::RightButton) return true;
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            emit SignalDblClicked(m_view->indexAt(static_cast<QMouseEvent*>(event)->pos()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace CorvComponent
