#include "AttendanceMainControl.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPixmap>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStyle>
#include <QTimeZone>
#include <QTreeView>
#include <algorithm>
#include <vector>

#include "ACSGroupTreeModel.h"
#include "ACSRegionTreeModel.h"
#include "ATTCommon.h"
#include "ATTDrawCardInfo.h"
#include "AttendanceNodeManager.h"
#include "CDisplayerForwarder.h"
#include "CResourceRegistry.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "DeviceDetailedInfo.h"
#include "DrawCardInfo_t.h"
#include "EventPictureStore.h"
#include "FaceAlarmReader.h"
#include "GroupTreeCtrl.h"
#include "Lumenkit/CommonFun.h"
#include "Lumenkit/VNAddGroup.h"
#include "MonitorMessageReader.h"
#include "RUZAR/KWMenu.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RegionTreeCtrl.h"
#include "kwl/DPrintLog.h"
#include "EventColumnFitter.h"
#include "ui_AttendanceMainControl.h"

namespace Horalux {

namespace {

const char kLogSource[] = "UI\\MainControl\\AttendanceMainControl";
constexpr int kLogError = 6;
constexpr int kTreeMode = 1;
constexpr int kDragDropBoth = 3;
constexpr int kSortByType = 1;
constexpr int kTopDeviceKind = 16;
constexpr int kShownDeviceKinds[] = {12, 16, 5, 1, 3, 2};
constexpr int kColumnWidths[] = {150, 80, 80, 120, 150, 100};
constexpr int kIconWidth = 24;
constexpr int kIconHeight = 30;
const QColor kEventTextColour(221, 221, 221);
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
const char kPhotoFolder[] = "/PersonPic/";
const char kDefaultPhoto[] = "./Skin/theme1/ACS/photo_acs.png";
const char kDefaultUserPicture[] = "./Skin/ReduvUrid/Horalux/MainControl/default_user150.png";
const char kDefaultDevicePicture[] = "./Skin/ReduvUrid/Horalux/MainControl/default_device320.png";

// Device kinds.
constexpr int kPointAsWhole = 1;
constexpr int kAccessController = 12;
constexpr int kCardDevice = 16;
constexpr int kChannelAttendance = 1;
constexpr int kChannelCardReader = 6;

constexpr int kRightMouseButton = 2;
constexpr int kNodeGroupKind = 1;  // a group or a region
constexpr int64_t kBuiltInGroup = 1;
constexpr int kMaxGroupNameLength = 32;
constexpr int kShownRecordCount = 124;
constexpr int kShownAlarmRecordCount = 12;

bool IsExaminedKind(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 12;
}

bool IsPointKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 12;
}

}  // namespace

AttendanceMainControl::AttendanceMainControl(QWidget* parent)
    : QWidget(parent), ui(new Ui::AttendanceMainControl)
{
    ui->setupUi(this);
    m_nodeDialog = new AttendanceNodeManager(this);
    m_cardDialog = new ATTDrawCardInfo(this);
    m_cardDialog->hide();
    ApplyStyleSheet();
    qRegisterMetaType<ATTAlarmInfo_t>("ATTAlarmInfo_t");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    connect(this, &AttendanceMainControl::SignalAlarmComing, this,
            &AttendanceMainControl::OnAlarmComingEventInfo, Qt::QueuedConnection);
    connect(m_cardDialog, &ATTDrawCardInfo::SignalStopDrawInfo, this, &AttendanceMainControl::OnStopDrawInfo);
    connect(this, &AttendanceMainControl::SignalDrawCardInfomation, this,
            &AttendanceMainControl::OnDrawCardInfomation, Qt::QueuedConnection);
    connect(this, &AttendanceMainControl::SignalStopDrawCardRec, this, &AttendanceMainControl::OnStopDrawInfo,
            Qt::QueuedConnection);
    connect(this, &AttendanceMainControl::SignalDrawCardEnd, this, &AttendanceMainControl::OnDrawCardEnd,
            Qt::QueuedConnection);
    connect(this, &AttendanceMainControl::SignalUpdateDevTree, this, &AttendanceMainControl::OnUpdateDevTree);
}

AttendanceMainControl::~AttendanceMainControl()
{
    // Observers first: no host thread may reach a monitor that is half gone.
    if (m_devices) m_devices->RemoveObserver(this);
    if (m_access) m_access->RemoveObserver(this);
    if (m_alarms) m_alarms->RemoveObserver(this);
    EventPictureStore::PruneEventPictures();
    delete m_cardDialog;
    delete m_eventModel;
    delete m_nodeDialog;
    delete ui;
}

void AttendanceMainControl::ApplyStyleSheet()
{
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("MainControl"), QString(),
                                       QStringLiteral("Horalux"));
}

CorvComponent::DeviceTreeCtrl* AttendanceMainControl::GroupTree() const
{
    return ui->wgtGroupTreeCtrl;
}

CorvComponent::DeviceTreeCtrl* AttendanceMainControl::RegionTree() const
{
    return ui->wgtRegionTreeCtrl;
}

CorvComponent::DeviceTreeCtrl* AttendanceMainControl::VisibleTree() const
{
    if (ui->wgtRegionTreeCtrl->isVisibleTo(this)) return ui->wgtRegionTreeCtrl;
    return ui->wgtGroupTreeCtrl;
}

AttendanceMainControl::PointMap AttendanceMainControl::AttendancePoints() const
{
    QMutexLocker locker(&m_lock);
    return m_points;
}

