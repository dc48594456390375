#include "ExtractAttRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "PersonAttendanceRecord.h"
#include "Registry/CResourceRegistry.h"
#include "kwl/DPrintLog.h"

namespace Horalux {

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
constexpr int kNotStarted = -1;
constexpr int kMinCardLength = 8;
constexpr int32_t kAccessController = 12;
constexpr int64_t kMsPerSecond = 1000;

ExtractAttRecord::Factory& InstalledFactory()
{
    static ExtractAttRecord::Factory factory;
    return factory;
}
}  // namespace

ExtractAttRecord::ExtractAttRecord(QObject* parent) : QObject(parent) {}

ExtractAttRecord::~ExtractAttRecord()
{
    StopExtractRecord();
}

ExtractAttRecord* ExtractAttRecord::Create()
{
    if (InstalledFactory()) return InstalledFactory()();
    return new ExtractAttRecord();
}

void ExtractAttRecord::SetFactory(Factory factory)
{
    InstalledFactory() = std::move(factory);
}

void ExtractAttRecord::InitPtrInterfaceManager(Toleron::CInterfaceSetManager* registry)
{
    m_registry = registry;
}

std::vector<int64_t> ExtractAttRecord::OnlinePointDevices() const
{
    std::vector<int64_t> out;
    CorvLogic::IDeviceManager* devices = m_registry->GetDeviceManager();
    if (!devices) return out;
    std::vector<AttendancePointInfo> points;
    m_logic->QueryAttendancePoint(points);
    for (const AttendancePointInfo& point : points) {
        if (std::find(out.begin(), out.end(), point.deviceId) != out.end()) continue;
        if (devices->IsDeviceOnline(point.deviceId)) out.push_back(point.deviceId);
    }
    return out;
}

int ExtractAttRecord::StartExtractRecord(QString& begin, QString& end)
{
    if (m_running) return kNotStarted;
    m_logic = m_registry ? m_registry->GetAccessControl() : nullptr;
    const QDateTime from = QDateTime::fromString(begin, kTimeFormat);
    const QDateTime to = QDateTime::fromString(end, kTimeFormat);
    if (!m_logic || !from.isValid() || !to.isValid()) return kNotStarted;
    m_waiting = OnlinePointDevices();
    if (m_waiting.empty()) {
        emit sgnExtractTextNotify(tr("There is no attendance point"));
        return kNotStarted;
    }
    m_logic->AddObserver(this);
    m_begin = from.toMSecsSinceEpoch();
    m_end = to.toMSecsSinceEpoch();
    m_deviceCount = static_cast<int>(m_waiting.size());
    m_devicesDone = 0;
    m_stored = 0;
    m_progress = 0;
    m_running = true;
    // The devices start from the event loop: every signal comes after the caller saw 0.
    QMetaObject::invokeMethod(
        this, [this] { StartNextDevice(); }, Qt::QueuedConnection);
    return 0;
}

void ExtractAttRecord::StopExtractRecord()
{
    if (!m_running) return;
    m_running = false;
    if (m_current) m_logic->StopExtractRecord(m_current);
    m_logic->RemoveObserver(this);
    m_current = 0;
    m_waiting.clear();
}

// Starts the devices in order; a device the host refuses to start counts as done.
void ExtractAttRecord::StartNextDevice()
{
    if (!m_running) return;
    if (m_devicesDone == 0 && m_progress == 0) emit sgnRefreshProgressBar(0);
    while (m_running && !m_waiting.empty()) {
        m_current = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        m_received = 0;
        m_announced = 0;
        if (m_logic->StartExtractRecord(m_current, m_begin, m_end) == 0) return;
        kwl::DPrintLog::Log("UI\\AttendanceQuery\\ExtractAttRecord", __LINE__, Q_FUNC_INFO, "", 5,
                            "device [%lld] refused to start the extraction",
                            static_cast<long long>(m_current));
        ++m_devicesDone;
    }
    Finish();
}

// Host messages come on a host thread: the page is copied and the work done on this object's.
int ExtractAttRecord::NotifyEvent(const CorvLogic::LogicMessage* msg)
{
    if (!msg || msg->type != CorvLogic::MsgExtractRecordPage || !msg->body) return 0;
    const CorvLogic::ExtractRecordPage page = *static_cast<const CorvLogic::ExtractRecordPage*>(msg->body);
    const int64_t device = msg->deviceId;
    QMetaObject::invokeMethod(
        this, [this, device, page] { OnPage(device, page); }, Qt::QueuedConnection);
    return 0;
}

int ExtractAttRecord::NotifyResponse(const CorvLogic::LogicMessage* msg)
{
    if (!msg || msg->type != CorvLogic::MsgExtractResponse || msg->result == 0) return 0;
    const int64_t device = msg->deviceId;
    QMetaObject::invokeMethod(
        this, [this, device] { OnFailure(device); }, Qt::QueuedConnection);
    return 0;
}

