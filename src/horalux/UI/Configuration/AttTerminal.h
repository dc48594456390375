#pragma once
// The "Attendance Terminals" tab: the host's device tree with a check box on each node that can be
// an attendance point (a terminal device itself, or a reader channel of a controller). Saving
// stores the newly checked points and deletes the unchecked ones; at most 256 points are kept.
// Offline devices and their channels are shown locked with their stored state and never saved.

#include <QWidget>
#include <map>
#include <set>

#include "CorvLogic/IDeviceManager.h"

namespace Ui {
class AttTerminal;
}
namespace CorvLogic {
class IAccessControl;
}
class QStandardItem;
class QModelIndex;

namespace Horalux {

class CResourceRegistry;
class ACSGroupTreeModel;

class AttTerminal : public QWidget, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    // The tab never registers with a host object; both answer 0 and do nothing.
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override { return 0; }
    int NotifyEvent(const CorvLogic::LogicMessage* msg) override { return 0; }

    static constexpr int kMaxPoints = 256;
    static constexpr int kTerminalDeviceType = 1;
    static constexpr int kStateRole = Qt::UserRole + 1;  // 257: the state the load gave the node

    explicit AttTerminal(QWidget* parent = nullptr);
    ~AttTerminal() override;

    void Init(CResourceRegistry* registry);
    void LoadTerminals();
    // Stores the differences between the tree and the stored points; true when every host call
    // it made succeeded.
    bool SaveTerminals();

signals:
    void SignalNotification(const QString& text);

public slots:
    void OnGroupTreeCheck(const QModelIndex& index, bool checked);
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnBtnHelpClick();
    void OnNotification(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Point {
        int64_t device = 0;
        int32_t channel = 0;
    };
    void SetupTree();
    void VisitNode(QStandardItem* item);
    void VisitDevice(QStandardItem* item, int64_t device);
    bool OfflineWalkChecks(int64_t device) const;
    void ShowLocked(QStandardItem* item, bool checked, const QString& reason);
    void LockChannels(QStandardItem* device);
    // Why a locked node cannot be changed (its tooltip).
    static QString OfflineReason();
    static QString UnknownChannelReason();
    void SetNodeState(QStandardItem* item, bool checked);
    bool IsStored(int64_t device, int32_t channel) const;
    // The point a node stands for; false for a node that stands for none.
    bool PointOf(QStandardItem* item, Point& point) const;

    Ui::AttTerminal* ui;
    ACSGroupTreeModel* m_model = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvLogic::IAccessControl* m_logic = nullptr;
    std::map<int64_t, std::set<int32_t>> m_points;  // stored points: device -> channels (0 = itself)
};

}  // namespace Horalux
