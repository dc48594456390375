#include "ManualDrawDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSTreeModelExpand.h"
#include "CorvModel/ACSUserDataManager.h"
#include "ExtractAttRecord.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWProgressBar.h"
#include "Registry/CResourceRegistry.h"
#include "kwl/Clock.h"
#include "kwl/DPrintLog.h"
#include "kwl/DTime.h"
#include "ui_ManualDrawDlgEx.h"

namespace Horalux {

namespace {
const char kSource[] = "UI\\AttendanceQuery\\ManualDrawDlg";
const QSize kDialogSize(504, 300);
constexpr int kTerminalsButtonWidth = 160;
// The shared form is laid out for a wider dialog: narrower time fields and a wrapping note keep
// everything inside this one.
constexpr int kTimeEditWidth = 162;
const QString kTimeEditStyle = QStringLiteral("QDateTimeEdit{font-size:11px;padding-left:2px;}");
constexpr int kFormMargin = 2;
constexpr int kProgressHeight = 10;
constexpr int kProgressPosition = 2;
constexpr int kIntelligentModule = 6;  // the SDK's face-search function module
constexpr int kPageWaitMs = 200;
constexpr int kStatusWaitMs = 500;
constexpr int kCloseWaitMs = 1000;
constexpr int64_t kMsPerSecond = 1000;
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kProgressStyle = QStringLiteral(
    "QProgressBar{background-color:rgb(35,38,41);border:none;border-radius:6px;}"
    "QProgressBar::chunk{background-color:#0569FF;border-radius:6px;}");

const char kStoreFunction[] = "Horalux::ManualDrawDlg::OnDrawCardRec";
constexpr int kLogInfo = 4;
constexpr int kLogWarning = 5;

// The fields of a record as its log lines print them (device ids are 64-bit).
struct RecordLogFields {
    explicit RecordLogFields(const AttendanceCardRec_t& record)
        : device(static_cast<long long>(record.deviceId)),
          channel(record.channel),
          card(record.cardNumber.toUtf8()),
          user(record.userId.toUtf8()),
          time(QDateTime::fromMSecsSinceEpoch(record.time).toString(kTimeFormat).toUtf8())
    {
    }
    long long device;
    int channel;
    QByteArray card;
    QByteArray user;
    QByteArray time;
};
}  // namespace

ManualDrawDlg::ManualDrawDlg(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Cancel),
      m_ui(new ::Ui::ManualDrawDlgEx)
{
    qRegisterMetaType<QVector<AttendanceCardRec_t>>("QVector<AttendanceCardRec_t>");
    qRegisterMetaType<MEDIAFILE_FACERECOGNITION_INFO*>("MEDIAFILE_FACERECOGNITION_INFO*");
    m_ui->setupUi(GetCentralWidget());
    setObjectName(QStringLiteral("ManualDrawDlg"));
    SetTitle(tr("Manual Draw"));
    setFixedSize(kDialogSize);
    m_okText = tr("Extract");
    SetButtonText(RUZAR::KWCustomDialog::Ok, m_okText);
    m_ui->btnAttPoint->setMaximumWidth(kTerminalsButtonWidth);
    m_ui->btnAttPoint->setStyleSheet(QStringLiteral("padding-left:4px;padding-right:4px;"));
    m_ui->m_StartTime->setFixedWidth(kTimeEditWidth);
    m_ui->m_EndTime->setFixedWidth(kTimeEditWidth);
    m_ui->m_StartTime->setStyleSheet(kTimeEditStyle);
    m_ui->m_EndTime->setStyleSheet(kTimeEditStyle);
    m_ui->gridLayout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
    m_ui->horizontalLayout->setSpacing(kFormMargin);
    m_ui->m_labNotify->setWordWrap(true);
    m_ui->btnAttPoint->setToolTip(tr("Attendance Terminals"));
    const QDateTime now = kwl::Clock::Now();
    m_ui->m_StartTime->setDateTime(QDateTime(now.addMonths(-1).date(), QTime(0, 0, 0)));
    m_ui->m_EndTime->setDateTime(QDateTime(now.date(), QTime(23, 59, 59)));
    m_progress = new RUZAR::KWProgressBar();
    m_progress->setObjectName(QStringLiteral("progressExtract"));
    m_progress->setStyleSheet(kProgressStyle);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, kProgressSteps);
    m_progress->hide();
    m_ui->labPoint->hide();
    m_ui->hLayoutProgress->insertWidget(kProgressPosition, m_progress);

    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &ManualDrawDlg::OnBtnOKClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &ManualDrawDlg::OnClose);
    connect(m_ui->btnAttPoint, &QPushButton::clicked, this, &ManualDrawDlg::OnBtnAttPointClicked);
    connect(this, &ManualDrawDlg::SignalDrawCardRec, this, &ManualDrawDlg::OnDrawCardRec,
            Qt::QueuedConnection);
    connect(this, &ManualDrawDlg::SignalStopDrawCardRec, this, &ManualDrawDlg::OnStopDrawCardRec,
            Qt::QueuedConnection);
    connect(this, &ManualDrawDlg::SignalRefreshStatus, this, &ManualDrawDlg::OnRefreshStatus,
            Qt::QueuedConnection);
    connect(this, &ManualDrawDlg::SignalStopExtract, this, &ManualDrawDlg::OnStopExtract,
            Qt::QueuedConnection);
    connect(this, &ManualDrawDlg::sgnRefreshProgressBar, this, &ManualDrawDlg::OnRefreshProgressBar);
    connect(this, &ManualDrawDlg::sgnRefreshProgressBarDone, this, &ManualDrawDlg::OnRefreshProgressBarDone);
    connect(this, &ManualDrawDlg::sgnFindRecognition, this, &ManualDrawDlg::OnFindRecognition,
            Qt::QueuedConnection);
    connect(this, &ManualDrawDlg::sgnDoFindRecognition, this, &ManualDrawDlg::OnDoFindRecognition,
            Qt::QueuedConnection);
}

