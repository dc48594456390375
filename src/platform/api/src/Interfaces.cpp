// Out-of-line destructors give each interface one exported type_info, so that casts across the
// plug-in boundary (dynamic_cast from IAbstractResourceManager to IVaneManager) agree.
#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/ATTUserRightDataModule.h"
#include "KWPluginAPI/IVaneManager.h"
#include "KWPluginAPI/PluginAPI.h"

namespace KWPluginAPI {
IAbstractResourceManager::~IAbstractResourceManager() = default;
IAbstractWidget::~IAbstractWidget() = default;
IAbstractUI::~IAbstractUI() = default;
IPluginAPI::~IPluginAPI() = default;
IClientUIPluginAPI::~IClientUIPluginAPI() = default;
std::string IClientUIPluginAPI::GetRightCode()
{
    return "Default Right";
}
IVaneManager::~IVaneManager() = default;
}  // namespace KWPluginAPI

namespace CorvLogic {
IAccessControl::~IAccessControl() = default;
IDeviceManager::~IDeviceManager() = default;
IAlarmManager::~IAlarmManager() = default;
ICorvLogicObserver::~ICorvLogicObserver() = default;
IDevice::~IDevice() = default;
}  // namespace CorvLogic

namespace CorvModel {
ATTUserRightDataModule::~ATTUserRightDataModule() = default;
}

namespace TklSdk {
ITKLSDKFuncBase::~ITKLSDKFuncBase() = default;
}
ITKLSDKManager::~ITKLSDKManager() = default;
ILoginManager::~ILoginManager() = default;

#include "KWPluginAPI/HostCommandEvent.h"

QRecoverSubWndBase::~QRecoverSubWndBase() = default;

void QRecoverSubWndBase::write(QDataStream& stream) const
{
    stream << parameter << name << type << visible;
}

void QRecoverSubWndBase::read(QDataStream& stream)
{
    stream >> parameter >> name >> type >> visible;
}
