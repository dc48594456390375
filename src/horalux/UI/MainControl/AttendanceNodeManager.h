#pragma once
// "ACS attendance node setting": which devices and channels of the host are attendance points. The
// tree shows every device but those of types 7, 10, 11 and 16, with its reader and attendance
// channels; a checked kind-1 device or a checked channel is a point. OK deletes the unchecked and
// adds the checked points, at most kMaxPoints in all. Points of nodes that were not set up from the
// stored points (the channels of an offline device) are never deleted.

#include <QStandardItemModel>
#include <map>
#include <set>

#include "RUZAR/KWCustomDialog.h"

namespace Ui {
class AttendanceNodeManager;
}
namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
}  // namespace CorvLogic

namespace Horalux {

class CResourceRegistry;

class AttendanceNodeManager : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    using PointMap = std::map<int64_t, std::set<int32_t>>;
    static constexpr int kMaxPoints = 256;  // as AttendancePointSaver::kMaxPoints
    enum Role {
        SavedStateRole = Qt::UserRole + 1,  // int, the check state the stored points gave
        SetUpRole = Qt::UserRole + 3,       // bool, the node was set up from the stored points
        TreeNodeIdRole = 1057,
        TreeNodeTypeRole = 1058,
    };
    enum NodeKind { NodeDevice = 2, NodeChannel = 3 };

    explicit AttendanceNodeManager(QWidget* parent = nullptr);
    ~AttendanceNodeManager() override;

    void Init(CResourceRegistry* registry, CorvLogic::IAccessControl* access);
    void LoadAttendancePoints();
    void CenterOnDesktop();
    void GetAttendancePoints(PointMap& out) const { out = m_points; }
    QStandardItemModel* Model() const { return m_model; }
    bool SaveAttendancePoints();

signals:
    void SignalNotification(QString strText);

public slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnGroupTreeCheck(QModelIndex iIndex, bool bCheck);
    void OnNotification(QString strText);

private:
    struct Point {
        QStandardItem* item;
        int64_t deviceId;
        int32_t channel;
    };
    void BuildTree();
    void InitNodeState(QStandardItem* item);
    void SetState(QStandardItem* item, bool checked);
    bool IsNodeDeviceOnline(int64_t id, int kind) const;
    bool OfflineDeviceIsPoint(int64_t deviceId) const;
    // The point a set-up node stands for; false for nodes that are none.
    bool PointOf(QStandardItem* item, Point& out) const;
    bool InMap(int64_t deviceId, int32_t channel) const;
    void CollectNodes(std::vector<QStandardItem*>& out) const;
    void OnItemChanged(QStandardItem* item);

    Ui::AttendanceNodeManager* m_ui = nullptr;
    PointMap m_points;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    QStandardItemModel* m_model = nullptr;
    bool m_updating = false;
};

}  // namespace Horalux
