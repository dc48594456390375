/*
 * Builds the dialog around three tabs, hands a person and the host's pointers to them, and gathers
 * their input back into one record for the person page. SetPersonInfo has to run before the
 * buttons are of use, because it supplies the pointers, which the dialog does not own, and the
 * person code that tells adding from editing. Finish and Continue both go through SavePerson,
 * where a tab that refuses its input stops the save. Fingerprints taken on devices enter through
 * NotifyEvent, become text there and reach the fingerprint tab by a signal.
 */
#include "ATTUserDlg.h"

#include <QDateTime>
#include <QVBoxLayout>

#include "ATTUserBasicInfoWidget.h"
#include "ATTUserDetailedInfoWidget.h"
#include "ATTUserFingerPrintInfoWidget.h"
#include "AttUserManagerWidget.h"
#include "AttendanceRecords.h"
#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "RUZAR/KWTabWidget.h"
#include "kwl/Clock.h"
#include "kwl/DBase64.h"

namespace Horalux {

namespace {
constexpr int kButtons =
    RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Other | RUZAR::KWCustomDialog::Cancel;
constexpr int kWidth = 700;
constexpr int kHeight = 500;
constexpr int kBottomMargin = 18;
constexpr int kScheduleYears = 10;
constexpr int kMaxLevels = 5;
// Device events: a fingerprint taken on a device, and its template formats.
constexpr uint32_t kFingerCollected = 8;
constexpr uint32_t kUnitFormat = 256;   // fingerCount units of 256 bytes
constexpr size_t kTemplateBytes = 810;  // every other format
// The 810 template bytes make 270 groups of three and so 1080 characters without padding, which
// leaves room to spare here.
constexpr int kBase64BufferBytes = 1256;
}  // namespace

ATTUserDlg::ATTUserDlg(QWidget* parent) : RUZAR::KWCustomDialog(parent, kButtons)
{
    setObjectName(QStringLiteral("ATTUserDlg"));
    setWindowTitle(tr("Form"));
    auto* layout = new QVBoxLayout(GetCentralWidget());
    // The tab order matters: the basic tab is added first and so has index 0, which SetPersonInfo
    // selects and OnClickTab tests for.
    layout->setContentsMargins(9, 9, 9, kBottomMargin);
    m_tabs = new RUZAR::KWTabWidget(GetCentralWidget());
    m_tabs->setObjectName(QStringLiteral("tabPersonInfo"));
    m_basic = new ATTUserBasicInfoWidget(m_tabs);
    m_basic->setObjectName(QStringLiteral("tabBasicInfo"));
    m_tabs->addTab(m_basic, tr("Basic Info"));
    m_finger = new ATTUserFingerPrintInfoWidget(m_tabs);
    m_finger->setObjectName(QStringLiteral("tabFingerprintInfo"));
    m_tabs->addTab(m_finger, tr("Fingerprint Info"));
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
    // The signal may be emitted on the host's thread; Qt's automatic connection then queues the
    // slot to the dialog's own thread, where widgets may be touched.
    connect(this, &ATTUserDlg::SignalGetFingerInfo, this, &ATTUserDlg::OnGetFingerInfo);
}

ATTUserDlg::~ATTUserDlg()
{
    if (m_alarms) m_alarms->RemoveObserver(this);
}

void ATTUserDlg::ClearHostObjects()
{
    if (m_alarms) m_alarms->RemoveObserver(this);
    m_alarms = nullptr;
    m_accessControl = nullptr;
    m_devices = nullptr;
    m_expand = nullptr;
    m_finger->ClearHostObjects();
}

void ATTUserDlg::SetPersonInfo(const CorvModel::_PERSON& person, CorvModel::ACSUserDataManager* manager,
                               CorvModel::ACSTreeModelExpand* expand, CorvLogic::IDeviceManager* devices,
                               CorvLogic::IAccessControl* accessControl, CorvLogic::IAlarmManager* alarms,
                               bool chinese)
{
    m_manager = manager;
    m_expand = expand;
    m_devices = devices;
    m_accessControl = accessControl;
    // Leaving a former alarm manager keeps it from calling this dialog after the pointer to it has
    // been replaced.
    if (m_alarms && m_alarms != alarms) m_alarms->RemoveObserver(this);
    m_alarms = alarms;
    m_chinese = chinese;
    // Code 0 marks a person not stored yet. Continue is offered for such a person, not while an
    // existing one is edited.
    const bool adding = person.uPersonCode == 0;
    SetTitle(adding ? tr("Add User") : tr("Edit User"));
    SetButtonVisible(Other, adding);
    // This record carries just the person code; SavePerson passes that code to the page beside the
    // newly collected record.
    if (!m_edited) m_edited = std::make_unique<CorvModel::_PERSON>();
    m_edited->uPersonCode = person.uPersonCode;
    m_tabs->setCurrentIndex(0);
    m_basic->Init(manager, chinese);
    m_basic->SetPersonInfo(person);
    m_finger->SetPersonInfo(person, manager, expand, devices, accessControl, alarms, chinese);
    m_detailed->SetPersonInfo(manager, person, chinese);
    if (m_alarms) m_alarms->AddObserver(this);
}

bool ATTUserDlg::SavePerson(uint32_t& department)
{
    CorvModel::_PERSON record;
    if (!m_basic->GetPersonInfo(record)) return false;
    // Handed out so that Continue can open the next empty person in the same department.
    department = record.uDepartmentID;
    if (!m_finger->GetFingerInfo(record)) return false;
    if (!m_detailed->GetPersonInfo(record)) return false;
    auto* page = qobject_cast<AttUserManagerWidget*>(parentWidget());
    if (!page || !m_edited) return true;
    if (!page->SavePerson(m_edited->uPersonCode, record)) return false;
    AddDefaultSchedule(record);
    return true;
}

// With a = Head/Sales (level 2) and b = Head/Sales/North (level 3), both names of a match and the
// result is 2. With the two swapped, b is the shorter path and the result is 0.
int ATTUserDlg::MatchDepartmentLevel(uint32_t a, uint32_t b)
{
    if (a == 0 || b == 0 || !m_manager) return 0;
    CorvModel::_DepartmentnodeInfo first;
    CorvModel::_DepartmentnodeInfo second;
    if (!m_manager->GetDepartmentByDepID(a, first) || !m_manager->GetDepartmentByDepID(b, second)) return 0;
    const int level = first.iLevel;
    // The range check bounds the index into the level names below, and a b that lies higher than a
    // cannot be beneath it.
    if (level < 1 || level > kMaxLevels || second.iLevel < level) return 0;
    for (int i = 0; i < level; ++i)
        if (first.strLevelName[i] != second.strLevelName[i]) return 0;
    return level;
}

// An entry for the person's own department wins. Failing that, the nearest ancestor with an entry
// is used, found as the longest matching path.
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
            // With matches 1 and 3 the entry with 3 is taken. The strict comparison drops entries
            // with match 0 and keeps the first of equal ones.
            if (match > best) {
                best = match;
                chosen = &entry;
            }
        }
    }
    if (!chosen) return;
    std::vector<PersonScheduleRecord> own;
    m_accessControl->QueryPersonSchedule(person.uPersonCode, own);
    // A person who already has schedule entries keeps them unchanged, so saving an edited person
    // adds no second one.
    if (!own.empty()) return;
    PersonScheduleRecord record;
    record.personId = person.uPersonCode;
    record.shiftId = chosen->shiftId;
    // Starting a day back puts the present moment inside the period; the end is counted from that
    // start, not from now.
    const QDateTime begin = kwl::Clock::Now().addDays(-1);
    record.begin = begin.toMSecsSinceEpoch();
    record.end = begin.addYears(kScheduleYears).toMSecsSinceEpoch();
    record.overtimeFlag = chosen->overtimeFlag;
    m_accessControl->AddPersonSchedule(record);
}

