/*
 * Keeps the list of displayers, edits one of them at a time and answers the terminals that log in.
 * m_editMode steers the editor: while a displayer is added or modified, other rows cannot be
 * chosen, and saving, cancelling or a confirmed deletion ends the edit. The fields and the ticks
 * in DevTree together form what OnSaveEdit stores, first the displayer and then its links. Library
 * events enter through TerminalCallback, which only emits signals; OnDisplayerConnect and
 * OnDisplayerBondDev do the work and send the answers. Init must run first, since it supplies the
 * access control and the device manager.
 */
#include "CATDDisplayerMgr.h"

#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QThread>

#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"
#include "CorvSecurity/CorvSecurity.h"
#include "DisplayerKeySetting.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWMessageBox.h"
#include "Registry/CResourceRegistry.h"
#include "kwl/DPrintLog.h"
#include "ui_CATDDisplayerMgr.h"

namespace Horalux {

namespace {

const char kLogSource[] = "UI\\MainControl\\ATDDisplayerMgr";
const char kLogConnect[] = "Horalux::CATDDisplayerMgr::OnDisplayerConnect";
const char kLogBond[] = "Horalux::CATDDisplayerMgr::OnDisplayerBondDev";
const char kLogService[] = "Horalux::CATDDisplayerMgr::StartService";
constexpr int kLogInfo = 4;
constexpr int kLogError = 6;

constexpr int kIdMaxLength = 32;
constexpr int kNameMaxLength = 64;
constexpr int kIconSize = 18;
constexpr int kRepeatCloseDelayMs = 500;
constexpr int kButtonOk = RUZAR::KWMessageBox::Ok;
constexpr int kButtonsOkCancel = 9216;
constexpr int kButtonYes = RUZAR::KWMessageBox::Yes;
const char kAddIcon[] = "./Skin/theme1/devmanage/add.png";
const char kDeleteIcon[] = "./Skin/theme1/devmanage/delete.png";
const char kStyleFolder[] = "/ReduvUrid/Horalux/MainControl/";
const char kStyleFile[] = "ATDDisplayerMgr.css";

// Used for text that goes to the access control; FromLocal is the way back. Both must use the same
// encoding, or names with letters outside ASCII would change between saving and showing.
std::string Local8Bit(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

QString FromLocal(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str(), static_cast<int>(text.size()));
}

// Takes the top left 18 by 18 pixels of the image. The path is relative to the working directory,
// and an image that cannot be loaded gives an empty icon.
QIcon TopLeftIcon(const char* path)
{
    const QPixmap pixmap(QString::fromLatin1(path));
    return pixmap.isNull() ? QIcon() : QIcon(pixmap.copy(0, 0, kIconSize, kIconSize));
}

// Counts channels and not devices: {7: {0}, 9: {1, 2}} gives 3, a device linked as a whole
// counting as one.
size_t LinkedChannelCount(const DisplayerDeviceMap& links)
{
    size_t count = 0;
    for (const auto& entry : links) count += entry.second.size();
    return count;
}

std::string Encrypt(const std::string& text, const QByteArray& key)
{
    return CorvSecurity::AesEncrypt(text.data(), text.size(), key.constData());
}

}  // namespace

CATDDisplayerMgr::CATDDisplayerMgr(QWidget* parent) : QWidget(parent), m_ui(new Ui::CATDDisplayerMgr)
{
    m_ui->setupUi(this);
    SetUpForm();
    Connect();
    // The library's events reach this manager through its own callback; the main window's does
    // nothing with them.
    Brisolo::Vistrel::GetInstance()->RegisterCallbackFun(&CATDDisplayerMgr::TerminalCallback, this);
}

CATDDisplayerMgr::~CATDDisplayerMgr()
{
    // The function and pointer must be the same pair as in the constructor. This comes before the
    // rest is torn down, as the library would otherwise keep a pointer to a destroyed manager.
    Brisolo::Vistrel::GetInstance()->UnregisterCallbackFun(&CATDDisplayerMgr::TerminalCallback, this);
    delete m_ui;
}

void CATDDisplayerMgr::SetUpForm()
{
    m_ui->btnAdd->setIcon(TopLeftIcon(kAddIcon));
    m_ui->btnDel->setIcon(TopLeftIcon(kDeleteIcon));
    m_ui->m_pSearchListBar->setPlaceholderText(tr("Displayer Name/Displayer Model/Register ID"));
    // The box is 200 pixels wide and elides the hint: the tooltip gives it whole.
    m_ui->m_pSearchListBar->setToolTip(m_ui->m_pSearchListBar->placeholderText());
    // The validator matches the whole text, so an ID holds ASCII letters and digits only. That
    // also makes the local 8-bit form saved by OnSaveEdit equal to the UTF-8 form used by the
    // terminal slots. Empty text passes here and is refused by CheckFields.
    m_ui->editID->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]*$")), m_ui->editID));
    m_ui->editID->setMaxLength(kIdMaxLength);
    m_ui->editDisplayerName->setMaxLength(kNameMaxLength);
    m_ui->cbxDisplayerModel->addItem(QStringLiteral("PRX-A12"));
    m_ui->cbxDisplayerModel->addItem(QStringLiteral("PRX-B12"));
    // No model is chosen at the start; adding the first entry would otherwise have selected it.
    m_ui->cbxDisplayerModel->setCurrentIndex(-1);
    Lumenkit::CommonFun::SetStyleSheetEx(this, QString::fromLatin1(kStyleFile),
                                         QString::fromLatin1(kStyleFolder));
    m_ui->wgtBtnEdit->setVisible(false);
}

