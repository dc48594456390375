#include "Pellix/DeviceDrivers.h"

#include <mutex>

namespace Pellix {

ICardIssuerDriver::~ICardIssuerDriver() = default;
IIDCardDriver::~IIDCardDriver() = default;
ICameraDriver::~ICameraDriver() = default;

namespace {
struct Installed {
    std::mutex mutex;
    std::shared_ptr<ICardIssuerDriver> issuer;
    std::shared_ptr<IIDCardDriver> reader;
    std::shared_ptr<ICameraDriver> camera;
};

Installed& Drivers()
{
    static Installed installed;
    return installed;
}
}  // namespace

void DeviceDrivers::InstallCardIssuer(std::shared_ptr<ICardIssuerDriver> driver)
{
    std::lock_guard<std::mutex> lock(Drivers().mutex);
    Drivers().issuer = std::move(driver);
}

void DeviceDrivers::InstallIDCardReader(std::shared_ptr<IIDCardDriver> driver)
{
    std::lock_guard<std::mutex> lock(Drivers().mutex);
    Drivers().reader = std::move(driver);
}

void DeviceDrivers::InstallCamera(std::shared_ptr<ICameraDriver> driver)
{
    std::lock_guard<std::mutex> lock(Drivers().mutex);
    Drivers().camera = std::move(driver);
}

std::shared_ptr<ICardIssuerDriver> DeviceDrivers::CardIssuer()
{
    std::lock_guard<std::mutex> lock(Drivers().mutex);
    return Drivers().issuer;
}

std::shared_ptr<IIDCardDriver> DeviceDrivers::IDCardReader()
{
    std::lock_guard<std::mutex> lock(Drivers().mutex);
    return Drivers().reader;
}

std::shared_ptr<ICameraDriver> DeviceDrivers::Camera()
{
    std::lock_guard<std::mutex> lock(Drivers().mutex);
    return Drivers().camera;
}

}  // namespace Pellix