void ATTUserDlg::StopInput()
{
    m_basic->StopCardRead();
    m_finger->StopCollect();
}

void ATTUserDlg::OnClickOKBtn()
{
    uint32_t department = 0;
    // A refused save leaves the dialog open with its input, and card reading and collection are
    // not stopped.
    if (!SavePerson(department)) return;
    StopInput();
    hide();
    emit SignalBtnOk();
}

void ATTUserDlg::OnClickContinueAddBtn()
{
    // The count is taken before saving: with 19999 persons one more is accepted, with 20000 none.
    if (m_manager && m_manager->GetAllPersonCount() >= kMaxPersons) {
        ATTCommon::AddTextNotification(tr("The max count of persons is 20000."));
        return;
    }
    uint32_t department = 0;
    if (!SavePerson(department)) return;
    // A fresh record has no person code, so SetPersonInfo turns the dialog back to adding and
    // empties the tabs except for the department.
    CorvModel::_PERSON next;
    next.uDepartmentID = department;
    SetPersonInfo(next, m_manager, m_expand, m_devices, m_accessControl, m_alarms, m_chinese);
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
    // An invalid birthday or an empty nation from the card leaves the record's value; number,
    // address and sex are taken as they come.
    if (dtBirthDay.isValid()) record.dtBirthDay = dtBirthDay;
    if (!strNation.isEmpty()) record.strNation = strNation;
    m_detailed->ShowPersonInfo(record);
}

