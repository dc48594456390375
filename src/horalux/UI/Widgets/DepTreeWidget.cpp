/*
 * Shows a manager's departments as a searchable tree and turns clicks, menu choices, inline
 * renames and ticks into model changes and signals. The rows live in m_treeModel and the view
 * shows them through m_filterModel, so view indexes pass through SourceItem and items go back
 * through ProxyIndex. Init sets the manager and fills the tree through Reload. Adding, renaming
 * and deleting here run between DisconnectManager and ConnectManager, while changes announced by
 * the manager arrive in the OnAddDep group of slots. In a tree with counts a label reads
 * name(count), so SplitText recovers the bare name.
 */
#include "DepTreeWidget.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QStandardItem>
#include <map>

#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/DepTreeModel.h"
#include "CorvModel/DepTreeProxyModel.h"
#include "CorvModel/TreeItemRole.h"
#include "ElidedItemToolTips.h"
#include "Lumenkit/CommonFun.h"
#include "Lumenkit/VNAddGroup.h"
#include "TreeItemDelegate.h"
#include "ui_DepTreeWidget.h"

namespace Horalux {

namespace {
constexpr ulong kCompanyDepartment = 1;
constexpr int kMaxLevels = 5;
constexpr int kMaxNameLength = 20;
// OnClicked takes 20 pixels a level less the margin as the width of the indentation. For level 2
// that is 20 * 2 - 5 = 35, so a left click at x 2 to 35 is ignored and one at 36 selects the row.
// Level 0, a row without a record, gives -5 and ignores no click.
constexpr int kIndentPerLevel = 20;
constexpr int kIndentMargin = 5;
constexpr int kZoneStart = 2;
// Given to the dialog as the parent of a top-level department. AddDepartmentNamed recognises that
// case by m_topLevelAdd and does not look this id up.
constexpr qlonglong kNoParent = -1;
// The x ranges (inclusive) of the check-box zone of a row by node value; clicks there are left to
// the delegate.
struct CheckZone {
    int nodeValue;
    int from;
    int to;
};
// Node value 0 has no entry, so InCheckZone is false for such rows at any x. The zones leave gaps:
// for node value 2, x = 40 is inside and x = 41 is not.
constexpr CheckZone kCheckZones[] = {{1, 2, 20}, {2, 22, 40}, {3, 45, 60}, {4, 64, 80}};

// The star lets the empty string match as well, so the pattern alone does not keep out an empty
// name; OnEditingFinished tests for that itself.
QString DepartmentNamePattern()
{
    return QStringLiteral(R"([^\\/:;*?"\<\>|]*)");
}
}  // namespace

DepTreeWidget::DepTreeWidget(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::DepTreeWidget),
      m_treeModel(new CorvModel::DepTreeModel(this)),
      m_filterModel(new CorvModel::DepTreeProxyModel(this)),
      m_delegate(nullptr),
      m_nameDialog(nullptr)
{
    // The department records travel in sgnUpdateDep, also across queued connections.
    qRegisterMetaType<CorvModel::Department_NodeInfo_t>("CorvModel::Department_NodeInfo_t");
    ui->setupUi(this);
    m_filterModel->SetModel(m_treeModel);
    RUZAR::KWTreeView* view = ui->treeDepartment;
    view->setModel(m_filterModel);
    view->setHeaderHidden(true);
    // Column 0 is the only column; set for all so that it holds before the model has columns.
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setAcceptDrops(true);
    view->setDragEnabled(true);
    // setDragDropMode sets the drag and accept-drops flags itself, so as the last of these calls
    // it leaves drag and drop off. Moved above them, it would be overridden.
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setDropIndicatorShown(true);
    view->setAutoScroll(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setAnimated(true);
    view->setFocusPolicy(Qt::NoFocus);
    // No click or key opens an editor on a row; EditName does it with a direct edit() call, after
    // it has taken the count off the label.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(view, &RUZAR::KWTreeView::SignalClicked, this, &DepTreeWidget::OnClicked);
    // The filter sees a press before the viewport handles it, which is the last moment at which
    // the previous current row can still be read.
    view->viewport()->installEventFilter(this);

    ui->m_pSearchTreeBar->clear();
    connect(ui->m_pSearchTreeBar, &RUZAR::KWSearchEdit::SignalSearchBtnClicked, this,
            &DepTreeWidget::OnClickDepartmentTreeSeartchBtn);

    // One dialog serves all additions. It is emptied before it is shown, and the parent id and
    // m_topLevelAdd must be set before exec(), because its signals lead to AddDepartmentNamed,
    // which relies on both.
    m_nameDialog = new Lumenkit::VNAddGroup(this);
    m_nameDialog->SetTitle(tr("New Department"));
    m_nameDialog->SetToolTip(tr("Please input the department name!"));
    m_nameDialog->SetMaxLen(kMaxNameLength);
    m_nameDialog->SetNameRegExp(DepartmentNamePattern());
    m_nameDialog->SetLenCheckType(0);
    m_nameDialog->hide();
    connect(m_nameDialog, qOverload<long long, const QString&>(&Lumenkit::VNAddGroup::SignalNewName), this,
            &DepTreeWidget::OnNewDepartment);
    connect(m_nameDialog, &Lumenkit::VNAddGroup::SignalSaveAndNew, this,
            &DepTreeWidget::OnSaveAndNewDepartment);

    m_delegate = new TreeItemDelegate(this);
    view->setItemDelegate(m_delegate);
    connect(m_delegate, &TreeItemDelegate::SignalEditFinished, this, &DepTreeWidget::OnEditingFinished);
    connect(m_delegate, &TreeItemDelegate::SignalChecked, this, &DepTreeWidget::OnChecked);
    ElidedItemToolTips::Install(view);  // the pages give the tree little width for long paths

    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("UserManager"), QString(),
                                       QStringLiteral("Horalux"));
}