ManualDrawDlg::~ManualDrawDlg()
{
    StopCurrent();
    DisconnectSubControllers();
    if (m_logic) m_logic->RemoveObserver(this);
    if (m_sdk) m_sdk->UnregisterCallback(&ManualDrawDlg::SdkCallback, this);
    delete m_progress;
    delete m_ui;
}

void ManualDrawDlg::Init(CResourceRegistry* registry)
{
    if (!registry) return;
    if (m_logic) m_logic->RemoveObserver(this);
    if (m_sdk) m_sdk->UnregisterCallback(&ManualDrawDlg::SdkCallback, this);
    DisconnectSubControllers();
    m_logic = registry->GetAccessControl();
    m_devices = registry->GetDeviceManager();
    m_users = registry->GetUserDataManager();
    m_expand = registry->GetTreeModelExpand();
    m_sdk = nullptr;
    m_faces = nullptr;
    if (m_logic) m_logic->AddObserver(this);
    if (ITKLSDKManager* sdk = registry->GetSdkManager()) {
        // Only a module that really is the face-search interface takes the callback.
        TklSdk::ITKLSDKFuncBase* module = sdk->GetFuncBase(kIntelligentModule);
        m_faces = dynamic_cast<TklSdk::ITKLSDKIntelligent*>(module);
        m_sdk = m_faces ? module : nullptr;
        if (m_sdk) m_sdk->RegisterCallback(&ManualDrawDlg::SdkCallback, this);
    }
}

QString ManualDrawDlg::DeviceName(int64_t deviceId) const
{
    CorvLogic::DeviceInfo info;
    if (m_devices && m_devices->GetDeviceInfo(deviceId, info) == 0) return QString::fromStdString(info.name);
    return QString::number(deviceId);
}

void ManualDrawDlg::SetEditsEnabled(bool enabled)
{
    m_ui->m_StartTime->setEnabled(enabled);
    m_ui->m_EndTime->setEnabled(enabled);
}