// --- Fingerprints collected on devices --------------------------------------------------------

QString ATTUserDlg::BytesToHexText(const unsigned char* bytes, int count)
{
    // The bytes 0x0A and 0xFF become "0AFF"; null or a count below 1 gives an empty text.
    if (!bytes || count <= 0) return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), count).toHex().toUpper());
}

QString ATTUserDlg::Base64TemplateText(const unsigned char* bytes, int count)
{
    // The encoder writes into a zeroed buffer; the characters it reports are the text.
    QByteArray encoded(kBase64BufferBytes, '\0');
    const int length = kwl::DBase64::Encode(bytes, count, encoded.data(), encoded.size());
    return QString::fromLatin1(encoded.constData(), length);
}

QString ATTUserDlg::FingerTemplateOfEvent(const CorvLogic::LogicEventInfo& event)
{
    if (!event.finger) return QString();
    if (event.fingerFormat == kUnitFormat) {
        // Two units need 512 bytes and give 1024 digits. If the event holds fewer than 512, the
        // text stays empty rather than reading past its data.
        const size_t bytes = static_cast<size_t>(event.fingerCount) * kUnitFormat;
        if (bytes > event.fingerSize) return QString();
        return BytesToHexText(event.finger, static_cast<int>(bytes));
    }
    if (event.fingerSize < kTemplateBytes) return QString();
    return Base64TemplateText(event.finger, static_cast<int>(kTemplateBytes));
}

int ATTUserDlg::NotifyEvent(const CorvLogic::LogicMessage* msg)
{
    if (!msg || msg->type != CorvLogic::MsgDeviceEvent || !msg->body) return 0;
    const auto* event = static_cast<const CorvLogic::LogicEventInfo*>(msg->body);
    if (event->kind != kFingerCollected) return 0;
    // The template is turned into a text of its own during this call, so the slot that runs later
    // needs nothing from the message.
    emit SignalGetFingerInfo(FingerTemplateOfEvent(*event), msg->deviceId);
    return 0;
}

int ATTUserDlg::NotifyResponse(const CorvLogic::LogicMessage*)
{
    return 0;
}

void ATTUserDlg::OnGetFingerInfo(QString strTemplate, qint64 deviceId)
{
    // An empty text means the event held too few bytes. It is dropped here, and the tab's request
    // stays pending until another template or its timeout.
    if (strTemplate.isEmpty()) return;
    m_finger->AddDeviceFinger(strTemplate, deviceId);
}

}  // namespace Horalux