DepTreeWidget::~DepTreeWidget()
{
    DisconnectManager();
    delete m_nameDialog;
    // The view lets go of the filter model before that is deleted, and the filter model goes
    // before the tree model it reads from. All of them are children of this widget; deleting them
    // here takes them off its child list, so they are not deleted twice.
    ui->treeDepartment->setModel(nullptr);
    delete m_filterModel;
    delete m_treeModel;
    delete ui;
}

QTreeView* DepTreeWidget::View() const
{
    return ui->treeDepartment;
}

// ---- set-up -------------------------------------------------------------------------------------

void DepTreeWidget::Init(CorvModel::ACSUserDataManager* manager, int treeType)
{
    // This has to come before the assignment, since DisconnectManager works on m_manager;
    // afterwards the old manager would stay connected to these slots.
    DisconnectManager();
    m_manager = manager;
    ConnectManager();
    m_treeModel->SetUserManager(manager);
    m_treeModel->SetTreeType(treeType != TreeWithCounts);
    m_treeType = treeType;
    m_skipNextClick = false;
    // The manager and the tree type must be set by now, because the reload builds the rows from
    // them. Expanding the company comes after it, since a rebuilt row starts collapsed.
    Reload(false);
    ui->treeDepartment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ExpandCompany();
}

void DepTreeWidget::ConnectManager()
{
    if (!m_manager) return;
    connect(m_manager, &CorvModel::ACSUserDataManager::SignalInsertDep, this, &DepTreeWidget::OnAddDep);
    connect(m_manager, &CorvModel::ACSUserDataManager::SignalDepPersonChange, this,
            &DepTreeWidget::OnDepPersonChange);
    connect(m_manager, &CorvModel::ACSUserDataManager::SignalModifyDep, this, &DepTreeWidget::OnModifyDep);
    connect(m_manager, &CorvModel::ACSUserDataManager::SignalRemoveDep, this, &DepTreeWidget::OnRemoveDep);
}

// Also used around this widget's own changes to the model. Signals the manager emits meanwhile do
// not reach the slots here, so no reload replaces the rows in the middle of an operation. Every
// call of that kind needs a ConnectManager on the way out, or later changes go unseen.
void DepTreeWidget::DisconnectManager()
{
    if (!m_manager) return;
    disconnect(m_manager, &CorvModel::ACSUserDataManager::SignalInsertDep, this, &DepTreeWidget::OnAddDep);
    disconnect(m_manager, &CorvModel::ACSUserDataManager::SignalDepPersonChange, this,
               &DepTreeWidget::OnDepPersonChange);
    disconnect(m_manager, &CorvModel::ACSUserDataManager::SignalModifyDep, this, &DepTreeWidget::OnModifyDep);
    disconnect(m_manager, &CorvModel::ACSUserDataManager::SignalRemoveDep, this, &DepTreeWidget::OnRemoveDep);
}

