#include "Pellix/ChinaIDPellix.h"

#include "Pellix/DeviceDrivers.h"

namespace Pellix {

ChinaIDPellix::ChinaIDPellix(QObject* parent) : QObject(parent) {}

ChinaIDPellix::~ChinaIDPellix() = default;

ChinaIDPellixErrorCode_e ChinaIDPellix::ReadIDCard(_ChinaIDPerson& person)
{
    auto driver = DeviceDrivers::IDCardReader();
    if (!driver) return ChinaIDDeviceNotFound;
    _ChinaIDPerson read = person;
    const ChinaIDPellixErrorCode_e result = driver->Read(read);
    if (result == ChinaIDSuccess) person = read;
    return result;
}

}  // namespace Pellix