// The online attendance points' devices of types 12 and 5, then every online face terminal.
void ManualDrawDlg::BuildDeviceSet()
{
    m_set.clear();
    m_points.clear();
    if (!m_logic || !m_devices) return;
    std::vector<AttendancePointInfo> points;
    m_logic->QueryAttendancePoint(points);
    for (const AttendancePointInfo& point : points) {
        if (std::find(m_points.begin(), m_points.end(), point.deviceId) == m_points.end())
            m_points.push_back(point.deviceId);
        const int type = m_devices->GetDeviceType(point.deviceId);
        if ((type == kAccessController || type == kFaceSearchDevice) &&
            m_devices->IsDeviceOnline(point.deviceId) &&
            std::find(m_set.begin(), m_set.end(), point.deviceId) == m_set.end())
            m_set.push_back(point.deviceId);
    }
    std::vector<int64_t> ids;
    m_devices->QueryDeviceID(ids);
    for (int64_t id : ids) {
        if (m_devices->GetDeviceType(id) == kFaceTerminal && m_devices->IsDeviceOnline(id) &&
            std::find(m_set.begin(), m_set.end(), id) == m_set.end())
            m_set.push_back(id);
    }
}

bool ManualDrawDlg::IsAttendanceDevice(int64_t deviceId) const
{
    if (m_devices && m_devices->GetDeviceType(deviceId) == kFaceTerminal) return true;
    return std::find(m_points.begin(), m_points.end(), deviceId) != m_points.end();
}

void ManualDrawDlg::OnBtnOKClicked()
{
    const QDateTime begin = m_ui->m_StartTime->dateTime();
    const QDateTime end = m_ui->m_EndTime->dateTime();
    if (end.toSecsSinceEpoch() <= begin.toSecsSinceEpoch()) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("Begin time can't exceed end time!"),
                                             RUZAR::KWMessageBox::Yes);
        return;
    }
    m_continue = m_okText == tr("Continue to extract");
    if (!m_continue) {
        m_started = 0;
        m_begunDevices.clear();
        m_stored = 0;
        BuildDeviceSet();
        m_total = static_cast<int>(m_set.size());
        if (m_set.empty()) {
            RUZAR::KWMessageNotify::AddTextNotification(tr("There is no attendance point"));
            return;
        }
    }
    if (m_set.empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("No records!"));
        return;
    }
    m_begin = begin.toMSecsSinceEpoch();
    m_end = end.toMSecsSinceEpoch();
    ConnectSubControllers();
    RUZAR::KWMessageNotify::AddTextNotification(tr("Start to extract attendance records."));
    ++m_started;
    StartDevice(m_set.front());
    m_ui->lblInfo->hide();
    SetEditsEnabled(false);
}

void ManualDrawDlg::StartDevice(int64_t deviceId)
{
    SetButtonEnabled(RUZAR::KWCustomDialog::Ok, false);
    m_current = deviceId;
    m_received = 0;
    m_announced = 0;
    m_step = 0;
    m_index = 1;
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    m_progress->show();
    m_ui->labPoint->setText(tr("Device %1 extracting").arg(DeviceName(deviceId)));
    m_ui->labPoint->show();
    m_firstChip = m_expand && m_expand->IsFirstChipBsc(deviceId);
    m_begunDevices.insert(deviceId);
    m_set.erase(std::remove(m_set.begin(), m_set.end(), deviceId), m_set.end());
    RUZAR::KWMessageNotify::AddTextNotification(tr("Device %1 start to extract").arg(DeviceName(deviceId)));
    const int type = m_devices ? m_devices->GetDeviceType(deviceId) : -1;
    if (type == kFaceSearchDevice) {
        StartFaceSearch(deviceId);
        return;
    }
    m_extracting = m_logic && m_logic->StartExtractRecord(deviceId, m_begin, m_end) == 0;
    if (!m_extracting) emit SignalStopExtract();  // refused: the same as a failed device
}