void ExtractAttRecord::OnPage(int64_t deviceId, const CorvLogic::ExtractRecordPage& page)
{
    if (!m_running || deviceId != m_current) return;
    if (page.records.empty()) {
        ++m_devicesDone;
        m_current = 0;
        ReportProgress();
        StartNextDevice();
        return;
    }
    m_announced = page.total;
    m_received += static_cast<int>(page.records.size());
    StorePage(page.records);
    ReportProgress();
}

void ExtractAttRecord::OnFailure(int64_t deviceId)
{
    if (!m_running || deviceId != m_current) return;
    emit sgnExtractTextNotify(tr("Extract attendance records failed."));
    m_logic->StopExtractRecord(deviceId);
    ++m_devicesDone;
    m_current = 0;
    ReportProgress();
    StartNextDevice();
}

bool ExtractAttRecord::IsUsableCard(const QString& card)
{
    static const QRegularExpression kLettersAndDigits(QStringLiteral("^[a-zA-Z0-9]*$"));
    return card.size() >= kMinCardLength && kLettersAndDigits.match(card).hasMatch() &&
           card != QLatin1String("00000000");
}

PunchRecord ExtractAttRecord::PunchOf(const CorvLogic::DeviceRecord& record, int32_t deviceType,
                                      CorvModel::ACSUserDataManager* users)
{
    PunchRecord punch;
    int64_t ms = record.timeSeconds * kMsPerSecond;
    if (deviceType == kAccessController)
        ms += int64_t(QDateTime::fromSecsSinceEpoch(record.timeSeconds).offsetFromUtc()) * kMsPerSecond;
    punch.time = ms;
    punch.deviceId = record.deviceId;
    punch.value1 = record.channel;
    const QString path = QString::fromStdString(record.picturePath);
    punch.pictureFile = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toStdString();
    if (!users) return punch;
    const QString card = QString::fromStdString(record.cardNumber);
    unsigned long code = 0;
    QString name;
    if (IsUsableCard(card) && users->GetPersonByID(card, code, name) && code != 0) {
        punch.personId = static_cast<int64_t>(code);
        return punch;
    }
    if (!record.userId.empty()) punch.personId = users->GetPersonCode(QString::fromStdString(record.userId));
    return punch;
}

void ExtractAttRecord::StorePage(const std::vector<CorvLogic::DeviceRecord>& records)
{
    CorvLogic::IDeviceManager* devices = m_registry->GetDeviceManager();
    const int32_t type = devices ? devices->GetDeviceType(m_current) : 0;
    CorvModel::ACSUserDataManager* users = m_registry->GetUserDataManager();
    std::vector<PunchRecord> punches;
    for (const CorvLogic::DeviceRecord& record : records) {
        const PunchRecord punch = PunchOf(record, type, users);
        if (punch.personId == 0) {
            kwl::DPrintLog::Log("UI\\AttendanceQuery\\ExtractAttRecord", __LINE__, Q_FUNC_INFO, "", 4,
                                "Extract Attendance continue:PersonID = 0, DeviceID [%lld], ChannelID[%d], "
                                "UserID [%s]",
                                static_cast<long long>(record.deviceId), record.channel,
                                record.userId.c_str());
            continue;
        }
        CopyPicture(record, punch);
        punches.push_back(punch);
    }
    if (punches.empty()) return;
    m_logic->AddPunchRecord(punches);
    m_stored += static_cast<int>(punches.size());
}

// The device's picture goes where the Record view looks for it: EventPic<punch date> in the
// event-picture folder. A name holding a path separator is no picture.
void ExtractAttRecord::CopyPicture(const CorvLogic::DeviceRecord& record, const PunchRecord& punch) const
{
    const QString name = QString::fromStdString(punch.pictureFile);
    const QString source = QString::fromStdString(record.picturePath);
    if (!PersonAttendanceRecord::IsUsablePictureName(name) || !QFileInfo(source).isFile()) return;
    const QString target = PersonAttendanceRecord::PicturePlaceA(punch.time, name);
    if (QFileInfo(source) == QFileInfo(target)) return;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(source, target);
}

// Whole devices done plus the current device's share of its announced records, in 0 to 20.
void ExtractAttRecord::ReportProgress()
{
    const double current = m_announced > 0 ? qMin(1.0, double(m_received) / m_announced) : 0.0;
    const double share =
        m_deviceCount > 0 ? (m_devicesDone + (m_current ? current : 0.0)) / m_deviceCount : 1.0;
    const int value = qBound(0, int(share * kProgressSteps), kProgressSteps);
    if (value <= m_progress) return;
    m_progress = value;
    emit sgnRefreshProgressBar(value);
}

void ExtractAttRecord::Finish()
{
    if (!m_running) return;
    m_running = false;
    m_current = 0;
    m_logic->RemoveObserver(this);
    if (m_progress < kProgressSteps) emit sgnRefreshProgressBar(kProgressSteps);
    m_progress = kProgressSteps;
    emit sgnExtractTextNotify(tr("Had extracted attendance rec %1").arg(m_stored));
    emit sgnExtractFinish();
}

}  // namespace Horalux