void CATDDisplayerMgr::Connect()
{
    // These connections are of the automatic kind: a signal emitted on another thread than the
    // manager's is queued to the manager's thread, so the slots may touch widgets.
    connect(this, &CATDDisplayerMgr::SignalDisplayerConnect, this, &CATDDisplayerMgr::OnDisplayerConnect);
    connect(this, &CATDDisplayerMgr::SignalDisplayerBondDev, this, &CATDDisplayerMgr::OnDisplayerBondDev);
    // Queued on purpose of order: the slot sleeps, so it must not run inside OnDisplayerConnect,
    // which emits the signal.
    connect(this, &CATDDisplayerMgr::SignalDisplayerCloseRepeat, this,
            &CATDDisplayerMgr::OnCloseRepeatMonitor, Qt::QueuedConnection);
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &CATDDisplayerMgr::OnAddBtn);
    connect(m_ui->btnDel, &QPushButton::clicked, this, &CATDDisplayerMgr::OnDelBtn);
    connect(m_ui->m_pSearchListBar, &RUZAR::KWSearchEdit::SignalSearchBtnClicked, this,
            &CATDDisplayerMgr::OnClickDisplayerSeartchBtn);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CATDDisplayerMgr::OnSaveEdit);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &CATDDisplayerMgr::OnCancelEdit);
    connect(m_ui->displayerTableView, &QAbstractItemView::clicked, this, &CATDDisplayerMgr::OnRowClicked);
    connect(m_ui->displayerTableView, &RUZAR::KWBaseView::SignalPixmapClicked, this,
            [this](const QModelIndex& index, RUZAR::struTreeViewData::KWItemDataRole role) {
                OnBtnOperation(index, role);
            });
}

// Returns the button that was pressed, which DeleteDisplayers compares with kButtonOk.
int CATDDisplayerMgr::ShowMessage(const QString& text, int buttons)
{
    return RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), text, buttons);
}

void CATDDisplayerMgr::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    if (!m_registry) return;
    m_access = m_registry->GetAccessControl();
    m_devices = m_registry->GetDeviceManager();
    m_ui->DevTree->Init(m_registry);
    std::vector<DisplayerInfo> displayers;
    // The service starts here only if a displayer is already stored. Otherwise FinishSave starts
    // it after the first one is saved.
    if (m_access && m_access->QueryDisplayerInfo(displayers) == 0 && !displayers.empty()) StartService();
    m_ui->displayerTableView->SetDisplayers(displayers);
    // The nodes must exist before LoadLinks can set their boxes; the empty ID leaves them without
    // ticks and closed for editing.
    m_ui->DevTree->LoadAttendancePoints();
    m_ui->DevTree->LoadLinks(std::string(), false);
    SetEditMode(false);
}