void ManualDrawDlg::StartFaceSearch(int64_t deviceId)
{
    TklSdk::FaceFileSearchCondition condition;
    const QDateTime begin = QDateTime::fromMSecsSinceEpoch(m_begin);
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(m_end);
    const int32_t from[6] = {begin.date().year(), begin.date().month(),  begin.date().day(),
                             begin.time().hour(), begin.time().minute(), begin.time().second()};
    const int32_t to[6] = {end.date().year(), end.date().month(),  end.date().day(),
                           end.time().hour(), end.time().minute(), end.time().second()};
    std::copy(std::begin(from), std::end(from), condition.begin);
    std::copy(std::begin(to), std::end(to), condition.end);
    m_extracting = m_faces && m_faces->StartFindFaceFile(deviceId, condition) == 0;
    if (!m_extracting) emit SignalStopExtract();
}

void ManualDrawDlg::StopCurrent()
{
    if (m_current && m_logic) m_logic->StopExtractRecord(m_current);
    m_extracting = false;
}

void ManualDrawDlg::ConnectSubControllers()
{
    DisconnectSubControllers();
    if (!m_expand) return;
    m_syncFinished = connect(m_expand, &CorvModel::ACSTreeModelExpand::SignalSyncSubOfflineLogFinshed, this,
                             &ManualDrawDlg::OnSyncSubOfflineLogFinshed, Qt::QueuedConnection);
    m_syncStopped = connect(m_expand, &CorvModel::ACSTreeModelExpand::SignalStopSyncSubOfflineLog, this,
                            &ManualDrawDlg::OnStopSyncSubOfflineLog, Qt::QueuedConnection);
    m_expand->AddSubControlListener();
}

void ManualDrawDlg::DisconnectSubControllers()
{
    if (!m_syncFinished) return;
    disconnect(m_syncFinished);
    disconnect(m_syncStopped);
    m_syncFinished = {};
    m_syncStopped = {};
    if (m_expand) m_expand->RemoveSubControlListener();
}

bool ManualDrawDlg::SyncSubControlRecordFailed(int64_t deviceId)
{
    return !m_expand || m_expand->SyncSubControlRecord(deviceId) != 0;
}

// The device's sub-controllers have handed their offline records to it: it is extracted (again),
// so that they are included. A running extraction of another device is never cut off: the
// device then comes next.
void ManualDrawDlg::OnSyncSubOfflineLogFinshed(int64_t deviceId)
{
    if (m_extracting && deviceId != m_current) {
        m_set.erase(std::remove(m_set.begin(), m_set.end(), deviceId), m_set.end());
        m_set.insert(m_set.begin(), deviceId);
        return;
    }
    m_extracting = false;
    StartDevice(deviceId);
}

void ManualDrawDlg::OnStopSyncSubOfflineLog(int64_t deviceId, int subControl, bool ok)
{
    CorvModel::ACSTreeModelExpand::tagACSSubControlInfo info;
    if (ok || !m_expand || !m_expand->GetSubControlInfo(deviceId, subControl, info)) return;
    RUZAR::KWMessageNotify::AddTextNotification(
        tr("%1-%2 sync offline log failed.").arg(DeviceName(deviceId), info.strName));
}

// Host messages come on a host thread: the dialog's state is touched on its own thread only.
int ManualDrawDlg::NotifyEvent(const CorvLogic::LogicMessage* msg)
{
    if (!msg || msg->type != CorvLogic::MsgExtractRecordPage || !msg->body) return 0;
    const CorvLogic::ExtractRecordPage page = *static_cast<const CorvLogic::ExtractRecordPage*>(msg->body);
    const int64_t device = msg->deviceId;
    const uint32_t result = msg->result;
    QMetaObject::invokeMethod(
        this, [this, device, result, page] { OnPage(device, result, page); }, Qt::QueuedConnection);
    return 0;
}