void AttendanceMainControl::Init(CResourceRegistry* registry)
{
    if (m_initialised) return;
    m_initialised = true;
    m_registry = registry;
    ApplyStyleSheet();
    ui->lblTree->setText(tr("Group Tree"));
    if (m_devices) m_devices->RemoveObserver(this);
    m_devices = registry ? registry->GetDeviceManager() : nullptr;
    if (!m_devices) return;
    m_devices->AddObserver(this);
    m_expand = registry->GetTreeModelExpand();

    m_groupModel = new CorvModel::ACSGroupTreeModel(m_devices, kTreeMode, this);
    InitTree(ui->wgtGroupTreeCtrl, m_groupModel, nullptr);
    ui->wgtGroupTreeCtrl->HideNodeEmap(true);
    connect(ui->wgtGroupTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalClicked, this,
            &AttendanceMainControl::OnGroupTreeClick);
    connect(ui->wgtGroupTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalDblClicked, this,
            &AttendanceMainControl::OnGroupTreeDblClick);
    m_regionModel = new CorvModel::ACSRegionTreeModel(m_devices, kTreeMode, this);
    InitTree(ui->wgtRegionTreeCtrl, nullptr, m_regionModel);
    ui->wgtRegionTreeCtrl->hide();
    connect(ui->wgtRegionTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalClicked, this,
            &AttendanceMainControl::OnRegionTreeClick);
    connect(ui->wgtRegionTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalDblClicked, this,
            &AttendanceMainControl::OnRegionTreeDblClick);

    LoadAttendancePoints();
    InitEventTable();
    ShowPictures(QString(), QString());

    ui->btnShowHideDetail->setCheckable(true);
    ui->btnShowHideDetail->setChecked(true);
    ui->btnShowHideDetail->style()->unpolish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->style()->polish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->update();
    connect(ui->btnShowHideDetail, &QPushButton::clicked, this, &AttendanceMainControl::OnShowUserDetailInfo);
    ui->btnShowHideDetail->setToolTip(tr("Hide"));
    connect(ui->btnDoorAsAttNodeSet, &QPushButton::clicked, this, &AttendanceMainControl::OnDoorAsAttNodeSet);
    connect(this, &AttendanceMainControl::SignalNotification, this, &AttendanceMainControl::OnNotification);

    ConnectObservers();
    m_cardDialog->SetManagers(m_users, m_access);
    m_nodeDialog->Init(registry, m_access);
    ui->tableEventInfoList->viewport()->setFocus(Qt::OtherFocusReason);
}

void AttendanceMainControl::ConnectObservers()
{
    if (m_alarms) m_alarms->RemoveObserver(this);
    m_alarms = m_registry->GetAlarmManager();
    if (m_alarms) m_alarms->AddObserver(this);
    m_users = m_registry->GetUserDataManager();
    m_access = m_registry->GetAccessControl();
    if (m_access) m_access->AddObserver(this);
}

void AttendanceMainControl::InitTree(CorvComponent::DeviceTreeCtrl* tree,
                                     CorvModel::ACSGroupTreeModel* groups,
                                     CorvModel::ACSRegionTreeModel* regions)
{
    CorvModel::DeviceTreeModel* model = groups ? static_cast<CorvModel::DeviceTreeModel*>(groups) : regions;
    model->SetExpandInterface(m_expand);
    tree->SetDeviceManager(m_devices);
    tree->SetModel(model);
    tree->SetDragDropMode(kDragDropBoth);
    for (int kind : kShownDeviceKinds) tree->AddDeviceWhiteList(kind);
    tree->SetSortType(kSortByType);
    tree->SetTopDevice(kTopDeviceKind);
}

namespace {

// The given widths are the least ones: a caption or a whole time text that needs more gets it, and
// the spare width of the table widens the attendance point and department columns, whose texts are
// the long ones (what still does not fit is elided and shown whole in the cell's tooltip).
void FitEventColumns(QTreeView* table)
{
    const QString widestTime = QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)).toString(kTimeFormat);
    QVector<EventColumnFitter::Column> columns;
    for (int column = 0; column < AttendanceMainControl::EventColumns; ++column)
        columns.append({kColumnWidths[column], column == AttendanceMainControl::ColTime ? widestTime : QString(),
                        column == AttendanceMainControl::ColPoint ||
                            column == AttendanceMainControl::ColDepartment});
    new EventColumnFitter(table, columns);
}

}  // namespace

void AttendanceMainControl::InitEventTable()
{
    m_eventModel = new QStandardItemModel(0, EventColumns);
    RUZAR::KWTableView* table = ui->tableEventInfoList;
    table->setModel(m_eventModel);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(kIconWidth, kIconHeight));
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setAlternatingRowColors(true);
    connect(table, &QAbstractItemView::clicked, this, &AttendanceMainControl::OnTableItemClick);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AttendanceMainControl::OnTableViewCurrentRowChanged);
    const QStringList headers = {tr("Attendance Name"), tr("Card No."),   tr("ID"),
                                 tr("PersonName"),      tr("Department"), tr("Time")};
    for (int column = 0; column < EventColumns; ++column)
        m_eventModel->setHeaderData(column, Qt::Horizontal, headers.at(column));
    // The cells are centred: so are the captions above them.
    table->header()->setDefaultAlignment(Qt::AlignCenter);
    FitEventColumns(table);
}