void CATDDisplayerMgr::StartService()
{
    // The flag is set only when listening worked, so a failed start is tried again at the next
    // saved displayer, and a running service is not started twice.
    if (m_serviceStarted) return;
    m_serviceStarted = Brisolo::Vistrel::GetInstance()->Init(kServicePort, kMaxTerminals);
    if (!m_serviceStarted)
        kwl::DPrintLog::Log(kLogSource, __LINE__, kLogService, "", kLogError,
                            "Displayer service cannot listen on port [%d]", kServicePort);
}

// Asks the access control afresh at each call, so it sees displayers added or deleted meanwhile.
// The match is exact, and out may be null when only existence matters. A failed query gives false,
// the same as an ID that is not stored.
bool CATDDisplayerMgr::FindStoredDisplayer(const std::string& registerId, DisplayerInfo* out) const
{
    std::vector<DisplayerInfo> displayers;
    if (!m_access || m_access->QueryDisplayerInfo(displayers) != 0) return false;
    for (const DisplayerInfo& displayer : displayers) {
        if (displayer.registerId != registerId) continue;
        if (out) *out = displayer;
        return true;
    }
    return false;
}

// m_editMode must be set before this call, because the ID field depends on it: open while adding,
// locked while modifying, as the ID is the key of the stored displayer.
void CATDDisplayerMgr::SetEditMode(bool editing)
{
    m_ui->editDisplayerName->setEnabled(editing);
    m_ui->editID->setEnabled(editing && m_editMode != EditModifying);
    m_ui->cbxDisplayerModel->setEnabled(editing);
    m_ui->wgtBtnEdit->setVisible(editing);
    m_ui->wgtDisplayerShow->setEnabled(!editing);
}

void CATDDisplayerMgr::OnClickDisplayerSeartchBtn(QString& strKeyword)
{
    // The trimmed text is written back through the reference, so the sender sees it too. Blanks
    // alone become an empty keyword, which lists all displayers.
    strKeyword = strKeyword.trimmed();
    if (!m_access) return;
    std::vector<DisplayerInfo> displayers;
    if (strKeyword.isEmpty())
        m_access->QueryDisplayerInfo(displayers);
    else
        m_access->QueryDisplayerInfoByKey(Local8Bit(strKeyword), displayers);
    m_ui->displayerTableView->SetDisplayers(displayers);
}

