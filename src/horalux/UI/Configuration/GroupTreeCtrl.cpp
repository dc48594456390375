/*
 * Keeps a tree view and its model in step with a set of filters, and turns the model's itemChanged
 * into SignalChecked. Filter setters store their value in m_filter and reload the model through
 * Rebuild. Programmatic check changes go through CheckItem, which raises m_quiet and records the
 * new state on the item; OnItemChanged compares against that record to pick out real clicks.
 */
#include "GroupTreeCtrl.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

namespace Horalux {

namespace {
// The check state last reported or set by the control: a change of any other role is no click.
constexpr int kKnownStateRole = Qt::UserRole + 2;
}  // namespace

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent) : QWidget(parent), m_view(new QTreeView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setObjectName(QStringLiteral("treeDevices"));
    m_view->setHeaderHidden(true);
    // Stops text editing only; check boxes still answer clicks.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

GroupTreeCtrl::~GroupTreeCtrl() = default;

void GroupTreeCtrl::SetDeviceManager(CorvLogic::IDeviceManager* devices)
{
    m_devices = devices;
}

// The control does not own the model. A caller that deletes it must pass null first, or m_model is
// left dangling. Filters added while there was no model take effect in this Rebuild.
void GroupTreeCtrl::SetModel(ACSGroupTreeModel* model)
{
    m_model = model;
    m_view->setModel(model);
    if (model) connect(model, &QStandardItemModel::itemChanged, this, &GroupTreeCtrl::OnItemChanged);
    Rebuild();
}

void GroupTreeCtrl::SetDragDropMode(int mode)
{
    m_view->setDragDropMode(QAbstractItemView::DragDropMode(mode));
}

void GroupTreeCtrl::AddDeviceBlackList(int deviceType)
{
    m_filter.deviceBlackList.insert(deviceType);
    Rebuild();
}

void GroupTreeCtrl::AddChannelWhiteList(int channelType)
{
    m_filter.channelWhiteList.insert(channelType);
    Rebuild();
}

void GroupTreeCtrl::AddDeviceWhiteList(int deviceType)
{
    m_filter.deviceWhiteList.insert(deviceType);
    Rebuild();
}

// There is no map node in this tree; nothing to hide.
void GroupTreeCtrl::HideNodeEmap(bool /*hide*/) {}

void GroupTreeCtrl::EnableCheckBox(bool enable)
{
    m_filter.checkBoxes = enable;
    Rebuild();
}

// m_quiet is a plain flag, not a counter, so quiet sections must not nest: the inner one would end
// the outer. It also relies on itemChanged being delivered directly, before the flag drops.
void GroupTreeCtrl::Rebuild()
{
    if (!m_model) return;
    m_quiet = true;
    m_model->Reload(m_filter);
    m_quiet = false;
}

void GroupTreeCtrl::ClearTextContent() {}

void GroupTreeCtrl::ExpandAllItem(QStandardItem* item)
{
    if (!item) return;
    m_view->expand(item->index());
    for (int row = 0; row < item->rowCount(); ++row) ExpandAllItem(item->child(row));
}

QStandardItem* GroupTreeCtrl::GetItem(const QModelIndex& index) const
{
    return m_model && index.isValid() && index.model() == m_model ? m_model->itemFromIndex(index) : nullptr;
}

void GroupTreeCtrl::UpdateSelectedState(QStandardItem* item, bool checked)
{
    CheckItem(item, checked);
}

// The recorded state must follow the box. Otherwise a later change of, say, the tooltip would find
// the two unequal and be reported as a click.
void GroupTreeCtrl::CheckItem(QStandardItem* item, bool checked)
{
    if (!item) return;
    m_quiet = true;
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(int(item->checkState()), kKnownStateRole);
    m_quiet = false;
}

// Lists a parent before its children and also looks below items without a box. Partly checked
// items match neither public list. Results are appended; out is not cleared.
void GroupTreeCtrl::CollectChecked(QStandardItem* item, Qt::CheckState state,
                                   QList<QStandardItem*>& out) const
{
    if (item->isCheckable() && item->checkState() == state) out.append(item);
    for (int row = 0; row < item->rowCount(); ++row) CollectChecked(item->child(row), state, out);
}

void GroupTreeCtrl::GetAllCheckedItem(QList<QStandardItem*>& out) const
{
    if (!m_model) return;
    for (int row = 0; row < m_model->rowCount(); ++row) CollectChecked(m_model->item(row), Qt::Checked, out);
}

void GroupTreeCtrl::GetAllUnCheckedItem(QList<QStandardItem*>& out) const
{
    if (!m_model) return;
    for (int row = 0; row < m_model->rowCount(); ++row)
        CollectChecked(m_model->item(row), Qt::Unchecked, out);
}

// Direct children only, not the whole subtree.
void GroupTreeCtrl::GetVisibleItem(QStandardItem* item, QList<QStandardItem*>& out) const
{
    if (!item) return;
    for (int row = 0; row < item->rowCount(); ++row) out.append(item->child(row));
}

void GroupTreeCtrl::OnItemChanged(QStandardItem* item)
{
    if (m_quiet || !item->isCheckable()) return;
    const QVariant known = item->data(kKnownStateRole);
    const int state = int(item->checkState());
    // An item with no record counts as unchecked: its first tick is reported, while a tooltip
    // change on it is not.
    if (known.isValid() ? known.toInt() == state : state == Qt::Unchecked) return;
    // Recorded before the signal. This setData raises itemChanged again, and that nested call
    // returns because the record now equals the state.
    item->setData(state, kKnownStateRole);
    emit SignalChecked(item->index(), state == Qt::Checked);
}

}  // namespace Horalux
