#include "ATTDeptComboBox.h"

#include <QLineEdit>

#include "ATTDepTreeDlg.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/TreeItemRole.h"
#include "DepTreeWidget.h"
#include "ElidedLineEdit.h"
#include "Lumenkit/VNComboBox.h"
#include "UI/Common/DepartmentPathText.h"

namespace Horalux {

namespace {
constexpr int kPopupGap = 5;
constexpr int kPopupHeight = 210;
}  // namespace

ATTDeptComboBox::ATTDeptComboBox(QWidget* parent)
    : QWidget(parent), m_comboBox(nullptr), m_popup(new ATTDepTreeDlg(this))
{
    m_popup->hide();
    // A path reads the better the wider the picker: it takes the room its row leaves, up to the
    // maximum its form gives it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_comboBox = new Lumenkit::VNComboBox(this);
    m_comboBox->setEditable(true);
    // A path longer than the box keeps its end, the chosen department's own name, in view: it is
    // cut at its left; the whole path is the tooltip.
    ElidedLineEdit::InstallIn(m_comboBox)->SetElider(&ElideDepartmentPath);
    if (QLineEdit* edit = m_comboBox->lineEdit()) edit->setPlaceholderText(tr("Pull down selection"));
    m_comboBox->setGeometry(0, 0, width(), height());
    m_pressConnection = connect(m_comboBox, &Lumenkit::VNComboBox::SignalMousePress, this,
                                &ATTDeptComboBox::OnClickDepartCombox);
    DepTreeWidget* tree = m_popup->Tree();
    m_treeConnection =
        connect(tree, &DepTreeWidget::sgnClickDepItem, this, &ATTDeptComboBox::OnClickDepartTreeItem);
    m_checkConnection = connect(tree, &DepTreeWidget::SignalChecked, this, &ATTDeptComboBox::OnTreeChecked);
    tree->m_bSearchBar = false;
    tree->m_bEditing = false;
    tree->SetCheckable(false);
    tree->EnablePersonShow(false);
}

ATTDeptComboBox::~ATTDeptComboBox()
{
    disconnect(m_pressConnection);
    disconnect(m_treeConnection);
    disconnect(m_checkConnection);
    delete m_popup;
}

void ATTDeptComboBox::Init(CorvModel::ACSUserDataManager* manager, bool showSearchBar)
{
    m_comboBox->setGeometry(0, 0, width(), height());
    DepTreeWidget* tree = m_popup->Tree();
    tree->m_bSearchBar = showSearchBar;
    tree->Init(manager, DepTreeWidget::PlainTree);
    tree->ResetCurrentIndex();
    tree->m_bEditing = false;
    m_manager = manager;
    m_popup->hide();
}

void ATTDeptComboBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_comboBox->setGeometry(0, 0, width(), height());
}

void ATTDeptComboBox::SetText(const QString& text)
{
    ShowText(text);
}

// The whole path is the tooltip; the field shows as much of its end as fits: cut at its left
// without focus, and with focus (it keeps it after a choice) scrolled to the cursor at its end.
void ATTDeptComboBox::ShowText(const QString& text)
{
    m_comboBox->setEditText(text);
    if (QLineEdit* edit = m_comboBox->lineEdit()) edit->setCursorPosition(text.size());
    m_comboBox->setToolTip(text);
}

void ATTDeptComboBox::SetCheckable(bool checkable)
{
    m_popup->Tree()->SetCheckable(checkable);
    m_checkBoxMode = checkable;
}

void ATTDeptComboBox::EnablePersonShow(bool show)
{
    m_popup->Tree()->EnablePersonShow(show);
}

void ATTDeptComboBox::SetDefaultCheck(int checkState)
{
    m_popup->Tree()->SetDefaultCheck(checkState);
}

DepTreeWidget* ATTDeptComboBox::GetDepTreeWidget() const
{
    return m_popup->Tree();
}

void ATTDeptComboBox::ShowCurrentDepartment()
{
    if (!m_manager || m_currentDepartment == 0) return;
    CorvModel::_DepartmentnodeInfo record;
    m_manager->GetDepartmentByDepID(m_currentDepartment, record);
    m_currentText = m_manager->ChangeDepStuToString(record);
    ShowText(m_currentText);
}

void ATTDeptComboBox::Clear()
{
    ShowText(QString());
    m_popup->hide();
    m_currentText.clear();
    m_currentDepartment = 0;
}

void ATTDeptComboBox::SetCurrentDepId(uint32_t departmentId, bool apply)
{
    m_currentDepartment = departmentId;
    if (apply) OnClickDepartTreeItem(departmentId);
}

void ATTDeptComboBox::OnClickDepartCombox()
{
    if (!isEnabled()) return;
    if (m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    const QPoint corner = m_comboBox->mapToGlobal(QPoint(0, m_comboBox->height() + kPopupGap));
    m_popup->setGeometry(corner.x(), corner.y(), width(), kPopupHeight);
    m_popup->show();
}

void ATTDeptComboBox::OnClickDepartTreeItem(ulong uDepID)
{
    if (m_checkBoxMode) {
        emit SignalCheckBoxClicked(uDepID);
        return;
    }
    const QString path = m_popup->Tree()->GetCurrentDepartmentPath();
    ShowText(path);
    m_popup->hide();
    m_currentText = path;
    m_currentDepartment = static_cast<uint32_t>(uDepID);
    emit SignalDepartChange(path);
    emit SignalDepartChange(uDepID);
}

// A press on a check box reaches OnClickDepartTreeItem before the box changes; this follows the
// change, so that the page reads the states the user now sees.
void ATTDeptComboBox::OnTreeChecked(QModelIndex index, bool)
{
    if (!m_checkBoxMode) return;
    emit SignalCheckBoxClicked(index.data(CorvModel::TreeNodeIdRole).toULongLong());
}

}  // namespace Horalux
