/*
 * Collects a department and an optional validity range and passes them to the person page that is
 * its parent. Init has to run before a department can be picked, since a click in the tree does
 * nothing without a manager. The tree opens under the combo box as a window of its own, and a
 * click in it fills m_department. OK checks the range, hands the choice over, hides the dialog and
 * emits SignalClickOK, while Cancel only hides.
 */
#include "ATTMassEditWidget.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "AttUserManagerWidget.h"
#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "UI/Widgets/ElidedLineEdit.h"
#include "kwl/Clock.h"
#include "ui_ATTMassEditWidget.h"

namespace Horalux {

namespace {
constexpr int kButtons = RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Cancel;
constexpr int kWidth = 382;
constexpr int kHeight = 200;
constexpr int kTreeHeight = 130;
constexpr int kValidityYears = 10;
constexpr int kTreeType = 1;
const QDate kFirstDate(1989, 1, 1);
const QDate kLastDate(2048, 12, 31);
}  // namespace

ATTMassEditWidget::ATTMassEditWidget(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, kButtons), m_ui(std::make_unique<Ui::ATTMassEditWidget>())
{
    setObjectName(QStringLiteral("ATTMassEditDialog"));
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Edit"));
    // The page's sheet makes its own "label" bold; this dialog's label is an ordinary one.
    setStyleSheet(QStringLiteral("QLabel#label { font-weight: normal; font-size: 12px; }"));
    m_ui->label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedSize(kWidth, kHeight);
    // A long department name shows cut with an ellipsis, the whole name as tooltip.
    ElidedLineEdit::InstallIn(m_ui->cboPersonDep);
    // As a frameless tool window the tree is not clipped to the dialog's fixed 382 by 200 pixels.
    // setParent resets the window flags, so they are set after it.
    m_ui->treeDepartment->setParent(this);
    m_ui->treeDepartment->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_ui->treeDepartment->hide();
    m_ui->treeDepartment->m_bEditing = false;
    m_ui->treeDepartment->m_bSearchBar = false;
    connect(m_ui->cboPersonDep, &Lumenkit::VNComboBox::SignalMousePress, this,
            &ATTMassEditWidget::OnSelectComboxDepartment);
    connect(m_ui->treeDepartment, &DepTreeWidget::sgnClickDepItem, this,
            &ATTMassEditWidget::OnClickDepartmentTreeItem);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &ATTMassEditWidget::OnClickOKBtn);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this,
            &ATTMassEditWidget::OnClickCancelBtn);
}

ATTMassEditWidget::~ATTMassEditWidget() = default;

void ATTMassEditWidget::Init(CorvModel::ACSUserDataManager* manager)
{
    m_manager = manager;
    if (manager) m_ui->treeDepartment->Init(manager, kTreeType);
    m_ui->dtTimeStartTm->setDateRange(kFirstDate, kLastDate);
    m_ui->dtTimeEndTm->setDateRange(kFirstDate, kLastDate);
    // The default range covers whole days: opened on 2024-03-05 it runs from that day 00:00:00 to
    // 2034-03-05 23:59:59.
    m_ui->dtTimeStartTm->setDateTime(QDateTime(kwl::Clock::Today(), QTime(0, 0, 0)));
    m_ui->dtTimeEndTm->setDateTime(
        QDateTime(kwl::Clock::Today().addYears(kValidityYears), QTime(23, 59, 59)));
    m_department = CorvModel::_DepartmentnodeInfo();
    m_ui->cboPersonDep->setEditText(QString());
    m_ui->chkInvalidTm->setChecked(false);
}

void ATTMassEditWidget::OnSelectComboxDepartment()
{
    QWidget* tree = m_ui->treeDepartment;
    if (tree->isVisible()) {
        tree->hide();
        return;
    }
    // The tree is a top-level window, so its place is given in screen coordinates, from the lower
    // left corner of the combo box.
    const QPoint below = m_ui->cboPersonDep->mapToGlobal(QPoint(0, m_ui->cboPersonDep->height()));
    tree->setGeometry(below.x(), below.y(), m_ui->cboPersonDep->width(), kTreeHeight);
    tree->show();
    tree->raise();
}

void ATTMassEditWidget::OnClickDepartmentTreeItem(ulong uDepID)
{
    if (uDepID == 0 || !m_manager) return;
    // Looked up into a local record, so that a failed lookup leaves the earlier choice in place.
    CorvModel::_DepartmentnodeInfo record;
    if (!m_manager->GetDepartmentByDepID(static_cast<uint32_t>(uDepID), record)) return;
    // iLevel counts from 1 and the names from 0: level 3 shows strLevelName[2]. A level outside 1
    // to 5 gives an empty text.
    const QString name =
        record.iLevel >= 1 && record.iLevel <= 5 ? record.strLevelName[record.iLevel - 1] : QString();
    m_department = record;
    m_ui->cboPersonDep->setEditText(name);
    if (QLineEdit* edit = m_ui->cboPersonDep->lineEdit()) edit->setCursorPosition(0);
    m_ui->treeDepartment->hide();
}

void ATTMassEditWidget::OnClickOKBtn()
{
    if (auto* page = qobject_cast<AttUserManagerWidget*>(parentWidget())) {
        const QDateTime start = m_ui->dtTimeStartTm->dateTime();
        const QDateTime end = m_ui->dtTimeEndTm->dateTime();
        const bool applyValidity = m_ui->chkInvalidTm->isChecked();
        // The range is checked only when it will be applied, and equal times are refused too. The
        // dialog stays open with its fields for a correction.
        if (applyValidity && start.toMSecsSinceEpoch() >= end.toMSecsSinceEpoch()) {
            ATTCommon::AddTextNotification(tr("Over time is larger than startting time."));
            return;
        }
        page->ApplyMassEdit(m_department, start, end, applyValidity);
    }
    m_ui->treeDepartment->hide();
    hide();
    emit SignalClickOK();
}

void ATTMassEditWidget::OnClickCancelBtn()
{
    m_ui->treeDepartment->hide();
    hide();
}

void ATTMassEditWidget::OnCloseBtmClicked()
{
    OnClickCancelBtn();
}

void ATTMassEditWidget::mousePressEvent(QMouseEvent* event)
{
    // The tree is a separate window and does not close by itself when the dialog is clicked.
    m_ui->treeDepartment->hide();
    RUZAR::KWCustomDialog::mousePressEvent(event);
}

}  // namespace Horalux
