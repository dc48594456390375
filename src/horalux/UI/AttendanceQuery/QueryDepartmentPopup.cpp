/*
 * Fills the frame with one read-only department tree and relays a click on a department as the
 * pop-up's own signal.
 */
#include "QueryDepartmentPopup.h"

#include <QVBoxLayout>

#include "UI/Widgets/DepTreeWidget.h"

namespace Horalux {

QueryDepartmentPopup::QueryDepartmentPopup(CorvModel::ACSUserDataManager* users, QWidget* parent)
    : QFrame(parent), m_tree(new DepTreeWidget(this))
{
    setObjectName(QStringLiteral("AttendanceDepTree"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_tree);
    m_tree->m_bEditing = false;
    m_tree->Init(users, DepTreeWidget::PlainTree);
    connect(m_tree, &DepTreeWidget::sgnClickDepItem, this, &QueryDepartmentPopup::OnClickDepItem);
}

QueryDepartmentPopup::~QueryDepartmentPopup() = default;

void QueryDepartmentPopup::OnClickDepItem(ulong uDepID)
{
    // Hidden before the emit, so a directly connected slot that starts work or opens a window
    // finds the pop-up already gone.
    hide();
    emit SignalClickDepItem(uDepID);
}

}  // namespace Horalux
