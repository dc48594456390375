#include "ATTReaderTreeBuilder.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <cstdlib>
#include <vector>

#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/ACSTreeModelExpand.h"
#include "CorvModel/ACSUserDataManager.h"

namespace Horalux {

namespace {
constexpr int kNoDoor = 0;
constexpr int kSubControlDoor = -1;
constexpr int kNoReader = 0;
constexpr int kFirstReader = 1;
constexpr int kTextMargin = 16;  // item padding and the room for a vertical scroll bar's edge
// The drop-down lies over the dialog's own widgets: a dark panel with a border sets it apart.
const char kPopupStyle[] =
    "color : white;background-color: rgb(58, 62, 67);border:1px solid #303439;outline:none;";
}  // namespace

ATTReaderTreeBuilder::Settings ATTReaderTreeBuilder::CardSettings()
{
    return Settings();
}

ATTReaderTreeBuilder::Settings ATTReaderTreeBuilder::FingerSettings()
{
    Settings settings;
    settings.doorDeviceTypes = {kAccessController};
    settings.attendanceAsOneReader = true;
    settings.firstSubControlOnly = true;
    return settings;
}

ATTReaderTreeBuilder::ATTReaderTreeBuilder(CorvLogic::IDeviceManager* devices,
                                           CorvModel::ACSTreeModelExpand* expand,
                                           CorvModel::ACSUserDataManager* users, const Settings& settings)
    : m_devices(devices), m_expand(expand), m_users(users), m_settings(settings)
{
}

void ATTReaderTreeBuilder::SetupTree(QTreeWidget* tree)
{
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->setAnimated(true);
    tree->setFocusPolicy(Qt::ClickFocus);
    tree->setStyleSheet(QLatin1String(kPopupStyle));
    tree->hide();
}

int ATTReaderTreeBuilder::ContentWidth(const QTreeWidget* tree)
{
    int needed = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 1;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
        needed =
            qMax(needed, tree->fontMetrics().horizontalAdvance((*it)->text(0)) + depth * tree->indentation());
    }
    return needed + 2 * tree->frameWidth() + kTextMargin;
}

QString ATTReaderTreeBuilder::ReaderName(int number)
{
    return QStringLiteral("%1%2").arg(tr("Reader")).arg(number);
}

void ATTReaderTreeBuilder::FillReaderTree(QTreeWidget* tree)
{
    tree->clear();
    if (!m_devices || !m_expand) return;
    std::vector<int64_t> ids;
    m_devices->QueryDeviceID(ids);
    int position = 0;
    for (const int64_t id : ids) {
        if (!m_devices->IsDeviceOnline(id)) continue;
        const int type = m_devices->GetDeviceType(id);
        if (m_settings.doorDeviceTypes.count(type) > 0) {
            // A device is taken when the host hands out its object; the name is its record's.
            CorvLogic::IDevice* device = m_devices->GetDevice(id);
            if (!device) continue;
            device->Release();
            CorvLogic::DeviceInfo info;
            const QString name =
                m_devices->GetDeviceInfo(id, info) == 0 ? QString::fromStdString(info.name) : QString();
            if (m_expand->DeviceIsInExpandList(id))
                AddSubControlDeviceItem(tree, id, name, position);
            else
                AddDoorDeviceItem(tree, id, name, position);
            ++position;
        } else if (m_settings.attendanceAsOneReader && type == kAttendanceDevice) {
            AddAttendanceDevice(tree, id, position);
        }
    }
}

void ATTReaderTreeBuilder::AddAttendanceDevice(QTreeWidget* tree, int64_t deviceId, int& position)
{
    CorvLogic::DeviceInfo info;
    if (m_devices->GetDeviceInfo(deviceId, info) != 0) return;
    QTreeWidgetItem* item = AddDeviceItem(tree, deviceId, QString::fromStdString(info.name), position++);
    AddChild(item, ReaderName(kFirstReader), deviceId, kNoDoor, kFirstReader);
}

QTreeWidgetItem* ATTReaderTreeBuilder::AddDeviceItem(QTreeWidget* tree, int64_t deviceId, const QString& name,
                                                     int position)
{
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setData(0, ReaderTreeDeviceRole, QVariant::fromValue<qlonglong>(deviceId));
    item->setData(0, ReaderTreeDoorRole, kNoDoor);
    item->setData(0, ReaderTreeReaderRole, kNoReader);
    tree->insertTopLevelItem(position, item);
    return item;
}

QTreeWidgetItem* ATTReaderTreeBuilder::AddChild(QTreeWidgetItem* parent, const QString& text,
                                                int64_t deviceId, int door, int reader)
{
    auto* item = new QTreeWidgetItem(parent, QStringList(text));
    item->setData(0, ReaderTreeDeviceRole, QVariant::fromValue<qlonglong>(deviceId));
    item->setData(0, ReaderTreeDoorRole, door);
    item->setData(0, ReaderTreeReaderRole, reader);
    return item;
}