int ManualDrawDlg::NotifyResponse(const CorvLogic::LogicMessage* msg)
{
    if (!msg || msg->type != CorvLogic::MsgExtractResponse || msg->result == 0) return 0;
    const int64_t device = msg->deviceId;
    QMetaObject::invokeMethod(
        this,
        [this, device] {
            if (device == m_current) emit SignalStopExtract();
        },
        Qt::QueuedConnection);
    return 0;
}

void ManualDrawDlg::OnPage(int64_t deviceId, uint32_t result, const CorvLogic::ExtractRecordPage& page)
{
    if (deviceId != m_current) {
        kwl::DPrintLog::Log(kSource, __LINE__, "Horalux::ManualDrawDlg::NotifyEvent", "", kLogWarning,
                            "current record devID[%lld], report devID[%lld], ignore notify!",
                            static_cast<long long>(m_current), static_cast<long long>(deviceId));
        return;
    }
    m_announced = page.total;
    m_step = page.total / kProgressSteps;
    if (result != 0) {
        emit SignalStopDrawCardRec(true);
        return;
    }
    CorvLogic::DeviceInfo info;
    if (!m_extracting || !m_devices || m_devices->GetDeviceInfo(deviceId, info) != 0) return;
    if (page.records.empty()) {
        QTimer::singleShot(kPageWaitMs, this, [this] {
            RUZAR::KWMessageNotify::AddTextNotification(tr("Had extracted attendance rec %1").arg(m_stored));
            emit SignalStopDrawCardRec(true);
        });
        return;
    }
    QVector<AttendanceCardRec_t> records;
    for (const CorvLogic::DeviceRecord& record : page.records) {
        const PunchRecord punch = ExtractAttRecord::PunchOf(record, info.type, nullptr);
        AttendanceCardRec_t out;
        out.deviceId = record.deviceId;
        out.channel = record.channel;
        out.cardNumber = QString::fromStdString(record.cardNumber);
        out.time = punch.time;
        out.userId = QString::fromStdString(record.userId);
        out.pictureFile = QString::fromStdString(punch.pictureFile);
        records.push_back(out);
    }
    m_received += static_cast<int>(page.records.size());
    emit SignalDrawCardRec(records);
    RaiseProgress();
    if (m_received == m_announced) emit sgnRefreshProgressBarDone();
    // Such a device goes back in time from the end of the range: once it is before the range, the
    // rest is not wanted. It then ends the extraction with the empty page.
    if (m_firstChip && records.back().time < m_begin && m_logic) m_logic->StopExtractRecord(deviceId);
}

// A device announcing fewer than 20 records has the step 0: every page raises the index.
void ManualDrawDlg::RaiseProgress()
{
    if (m_received < m_step * m_index) return;
    ++m_index;
    if (m_index <= kProgressSteps) emit sgnRefreshProgressBar(m_index);
}

void ManualDrawDlg::OnDrawCardRec(QVector<AttendanceCardRec_t> records)
{
    std::vector<PunchRecord> punches;
    for (const AttendanceCardRec_t& record : records) {
        const RecordLogFields log(record);
        kwl::DPrintLog::Log(
            kSource, __LINE__, kStoreFunction, "", kLogInfo,
            "Extract Attendance:DeviceID [%lld], ChannelID[%d], CardID[%s], UserID [%s], Time[%s]",
            log.device, log.channel, log.card.constData(), log.user.constData(), log.time.constData());
        if (!IsAttendanceDevice(record.deviceId)) {
            kwl::DPrintLog::Log(kSource, __LINE__, kStoreFunction, "", kLogInfo,
                                "Extract Attendance continue:not Atteandance, Point DeviceID [%lld], "
                                "ChannelID[%d], CardID[%s], UserID [%s], Time[%s]",
                                log.device, log.channel, log.card.constData(), log.user.constData(),
                                log.time.constData());
            continue;
        }
        uint32_t person = 0;
        unsigned long code = 0;
        QString name;
        if (m_users && ExtractAttRecord::IsUsableCard(record.cardNumber) &&
            m_users->GetPersonByID(record.cardNumber, code, name))
            person = static_cast<uint32_t>(code);
        if (person == 0 && m_users && !record.userId.isEmpty())
            person = m_users->GetPersonCode(record.userId);
        if (person == 0) {
            kwl::DPrintLog::Log(kSource, __LINE__, kStoreFunction, "", kLogInfo,
                                "Extract Attendance continue:PersonID = 0, DeviceID [%lld], ChannelID[%d], "
                                "CardID[%s], UserID [%s], Time[%s]",
                                log.device, log.channel, log.card.constData(), log.user.constData(),
                                log.time.constData());
            continue;
        }
        PunchRecord punch;
        punch.personId = person;
        punch.time = record.time;
        punch.eventCode = record.eventCode;
        punch.methodCode = record.methodCode;
        punch.deviceId = record.deviceId;
        punch.value1 = record.channel;
        punch.pictureFile = record.pictureFile.toStdString();
        punches.push_back(punch);
    }
    if (punches.empty() || !m_logic) return;
    m_logic->AddPunchRecord(punches);
    m_stored += static_cast<int>(punches.size());
}

