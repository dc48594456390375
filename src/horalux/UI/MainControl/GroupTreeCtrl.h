#pragma once
// The host's group tree control: groups, devices (kind 2) and their channels (kind 3).

#include "DeviceTreeCtrl.h"

namespace CorvComponent {

class GroupTreeCtrl : public DeviceTreeCtrl {
    Q_OBJECT
public:
    explicit GroupTreeCtrl(QWidget* parent = nullptr) : DeviceTreeCtrl(parent) {}

protected:
    int DeviceNodeKind() const override { return 2; }
    int ChannelNodeKind() const override { return 3; }
};

}  // namespace CorvComponent
