#include "ATTUserDlg.h"

#include <QDateTime>
#include <QVBoxLayout>

#include "ATTCommon.h"
#include "ATTUserBasicInfoWidget.h"
#include "ATTUserDetailedInfoWidget.h"
#include "AttUserManagerWidget.h"
#include "AttendanceRecords.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "RUZAR/KWTabWidget.h"

namespace Horalux {

namespace {
constexpr int kButtons =
    RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Other | RUZAR::KWCustomDialog::Cancel;
constexpr int kWidth = 700;
constexpr int kHeight = 500;
constexpr int kBottomMargin = 18;
constexpr int kScheduleYears = 10;
constexpr int kMaxLevels = 5;
}  // namespace

ATTUserDlg::ATTUserDlg(QWidget* parent) : RUZAR::KWCustomDialog(parent, kButtons)
{
    setObjectName(QStringLiteral("ATTUserDlg"));
    setWindowTitle(tr("Form"));
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(9, 9, 9, kBottomMargin);
    m_tabs = new RUZAR::KWTabWidget(GetCentralWidget());
    m_tabs->setObjectName(QStringLiteral("tabPersonInfo"));
    m_basic = new ATTUserBasicInfoWidget(m_tabs);
    m_basic->setObjectName(QStringLiteral("tabBasicInfo"));
    m_tabs->addTab(m_basic, tr("Basic Info"));
    m_detailed = new ATTUserDetailedInfoWidget(m_tabs);
    m_detailed->setObjectName(QStringLiteral("tabDetailedInfo"));
    m_tabs->addTab(m_detailed, tr("Detailed Info"));
    layout->addWidget(m_tabs);
    setFixedSize(kWidth, kHeight);
    SetButtonText(Ok, tr("Finish"));
    SetButtonText(Other, tr("Continue"));
    SetTitle(tr("Add User"));
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &ATTUserDlg::OnClickOKBtn);
    connect(this, &RUZAR::KWCustomDialog::SignalOtherButtonClicked, this, &ATTUserDlg::OnClickContinueAddBtn);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &ATTUserDlg::OnClickCancelBtn);
    connect(m_tabs, &QTabWidget::currentChanged, this, &ATTUserDlg::OnClickTab);
    connect(m_basic, &ATTUserBasicInfoWidget::SignalGetPersonIDEvent, this, &ATTUserDlg::OnGetPersonIDEvent);
}

ATTUserDlg::~ATTUserDlg() = default;

void ATTUserDlg::ClearHostObjects()
{
    m_accessControl = nullptr;
}

void ATTUserDlg::SetPersonInfo(const CorvModel::_PERSON& person, CorvModel::ACSUserDataManager* manager,
                               CorvLogic::IAccessControl* accessControl, bool chinese)
{
    m_manager = manager;
    m_accessControl = accessControl;
    m_chinese = chinese;
    const bool adding = person.uPersonCode == 0;
    SetTitle(adding ? tr("Add User") : tr("Edit User"));
    SetButtonVisible(Other, adding);
    if (!m_edited) m_edited = std::make_unique<CorvModel::_PERSON>();
    m_edited->uPersonCode = person.uPersonCode;
    m_tabs->setCurrentIndex(0);
    m_basic->Init(manager, chinese);
    m_basic->SetPersonInfo(person);
    m_detailed->SetPersonInfo(manager, person, chinese);
}

bool ATTUserDlg::SavePerson(uint32_t& department)
{
    CorvModel::_PERSON record;
    if (!m_basic->GetPersonInfo(record)) return false;
    department = record.uDepartmentID;
    if (!m_detailed->GetPersonInfo(record)) return false;
    auto* page = qobject_cast<AttUserManagerWidget*>(parentWidget());
    if (!page || !m_edited) return true;
    if (!page->SavePerson(m_edited->uPersonCode, record)) return false;
    AddDefaultSchedule(record);
    return true;
}

int ATTUserDlg::MatchDepartmentLevel(uint32_t a, uint32_t b)
{
    if (a == 0 || b == 0 || !m_manager) return 0;
    CorvModel::_DepartmentnodeInfo first;
    CorvModel::_DepartmentnodeInfo second;
    if (!m_manager->GetDepartmentByDepID(a, first) || !m_manager->GetDepartmentByDepID(b, second)) return 0;
    const int level = first.iLevel;
    if (level < 1 || level > kMaxLevels || second.iLevel < level) return 0;
    for (int i = 0; i < level; ++i)
        if (first.strLevelName[i] != second.strLevelName[i]) return 0;
    return level;
}

void ATTUserDlg::AddDefaultSchedule(const CorvModel::_PERSON& person)
{
    if (!m_accessControl || person.uPersonCode == 0) return;
    std::vector<DepartmentScheduleRecord> entries;
    m_accessControl->QueryDepartmentSchedule(entries);
    const DepartmentScheduleRecord* chosen = nullptr;
    for (const DepartmentScheduleRecord& entry : entries) {
        if (entry.departmentId == person.uDepartmentID) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) {
        int best = 0;
        for (const DepartmentScheduleRecord& entry : entries) {
            const int match =
                MatchDepartmentLevel(static_cast<uint32_t>(entry.departmentId), person.uDepartmentID);
            if (match > best) {
                best = match;
                chosen = &entry;
            }
        }
    }
    if (!chosen) return;
    std::vector<PersonScheduleRecord> own;
    m_accessControl->QueryPersonSchedule(person.uPersonCode, own);
    if (!own.empty()) return;
    PersonScheduleRecord record;
    record.personId = person.uPersonCode;
    record.shiftId = chosen->shiftId;
    const QDateTime begin = QDateTime::currentDateTime().addDays(-1);
    record.begin = begin.toMSecsSinceEpoch();
    record.end = begin.addYears(kScheduleYears).toMSecsSinceEpoch();
    record.overtimeFlag = chosen->overtimeFlag;
    m_accessControl->AddPersonSchedule(record);
}

void ATTUserDlg::StopInput()
{
    m_basic->StopCardRead();
}

void ATTUserDlg::OnClickOKBtn()
{
    uint32_t department = 0;
    if (!SavePerson(department)) return;
    StopInput();
    hide();
    emit SignalBtnOk();
}

void ATTUserDlg::OnClickContinueAddBtn()
{
    if (m_manager && m_manager->GetAllPersonCount() >= kMaxPersons) {
        ATTCommon::AddTextNotification(tr("The max count of persons is 20000."));
        return;
    }
    uint32_t department = 0;
    if (!SavePerson(department)) return;
    CorvModel::_PERSON next;
    next.uDepartmentID = department;
    SetPersonInfo(next, m_manager, m_accessControl, m_chinese);
}

void ATTUserDlg::OnClickCancelBtn()
{
    if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to cancel?"))) return;
    StopInput();
    hide();
}

void ATTUserDlg::OnCloseBtmClicked()
{
    OnClickCancelBtn();
}

void ATTUserDlg::OnClickTab(int iIndex)
{
    if (iIndex != 0) m_basic->HideDepartmentTree();
}

void ATTUserDlg::OnGetPersonIDEvent(QString strCertificateNumber, QString strAddress, QDate dtBirthDay,
                                    int iSex, QString strNation)
{
    CorvModel::_PERSON record;
    m_detailed->GetPersonInfo(record);
    record.strCertificateNumber = strCertificateNumber;
    record.strAddress = strAddress;
    record.iSex = iSex;
    if (dtBirthDay.isValid()) record.dtBirthDay = dtBirthDay;
    if (!strNation.isEmpty()) record.strNation = strNation;
    m_detailed->ShowPersonInfo(record);
}

}  // namespace Horalux
