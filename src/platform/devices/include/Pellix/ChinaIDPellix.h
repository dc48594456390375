#pragma once
// The national ID-card reader. Without a connected reader ReadIDCard gives
// ChinaIDDeviceNotFound and leaves the record as it was.

#include <QObject>

#include "Pellix/PellixTypes.h"
#include "platform_devices_export.h"

namespace Pellix {

class PLATFORM_DEVICES_EXPORT ChinaIDPellix : public QObject {
    Q_OBJECT
public:
    explicit ChinaIDPellix(QObject* parent = nullptr);
    ~ChinaIDPellix() override;

    ChinaIDPellixErrorCode_e ReadIDCard(_ChinaIDPerson& person);
};

// The reader goes by both names.
using ChinaIDCardReader = ChinaIDPellix;

}  // namespace Pellix
