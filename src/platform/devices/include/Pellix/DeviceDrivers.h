#pragma once
// The drivers behind the desk devices of the person manager: the card issuer, the national
// ID-card reader and the desk camera. The host installs the drivers of the devices it has; with
// none installed the devices report that nothing is connected. Installing and reading the
// drivers may happen on any thread; a driver is called on the GUI thread only.

#include <QImage>
#include <QString>
#include <memory>

#include "Pellix/PellixTypes.h"
#include "platform_devices_export.h"

namespace Pellix {

class PLATFORM_DEVICES_EXPORT ICardIssuerDriver {
public:
    virtual ~ICardIssuerDriver();
    // The port of a connected issuer; false when none is connected.
    virtual bool Find(QString& port) = 0;
    virtual bool Open(const QString& port) = 0;
    // The card type to read, with the CPU card password and PSAM slot (never logged).
    virtual void SetMode(int type, const QString& password, int psamIndex) = 0;
    virtual void Prompt() = 0;
    virtual void SendReadOrder() = 0;
    // The card on the issuer (stored form) while reading; false when there is none.
    virtual bool ReadCard(QString& card) = 0;
    virtual void Stop() = 0;
    virtual void ClearPrevious() = 0;
};

class PLATFORM_DEVICES_EXPORT IIDCardDriver {
public:
    virtual ~IIDCardDriver();
    virtual ChinaIDPellixErrorCode_e Read(_ChinaIDPerson& person) = 0;
};

class PLATFORM_DEVICES_EXPORT ICameraDriver {
public:
    virtual ~ICameraDriver();
    virtual bool Open() = 0;
    // The current picture; null when the camera is not open.
    virtual QImage Frame() = 0;
    virtual void Close() = 0;
};

class PLATFORM_DEVICES_EXPORT DeviceDrivers {
public:
    // Replaces the driver (null removes it). The previous driver is deleted.
    static void InstallCardIssuer(std::shared_ptr<ICardIssuerDriver> driver);
    static void InstallIDCardReader(std::shared_ptr<IIDCardDriver> driver);
    static void InstallCamera(std::shared_ptr<ICameraDriver> driver);
    static std::shared_ptr<ICardIssuerDriver> CardIssuer();
    static std::shared_ptr<IIDCardDriver> IDCardReader();
    static std::shared_ptr<ICameraDriver> Camera();
};

}  // namespace Pellix