void AttendanceMainControl::showEvent(QShowEvent* event)
{
    ui->tableEventInfoList->viewport()->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

// ---- attendance points and tree filtering ----

void AttendanceMainControl::LoadAttendancePoints()
{
    {
        QMutexLocker locker(&m_lock);
        m_points.clear();
        std::vector<AttendancePointInfo> points;
        if (CorvLogic::IAccessControl* access = m_registry->GetAccessControl())
            access->QueryAttendancePoint(points);
        for (const AttendancePointInfo& point : points) m_points[point.deviceId].insert(point.channel);
    }
    OnUpdateDevTree();
}

void AttendanceMainControl::OnUpdateDevTree()
{
    if (!m_devices) return;
    std::vector<int64_t> deviceIds;
    m_devices->QueryDeviceID(deviceIds);
    QSet<qint64> hiddenDevices;
    QSet<qint64> hiddenChannels;
    {
        QMutexLocker locker(&m_lock);
        for (int64_t deviceId : deviceIds) {
            const int kind = m_devices->GetDeviceType(deviceId);
            if (!IsExaminedKind(kind)) continue;
            const auto point = m_points.find(deviceId);
            if (point == m_points.end()) {
                hiddenDevices.insert(deviceId);
                continue;
            }
            if (kind == kPointAsWhole) continue;
            std::vector<int64_t> channelIds;
            m_devices->QueryChannelID(deviceId, channelIds);
            for (int64_t channelId : channelIds) {
                CorvLogic::ChannelInfo channel;
                if (m_devices->GetChannelInfo(channelId, channel) != 0) continue;
                if ((channel.type == kChannelAttendance || channel.type == kChannelCardReader) &&
                    point->second.count(channel.number) == 0)
                    hiddenChannels.insert(channelId);
            }
        }
        m_hiddenDevices = hiddenDevices;
        m_hiddenChannels = hiddenChannels;
    }
    // The host's tree may have changed too: the models are rebuilt before the filters apply.
    if (m_groupModel) ui->wgtGroupTreeCtrl->Refresh();
    if (m_regionModel) ui->wgtRegionTreeCtrl->Refresh();
    ui->wgtGroupTreeCtrl->HideNodeDevice(hiddenDevices);
    ui->wgtGroupTreeCtrl->HideNodeChannel(hiddenChannels);
    ui->wgtRegionTreeCtrl->HideNodeChannel(hiddenChannels);
    emit SignalUpdateATDPoint();
}

void AttendanceMainControl::OnDoorAsAttNodeSet()
{
    if (!m_nodeDialog) return;
    m_nodeDialog->LoadAttendancePoints();
    m_nodeDialog->CenterOnDesktop();
    if (m_nodeDialog->exec() != QDialog::Accepted) return;
    {
        QMutexLocker locker(&m_lock);
        m_nodeDialog->GetAttendancePoints(m_points);
    }
    OnUpdateDevTree();
}

void AttendanceMainControl::OnChangeTreeModel()
{
    const bool regionShown = ui->wgtRegionTreeCtrl->isVisibleTo(this);
    ui->lblTree->setText(regionShown ? tr("Group Tree") : tr("Region Tree"));
    ui->wgtGroupTreeCtrl->setVisible(regionShown);
    ui->wgtRegionTreeCtrl->setVisible(!regionShown);
}

void AttendanceMainControl::OnShowUserDetailInfo()
{
    const bool show = ui->btnShowHideDetail->toolTip() == tr("Show");
    ui->btnShowHideDetail->setChecked(show);
    ui->btnShowHideDetail->setToolTip(show ? tr("Hide") : tr("Show"));
    ui->wgtUserList->setVisible(show);
    ui->btnShowHideDetail->style()->unpolish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->style()->polish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->update();
}

void AttendanceMainControl::OnNotification(QString strText)
{
    RUZAR::KWMessageNotify::AddTextNotification(strText);
}

// ---- host messages (host threads) ----

int AttendanceMainControl::NotifyResponse(const CorvLogic::LogicMessage* msg)
{
    if (!msg) return 0;
    switch (msg->type) {
        case CorvLogic::MsgGroupChanged:
        case CorvLogic::MsgRegionChanged:
            if (msg->result == 0) emit SignalUpdateDevTree();
            break;
        case CorvLogic::MsgDrawCardStarted:
            emit SignalNotification(tr("Start draw card infomation."));
            break;
        case CorvLogic::MsgDrawCardStopped:
            if (m_drawing) {
                emit SignalNotification(tr("Stop draw card infomation."));
                m_drawing = false;
            }
            break;
        default:
            break;
    }
    return 0;
}

int AttendanceMainControl::NotifyEvent(const CorvLogic::LogicMessage* msg)
{
    if (!msg) return 0;
    switch (msg->type) {
        case CorvLogic::MsgDeviceChanged:
            emit SignalUpdateDevTree();
            break;
        case CorvLogic::MsgDeviceEvent: {
            ATTAlarmInfo_t alarm;
            if (MonitorMessageReader::ReadPunch(*msg, alarm)) emit SignalAlarmComing(alarm);
            break;
        }
        case CorvLogic::MsgDrawCardPage:
        case CorvLogic::MsgDrawUserPage:
            if (m_drawing && !m_drawStopped) HandleCardPage(*msg);
            break;
        default:
            break;
    }
    return 0;
}

void AttendanceMainControl::HandleCardPage(const CorvLogic::LogicMessage& message)
{
    const bool userLayout = message.type == CorvLogic::MsgDrawUserPage;
    const auto* page = static_cast<const CorvLogic::DrawCardPage*>(message.body);
    const bool failed = userLayout ? (!page || page->failed != 0) : message.result != 0;
    if (failed) {
        emit SignalNotification(tr("Draw card infomation failed."));
        if (userLayout)
            emit SignalStopDrawCardRec();
        else
            m_drawing = false;
        return;
    }
    CorvLogic::DeviceInfo device;
    if (!page || !m_devices || m_devices->GetDeviceInfo(message.deviceId, device) != 0) return;
    for (const CorvLogic::DrawCardRecord& record : page->records) {
        const QString personId = userLayout ? QString::fromLatin1(record.personId.c_str()) : QString();
        const QString name = userLayout ? QString::fromUtf8(record.name.c_str()) : QString();
        const QString password = userLayout ? QString::fromLatin1(record.password.c_str()) : QString();
        emit SignalDrawCardInfomation(
            personId, name, password, QString::fromLatin1(record.cardNumber.c_str()), record.cardType,
            MonitorMessageReader::FingerCount(record), MonitorMessageReader::FingerTexts(record));
    }
    if (!MonitorMessageReader::IsLastPage(message.type, *page)) return;
    if (!userLayout) m_drawing = false;
    // Queued behind the records, so the count it reports includes every one of them.
    emit SignalDrawCardEnd();
}

void AttendanceMainControl::OnDrawCardEnd()
{
    emit SignalNotification(tr("There are no more cards infomation %1").arg(m_drawnCards.load()));
    OnStopDrawInfo();
}

int AttendanceMainControl::OnFaceAlarm(const TklSdk::TKLSDKCBMessage* message)
{
    ATTAlarmInfo_t alarm;
    switch (FaceAlarmReader::ReadAlarm(message, alarm)) {
        case FaceAlarmReader::Read:
            emit SignalAlarmComing(alarm);
            return 0;
        case FaceAlarmReader::Refused:
            return -1;
        default:
            return 0;
    }
}

// ---- admission and the event list (GUI thread) ----

void AttendanceMainControl::OnAlarmComingEventInfo(ATTAlarmInfo_t alarm)
{
    if (alarm.cardNumber.isEmpty() && alarm.userId.isEmpty()) return;
    if (alarm.userId.isEmpty() || alarm.userId == QLatin1String("0")) return;
    if (alarm.userId == ATTAlarmInfo_t::StrangerMarker()) {
        SendStrangerToDisplayers(alarm);
        return;
    }
    AttendanceEventInfo event;
    if (!BuildEventInfo(alarm, event) || event.personId == 0) return;
    if (!IsAdmitted(alarm)) return;
    // Only an admitted punch leaves a picture file.
    SaveEventPicture(alarm, event);
    event.serial = ++m_eventSerial;
    AddEventRow(event);
    StorePunchRecord(event);
}

bool AttendanceMainControl::IsAdmitted(const ATTAlarmInfo_t& alarm) const
{
    if (!m_devices) return false;
    const int kind = m_devices->GetDeviceType(alarm.deviceId);
    if (kind == kCardDevice) return true;
    if (!IsPointKind(kind) || !m_access) return false;
    std::vector<AttendancePointInfo> points;
    m_access->QueryAttendancePoint(points);
    for (const AttendancePointInfo& point : points) {
        if (point.flag != 0 && point.deviceId == alarm.deviceId &&
            (kind == kPointAsWhole || uint32_t(point.channel) == alarm.channel))
            return true;
    }
    return false;
}

bool AttendanceMainControl::FindPerson(const ATTAlarmInfo_t& alarm, uint32_t& personId) const
{
    personId = 0;
    if (!m_users) return false;
    if (!alarm.cardNumber.isEmpty()) {
        unsigned long code = 0;
        QString name;
        if (m_users->GetPersonByID(alarm.cardNumber, code, name)) personId = uint32_t(code);
    }
    if (personId == 0 && !alarm.userId.isEmpty()) personId = m_users->GetPersonCode(alarm.userId);
    return personId != 0;
}

bool AttendanceMainControl::BuildEventInfo(const ATTAlarmInfo_t& alarm, AttendanceEventInfo& event)
{
    event.deviceId = alarm.deviceId;
    event.channel = alarm.channel;
    event.cardNumber = alarm.cardNumber;
    event.personNumber = alarm.userId;
    event.eventCode = alarm.eventCode;
    event.status = alarm.status;
    event.matchScore = alarm.matchScore;
    event.personId = 0;
    uint32_t personId = 0;
    if (!FindPerson(alarm, personId)) return false;
    event.personId = personId;
    CorvModel::_PERSON person;
    m_users->GetPersonByID(personId, person);
    event.name = person.strName;
    event.personNumber = person.strPersonID;
    CorvModel::_DepartmentnodeInfo department;
    if (m_users->GetDepartmentByDepID(person.uDepartmentID, department))
        event.department = m_users->ChangeDepStuToString(department);
    const bool shifted = ResolvePoint(alarm, event);
    const int64_t offset = shifted ? LocalZoneOffset() : 0;
    event.timeText =
        QDateTime::fromSecsSinceEpoch(alarm.time + offset).toString(QString::fromLatin1(kTimeFormat));
    return true;
}

bool AttendanceMainControl::ResolvePoint(const ATTAlarmInfo_t& alarm, AttendanceEventInfo& event) const
{
    CorvLogic::DeviceInfo device;
    if (!m_devices || m_devices->GetDeviceInfo(alarm.deviceId, device) != 0) return false;
    const QString deviceName = QString::fromStdString(device.name);
    event.pointName = deviceName;
    CorvLogic::IDevice* object = m_devices->GetDevice(alarm.deviceId);
    if (!object) return false;
    const int category = object->GetDeviceCategory();
    object->Release();
    for (int64_t channelId : device.channelIds) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) != 0 || uint32_t(channel.number) != alarm.channel)
            continue;
        const QString channelName = QString::fromStdString(channel.name);
        if (category == kAccessController) {
            if (channel.type != kChannelCardReader) continue;
            event.pointName = deviceName + QLatin1Char('-') + channelName;
            event.channelId = channelId;
            return true;
        }
        event.channelId = channelId;
        if (!(category == kPointAsWhole && channel.type == kChannelAttendance))
            event.pointName = deviceName + QLatin1Char('-') + channelName;
        return false;
    }
    return false;
}

