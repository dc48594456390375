#include "Pellix/CardIssuer.h"

#include "Pellix/DeviceDrivers.h"

namespace Pellix {

CardIssuer::CardIssuer(QObject* parent) : QObject(parent) {}

CardIssuer::~CardIssuer() = default;

void CardIssuer::SetSendCardMode(int type, const QString& password, int psamIndex)
{
    m_type = type;
    m_password = password;
    m_psamIndex = psamIndex;
    if (auto driver = DeviceDrivers::CardIssuer()) driver->SetMode(type, password, psamIndex);
}

bool CardIssuer::FindReadCardDevice(QString& port)
{
    auto driver = DeviceDrivers::CardIssuer();
    return driver && driver->Find(port);
}

bool CardIssuer::OpenReadCardDevice(const QString& port)
{
    auto driver = DeviceDrivers::CardIssuer();
    if (!driver || !driver->Open(port)) return false;
    // An issuer connected after the mode was set learns it now.
    driver->SetMode(m_type, m_password, m_psamIndex);
    return true;
}

void CardIssuer::SendSuccessPrompt()
{
    if (auto driver = DeviceDrivers::CardIssuer()) driver->Prompt();
}

void CardIssuer::SendReadCardOrder()
{
    if (auto driver = DeviceDrivers::CardIssuer()) driver->SendReadOrder();
}

bool CardIssuer::ReadIDICCardNo(QString& card)
{
    auto driver = DeviceDrivers::CardIssuer();
    return driver && driver->ReadCard(card);
}

void CardIssuer::StopReadCard()
{
    if (auto driver = DeviceDrivers::CardIssuer()) driver->Stop();
}

void CardIssuer::ClearPreCardNo()
{
    if (auto driver = DeviceDrivers::CardIssuer()) driver->ClearPrevious();
}

}  // namespace Pellix
