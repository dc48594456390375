#pragma once
// The real-time attendance monitor: the host's devices as a group or a region tree on the left, the
// live punches newest first on the right with a detail pane. It observes the device manager (tree
// changes), the alarm manager (punches) and the access-control logic (card data); every punch at an
// attendance point is shown, stored as a punch record with its picture and forwarded to the linked
// display terminals. The trees' context menus manage groups and regions and start device operations.
//
// No page creates the monitor: an owner constructs it, calls Init once with the registry and shows
// it, and hands it the platform SDK's face alarms through OnFaceAlarm.

#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QWidget>
#include <atomic>
#include <map>
#include <set>

#include "ATTAlarmInfo_t.h"
#include "AttendanceEventInfo.h"
#include "CorvLogic/IDeviceManager.h"
#include "KWPluginAPI/IVaneManager.h"

namespace Ui {
class AttendanceMainControl;
}
namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
class ACSGroupTreeModel;
class ACSRegionTreeModel;
class ACSTreeModelExpand;
}  // namespace CorvModel
namespace CorvComponent {
class DeviceTreeCtrl;
}
namespace Lumenkit {
class VNAddGroup;
}
class QLabel;
class QMenu;

namespace Horalux {

class CResourceRegistry;
class ATTDrawCardInfo;
class AttendanceNodeManager;
class DeviceDetailedInfo;

class AttendanceMainControl : public QWidget, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    static constexpr int kMaxEvents = 10000;
    // Roles of the first item of an event row.
    enum EventRole {
        DeviceIdRole = 258,
        CardNumberRole = 259,
        SerialRole = 260,
        PicturePathRole = 261,
        PersonIdRole = 262,
    };
    enum EventColumn { ColPoint, ColCard, ColNumber, ColName, ColDepartment, ColTime, EventColumns };
    // Menu action codes (the action's data).
    enum MenuCode {
        MenuNewGroup = 2,
        MenuNewRegion = 3,
        MenuSortByType = 4,
        MenuSortByName = 5,
        MenuDetails = 6,
        MenuDrawCard = 7,
        MenuReboot = 8,
        MenuChannelName = 11,
        MenuRenameGroup = 12,
        MenuDeleteGroup = 13,
        MenuRenameRegion = 14,
        MenuDeleteRegion = 15,
    };
    using PointMap = std::map<int64_t, std::set<int32_t>>;

    explicit AttendanceMainControl(QWidget* parent = nullptr);
    ~AttendanceMainControl() override;

    void Init(CResourceRegistry* registry);

    // Observer operations, called on the host's threads; always 0.
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;
    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;
    // A face alarm of the platform SDK: 0 when handled or ignored, -1 for a face match without
    // candidate or a stranger without match block.
    int OnFaceAlarm(const TklSdk::TKLSDKCBMessage* message);

    // For the owner and for tests.
    QStandardItemModel* EventModel() const { return m_eventModel; }
    const QList<AttendanceEventInfo>& Events() const { return m_events; }
    CorvComponent::DeviceTreeCtrl* GroupTree() const;
    CorvComponent::DeviceTreeCtrl* RegionTree() const;
    CorvComponent::DeviceTreeCtrl* VisibleTree() const;
    ATTDrawCardInfo* CardDialog() const { return m_cardDialog; }
    AttendanceNodeManager* NodeDialog() const { return m_nodeDialog; }
    PointMap AttendancePoints() const;
    bool IsDrawing() const { return m_drawing; }

signals:
    void SignalNotification(QString strText);
    void SignalAlarmComing(ATTAlarmInfo_t stuEventListInfo);
    void SignalDrawCardInfomation(QString strUserID, QString strUserName, QString strUserPwd, QString strCard,
                                  int iType, int iNum, QList<QString> listFingerData);
    void SignalStopDrawCardRec();
    void SignalUpdateDevTree();
    void SignalUpdateATDPoint();
    // The end of a device's card data, queued behind its last records.
    void SignalDrawCardEnd();

public slots:
    void OnTableViewCurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void OnChangeTreeModel();
    void OnGroupTreeClick(QModelIndex iIndex, int iMouseButton);
    void OnGroupTreeDblClick(QModelIndex iIndex);
    void OnRegionTreeClick(QModelIndex iIndex, int iMouseButton);
    void OnRegionTreeDblClick(QModelIndex iIndex);
    void OnNotification(QString strText);
    void OnTableItemClick(const QModelIndex& index);
    void OnDoorAsAttNodeSet();
    void OnShowUserDetailInfo();
    void OnNewGroup(QString strName);
    void OnSaveAndNewGroup(qlonglong iUniqueID, QString strName);
    void OnSaveAndNewRegion(qlonglong iUniqueID, QString strName);
    void OnAlarmComingEventInfo(ATTAlarmInfo_t alarm);
    void OnDrawCardInfomation(QString strUserID, QString strUserName, QString strUserPwd, QString strCard,
                              int iType, int iNum, QList<QString> listFingerData);
    void OnStopDrawInfo();
    void OnUpdateDevTree();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Initialisation.
    void ApplyStyleSheet();
    void InitTree(CorvComponent::DeviceTreeCtrl* tree, CorvModel::ACSGroupTreeModel* groups,
                  CorvModel::ACSRegionTreeModel* regions);
    void InitEventTable();
    void LoadAttendancePoints();
    void ConnectObservers();