// The last three characters of the current time written with milliseconds.
int AttendanceMainControl::CurrentMilliseconds()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")).right(3).toInt();
}

// Seconds east of UTC now. Without a usable system zone, the local and the UTC clock are written
// and read back to the second, and their difference is the offset.
int64_t AttendanceMainControl::LocalZoneOffset()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (QTimeZone::systemTimeZone().isValid()) return now.offsetFromUtc();
    const QString format = QStringLiteral("yyyyMMdd hhmmss");
    const QDateTime local = QDateTime::fromString(now.toString(format), format);
    const QDateTime utc = QDateTime::fromString(now.toUTC().toString(format), format);
    return (local.isValid() && utc.isValid()) ? utc.secsTo(local) : 0;
}

void AttendanceMainControl::SaveEventPicture(const ATTAlarmInfo_t& alarm, AttendanceEventInfo& event) const
{
    if (alarm.picture.isEmpty()) return;
    const QDateTime punch = QDateTime::fromString(event.timeText, QString::fromLatin1(kTimeFormat));
    const QString name = EventPictureStore::EventFileName(
        event.personNumber, alarm.deviceId, int32_t(alarm.channel), punch, CurrentMilliseconds());
    event.picturePath =
        EventPictureStore::SaveEventFile(name, alarm.picture.constData(), alarm.picture.size());
}

