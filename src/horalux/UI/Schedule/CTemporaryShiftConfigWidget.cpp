#include "CTemporaryShiftConfigWidget.h"

#include "CPeriodSelectWidget.h"
#include "CPersonSelectWnd.h"
#include "DepSelectWidget.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWMessageNotify.h"
#include "UI/Widgets/CPersonChooseUI.h"
#include "ui_CTemporaryShiftConfigWidget.h"

namespace Horalux {

CTemporaryShiftConfigWidget::CTemporaryShiftConfigWidget(QWidget* parent)
    : ScheduleSlidePanel(parent, tr("Temporary Shift")), m_ui(new Ui::CTemporaryShiftConfigWidget)
{
    setObjectName(QStringLiteral("CTemporaryShiftConfigWidget"));
    m_ui->setupUi(NewForm());
    LoadStyle();
    m_ui->m_pPeriodSelect->Clear();
    SetSingleMode(false);
    connect(m_ui->m_pBtnOK, &QPushButton::clicked, this, &CTemporaryShiftConfigWidget::OnBtnOkClicked);
    connect(m_ui->m_pBtnCancel, &QPushButton::clicked, this,
            &CTemporaryShiftConfigWidget::OnBtnCancelClicked);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this,
            &CTemporaryShiftConfigWidget::OnBtnApplyToClicked);
}

CTemporaryShiftConfigWidget::~CTemporaryShiftConfigWidget()
{
    delete m_ui;
}

void CTemporaryShiftConfigWidget::Uninit()
{
    Chooser()->DetachUserManager();
    Periods()->Uninit();
}

CPeriodSelectWidget* CTemporaryShiftConfigWidget::Periods() const
{
    return m_ui->m_pPeriodSelect;
}
CPersonChooseUI* CTemporaryShiftConfigWidget::Chooser() const
{
    return m_ui->m_pPersonSelect;
}

void CTemporaryShiftConfigWidget::showEvent(QShowEvent* event)
{
    ScheduleSlidePanel::showEvent(event);
    QString sheet;
    if (Lumenkit::CommonFun::loadStyleSheet(
            Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux"),
                                             objectName() + QStringLiteral(".qss")),
            sheet))
        setStyleSheet(sheet);
}

void CTemporaryShiftConfigWidget::SetUserManager(CorvModel::ACSUserDataManager* manager)
{
    if (!manager) return;
    m_users = manager;
    m_ui->m_pPersonSelect->SetUserManager(manager, true, false);
    m_ui->m_pDepSelect->SetUserManager(manager);
    m_ui->m_pPeriodSelect->Init();
}

void CTemporaryShiftConfigWidget::SetSingleMode(bool single)
{
    m_single = single;
    m_ui->wgtPersonSelect->setVisible(!single);
    m_ui->wgtDepSelect->hide();
    m_ui->m_pDepSelect->hide();
    m_ui->m_pBtnApply->setVisible(single);
}

void CTemporaryShiftConfigWidget::Reset()
{
    m_ui->m_pPersonSelect->Reset();
    m_ui->m_pPeriodSelect->Clear();
    m_ui->m_pPeriodSelect->AddRow();
}

void CTemporaryShiftConfigWidget::SetDate(const QDateTime& dateTime)
{
    m_ui->m_pPeriodSelect->SetDate(dateTime);
}

void CTemporaryShiftConfigWidget::SetFixedPerson(const QString& number, const QString& name, int64_t personId)
{
    m_ui->m_pPeriodSelect->Clear();
    SetSingleMode(true);
    m_ui->m_pPeriodSelect->SetPerson(number, name, personId);
}

void CTemporaryShiftConfigWidget::SetChosenPeriods(const AccessControlLogical::TempScheduleEntry& entry)
{
    m_ui->m_pPeriodSelect->SetPeriods(entry);
}

bool CTemporaryShiftConfigWidget::CheckInput()
{
    if (!m_single) {
        QVector<std::string> ids;
        m_ui->m_pPersonSelect->GetSelectedPersonIds(ids);
        if (ids.isEmpty()) {
            RUZAR::KWMessageNotify::AddTextNotification(tr("Please at least choose one person!"));
            return false;
        }
    }
    return m_ui->m_pPeriodSelect->CheckPeriods();
}

void CTemporaryShiftConfigWidget::GetParam(AccessControlLogical::TempScheduleParam_t& param)
{
    if (m_single) {
        param.personIds.push_back(m_ui->m_pPeriodSelect->GetPersonId());
    } else {
        QVector<std::string> ids;
        m_ui->m_pPersonSelect->GetSelectedPersonIds(ids);
        param.personIds.insert(param.personIds.end(), ids.begin(), ids.end());
        m_ui->m_pDepSelect->GetSelectedDepartments(param.departmentIds);
    }
    m_ui->m_pPeriodSelect->GetData(param.entry);
}

void CTemporaryShiftConfigWidget::OnBtnOkClicked()
{
    if (!CheckInput()) return;
    Finish(1);
    accept();
}

void CTemporaryShiftConfigWidget::OnBtnApplyToClicked()
{
    if (!m_users || !CheckInput()) return;
    CPersonSelectWnd dialog(this);
    dialog.SetUserManager(m_users);
    const QPoint corner = m_ui->m_pBtnApply->mapToGlobal(QPoint(0, 0));
    dialog.move(corner.x(), corner.y() - dialog.height());
    if (dialog.exec() == 1) {
        AccessControlLogical::TempScheduleParam_t param;
        QVector<std::string> ids;
        dialog.GetSelectedPersonIds(ids);
        param.personIds.assign(ids.begin(), ids.end());
        m_ui->m_pPeriodSelect->GetData(param.entry);
        emit signalPersonTemporarySchedule(param);
    }
    dialog.DetachUserManager();
}

}  // namespace Horalux