    // Live events.
    void HandleCardPage(const CorvLogic::LogicMessage& message);
    void OnDrawCardEnd();
    bool IsAdmitted(const ATTAlarmInfo_t& alarm) const;
    bool BuildEventInfo(const ATTAlarmInfo_t& alarm, AttendanceEventInfo& event);
    bool FindPerson(const ATTAlarmInfo_t& alarm, uint32_t& personId) const;
    // The attendance point name and channel id; true when the channel is a card reader of an
    // access controller (its punch times are shifted by the zone offset).
    bool ResolvePoint(const ATTAlarmInfo_t& alarm, AttendanceEventInfo& event) const;
    void SaveEventPicture(const ATTAlarmInfo_t& alarm, AttendanceEventInfo& event) const;
    // Seconds east of UTC now; the milliseconds of the current time.
    static int64_t LocalZoneOffset();
    static int CurrentMilliseconds();
    void AddEventRow(const AttendanceEventInfo& event);
    void StorePunchRecord(const AttendanceEventInfo& event);
    void SendAttendanceToDisplayers(const AttendanceEventInfo& event);
    void SendStrangerToDisplayers(const ATTAlarmInfo_t& alarm);
    void ShowPictures(const QString& photoPath, const QString& picturePath);
    void ShortenLabel(QLabel* label, const QString& text);
    QString PersonPhotoPath(const QString& photoName) const;

    // Menus and device operations.
    void OnTreeClick(CorvComponent::DeviceTreeCtrl* tree, const QModelIndex& index, int button,
                     bool groupTree);
    bool ChannelDeviceOnline(int64_t channelId) const;
    void AddMenuAction(QMenu& menu, const QString& text, int code, bool enabled = true);
    void AddNodeMenu(QMenu& menu, const QModelIndex& index, int64_t id, bool groupTree);
    void AddDeviceMenu(QMenu& menu, int deviceKind);
    void RunMenuAction(int code, CorvComponent::DeviceTreeCtrl* tree, const QModelIndex& index, int64_t id);
    void NewGroupOrRegion(int64_t parentId, bool group);
    void DeleteGroup(int64_t id);
    void DeleteRegion(int64_t id);
    void RebootDevice(int64_t id);
    void ShowDeviceDetails(int64_t id);
    void StartDrawCard(int64_t id);
    void ChangeChannelName(CorvComponent::DeviceTreeCtrl* tree, const QModelIndex& index, int64_t channelId);
    bool Confirm(const QString& text);

    Ui::AttendanceMainControl* ui = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvLogic::IAlarmManager* m_alarms = nullptr;
    CorvModel::ACSGroupTreeModel* m_groupModel = nullptr;
    CorvModel::ACSRegionTreeModel* m_regionModel = nullptr;
    CorvModel::ACSTreeModelExpand* m_expand = nullptr;
    PointMap m_points;
    QSet<qint64> m_hiddenDevices;
    QSet<qint64> m_hiddenChannels;
    QStandardItemModel* m_eventModel = nullptr;
    std::atomic<bool> m_drawing{false};
    std::atomic<bool> m_drawStopped{false};
    QString m_pendingName;
    QPointer<DeviceDetailedInfo> m_details;
    CResourceRegistry* m_registry = nullptr;
    uint32_t m_eventSerial = 0;
    QList<AttendanceEventInfo> m_events;  // oldest first, in step with the table
    CorvModel::ACSUserDataManager* m_users = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    ATTDrawCardInfo* m_cardDialog = nullptr;
    std::atomic<uint32_t> m_drawnCards{0};
    AttendanceNodeManager* m_nodeDialog = nullptr;
    bool m_initialised = false;
    mutable QMutex m_lock;  // guards m_points, m_hiddenDevices and m_hiddenChannels
    QPointer<Lumenkit::VNAddGroup> m_nameDialog;
};

}  // namespace Horalux