// One device is done. The dialog's end is announced only once no device is left, so that the
// last device's extraction is never cut off.
void ManualDrawDlg::OnStopDrawCardRec(bool done)
{
    if (!done) return;
    StopCurrent();
    if (!m_set.empty()) {
        ++m_started;
        StartDevice(m_set.front());
        return;
    }
    m_current = 0;
    DisconnectSubControllers();
    emit SignalRefreshStatus(false);
}

void ManualDrawDlg::OnRefreshStatus(bool running)
{
    m_progress->setValue(kProgressSteps);
    QTimer::singleShot(kStatusWaitMs, this, [this] { emit sgnRefreshProgressBarDone(); });
}

void ManualDrawDlg::OnRefreshProgressBar(int value)
{
    if (m_progress->isHidden()) {
        m_progress->show();
        SetEditsEnabled(false);
    }
    m_progress->setValue(value);
}

void ManualDrawDlg::OnRefreshProgressBarDone()
{
    m_progress->hide();
    m_ui->labPoint->hide();
    if (static_cast<int>(m_begunDevices.size()) == m_total && m_set.empty() && m_current == 0)
        QTimer::singleShot(kCloseWaitMs, this, [this] { accept(); });
}

// The current device failed: it goes back to the front of the set and OK resumes with it.
void ManualDrawDlg::OnStopExtract()
{
    if (!m_current) return;
    StopCurrent();
    DisconnectSubControllers();
    --m_started;
    m_begunDevices.erase(m_current);
    m_set.insert(m_set.begin(), m_current);
    m_current = 0;
    m_okText = tr("Continue to extract");
    SetButtonText(RUZAR::KWCustomDialog::Ok, m_okText);
    SetButtonEnabled(RUZAR::KWCustomDialog::Ok, true);
    m_ui->lblInfo->setText(tr("Extract attendance records failed."));
    m_ui->lblInfo->setStyleSheet(QStringLiteral("color: red;"));
    m_ui->lblInfo->show();
    m_progress->hide();
    m_ui->labPoint->hide();
    SetEditsEnabled(true);
}

int ManualDrawDlg::SdkCallback(void* handle, const TklSdk::TKLSDKCBMessage* message, void* user)
{
    if (!message || !user) return -1;
    auto* dialog = static_cast<ManualDrawDlg*>(user);
    if (message->type == TklSdk::StartFindFaceFileMsg::kType) {
        const auto* start = static_cast<const TklSdk::StartFindFaceFileMsg*>(message);
        emit dialog->sgnFindRecognition(start->handle, start->total);
    } else if (message->type == TklSdk::DoFindFaceFileMsg::kType) {
        const auto* batch = static_cast<const TklSdk::DoFindFaceFileMsg*>(message);
        // The entries belong to the SDK: copied before the call returns.
        const int count = batch->entries ? qMax(0, batch->count) : 0;
        emit dialog->sgnDoFindRecognition(batch->deviceId, batch->channel, count,
                                          dialog->KeepFaceBuffer(batch->entries, count));
    }
    return 0;
}