void DepTreeWidget::SetCheckable(bool checkable)
{
    m_delegate->SetCheckable(checkable);
}

void DepTreeWidget::EnablePersonShow(bool show)
{
    m_treeModel->EnablePersonShow(show);
}

void DepTreeWidget::SetCheckCascade(bool cascade)
{
    m_checkCascade = cascade;
}

void DepTreeWidget::SetDefaultCheck(int checkState)
{
    if (m_treeModel) m_treeModel->SetDefaultCheck(checkState);
}

void DepTreeWidget::Reload(bool keepCurrent)
{
    m_skipNextClick = false;
    m_treeModel->InitDepTree(keepCurrent);
    m_totalPersons = m_treeModel->GetPersonSize();
    // Asks the filter model for its row count, not the tree model, because a search may hide all
    // rows and then there is nothing to make current.
    if (!keepCurrent && m_filterModel->rowCount() > 0)
        ui->treeDepartment->setCurrentIndex(m_filterModel->index(0, 0));
    ui->m_pSearchTreeBar->setVisible(m_bSearchBar);
    emit SignalUpdatePersonSize(static_cast<ulong>(m_totalPersons));
}

// ---- helpers ------------------------------------------------------------------------------------

QStandardItem* DepTreeWidget::SourceItem(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid()) return nullptr;
    // Accepts indexes of either model: one from the filter model is mapped, any other is taken as
    // an index of the tree model.
    const QModelIndex source =
        proxyIndex.model() == m_filterModel ? m_filterModel->mapToSource(proxyIndex) : proxyIndex;
    return m_treeModel->itemFromIndex(source);
}

QModelIndex DepTreeWidget::ProxyIndex(const QStandardItem* item) const
{
    // The result is invalid for a null item and also for a row that the filter hides, so callers
    // test it before using the view. RecomputeAncestors relies on this to leave out hidden rows.
    return item ? m_filterModel->mapFromSource(item->index()) : QModelIndex();
}

int DepTreeWidget::NodeValue(const QStandardItem* item) const
{
    // A null item gives 0, the same value as a department of a plain tree, so a caller that must
    // tell them apart has to test the pointer.
    return item ? item->data(CorvModel::TreeNodeTypeRole).toInt() : 0;
}

qlonglong DepTreeWidget::NodeId(const QStandardItem* item) const
{
    return item ? item->data(CorvModel::TreeNodeIdRole).toLongLong() : 0;
}

void DepTreeWidget::ExpandCompany()
{
    const QModelIndex company = ProxyIndex(m_treeModel->GetItem(kCompanyDepartment));
    if (company.isValid()) ui->treeDepartment->expand(company);
}

void DepTreeWidget::OnItemExpanded(QStandardItem* item)
{
    if (!item) return;
    const QModelIndex index = ProxyIndex(item);
    if (index.isValid()) ui->treeDepartment->expand(index);
}

void DepTreeWidget::AddTextNotification(QString strMsg)
{
    ATTCommon::AddTextNotification(strMsg);
}

void DepTreeWidget::SplitText(const QString& text, QString& name, int& count) const
{
    name = text;
    count = 0;
    if (m_treeType != TreeWithCounts) return;
    // The last bracket is taken, so a name may contain brackets of its own. For "Sales(12)" open
    // is 5 and the size 9, so the name is "Sales" and mid(6, 2) gives 12. In a plain tree the text
    // is left whole and the count is 0.
    const int open = text.lastIndexOf(QLatin1Char('('));
    if (open < 0) return;
    name = text.left(open);
    count = text.mid(open + 1, text.size() - open - 2).toInt();
}

// Takes the bare name; a label that still had its count would end up with two. It returns the
// count written, or 0 for a plain tree, where SplitText yields 0 as well, so OnDepPersonChange
// sees no difference there.
int DepTreeWidget::Relabel(QStandardItem* item, const QString& name)
{
    if (m_treeType != TreeWithCounts || !m_manager) {
        item->setText(name);
        return 0;
    }
    const int count = m_manager->GetPersonDepSzie(static_cast<uint32_t>(NodeId(item)));
    // The two-argument form of arg fills both places in one pass, so a name that contains "%2" is
    // kept as typed. Two chained calls would put the count into the name.
    item->setText(QStringLiteral("%1(%2)").arg(name, QString::number(count)));
    return count;
}

