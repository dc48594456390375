#pragma once
// The host's device tree as an item model: one group node holding the devices, and below a device
// the channels (readers, doors) that the tree's filters let through. Every node carries its id in
// role 1057 and its kind in role 1058 (0 group, 2 device, 3 channel).

#include <QStandardItemModel>
#include <set>

namespace CorvLogic {
class IDeviceManager;
}

namespace Horalux {

class ACSGroupTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum NodeKind { NodeGroup = 0, NodeDevice = 2, NodeChannel = 3 };
    static constexpr int kNodeIdRole = 1057;
    static constexpr int kNodeKindRole = 1058;

    struct Filter {
        std::set<int> deviceBlackList;   // device types left out
        std::set<int> deviceWhiteList;   // device types whose channels are listed
        std::set<int> channelWhiteList;  // channel types listed
        bool checkBoxes = false;         // leaves (devices without listed channels, channels) checkable
    };

    // mode: the host's tree mode; 1 lists devices and channels.
    ACSGroupTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent);

    void Reload(const Filter& filter);

private:
    QStandardItem* DeviceNode(int64_t id, const Filter& filter);
    CorvLogic::IDeviceManager* m_devices;
    int m_mode;
};

}  // namespace Horalux