void AttendanceMainControl::AddEventRow(const AttendanceEventInfo& event)
{
    if (m_events.size() >= kMaxEvents) {
        m_eventModel->removeRow(m_eventModel->rowCount() - 1);
        m_events.removeFirst();
    }
    m_events.append(event);
    const QStringList texts = {event.pointName, event.cardNumber, event.personNumber,
                               event.name,      event.department, event.timeText};
    QList<QStandardItem*> row;
    for (const QString& text : texts) {
        auto* item = new QStandardItem(text);
        item->setEditable(false);
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(text);  // the whole text of a cell that is elided
        item->setForeground(kEventTextColour);
        row.append(item);
    }
    QStandardItem* first = row.first();
    first->setData(qlonglong(event.deviceId), DeviceIdRole);
    first->setData(m_users ? m_users->GetShowCardNumber(event.cardNumber) : event.cardNumber, CardNumberRole);
    first->setData(int(event.serial), SerialRole);
    first->setData(event.picturePath, PicturePathRole);
    first->setData(uint(event.personId), PersonIdRole);
    m_eventModel->insertRow(0, row);
    ui->tableEventInfoList->scrollToTop();
    ui->tableEventInfoList->setCurrentIndex(m_eventModel->index(0, 0));
    OnTableItemClick(m_eventModel->index(0, 0));
    if (event.status == ATTAlarmInfo_t::kForwardedStatus) SendAttendanceToDisplayers(event);
}

void AttendanceMainControl::StorePunchRecord(const AttendanceEventInfo& event)
{
    if (!m_access) return;
    PunchRecord record;
    record.personId = event.personId;
    record.personNumber = 0;
    const QDateTime punch = QDateTime::fromString(event.timeText, QString::fromLatin1(kTimeFormat));
    record.time = punch.toMSecsSinceEpoch() + QTime::currentTime().msec();
    record.eventCode = event.eventCode;
    // The devices report no verification method; 0 is shown as unknown.
    record.methodCode = 0;
    record.deviceId = event.deviceId;
    record.value1 = event.channel;
    record.value2 = event.channelId;
    const int slash = event.picturePath.lastIndexOf(QLatin1Char('/'));
    record.pictureFile = (slash < 0 ? event.picturePath : event.picturePath.mid(slash + 1)).toStdString();
    std::vector<PunchRecord> records{record};
    const int32_t result = m_access->AddPunchRecord(records);
    if (result >= 0) return;  // the count stored; an exact duplicate of a stored punch counts 0
    kwl::DPrintLog::Log(kLogSource, __LINE__, "Horalux::AttendanceMainControl::OnAlarmComingEventInfo", "",
                        kLogError, "AddPunchRecord() failed (%d) for person %u at %s", int(result),
                        event.personId, event.timeText.toUtf8().constData());
    emit SignalNotification(tr("Failed to save the attendance record of %1!").arg(event.name));
}

void AttendanceMainControl::OnTableViewCurrentRowChanged(const QModelIndex& current,
                                                         const QModelIndex& previous)
{
    Q_UNUSED(previous)
    OnTableItemClick(current);
}