MEDIAFILE_FACERECOGNITION_INFO* ManualDrawDlg::KeepFaceBuffer(const MEDIAFILE_FACERECOGNITION_INFO* entries,
                                                              int count)
{
    std::unique_ptr<MEDIAFILE_FACERECOGNITION_INFO[]> buffer(
        new MEDIAFILE_FACERECOGNITION_INFO[qMax(1, count)]);
    std::copy(entries, entries + count, buffer.get());
    MEDIAFILE_FACERECOGNITION_INFO* kept = buffer.get();
    QMutexLocker lock(&m_faceBufferMutex);
    m_faceBuffers.push_back(std::move(buffer));
    return kept;
}

void ManualDrawDlg::FreeFaceBuffer(MEDIAFILE_FACERECOGNITION_INFO* entries)
{
    QMutexLocker lock(&m_faceBufferMutex);
    m_faceBuffers.erase(std::remove_if(m_faceBuffers.begin(), m_faceBuffers.end(),
                                       [entries](const auto& buffer) { return buffer.get() == entries; }),
                        m_faceBuffers.end());
}

void ManualDrawDlg::OnFindRecognition(int64_t handle, int total)
{
    if (!m_extracting || !m_faces) return;
    m_faceHandle = handle;
    m_faceTotal = total;
    m_faceFetched = 0;
    m_announced = total;
    m_step = total / kProgressSteps;
    if (total <= 0) {
        emit SignalStopDrawCardRec(true);
        return;
    }
    m_faces->DoFindFaceFile(m_current, 0, handle, 0, kFaceBatch);
}

void ManualDrawDlg::OnDoFindRecognition(int64_t deviceId, int channel, int count,
                                        MEDIAFILE_FACERECOGNITION_INFO* entries)
{
    Q_UNUSED(channel);  // each entry names its own channel
    QVector<AttendanceCardRec_t> records;
    const MEDIAFILE_FACERECOGNITION_INFO* entry = entries;
    for (int k = 0; k < count; ++k, ++entry) {
        if (entry->valid == 0) continue;
        AttendanceCardRec_t record;
        record.deviceId = deviceId;
        record.channel = entry->channel;
        record.time = kwl::DTime::MakeTime(entry->time[0], entry->time[1], entry->time[2], entry->time[3],
                                           entry->time[4], entry->time[5]);
        record.userId =
            QString::fromUtf8(entry->personId, int(qstrnlen(entry->personId, sizeof(entry->personId))));
        record.eventCode = kFaceRecognitionEvent;
        records.push_back(record);
    }
    FreeFaceBuffer(entries);
    if (!m_extracting || deviceId != m_current) return;
    emit SignalDrawCardRec(records);
    m_received += count;
    if (m_step * m_index < m_received) {
        ++m_index;
        if (m_index < kProgressSteps) emit sgnRefreshProgressBar(m_index);
    }
    if (m_received >= m_faceTotal) emit sgnRefreshProgressBarDone();
    m_faceFetched += kFaceBatch;
    if (m_faceFetched < m_faceTotal) {
        m_faces->DoFindFaceFile(m_current, 0, m_faceHandle, 0, kFaceBatch);
        return;
    }
    QTimer::singleShot(kPageWaitMs, this, [this] {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Had extracted attendance rec %1").arg(m_faceTotal));
        emit SignalStopDrawCardRec(true);
    });
}

void ManualDrawDlg::OnClose()
{
    StopCurrent();
    DisconnectSubControllers();
    reject();
}

void ManualDrawDlg::OnBtnAttPointClicked()
{
    reject();
    emit sgnGotoAttPoint();
}

void ManualDrawDlg::resizeEvent(QResizeEvent* event)
{
    RUZAR::KWCustomDialog::resizeEvent(event);
    if (m_progress) m_progress->setFixedSize(width() / 2, kProgressHeight);
}

}  // namespace Horalux
