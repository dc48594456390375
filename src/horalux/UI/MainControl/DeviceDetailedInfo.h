#pragma once
// "Device Detailed Infomation": one device's name, IP, type, model, card readers, state and version.
// The serial number and the record counts are kept out of sight.

#include "DeviceDetailInfo_t.h"
#include "RUZAR/KWDialog.h"

namespace Ui {
class DeviceDetailedInfo;
}

namespace Horalux {

class DeviceDetailedInfo : public RUZAR::KWDialog {
    Q_OBJECT
public:
    explicit DeviceDetailedInfo(QWidget* parent = nullptr);
    ~DeviceDetailedInfo() override;

    void SetDeviceInfo(const DeviceDetailInfo_t& info);

private:
    Ui::DeviceDetailedInfo* m_ui = nullptr;
};

}  // namespace Horalux