void AttendanceMainControl::OnTableItemClick(const QModelIndex& index)
{
    if (!index.isValid()) return;
    const QStandardItem* first = m_eventModel->item(index.row(), ColPoint);
    if (!first) return;
    const QString card = first->data(CardNumberRole).toString();
    const QString picture = first->data(PicturePathRole).toString();
    const uint32_t personId = first->data(PersonIdRole).toUInt();
    const QString name = m_eventModel->item(index.row(), ColName)->text();
    const QString time = m_eventModel->item(index.row(), ColTime)->text();
    for (QLabel* value :
         {ui->lblSwipTimeText, ui->lblCardText, ui->lblIDText, ui->lblNameText, ui->lblDepartmentText})
        value->clear();
    ui->picFaceIcon->show();
    ui->picDevicePic->show();
    ui->lblID->setText(tr("ID:"));
    ui->lblName->setText(tr("Name:"));
    ui->lblDepartment->setText(tr("Department:"));
    ui->lblDepartment->show();
    ui->lblSwipTime->setText(tr("Time:"));
    ui->lblCard->setText(tr("Card No.:"));
    ui->lblNameText->setText(name);
    QString photo = QString::fromLatin1(kDefaultPhoto);
    if (personId != 0 && m_users) {
        CorvModel::_PERSON person;
        m_users->GetPersonByID(personId, person);
        ui->lblIDText->setText(person.strPersonID);
        CorvModel::_DepartmentnodeInfo department;
        if (person.uPersonCode != 0 && m_users->GetDepartmentByDepID(person.uDepartmentID, department))
            ShortenLabel(ui->lblDepartmentText, m_users->ChangeDepStuToString(department));
        if (!person.strPhoto.isEmpty()) photo = PersonPhotoPath(person.strPhoto);
    }
    ui->lblCard->show();
    ui->lblCardText->show();
    ui->lblCardText->setText(card);
    ui->lblSwipTimeText->setText(time);
    ShowPictures(photo, picture);
}

QString AttendanceMainControl::PersonPhotoPath(const QString& photoName) const
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString::fromLatin1(kPhotoFolder)) +
           photoName;
}

void AttendanceMainControl::ShortenLabel(QLabel* label, const QString& text)
{
    label->setToolTip(text);
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(text) >= label->width())
        label->setText(metrics.elidedText(text, Qt::ElideRight, label->width()));
    else
        label->setText(text);
}