void ATTReaderTreeBuilder::AddDoorDeviceItem(QTreeWidget* tree, int64_t deviceId, const QString& name,
                                             int position)
{
    QTreeWidgetItem* deviceItem = AddDeviceItem(tree, deviceId, name, position);
    std::vector<int64_t> channels;
    m_devices->QueryChannelID(deviceId, channels);
    const bool bidirectional = m_expand->IsBidirectionDevice(deviceId);
    for (const int64_t channelId : channels) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) != 0 || channel.type != kCardReaderDoor) continue;
        const int n = channel.number;
        QTreeWidgetItem* door =
            AddChild(deviceItem, QString::fromStdString(channel.name), deviceId, n, kNoReader);
        CorvModel::_AcsReaderInfo names;
        GetDoorReaderNames(channelId, names);
        if (!names.strFirstReaderName.isEmpty())
            AddChild(door, names.strFirstReaderName, deviceId, n, bidirectional ? 2 * n + 1 : n + 1);
        if (bidirectional && !names.strSecondReaderName.isEmpty())
            AddChild(door, names.strSecondReaderName, deviceId, n, 2 * n + 2);
    }
}

int64_t ATTReaderTreeBuilder::DoorChannel(int64_t deviceId, int doorNumber)
{
    // The channels are listed again for every door entry, as the host may renumber them.
    std::vector<int64_t> channels;
    m_devices->QueryChannelID(deviceId, channels);
    for (const int64_t channelId : channels) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) == 0 && channel.type == kCardReaderDoor &&
            channel.number == doorNumber)
            return channelId;
    }
    return 0;
}

void ATTReaderTreeBuilder::AddSubControlDeviceItem(QTreeWidget* tree, int64_t deviceId, const QString& name,
                                                   int position)
{
    QTreeWidgetItem* deviceItem = AddDeviceItem(tree, deviceId, name, position);
    QVector<CorvModel::ACSTreeModelExpand::tagACSSubControlInfo> subControls;
    m_expand->GetSubControlInfo(deviceId, subControls);
    for (const auto& sub : subControls) {
        if (!sub.bShown || (m_settings.firstSubControlOnly && sub.uNumber != 0)) continue;
        QTreeWidgetItem* subItem = AddChild(deviceItem, sub.strName, deviceId, kSubControlDoor, kNoReader);
        for (const auto& entry : sub.vecDoors) {
            const int n = static_cast<int>(entry.uDoorNumber);
            const int64_t channelId = DoorChannel(deviceId, n);
            if (channelId == 0) continue;
            CorvLogic::ChannelInfo channel;
            m_devices->GetChannelInfo(channelId, channel);
            QTreeWidgetItem* door =
                AddChild(subItem, QString::fromStdString(channel.name), deviceId, n, kNoReader);
            CorvModel::_AcsReaderInfo names;
            GetDoorReaderNames(channelId, names);
            if (!names.strFirstReaderName.isEmpty() && !entry.vecReaders.empty())
                AddChild(door, names.strFirstReaderName, deviceId, n, std::atoi(entry.vecReaders[0].c_str()));
            if (sub.bBidirection && !names.strSecondReaderName.isEmpty() && entry.vecReaders.size() > 1)
                AddChild(door, names.strSecondReaderName, deviceId, n,
                         std::atoi(entry.vecReaders[1].c_str()));
        }
    }
}

bool ATTReaderTreeBuilder::GetDoorReaderNames(int64_t channelId, CorvModel::_AcsReaderInfo& names)
{
    names = CorvModel::_AcsReaderInfo();
    const bool held = m_users && m_users->GetDoorReaderByDoorID(channelId, names);
    CorvLogic::ChannelInfo channel;
    if (!m_devices || m_devices->GetChannelInfo(channelId, channel) != 0) return false;
    const int64_t device = channel.deviceId;
    const int n = channel.number;
    bool bidirectional = false;
    int first = 0;
    if (m_expand && m_expand->DeviceIsInExpandList(device)) {
        bidirectional = m_expand->SubControlIsBidirection(device, n);
        const std::vector<int> readers = m_expand->GetReadersOfSubControl(device, n);
        first = readers.empty() ? 0 : readers.front();
    } else {
        bidirectional = m_expand && m_expand->IsBidirectionDevice(device);
        first = bidirectional ? 2 * n + 1 : n + 1;
    }
    if (held) {
        if (!bidirectional)
            names.strSecondReaderName.clear();
        else if (names.strSecondReaderName.isEmpty())
            names.strSecondReaderName = ReaderName(first + 1);
        return true;
    }
    names.strFirstReaderName = ReaderName(first);
    names.strSecondReaderName = bidirectional ? ReaderName(first + 1) : QString();
    return true;
}

}  // namespace Horalux
