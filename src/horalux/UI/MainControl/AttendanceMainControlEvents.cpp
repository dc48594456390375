// The monitor's live events: the host's messages (copied off its threads), the admission of a
// punch, the event list with its detail pane, and the forwarding to display terminals.
#include <QDateTime>
#include <QFontMetrics>
#include <QPixmap>
#include <QTimeZone>
#include <algorithm>
#include <vector>

#include "AttendanceMainControl.h"
#include "CDisplayerForwarder.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "EventPictureStore.h"
#include "FaceAlarmReader.h"
#include "MonitorMessageReader.h"
#include "MonitorValues.h"
#include "kwl/Clock.h"
#include "kwl/DPrintLog.h"
#include "ui_AttendanceMainControl.h"

namespace Horalux {

using namespace MonitorValues;

namespace {
const char kLogSource[] = "UI\\MainControl\\AttendanceMainControl";
constexpr int kLogError = 6;
const QColor kEventTextColour(221, 221, 221);
const char kPhotoFolder[] = "/PersonPic/";
const char kDefaultPhoto[] = "./Skin/theme1/ACS/photo_acs.png";
const char kDefaultUserPicture[] = "./Skin/ReduvUrid/Horalux/MainControl/default_user150.png";
const char kDefaultDevicePicture[] = "./Skin/ReduvUrid/Horalux/MainControl/default_device320.png";
bool IsPointKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 12;
}
}  // namespace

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
    return kwl::Clock::Now().toString(QStringLiteral("yyyyMMddhhmmsszzz")).right(3).toInt();
}

// Seconds east of UTC now. Without a usable system zone, the local and the UTC clock are written
// and read back to the second, and their difference is the offset.
int64_t AttendanceMainControl::LocalZoneOffset()
{
    const QDateTime now = kwl::Clock::Now();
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
    record.time = punch.toMSecsSinceEpoch() + kwl::Clock::Now().time().msec();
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

}  // namespace Horalux