// Shows the clicked displayer when nothing is being edited. During an edit it restores the
// selection instead: no row while adding, the remembered row while modifying. Clicks in the
// operation column give no message here, because OnBtnOperation handles those.
void CATDDisplayerMgr::OnRowClicked(QModelIndex modelIndex)
{
    CATDDisplayerTableView* list = m_ui->displayerTableView;
    if (m_editMode == EditAdding) {
        if (modelIndex.column() != CATDDisplayerTableView::OperationColumn())
            ShowMessage(tr("The displayer is being added.The other displayer can not be selected."),
                        kButtonOk);
        list->SelectRow(-1);
        return;
    }
    if (m_editMode == EditModifying) {
        // Clicking the row under edit is allowed and must not reload the fields, or the user's
        // changes would be lost.
        if (list->CurrentRow() == m_rememberedRow) return;
        if (modelIndex.column() != CATDDisplayerTableView::OperationColumn()) {
            DisplayerInfo remembered;
            list->GetRow(m_rememberedRow, remembered);
            ShowMessage(
                tr("The displayer(register ID:%1) is being edited.The other displayer can not be selected.")
                    .arg(FromLocal(remembered.registerId)),
                kButtonOk);
        }
        list->SelectRow(m_rememberedRow);
        return;
    }
    // OnCancelEdit and FinishSave pass the current index, which is invalid when no row is current.
    if (!modelIndex.isValid()) return;
    m_ui->DevTree->ClearSearchText();
    DisplayerInfo info;
    if (!list->GetRow(modelIndex.row(), info)) return;
    m_ui->editDisplayerName->setText(FromLocal(info.name));
    m_ui->editID->setText(FromLocal(info.registerId));
    // A stored model that is not in the box gives -1, which leaves the box without a choice.
    m_ui->cbxDisplayerModel->setCurrentIndex(
        m_ui->cbxDisplayerModel->findText(FromLocal(info.model), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Links are shown read only; OnModify loads them again with open boxes.
    m_ui->DevTree->LoadLinks(info.registerId, false);
}

void CATDDisplayerMgr::OnAddBtn()
{
    if (m_editMode == EditModifying) {
        ShowMessage(tr("The displayer is being edited.It can not be performed to add displayer!"), kButtonOk);
        return;
    }
    m_editMode = EditAdding;
    // Read before the selection is cleared on the next line, so that OnCancelEdit can return to
    // this row.
    m_rememberedRow = m_ui->displayerTableView->CurrentRow();
    m_ui->displayerTableView->SelectRow(-1);
    SetEditMode(true);
    m_ui->DevTree->ClearSearchText();
    m_ui->editDisplayerName->clear();
    m_ui->editID->clear();
    m_ui->cbxDisplayerModel->setCurrentIndex(-1);
    // The empty ID gives a tree without ticks, and true opens the boxes of the online points.
    m_ui->DevTree->LoadLinks(std::string(), true);
}

// Starts editing the displayer in the given row, unless another edit is running. Only the links
// are loaded here; the name, ID and model fields keep what they hold.
void CATDDisplayerMgr::OnModify(int iRow)
{
    CATDDisplayerTableView* list = m_ui->displayerTableView;
    if (m_editMode == EditModifying) {
        if (iRow == m_rememberedRow) return;
        DisplayerInfo remembered;
        list->GetRow(m_rememberedRow, remembered);
        ShowMessage(tr("The displayer(register ID:%1) is being edited.The other displayer can not be edited.")
                        .arg(FromLocal(remembered.registerId)),
                    kButtonOk);
        return;
    }
    if (m_editMode == EditAdding) {
        ShowMessage(tr("The displayer is being added.It can not be performed to edit displayer!"), kButtonOk);
        return;
    }
    DisplayerInfo info;
    if (!list->GetRow(iRow, info)) return;
    // The mode is set before SetEditMode is called below, which needs it to lock the ID field.
    m_editMode = EditModifying;
    m_rememberedRow = list->CurrentRow();
    m_ui->DevTree->LoadLinks(info.registerId, true);
    SetEditMode(true);
}

void CATDDisplayerMgr::OnBtnOperation(QModelIndex modelIndex,
                                      RUZAR::struTreeViewData::KWItemDataRole enumItemRole)
{
    if (enumItemRole == RUZAR::struTreeViewData::FirstButtonPixmapRole) {
        OnModify(modelIndex.row());
    } else if (enumItemRole == RUZAR::struTreeViewData::SecondButtonPixmapRole) {
        DisplayerInfo info;
        // The button in a row deletes just that displayer, even if others are checked; OnDelBtn
        // handles the checked ones.
        if (m_ui->displayerTableView->GetRow(modelIndex.row(), info)) DeleteDisplayers({info.registerId});
    }
}

void CATDDisplayerMgr::OnCancelEdit()
{
    if (m_editMode == EditAdding) m_ui->displayerTableView->SelectRow(m_rememberedRow);
    // The mode must be cleared before OnRowClicked, which otherwise treats the call as a click
    // during an edit and does not load the stored values back into the fields.
    m_editMode = EditNone;
    SetEditMode(false);
    OnRowClicked(m_ui->displayerTableView->currentIndex());
}

bool CATDDisplayerMgr::CheckFields(const DisplayerInfo& info)
{
    if (info.name.empty() || info.registerId.empty()) {
        ShowMessage(QObject::tr("Displayer name or displayer ID can not be empty!"), kButtonOk);
        return false;
    }
    // Only a new ID is looked up. While modifying, the displayer is found in the store as a matter
    // of course.
    if (m_editMode == EditAdding && FindStoredDisplayer(info.registerId)) {
        ShowMessage(QObject::tr("Displayer ID exist already !"), kButtonOk);
        return false;
    }
    return true;
}

// Checks everything first, then saves in two steps: the displayer itself, then its links. If the
// second step fails, the edit stays open with its ticks, and pressing OK again repeats both steps
// as a modification.
void CATDDisplayerMgr::OnSaveEdit()
{
    if (!m_access) return;
    DisplayerInfo info;
    info.registerId = Local8Bit(m_ui->editID->text());
    info.name = Local8Bit(m_ui->editDisplayerName->text());
    info.model = Local8Bit(m_ui->cbxDisplayerModel->currentText());
    if (!CheckFields(info)) return;
    DisplayerDeviceMap links;
    m_ui->DevTree->CollectLinks(links);
    // Tested before anything is written, so a refused save leaves the store as it was.
    if (LinkedChannelCount(links) > kMaxLinkedChannels) {
        ShowMessage(QObject::tr("The max number of linked attendance devices is %1!").arg(kMaxLinkedChannels),
                    kButtonOk);
        return;
    }
    if (m_access->SaveDisplayerInfo(info, info) != 0) {
        ATTCommon::AddTextNotification(tr("Save displayer info failed!"));
        return;
    }
    CATDDisplayerTableView* list = m_ui->displayerTableView;
    // Kept because the mode may change to modifying below, while FinishSave has to know whether a
    // row was added.
    const int modeBefore = m_editMode;
    if (m_editMode == EditAdding) {
        list->AddRow(info);
        // The displayer is stored now: a retry after a failed link save modifies it.
        m_editMode = EditModifying;
        // The row is looked up by ID after it was added, so the selection and the remembered row
        // agree with where the list placed it.
        m_rememberedRow = list->FindRow(info.registerId);
        list->SelectRow(m_rememberedRow);
        // Called again for the new mode, which locks the ID field: a changed ID would no longer
        // name the displayer just stored.
        SetEditMode(true);
    } else {
        list->ModifyRow(info);
    }
    if (m_access->SaveDisplayerDevice(info, links) != 0) {
        ATTCommon::AddTextNotification(tr("Save device info linked displayer failed!"));
        return;
    }
    FinishSave(modeBefore, info);
}

// Runs only after both saves worked. It tells the library about the change for this ID, ends the
// edit and shows the stored state again, read only.
void CATDDisplayerMgr::FinishSave(int modeBefore, const DisplayerInfo& info)
{
    Brisolo::MotifyInfoReq notice;
    notice.registerId = info.registerId;
    notice.kind = 1;
    Brisolo::Vistrel::GetInstance()->SendMotifyToClient(notice);
    // Cleared before OnRowClicked is called below, which loads the fields only when no edit is
    // running.
    m_editMode = EditNone;
    SetEditMode(false);
    CATDDisplayerTableView* list = m_ui->displayerTableView;
    if (modeBefore == EditAdding) {
        list->SelectRow(list->FindRow(info.registerId));
        OnRowClicked(list->currentIndex());
    } else {
        // The row is already current and the fields hold the saved values, so only the links need
        // loading, which also closes the boxes.
        m_ui->DevTree->LoadLinks(info.registerId, false);
    }
    ATTCommon::AddTextNotification(tr("Save displayer Info successful!"));
    StartService();
}

void CATDDisplayerMgr::OnDelBtn()
{
    std::vector<std::string> ids;
    m_ui->displayerTableView->CheckedIds(ids);
    if (ids.empty()) {
        ShowMessage(tr("No displayer is selected!"), kButtonYes);
        return;
    }
    DeleteDisplayers(ids);
}

void CATDDisplayerMgr::DeleteDisplayers(const std::vector<std::string>& registerIds)
{
    // The question comes before any change, so answering it with cancel leaves a running edit as
    // it was.
    if (ShowMessage(QObject::tr("Are you sure to delete the displayer?"), kButtonsOkCancel) != kButtonOk)
        return;
    // A confirmed deletion ends the edit even if the deletion then fails, so the mode has to be
    // clear before the row is shown again below.
    m_editMode = EditNone;
    SetEditMode(false);
    if (!m_access || m_access->DeleteDisplayerInfo(registerIds) != 0) {
        ATTCommon::AddTextNotification(tr("Delete displayer failed!"));
    } else {
        // The list and the connections change only after the store accepted the deletion; the
        // terminals of the deleted IDs are then closed one by one.
        m_ui->displayerTableView->RemoveRows(registerIds);
        for (const std::string& id : registerIds) Brisolo::Vistrel::GetInstance()->CloseMonitor(id);
        ATTCommon::AddTextNotification(tr("Delete displayer successful!"));
    }
    // Removing rows may leave no current row; then the fields and ticks of the deleted displayer
    // are emptied.
    if (m_ui->displayerTableView->currentIndex().isValid())
        OnRowClicked(m_ui->displayerTableView->currentIndex());
    else
        ShowNothing();
}

void CATDDisplayerMgr::ShowNothing()
{
    m_ui->editDisplayerName->clear();
    m_ui->editID->clear();
    m_ui->cbxDisplayerModel->setCurrentIndex(-1);
    m_ui->DevTree->LoadLinks(std::string(), false);
}

// Called by the library with the pointer given at registration. It copies the event's values into
// signal arguments and touches no widget, so the slots do not depend on the event after this
// returns. Logout and disconnect are treated alike, and types not listed are ignored.
void CATDDisplayerMgr::TerminalCallback(Brisolo::CallBackType type, void* data, void* user)
{
    auto* manager = static_cast<CATDDisplayerMgr*>(user);
    const auto* event = static_cast<const Brisolo::TerminalEvent*>(data);
    if (!manager || !event) return;
    const QString id = QString::fromStdString(event->registerId);
    const QString ip = QString::fromStdString(event->ip);
    switch (type) {
        case Brisolo::CallBackType::Login:
            emit manager->SignalDisplayerConnect(id, true, ip, event->port);
            break;
        case Brisolo::CallBackType::Logout:
        case Brisolo::CallBackType::Disconnect:
            emit manager->SignalDisplayerConnect(id, false, ip, event->port);
            break;
        case Brisolo::CallBackType::BondDevices:
            emit manager->SignalDisplayerBondDev(id);
            break;
    }
}

// Handles a terminal coming or going. A login has three outcomes: a repeated ID is refused and
// closed after a delay, a stored ID is accepted and shown as online, and an unknown ID is refused
// and closed at once. All three get an answer through SendLoginRes.
void CATDDisplayerMgr::OnDisplayerConnect(QString strClientID, bool bConnect, QString strIP, int iPort)
{
    const std::string id = strClientID.toStdString();
    const std::string ip = strIP.toStdString();
    kwl::DPrintLog::Log(kLogSource, __LINE__, kLogConnect, "", kLogInfo,
                        "Displayer [%s] connect [%d], [%s], [%d]", id.c_str(), bConnect ? 1 : 0, ip.c_str(),
                        iPort);
    Brisolo::Vistrel* library = Brisolo::Vistrel::GetInstance();
    if (!bConnect) {
        m_ui->displayerTableView->SetOnline(id, false);
        library->CloseMonitor(id, ip, iPort);
        return;
    }
    Brisolo::LoginRes answer;
    answer.registerId = id;
    answer.ip = ip;
    answer.port = iPort;
    // The answer starts with result 0, so a login counts as refused unless the branch for stored
    // displayers sets it to 1.
    answer.status = kStatusOk;
    answer.result = 0;
    DisplayerInfo stored;
    // The repeat test comes first: a stored ID that is in use already must be refused and not
    // accepted a second time.
    if (library->isDevIDRepeat(id)) {
        answer.status = kStatusRepeat;
        kwl::DPrintLog::Log(kLogSource, __LINE__, kLogConnect, "", kLogInfo,
                            "Displayer [%s] repeat [%d], ip[%s], port[%d]", id.c_str(), kStatusRepeat,
                            ip.c_str(), iPort);
    } else if (FindStoredDisplayer(id, &stored)) {
        answer.result = 1;
        answer.displayerName = stored.name;
        m_ui->displayerTableView->SetOnline(id, true);
    } else {
        answer.status = kStatusUnknown;
        kwl::DPrintLog::Log(kLogSource, __LINE__, kLogConnect, "", kLogInfo, "Displayer [%s] error [%d]",
                            id.c_str(), kStatusUnknown);
    }
    // Sent before any closing, as the terminal could not receive the status over a closed
    // connection.
    library->SendLoginRes(answer);
    if (answer.result == 1) return;
    // For a repeated ID the address and port go along, because the ID alone does not tell this
    // connection from the one already using it.
    if (answer.status == kStatusRepeat)
        emit SignalDisplayerCloseRepeat(strClientID, strIP, iPort);
    else
        library->CloseMonitor(id);
}

// Waits 500 ms after the refusal was sent and then closes the connection named by ID, address and
// port. The wait blocks the thread this slot runs on.
void CATDDisplayerMgr::OnCloseRepeatMonitor(QString strClientID, QString strIp, int iPort)
{
    QThread::msleep(kRepeatCloseDelayMs);
    Brisolo::Vistrel::GetInstance()->CloseMonitor(strClientID.toStdString(), strIp.toStdString(), iPort);
}

// Encrypts each field by itself with the same key. The port is turned into decimal text first, so
// 8000 becomes "8000"; the channel numbers are passed as they are.
Brisolo::BondDeviceItem CATDDisplayerMgr::BuildBondItem(const CorvLogic::DeviceInfo& device,
                                                        const std::set<int32_t>& channels,
                                                        const QByteArray& key) const
{
    Brisolo::BondDeviceItem item;
    item.ip = Encrypt(device.address, key);
    item.number = Encrypt(std::to_string(device.port), key);
    item.account = Encrypt(device.account, key);
    item.secret = Encrypt(device.secret, key);
    item.channels = channels;
    return item;
}

// Answers a terminal that asks for its linked devices. The answer starts as a refusal, and only a
// successful link query turns it into result 1. A displayer without links also gets result 1, with
// an empty device list.
void CATDDisplayerMgr::OnDisplayerBondDev(QString strClientID)
{
    const std::string id = strClientID.toStdString();
    Brisolo::Vistrel* library = Brisolo::Vistrel::GetInstance();
    Brisolo::BondDeviceRes answer;
    answer.result = 0;
    answer.registerId = id;
    answer.status = kStatusUnknown;
    const QByteArray key = DisplayerKeySetting::Load();
    DisplayerDeviceMap links;
    // Only a stored displayer whose login was accepted and is still connected learns the key.
    if (!library->isDevOnline(id) || !FindStoredDisplayer(id)) {
        kwl::DPrintLog::Log(kLogSource, __LINE__, kLogBond, "", kLogInfo, "Displayer [%s] error [%d]",
                            id.c_str(), kStatusUnknown);
    } else if (key.isEmpty()) {
        kwl::DPrintLog::Log(kLogSource, __LINE__, kLogBond, "", kLogError,
                            "No displayer key is configured; displayer [%s] gets no devices", id.c_str());
    } else if (!m_access || m_access->QueryDisplayerDevice(id, links) != 0) {
        answer.key = key.toStdString();
    } else {
        answer.key = key.toStdString();
        answer.result = 1;
        answer.status = kStatusOk;
        for (const auto& [deviceId, channels] : links) {
            CorvLogic::DeviceInfo device;
            // A linked device whose data cannot be read is left out, and the remaining ones are
            // still sent.
            if (!m_devices || m_devices->GetDeviceInfo(deviceId, device) != 0) continue;
            answer.devices.push_back(BuildBondItem(device, channels, key));
        }
    }
    // Reached from each branch above, so the terminal gets an answer to a refused request too.
    library->SendBondDevicesRes(answer);
}

}  // namespace Horalux