void AttendanceMainControl::ShowPictures(const QString& photoPath, const QString& picturePath)
{
    const QPixmap photo(photoPath.isEmpty() ? QString::fromLatin1(kDefaultUserPicture) : photoPath);
    if (!photo.isNull())
        ui->picFaceIcon->setPixmap(
            photo.scaled(ui->picFaceIcon->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const QPixmap picture(picturePath.isEmpty() ? QString::fromLatin1(kDefaultDevicePicture) : picturePath);
    if (!picture.isNull())
        ui->picDevicePic->setPixmap(picture.scaled(ui->picDevicePic->width(), ui->picDevicePic->height()));
}

// ---- display terminals ----

void AttendanceMainControl::SendAttendanceToDisplayers(const AttendanceEventInfo& event)
{
    const CDisplayerForwarder forwarder(m_access, m_devices);
    if (!forwarder.AnyLinkedDisplayerOnline(event.deviceId, int32_t(event.channel))) return;
    Brisolo::AttendanceInfo message;
    message.status = tr("Card Success").toStdString();
    message.name = event.name.toStdString();
    message.personNumber = event.personNumber.toStdString();
    message.department = event.department.toStdString();
    message.time = event.timeText.toStdString();
    message.pointName = event.pointName.toStdString();
    message.eventPicture = CDisplayerForwarder::PictureText(event.picturePath);
    message.eventPictureLength = uint32_t(message.eventPicture.size());
    if (m_users && event.personId != 0) {
        CorvModel::_PERSON person;
        m_users->GetPersonByID(event.personId, person);
        message.sex = person.iSex;
        if (!person.strPhoto.isEmpty()) {
            message.photo = CDisplayerForwarder::PictureText(PersonPhotoPath(person.strPhoto));
            message.photoLength = uint32_t(message.photo.size());
        }
    }
    message.score = event.matchScore;
    forwarder.SendToLinkedDisplayers(event.deviceId, int32_t(event.channel), message);
}

void AttendanceMainControl::SendStrangerToDisplayers(const ATTAlarmInfo_t& alarm)
{
    const CDisplayerForwarder forwarder(m_access, m_devices);
    forwarder.SendStranger(alarm.deviceId, int32_t(alarm.channel), alarm.time, alarm.picture);
}

// ---- tree menus and device operations ----

void AttendanceMainControl::OnGroupTreeClick(QModelIndex iIndex, int iMouseButton)
{
    OnTreeClick(ui->wgtGroupTreeCtrl, iIndex, iMouseButton, true);
}

void AttendanceMainControl::OnRegionTreeClick(QModelIndex iIndex, int iMouseButton)
{
    OnTreeClick(ui->wgtRegionTreeCtrl, iIndex, iMouseButton, false);
}

void AttendanceMainControl::OnGroupTreeDblClick(QModelIndex iIndex)
{
    Q_UNUSED(iIndex)
}

void AttendanceMainControl::OnRegionTreeDblClick(QModelIndex iIndex)
{
    Q_UNUSED(iIndex)
}

bool AttendanceMainControl::ChannelDeviceOnline(int64_t channelId) const
{
    CorvLogic::ChannelInfo channel;
    return m_devices->GetChannelInfo(channelId, channel) == 0 && m_devices->IsDeviceOnline(channel.deviceId);
}

void AttendanceMainControl::OnTreeClick(CorvComponent::DeviceTreeCtrl* tree, const QModelIndex& index,
                                        int button, bool groupTree)
{
    if (button != kRightMouseButton || !m_devices) return;
    QStandardItem* item = tree->GetItem(index);
    RUZAR::KWMenu menu(this);
    int64_t id = CorvModel::DeviceTreeModel::kTop;
    if (!item) {
        AddMenuAction(menu, groupTree ? tr("New Group") : tr("New Region"),
                      groupTree ? MenuNewGroup : MenuNewRegion);
        AddMenuAction(menu, tr("Sort By Type"), MenuSortByType);
        AddMenuAction(menu, tr("Sort By Name"), MenuSortByName);
    } else {
        id = item->data(CorvModel::DeviceTreeModel::kNodeIdRole).toLongLong();
        const int kind = item->data(CorvModel::DeviceTreeModel::kNodeKindRole).toInt();
        const int deviceKind = item->data(CorvModel::DeviceTreeModel::kDeviceKindRole).toInt();
        const int channelKind = groupTree ? CorvModel::ACSGroupTreeModel::NodeChannel
                                          : int(CorvModel::ACSRegionTreeModel::NodeChannel);
        if (kind == kNodeGroupKind) {
            AddNodeMenu(menu, index, id, groupTree);
        } else if (groupTree && kind == CorvModel::ACSGroupTreeModel::NodeDevice) {
            if (!m_devices->IsDeviceOnline(id)) return;
            AddDeviceMenu(menu, deviceKind);
        } else if (kind == channelKind) {
            if (!ChannelDeviceOnline(id)) return;
            if (deviceKind == kAccessController)
                AddMenuAction(menu, tr("Change Channel Name"), MenuChannelName);
        }
    }
    if (menu.actions().isEmpty()) return;
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen) return;
    const int code = chosen->data().toInt();
    RunMenuAction(code, tree, index, id);
}

void AttendanceMainControl::AddMenuAction(QMenu& menu, const QString& text, int code, bool enabled)
{
    QAction* action = menu.addAction(text);
    action->setData(code);
    action->setEnabled(enabled);
}

void AttendanceMainControl::AddNodeMenu(QMenu& menu, const QModelIndex& index, int64_t id, bool groupTree)
{
    std::vector<int64_t> children;
    const int query =
        groupTree ? m_devices->QueryGroupChild(id, children) : m_devices->QueryRegionChild(id, children);
    QList<QStandardItem*> visible;
    VisibleTree()->GetVisibleItem(index, visible);
    const bool deletable = id != kBuiltInGroup && query == 0 && children.empty() && visible.size() < 2;
    AddMenuAction(menu, groupTree ? tr("New Group") : tr("New Region"),
                  groupTree ? MenuNewGroup : MenuNewRegion);
    AddMenuAction(menu, tr("Rename"), groupTree ? MenuRenameGroup : MenuRenameRegion);
    AddMenuAction(menu, tr("Delete"), groupTree ? MenuDeleteGroup : MenuDeleteRegion, deletable);
}

void AttendanceMainControl::AddDeviceMenu(QMenu& menu, int deviceKind)
{
    if (deviceKind == kCardDevice) AddMenuAction(menu, tr("Draw Card Infomation"), MenuDrawCard);
    if (deviceKind == kCardDevice || deviceKind == kAccessController) {
        AddMenuAction(menu, tr("Reboot device"), MenuReboot);
        AddMenuAction(menu, tr("Detailed Info"), MenuDetails);
    }
}

void AttendanceMainControl::RunMenuAction(int code, CorvComponent::DeviceTreeCtrl* tree,
                                          const QModelIndex& index, int64_t id)
{
    switch (code) {
        case MenuNewGroup:
            NewGroupOrRegion(id, true);
            break;
        case MenuNewRegion:
            NewGroupOrRegion(id, false);
            break;
        case MenuSortByType:
            VisibleTree()->SetSortType(kSortByType);
            VisibleTree()->SetTopDevice(kTopDeviceKind);
            break;
        case MenuSortByName:
            VisibleTree()->SetSortType(CorvComponent::DeviceTreeCtrl::kSortByName);
            break;
        case MenuDetails:
            ShowDeviceDetails(id);
            break;
        case MenuDrawCard:
            StartDrawCard(id);
            break;
        case MenuReboot:
            RebootDevice(id);
            break;
        case MenuChannelName:
            ChangeChannelName(tree, index, id);
            break;
        case MenuRenameGroup:
        case MenuRenameRegion:
            tree->EditItem(index);
            break;
        case MenuDeleteGroup:
            DeleteGroup(id);
            break;
        case MenuDeleteRegion:
            DeleteRegion(id);
            break;
        default:
            break;
    }
}

bool AttendanceMainControl::Confirm(const QString& text)
{
    return RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), text,
                                                RUZAR::KWMessageBox::Yes | RUZAR::KWMessageBox::No) ==
           RUZAR::KWMessageBox::Yes;
}

void AttendanceMainControl::NewGroupOrRegion(int64_t parentId, bool group)
{
    m_pendingName.clear();
    Lumenkit::VNAddGroup dialog(this);
    m_nameDialog = &dialog;
    dialog.SetTitle(group ? tr("New Group") : tr("New Region"));
    dialog.SetToolTip(group ? tr("Please input the group name!") : tr("Please input the region name!"));
    dialog.SetMaxLen(kMaxGroupNameLength);
    dialog.SetNameRegExp(QStringLiteral("^[a-zA-Z0-9 ._!@()\\[\\]{};',=+&^%~`\\-\\x0370-\\x9FA5]+$"));
    dialog.SetLenCheckType(Lumenkit::VNAddGroup::LenCheckUtf8Bytes);
    dialog.SetParentGroupID(parentId);
    dialog.SetSaveAndNewVisible(true);
    connect(&dialog, qOverload<QString>(&Lumenkit::VNAddGroup::SignalNewName), this,
            &AttendanceMainControl::OnNewGroup);
    if (group)
        connect(&dialog, &Lumenkit::VNAddGroup::SignalSaveAndNew, this,
                &AttendanceMainControl::OnSaveAndNewGroup);
    else
        connect(&dialog, &Lumenkit::VNAddGroup::SignalSaveAndNew, this,
                &AttendanceMainControl::OnSaveAndNewRegion);
    dialog.exec();
    m_nameDialog = nullptr;
    if (m_pendingName.isEmpty()) return;
    if (group)
        m_devices->AddGroup(parentId, m_pendingName.toStdString());
    else
        m_devices->AddRegion(parentId, m_pendingName.toStdString());
}

