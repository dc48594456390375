/*
 * Edits the shift rows of one person or of several in a sliding panel. In single mode the person
 * comes from SetPerson and the stored schedule is loaded into the row editor; otherwise the
 * persons come from the chooser. SetManagers has to run before SetPerson, as it initialises the
 * row editor and supplies the access used for the query. Save checks the input and finishes the
 * panel, with GetSchedule handing out the result, while Apply sends the same rows for other
 * persons by signal.
 */
#include "CPersonShiftConfigWidget.h"

#include "CClassSelectWidget.h"
#include "CPersonSelectWnd.h"
#include "CorvLogic/IAccessControl.h"
#include "RUZAR/KWMessageNotify.h"
#include "ScheduleConvert.h"
#include "UI/Widgets/CPersonChooseUI.h"
#include "ui_CPersonShiftConfigWidget.h"

namespace Horalux {

CPersonShiftConfigWidget::CPersonShiftConfigWidget(QWidget* parent)
    : ScheduleSlidePanel(parent, tr("Shift Schedule")), m_ui(new Ui::CPersonShiftConfigWidget)
{
    setObjectName(QStringLiteral("CPersonShiftConfigWidget"));
    m_ui->setupUi(NewForm());
    LoadStyle();
    connect(m_ui->m_pBtnSave, &QPushButton::clicked, this, &CPersonShiftConfigWidget::OnBtnSaveClicked);
    connect(m_ui->m_pBtnCancel, &QPushButton::clicked, this, &CPersonShiftConfigWidget::OnBtnCancelClicked);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CPersonShiftConfigWidget::OnBtnApplyToClicked);
    // Comes after setupUi because it shows and hides widgets of the form.
    SetSingleMode(false);
}

CPersonShiftConfigWidget::~CPersonShiftConfigWidget()
{
    delete m_ui;
}

CClassSelectWidget* CPersonShiftConfigWidget::Editor() const
{
    return m_ui->m_pClassSelect;
}

void CPersonShiftConfigWidget::SetManagers(CorvModel::ACSUserDataManager* users,
                                           CorvLogic::IAccessControl* access)
{
    // Without users nothing is taken over: access is dropped as well and the row editor stays
    // uninitialised.
    if (!users) return;
    m_users = users;
    m_access = access;
    m_ui->m_pPersonSelect->SetUserManager(users, true, false);
    m_ui->m_pClassSelect->Init();
}

void CPersonShiftConfigWidget::SetSingleMode(bool single)
{
    m_single = single;
    m_ui->wgtPersonInfo->setVisible(single);
    m_ui->wgtPersonSelect->setVisible(!single);
    m_ui->m_pBtnApply->setVisible(single);
}

// Leaves one fresh row to fill in and does not touch the single mode or the stored person id.
void CPersonShiftConfigWidget::Reset()
{
    m_ui->m_pClassSelect->Reset();
    m_ui->m_pClassSelect->AddRow();
    m_ui->m_pPersonSelect->Reset();
}

void CPersonShiftConfigWidget::SetPerson(const QString& number, const QString& name,
                                         const QString& department, uint32_t personId)
{
    SetSingleMode(true);
    m_ui->m_labID->setText(number);
    m_ui->m_labName->setText(name);
    m_ui->m_labDepart->setText(department);
    m_personId = personId;
    m_ui->m_pClassSelect->SetPersonId(std::to_string(personId));
    std::vector<PersonScheduleRecord> entries;
    // Without access the list stays empty, and SetRows gets a schedule with no rows.
    if (m_access) m_access->QueryPersonSchedule(personId, entries);
    AccessControlLogical::ScheduleInfo_t info;
    for (const PersonScheduleRecord& entry : entries)
        info.rows.push_back(
            ScheduleConvert::ToRow(entry.shiftId, entry.begin, entry.end, entry.overtimeFlag));
    m_ui->m_pClassSelect->SetRows(info);
}

// Hides the mode from its callers: single mode gives exactly one id, as decimal text, and the
// chooser's selection is ignored.
std::vector<std::string> CPersonShiftConfigWidget::ChosenPersons() const
{
    if (m_single) return {std::to_string(m_personId)};
    QVector<std::string> ids;
    m_ui->m_pPersonSelect->GetSelectedPersonIds(ids);
    return std::vector<std::string>(ids.begin(), ids.end());
}

bool CPersonShiftConfigWidget::CheckInput()
{
    // Single mode skips this test since its list always holds one id. The person test comes before
    // the rows, so only one of the two problems is reported at a time.
    if (!m_single && ChosenPersons().empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Please at least choose one person!"));
        return false;
    }
    return m_ui->m_pClassSelect->CheckRows();
}

// Does not validate; persons is replaced, and may be empty if CheckInput was not passed first.
void CPersonShiftConfigWidget::GetSchedule(AccessControlLogical::CodeVec& persons,
                                           AccessControlLogical::ScheduleInfo_t& info)
{
    persons = ChosenPersons();
    m_ui->m_pClassSelect->GetRows(info);
}

void CPersonShiftConfigWidget::OnBtnSaveClicked()
{
    if (!CheckInput()) return;
    Finish(1);
}

// Copies the rows to further persons picked in "Apply Schedule"; the panel stays open with its
// own person and rows.
void CPersonShiftConfigWidget::OnBtnApplyToClicked()
{
    if (!m_users || !CheckInput()) return;
    CPersonSelectWnd dialog(this);
    dialog.SetUserManager(m_users);
    const QPoint corner = m_ui->m_pBtnApply->mapToGlobal(QPoint(0, 0));
    // Puts the dialog's lower edge at the button's top: with the button at y = 700 and a height of
    // 560 it starts at y = 140.
    dialog.move(corner.x(), corner.y() - dialog.height());
    // 1 is QDialog::Accepted. Cancelling emits nothing.
    if (dialog.exec() == 1) {
        AccessControlLogical::ScheduleInfo_t info;
        QVector<std::string> ids;
        dialog.GetSelectedPersonIds(ids);
        m_ui->m_pClassSelect->GetRows(info);
        AccessControlLogical::CodeVec persons(ids.begin(), ids.end());
        emit signalPersonSchedule(persons, info);
    }
    // Runs after both outcomes, and after the ids are read, while the dialog still exists.
    dialog.DetachUserManager();
}

// The destructor does not call this, so the owner has to do it while the panel is alive.
void CPersonShiftConfigWidget::Uninit()
{
    Chooser()->DetachUserManager();
    Editor()->Uninit();
}

CPersonChooseUI* CPersonShiftConfigWidget::Chooser() const
{
    return m_ui->m_pPersonSelect;
}

}  // namespace Horalux
