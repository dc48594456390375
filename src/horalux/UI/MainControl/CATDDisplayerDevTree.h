#pragma once
// "Devices linked displayer": the attendance devices and channels that the host knows as attendance
// points, with check boxes that show the links of the displayer in the editor. The boxes can be
// changed only while the manager adds or modifies a displayer, and only on online devices; the
// manager collects the checked links when it saves.
//
// Nodes: devices (kind 2) of the device kinds 1, 2, 3 and 5, and below a device of kind 2, 3 or 5 its
// type-1 channels (kind 3). A kind-1 device is one attendance point as a whole (channel 0).

#include <QMutex>
#include <QStandardItemModel>
#include <map>
#include <set>
#include <string>

#include "AttendanceRecords.h"
#include "RUZAR/KWCustomDialog.h"

namespace Ui {
class CATDDisplayerDevTree;
}
namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
}  // namespace CorvLogic

namespace Horalux {

class CResourceRegistry;

class CATDDisplayerDevTree : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    // Host tree roles and the two roles this panel writes.
    enum Role {
        LinkSavedStateRole = Qt::UserRole + 1,  // int, the check state the stored links give
        LinkEditableRole = Qt::UserRole + 2,    // bool, links may be edited now
        TreeNodeIdRole = 1057,
        TreeNodeTypeRole = 1058,
        TreeDeviceTypeRole = 1059,
    };
    enum NodeKind { NodeGroup = 1, NodeDevice = 2, NodeChannel = 3 };

    // The parent is not used: the manager's layout takes the panel.
    explicit CATDDisplayerDevTree(QWidget* parent = nullptr);
    ~CATDDisplayerDevTree() override;

    void Init(CResourceRegistry* registry);
    void LoadAttendancePoints();
    // An empty register ID shows no links.
    void LoadLinks(const std::string& registerId, bool editable);
    void CollectLinks(DisplayerDeviceMap& out) const;
    void ClearSearchText();
    QStandardItemModel* Model() const { return m_model; }

public slots:
    void OnGroupTreeCheck(QModelIndex iIndex, bool bCheck);

private:
    void OnItemChanged(QStandardItem* item);
    void ApplyLinkStateAll(bool editable);
    void ApplyLinkState(QStandardItem* item, bool editable);
    void ApplySavedState(QStandardItem* item, Qt::CheckState state, bool editable);
    bool OfflineDeviceLinked(int64_t deviceId);
    bool IsLinked(int64_t deviceId, int32_t channel) const;
    bool IsNodeDeviceOnline(int64_t nodeId, int nodeKind) const;
    void ConstrainCheck(QStandardItem* item);
    void Reset(QStandardItem* item);
    void SetCheck(QStandardItem* item, Qt::CheckState state, bool cascade);
    QStandardItem* AddDeviceNode(int64_t deviceId, int kind);

    Ui::CATDDisplayerDevTree* m_ui = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    QStandardItemModel* m_model = nullptr;
    std::map<int64_t, std::set<int32_t>> m_points;
    mutable QMutex m_lock;
    DisplayerDeviceMap m_links;
    bool m_updating = false;  // checks set by code, not by the user
};

}  // namespace Horalux