void AttendanceMainControl::OnNewGroup(QString strName)
{
    m_pendingName = strName;
    if (m_nameDialog) m_nameDialog->CanCloseDialog();
}

void AttendanceMainControl::OnSaveAndNewGroup(qlonglong iUniqueID, QString strName)
{
    if (!strName.isEmpty() && m_devices) m_devices->AddGroup(iUniqueID, strName.toStdString());
}

void AttendanceMainControl::OnSaveAndNewRegion(qlonglong iUniqueID, QString strName)
{
    if (!strName.isEmpty() && m_devices) m_devices->AddRegion(iUniqueID, strName.toStdString());
}

void AttendanceMainControl::DeleteGroup(int64_t id)
{
    CorvLogic::GroupInfo group;
    if (m_devices->GetGroupInfo(id, group) != 0) return;
    if (!group.devices.empty() || !group.channels.empty() || !group.maps.empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Can't delete this group, please empty it first!"));
        return;
    }
    if (Confirm(tr("Are you sure to delete the group?"))) m_devices->DeleteGroup(id);
}

void AttendanceMainControl::DeleteRegion(int64_t id)
{
    CorvLogic::GroupInfo region;
    if (m_devices->GetRegionInfo(id, region) != 0) return;
    if (!region.devices.empty() || !region.channels.empty() || !region.maps.empty()) {
        emit SignalNotification(tr("Can't delete this region, please empty it first!"));
        return;
    }
    if (Confirm(tr("Are you sure to delete the region?"))) m_devices->DeleteRegion(id);
}

void AttendanceMainControl::RebootDevice(int64_t id)
{
    if (Confirm(tr("Are you sure to reboot this device?"))) m_devices->RebootDevice(id);
}

void AttendanceMainControl::ShowDeviceDetails(int64_t id)
{
    CorvLogic::DeviceInfo device;
    if (m_devices->GetDeviceInfo(id, device) != 0) return;
    delete m_details;
    const int kind = m_devices->GetDeviceType(id);
    DeviceDetailInfo_t info;
    info.title = QString::fromStdString(device.name);
    info.ip = QString::fromStdString(device.address);
    info.type = kind == kAccessController ? tr("Access Controller") : tr("Attendance Device");
    info.state = tr("Offline");
    if (CorvLogic::IDevice* object = m_devices->GetDevice(id)) {
        info.model = QString::fromStdString(object->GetModel());
        info.cardReaderCount = object->GetChannelCount(kChannelCardReader);
        info.serialNumber = QString::fromStdString(object->GetSerialNumber());
        info.version = QString::fromStdString(object->GetVersion()) + QLatin1Char(' ') +
                       QString::fromStdString(object->GetVersionDetail());
        info.state = object->IsOnline() ? tr("Online") : tr("Offline");
        object->Release();
    }
    // The devices report no record counts; the dialog shows these fixed values.
    info.recordCount = kShownRecordCount;
    info.alarmRecordCount = kShownAlarmRecordCount;
    m_details = new DeviceDetailedInfo(this);
    m_details->SetDeviceInfo(info);
    m_details->exec();
    delete m_details;
}

void AttendanceMainControl::ChangeChannelName(CorvComponent::DeviceTreeCtrl* tree, const QModelIndex& index,
                                              int64_t channelId)
{
    CorvLogic::ChannelInfo channel;
    if (m_devices->GetChannelInfo(channelId, channel) != 0) return;
    tree->EditItem(index);
}

void AttendanceMainControl::StartDrawCard(int64_t id)
{
    m_drawing = true;
    m_drawStopped = false;
    if (m_access) m_access->StartDrawCardInfo(id);
    if (m_cardDialog->isVisible()) return;
    CorvLogic::DeviceInfo device;
    if (m_devices->GetDeviceInfo(id, device) == 0)
        m_cardDialog->SetDeviceTitle(QString::fromStdString(device.name));
    m_cardDialog->SetDrawStopped(!m_drawing);
    m_cardDialog->SetDeviceID(id);
    m_cardDialog->exec();
}

void AttendanceMainControl::OnDrawCardInfomation(QString strUserID, QString strUserName, QString strUserPwd,
                                                 QString strCard, int iType, int iNum,
                                                 QList<QString> listFingerData)
{
    Q_UNUSED(iType)
    // Records still queued when the reading was stopped must not open the closed dialog again.
    if (m_drawStopped) return;
    ++m_drawnCards;
    DrawCardInfo_t card;
    card.personNumber = strUserID;
    card.name = strUserName;
    card.cardNumber = strCard;
    card.cardType = tr("Normal");
    card.fingerCount = iNum;
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    if (!strUserPwd.isEmpty() && digits.match(strUserPwd).hasMatch()) card.cardPassword = strUserPwd;
    card.fingerData = listFingerData;
    m_cardDialog->SetDrawCardInfo(card);
    m_cardDialog->AddDrawCardRow();
    m_cardDialog->SetDrawStopped(!m_drawing);
    if (!m_cardDialog->isVisible()) m_cardDialog->exec();
}

void AttendanceMainControl::OnStopDrawInfo()
{
    m_drawnCards = 0;
    m_drawing = false;
    m_drawStopped = true;
    m_cardDialog->SetDrawStopped(true);
}

}  // namespace Horalux