void DepTreeWidget::RelabelSubtree(QStandardItem* item)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        // The id of a person row is a person id, so asking for its department count would give the
        // label a wrong number.
        if (child->data(CorvModel::TreeNodeIsPersonRole).toBool()) continue;
        QString name;
        int count = 0;
        SplitText(child->text(), name, count);
        Relabel(child, name);
        RelabelSubtree(child);
    }
}

bool DepTreeWidget::ChildNameExists(QStandardItem* parent, const QString& name,
                                    const QStandardItem* except) const
{
    // Walks the tree model, so siblings hidden by a search count too. Names are compared without
    // their counts and without regard to case: "sales" collides with a row labelled "Sales(12)". A
    // rename passes its own row as except, so that changing just the case of a name is not taken
    // for a duplicate.
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem* child = parent->child(row);
        if (child == except || child->data(CorvModel::TreeNodeIsPersonRole).toBool()) continue;
        QString bare;
        int count = 0;
        SplitText(child->text(), bare, count);
        if (bare.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool DepTreeWidget::FirstLevelNameExists(const QString& name) const
{
    if (!m_manager) return false;
    std::map<uint32_t, CorvModel::_DepartmentnodeInfo> departments;
    m_manager->GetMapDepartmentInfo(departments);
    // Goes by the manager's records instead of the rows, so the result does not depend on how the
    // tree is built or filtered. Without a manager no name counts as taken.
    for (const auto& entry : departments) {
        if (entry.second.strLevelName[0].compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// ---- clicks and menus ---------------------------------------------------------------------------

// The depth of a row (1 = first level). A person row sits one level below its department; its id
// is a person id, which must not be looked up as a department.
int DepTreeWidget::RowLevel(const QStandardItem* item) const
{
    if (!item || !m_manager) return 0;
    const bool person = item->data(CorvModel::TreeNodeIsPersonRole).toBool();
    const QStandardItem* department = person ? item->parent() : item;
    CorvModel::_DepartmentnodeInfo record;
    if (!department || !m_manager->GetDepartmentByDepID(static_cast<uint32_t>(NodeId(department)), record))
        return 0;
    return record.iLevel + (person ? 1 : 0);
}

int DepTreeWidget::ClickX() const
{
    // Reads where the cursor is now, relative to this widget and not to the tree's viewport. The
    // check zones and the indentation limit are measured from the same left edge.
    return mapFromGlobal(QCursor::pos()).x();
}

bool DepTreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->treeDepartment->viewport() && event->type() == QEvent::MouseButtonPress)
        m_currentBeforePress = ui->treeDepartment->currentIndex();
    // The press is passed on, so the view still handles it; this filter just takes note of the
    // current row.
    return QWidget::eventFilter(watched, event);
}

bool DepTreeWidget::InCheckZone(int nodeValue, int x) const
{
    for (const CheckZone& zone : kCheckZones) {
        if (zone.nodeValue == nodeValue && x >= zone.from && x <= zone.to) return true;
    }
    return false;
}

void DepTreeWidget::OnClicked(QModelIndex iIndex, int iMouseButton)
{
    // A refused or unchanged rename sets this flag, and the next click is then swallowed whole: no
    // selection, no menu and no signal. Reload and the search slots clear it, so that it does not
    // outlive the rows it was set for.
    if (m_skipNextClick) {
        m_skipNextClick = false;
        return;
    }
    QStandardItem* item = SourceItem(iIndex);
    const qlonglong id = NodeId(item);
    const int nodeValue = NodeValue(item);
    const int x = ClickX();
    if (InCheckZone(nodeValue, x)) {
        // The view made the pressed row current; a click on its check box only ticks it.
        if (ui->treeDepartment->currentIndex() != m_currentBeforePress)
            ui->treeDepartment->setCurrentIndex(m_currentBeforePress);
        return;
    }
    // The row is made current before any signal goes out, so a receiver that calls GetCurrentDepId
    // or GetCurrentDepartmentPath gets the clicked department.
    ui->treeDepartment->setCurrentIndex(iIndex);
    if (iMouseButton != Qt::RightButton) {
        // Clicks on the indentation left of the row are ignored.
        if (x >= kZoneStart && x <= kIndentPerLevel * RowLevel(item) - kIndentMargin) return;
        emit sgnClickDepItem(static_cast<ulong>(id));
    } else {
        if (!m_bEditing) return;
        if (item) {
            // Prepares what the menu actions use later: m_currentDepartment becomes the old record
            // that a rename reports in sgnUpdateDep, and the dialog gets the clicked row as
            // parent. The record is reset first, so nothing of the previous department remains in
            // it.
            m_currentDepartment = CorvModel::_DepartmentnodeInfo();
            m_treeModel->GetDepInfo(static_cast<ulong>(id), m_currentDepartment);
            m_nameDialog->SetParentGroupID(id);
            ShowRowMenu(item);
        } else {
            ShowEmptySpaceMenu();
        }
    }
    emit SignalClicked(iIndex, iMouseButton);
}

void DepTreeWidget::ShowRowMenu(QStandardItem* item)
{
    QMenu menu(this);
    QAction* add = nullptr;
    // Five levels at most: the department record holds five names. The level comes from the record,
    // since the node value is 0 for every department of a plain tree.
    CorvModel::_DepartmentnodeInfo record;
    const bool isDepartment = m_treeModel->GetDepInfo(item->index(), record);
    if (isDepartment && record.iLevel < kMaxLevels) add = menu.addAction(tr("Add Department"));
    QAction* rename = menu.addAction(tr("Edit Name"));
    QAction* remove = menu.addAction(tr("Del Department"));
    QAction* chosen = menu.exec(QCursor::pos());
    // A dismissed menu returns null, and add is null too when the entry was not offered. Without
    // this return the comparison below would match and open the dialog.
    if (!chosen) return;
    if (chosen == add) {
        m_topLevelAdd = false;
        OnAddDepartment(item);
    } else if (chosen == rename) {
        EditName(item);
    } else if (chosen == remove) {
        DeleteDepartment(item);
    }
}

void DepTreeWidget::ShowEmptySpaceMenu()
{
    QMenu menu(this);
    QAction* add = menu.addAction(tr("Add Department"));
    if (menu.exec(QCursor::pos()) == add) AddTopLevelDepartment();
}

void DepTreeWidget::AddTopLevelDepartment()
{
    m_topLevelAdd = true;
    m_nameDialog->EmptyEditLine();
    m_nameDialog->SetParentGroupID(kNoParent);
    m_nameDialog->exec();
}

void DepTreeWidget::OnAddDepartment(QStandardItem* pClickItem)
{
    CorvModel::_DepartmentnodeInfo record;
    if (pClickItem && m_treeModel->GetDepInfo(pClickItem->index(), record) && record.iLevel >= kMaxLevels) {
        AddTextNotification(tr("There are most 5 levels."));
        return;
    }
    m_nameDialog->EmptyEditLine();
    m_nameDialog->exec();
}

void DepTreeWidget::EditName(QStandardItem* item)
{
    QString name;
    int count = 0;
    SplitText(item->text(), name, count);
    // The editor should show the bare name, so the count comes off the label first.
    // OnEditingFinished puts it back through Relabel.
    item->setText(name);
    ui->treeDepartment->edit(ProxyIndex(item));
}

void DepTreeWidget::DeleteDepartment(QStandardItem* item)
{
    if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to delete the department?"))) return;
    const ulong id = static_cast<ulong>(NodeId(item));
    // The question is put to the manager before anything is removed, so a department that still
    // has persons stays as it is.
    if (m_manager && m_manager->CheckPersonIsExist(static_cast<uint32_t>(id))) {
        AddTextNotification(tr("Can't delete the department because there are persons."));
        return;
    }
    DisconnectManager();
    if (m_treeModel->DelDep(id)) {
        CorvModel::_DepartmentnodeInfo record;
        // After the deletion the view may have another current row. Its department is reported so
        // that receivers can follow, or 0 when no department is current.
        const QStandardItem* current = SourceItem(ui->treeDepartment->currentIndex());
        const bool found = current && m_treeModel->GetDepInfo(current->index(), record);
        emit sgnClickDepItem(found ? static_cast<ulong>(record.uDepartmentID) : 0);
    }
    ConnectManager();
}

// ---- adding -------------------------------------------------------------------------------------

void DepTreeWidget::OnNewDepartment(qlonglong iParentID, QString strName)
{
    AddDepartmentNamed(iParentID, strName);
}

void DepTreeWidget::OnSaveAndNewDepartment(qlonglong iUniqueID, QString strName)
{
    AddDepartmentNamed(iUniqueID, strName);
}

void DepTreeWidget::AddDepartmentNamed(qlonglong parentId, const QString& name)
{
    // Both branches test the name first and call CanCloseDialog after that, so a duplicate name
    // leaves through the early return with a message and nothing added.
    if (m_topLevelAdd) {
        // The host files a top-level department under the company (department 1), so its rows
        // count as siblings too.
        QStandardItem* company = m_treeModel->GetItem(kCompanyDepartment);
        if (FirstLevelNameExists(name) || (company && ChildNameExists(company, name, nullptr))) {
            AddTextNotification(tr("The department already exists."));
            return;
        }
        m_nameDialog->CanCloseDialog();
        DisconnectManager();
        m_treeModel->AddDep(0, name);
        ConnectManager();
        return;
    }
    QStandardItem* parent = m_treeModel->GetItem(static_cast<ulong>(parentId));
    // The department may have gone while the dialog was open; then nothing is added.
    if (!parent) return;
    if (ChildNameExists(parent, name, nullptr)) {
        AddTextNotification(tr("The department already exists."));
        return;
    }
    m_nameDialog->CanCloseDialog();
    DisconnectManager();
    m_treeModel->AddDep(static_cast<ulong>(parentId), name);
    ConnectManager();
}

// ---- renaming -----------------------------------------------------------------------------------

void DepTreeWidget::OnEditingFinished(QModelIndex iIndex, QString strNewText, QString strOldText)
{
    if (!iIndex.isValid()) return;
    if (m_skipNextClick) {
        m_skipNextClick = false;
        return;
    }
    QStandardItem* item = SourceItem(iIndex);
    if (!item) return;
    // From here on each way out calls Relabel, because EditName took the count off the label. The
    // old text is compared with the untrimmed input, so added blanks pass as a change and are then
    // trimmed away before storing.
    const QString name = strNewText.trimmed();
    if (name.isEmpty() || strNewText == strOldText) {
        m_skipNextClick = true;
        if (name.isEmpty()) AddTextNotification(tr("Please input department."));
        Relabel(item, strOldText);
        return;
    }
    if (NodeValue(item) == 1) {
        if (FirstLevelNameExists(name)) {
            m_skipNextClick = true;
            AddTextNotification(tr("The one level department already exists."));
            Relabel(item, strOldText);
            return;
        }
    } else if (QStandardItem* parent = item->parent(); parent && ChildNameExists(parent, name, item)) {
        m_skipNextClick = true;
        AddTextNotification(tr("The department already exists."));
        Relabel(item, strOldText);
        return;
    }
    const ulong id = static_cast<ulong>(NodeId(item));
    // While disconnected, the manager's notice of this rename cannot start a reload, which would
    // rebuild the rows and leave item pointing to a deleted one before the Relabel at the end.
    DisconnectManager();
    const bool stored = m_treeModel->ModifyDep(id, name);
    if (stored) {
        CorvModel::_DepartmentnodeInfo after;
        m_treeModel->GetDepInfo(id, after);
        emit sgnUpdateDep(m_currentDepartment, after);
        // Kept as the old record for the next rename, so that two renames in a row report A to B
        // and then B to C.
        m_currentDepartment = after;
    }
    ConnectManager();
    // A refused rename keeps the stored name on the row.
    Relabel(item, stored ? name : strOldText);
}

// ---- host changes -------------------------------------------------------------------------------

void DepTreeWidget::OnAddDep(ulong uDepID)
{
    ReloadKeepingExpansion(uDepID);
}

void DepTreeWidget::OnModifyDep(ulong uDepID)
{
    ReloadKeepingExpansion(uDepID);
}

void DepTreeWidget::OnRemoveDep(ulong uDepID)
{
    ReloadKeepingExpansion(uDepID);
}

// A reload rebuilds every row; the departments that were open stay open, and the changed one is
// brought into view, so that a new department shows where it was added.
void DepTreeWidget::ReloadKeepingExpansion(ulong changedId)
{
    // Ids are kept, not items, because the reload replaces the items. Collapsed rows are not
    // searched further: with A open, B below it closed and C below B open, only A is recorded, so
    // C comes back closed.
    QList<ulong> expanded;
    QList<QStandardItem*> pending;
    for (int row = 0; row < m_treeModel->rowCount(); ++row) pending.append(m_treeModel->item(row));
    while (!pending.isEmpty()) {
        QStandardItem* item = pending.takeLast();
        const QModelIndex index = ProxyIndex(item);
        if (!index.isValid() || !ui->treeDepartment->isExpanded(index)) continue;
        expanded.append(static_cast<ulong>(NodeId(item)));
        for (int row = 0; row < item->rowCount(); ++row) pending.append(item->child(row));
    }
    Reload(false);
    // OnItemExpanded ignores a null item, so a department that the change removed is passed over.
    for (ulong id : expanded) OnItemExpanded(m_treeModel->GetItem(id));
    if (QStandardItem* changed = m_treeModel->GetItem(changedId)) {
        for (QStandardItem* ancestor = changed->parent(); ancestor; ancestor = ancestor->parent())
            OnItemExpanded(ancestor);
    }
}

void DepTreeWidget::OnDepPersonChange(ulong uDepID)
{
    m_treeModel->RefreshDepNode(uDepID);
    QStandardItem* item = m_treeModel->GetItem(uDepID);
    if (!item) {
        ExpandCompany();
        return;
    }
    QString name;
    int oldCount = 0;
    // The old count is read from the label, so this must come before Relabel overwrites it. If
    // "Sales(12)" becomes "Sales(14)", the total grows by 2.
    SplitText(item->text(), name, oldCount);
    const int newCount = Relabel(item, name);
    if (newCount == oldCount) {
        ExpandCompany();
        return;
    }
    // The ancestors are relabelled with fresh counts from the manager; the difference is not added
    // to their labels, so an outdated number corrects itself.
    for (QStandardItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent()) {
        QString ancestorName;
        int ancestorCount = 0;
        SplitText(ancestor->text(), ancestorName, ancestorCount);
        Relabel(ancestor, ancestorName);
    }
    RelabelSubtree(item);
    m_totalPersons += newCount - oldCount;
    emit SignalUpdatePersonSize(static_cast<ulong>(m_totalPersons));
    ExpandCompany();
}

// ---- search -------------------------------------------------------------------------------------

void DepTreeWidget::OnClickDepartmentTreeSeartchBtn(QString& strKeyword)
{
    // strKeyword is a reference, so the sender's string is trimmed too. A keyword of blanks alone
    // becomes empty and clears the search.
    strKeyword = strKeyword.trimmed();
    if (strKeyword.isEmpty()) {
        OnClickClearTreeSeartchBtn();
        return;
    }
    m_skipNextClick = false;
    // The filter is cleared before the new keyword is set, so that the second search starts from
    // the full tree and not from the previous result.
    m_filterModel->Search(QString());
    m_filterModel->Search(strKeyword);
    ui->treeDepartment->expandAll();
    CorvModel::_DepartmentnodeInfo record;
    const QModelIndex root = ui->treeDepartment->rootIndex();
    if (root.isValid() && m_treeModel->GetDepInfo(m_filterModel->mapToSource(root), record))
        emit sgnClickDepItem(static_cast<ulong>(record.uDepartmentID));
}

void DepTreeWidget::OnClickClearTreeSeartchBtn()
{
    m_skipNextClick = false;
    m_filterModel->Search(QString());
    CorvModel::_DepartmentnodeInfo record;
    const QModelIndex root = ui->treeDepartment->rootIndex();
    if (root.isValid() && m_treeModel->GetDepInfo(m_filterModel->mapToSource(root), record))
        emit sgnClickDepItem(static_cast<ulong>(record.uDepartmentID));
}

// ---- current department -------------------------------------------------------------------------

uint32_t DepTreeWidget::GetCurrentDepId()
{
    QModelIndex index = ui->treeDepartment->currentIndex();
    // Without a current row the first visible one stands in for it. The result is 0 when the tree
    // shows no rows or the row has no department record.
    if (!index.isValid()) index = m_filterModel->index(0, 0);
    if (!index.isValid()) return 0;
    if (!m_treeModel->GetDepInfo(m_filterModel->mapToSource(index), m_currentDepartment)) return 0;
    return m_currentDepartment.uDepartmentID;
}

QString DepTreeWidget::GetCurrentDepartmentPath()
{
    QModelIndex index = ui->treeDepartment->currentIndex();
    if (!index.isValid()) index = ui->treeDepartment->rootIndex();
    CorvModel::_DepartmentnodeInfo record;
    if (!m_manager || !m_treeModel->GetDepInfo(m_filterModel->mapToSource(index), record)) return QString();
    // The lookup fills a local record first, so m_currentDepartment keeps its value when there is
    // no record to return a path for.
    m_currentDepartment = record;
    return m_manager->ChangeDepStuToString(record);
}

void DepTreeWidget::ResetCurrentIndex()
{
    const QModelIndex root = ui->treeDepartment->rootIndex();
    if (ui->treeDepartment->currentIndex().isValid() && root.isValid())
        ui->treeDepartment->setCurrentIndex(root);
}

// ---- check boxes --------------------------------------------------------------------------------

// The delegate has ticked the row; SignalChecked follows once the rows below and above it have
// their new states, so that a receiver reads the tree as the user now sees it.
void DepTreeWidget::OnChecked(QModelIndex iIndex, bool bChecked)
{
    QStandardItem* item = SourceItem(iIndex);
    // Without cascading, or when the index leads to no item, no other row changes, but
    // SignalChecked is still emitted.
    if (m_checkCascade && item) Cascade(item, bChecked ? Qt::Checked : Qt::Unchecked, NodeValue(item) == 0);
    emit SignalChecked(iIndex, bChecked);
}

void DepTreeWidget::Cascade(QStandardItem* item, Qt::CheckState state, bool stopAtLeaves)
{
    const int nodeValue = NodeValue(item);
    if (nodeValue == 0) {
        // The rows below go first, because the states of the ancestors are counted from them. A
        // node value other than 0 or 1 changes no row here.
        CascadeDown(item, state);
        RecomputeAncestors(item);
    } else if (nodeValue == 1) {
        item->setCheckState(state);
        if (!stopAtLeaves) RecomputeAncestors(item);
    }
}

// Sets every descendant to state. The ancestors are recomputed once by the caller, not once per
// sub-department: their states follow from all rows below them either way.
void DepTreeWidget::CascadeDown(QStandardItem* item, Qt::CheckState state)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        // A row without a stored check state reads as Unchecked, so unticking leaves it untouched.
        // The walk uses the tree model, so rows hidden by a search are set as well.
        if (child->checkState() != state) child->setCheckState(state);
        if (NodeValue(child) == 0) CascadeDown(child, state);
    }
}

void DepTreeWidget::RecomputeAncestors(QStandardItem* item)
{
    // Works upwards from the nearest parent, since each ancestor is itself a row counted by the
    // next one up. With three visible rows below, three checked give Checked, none gives
    // Unchecked, and one or two give PartiallyChecked. A partially checked row adds to the total
    // but not to the checked ones.
    for (QStandardItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent()) {
        int checked = 0;
        int total = 0;
        QList<QStandardItem*> pending;
        for (int row = 0; row < ancestor->rowCount(); ++row) pending.append(ancestor->child(row));
        while (!pending.isEmpty()) {
            QStandardItem* below = pending.takeLast();
            if (!ProxyIndex(below).isValid()) continue;  // filtered out, and so are its rows
            ++total;
            if (below->checkState() == Qt::Checked) ++checked;
            for (int row = 0; row < below->rowCount(); ++row) pending.append(below->child(row));
        }
        Qt::CheckState state = Qt::PartiallyChecked;
        if (checked == total)
            state = Qt::Checked;
        else if (checked == 0)
            state = Qt::Unchecked;
        if (ancestor->checkState() != state) ancestor->setCheckState(state);
    }
}

void DepTreeWidget::CollectItems(const QModelIndex& parent, Qt::CheckState state,
                                 QList<QStandardItem*>& out) const
{
    // Walks the filter model, so rows hidden by a search are left out. The search goes on below a
    // row whatever its own state is, and a parent comes before its children in the list.
    for (int row = 0; row < m_filterModel->rowCount(parent); ++row) {
        const QModelIndex index = m_filterModel->index(row, 0, parent);
        QStandardItem* item = SourceItem(index);
        if (item && item->checkState() == state) out.append(item);
        CollectItems(index, state, out);
    }
}

void DepTreeWidget::GetCheckedItems(QList<QStandardItem*>& out) const
{
    // The list is appended to and not cleared first. A partially checked row is in neither this
    // list nor the one from GetUncheckedItems.
    CollectItems(QModelIndex(), Qt::Checked, out);
}

void DepTreeWidget::GetUncheckedItems(QList<QStandardItem*>& out) const
{
    CollectItems(QModelIndex(), Qt::Unchecked, out);
}

}  // namespace Horalux
