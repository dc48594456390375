/*
 * Fills the combo box from a paged shift model and keeps its selection. InitClassList has to run
 * first: until then there is no model and the other methods return at once. It wires the popup's
 * clicks and scroll bar to the slots, then loads page 1; a finished load selects the first row.
 */
#include "CClassSelectComboBox.h"

#include <QScrollBar>

#include "Lumenkit/CEditComboxView.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/OwnStyleSheet.h"
#include "UI/Model/CClassSelectModel.h"

namespace Horalux {

CClassSelectComboBox::CClassSelectComboBox(QWidget* parent) : RUZAR::KWComboBox(parent)
{
    setObjectName(QStringLiteral("CClassSelectComboBox"));
    OwnStyleSheet::Apply(this);
}

CClassSelectComboBox::~CClassSelectComboBox()
{
    // Detached before it goes; deleting a child here also takes it off the parent's list, so it is
    // not deleted twice.
    if (!m_model) return;
    m_model->DetachDataManager();
    delete m_model;
    m_model = nullptr;
}

int CClassSelectComboBox::InitClassList()
{
    if (!m_model) m_model = new CClassSelectModel(this);
    m_model->AttachDataManager();
    setModel(m_model);
    // Connected before the first LoadPage, so a finish signal sent during the load is not lost;
    // the unique connection keeps a second call from doubling the slot.
    connect(m_model, &CClassManagerModel::SignalNotifyModelFinished, this,
            &CClassSelectComboBox::OnModelLoadFinished, Qt::UniqueConnection);
    auto* popup = new Lumenkit::CEditComboxView(this);
    connect(popup, &Lumenkit::CEditComboxView::SignalClicked, this, &CClassSelectComboBox::OnItemSelect);
    connect(popup->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CClassSelectComboBox::OnScrollValueChanged);
    setView(popup);
    const int added = m_model->LoadPage(m_nextPage, kPageSize);
    if (added > 0) ++m_nextPage;
    return added;
}

void CClassSelectComboBox::GetCurrentClass(QString& name, QString& id) const
{
    if (!m_model) return;
    const int row = currentIndex();
    if (row < 0 || row >= m_model->rowCount()) return;
    const QModelIndex index = m_model->index(row, 0);
    name = index.data(Qt::DisplayRole).toString();
    id = index.data(ClassIdRole).toString();
}

// The clicked shift becomes the current one; the shared list stays whole.
void CClassSelectComboBox::OnItemSelect(QModelIndex miItem)
{
    if (!m_model || !miItem.isValid() || miItem.row() >= m_model->rowCount()) return;
    setCurrentIndex(miItem.row());
}

void CClassSelectComboBox::OnModelLoadFinished()
{
    if (m_model && m_model->rowCount() > 0) setCurrentIndex(0);
}

void CClassSelectComboBox::OnScrollValueChanged(int iValue)
{
    // sender() is null in a direct call, which therefore loads nothing.
    auto* bar = qobject_cast<QScrollBar*>(sender());
    if (!bar || !m_model || iValue != bar->maximum() || m_model->rowCount() != kPageSize) return;
    m_model->LoadPage(m_nextPage, kPageSize);
}

}  // namespace Horalux
