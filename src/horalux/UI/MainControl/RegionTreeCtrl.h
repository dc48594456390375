#pragma once
// The host's region tree control: regions and their channels (kind 2); it lists no devices.

#include "DeviceTreeCtrl.h"

namespace CorvComponent {

class RegionTreeCtrl : public DeviceTreeCtrl {
    Q_OBJECT
public:
    explicit RegionTreeCtrl(QWidget* parent = nullptr) : DeviceTreeCtrl(parent) {}

protected:
    int DeviceNodeKind() const override { return 0; }
    int ChannelNodeKind() const override { return 2; }
};

}  // namespace CorvComponent
