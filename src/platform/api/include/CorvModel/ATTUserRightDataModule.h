#pragma once
// The host's attendance-device rights: which persons are bound to which attendance devices, and
// the download of person changes to the devices they are bound to. The person data manager hands
// it out (ACSUserDataManager::GetRightDataModule).

#include <QString>
#include <cstdint>
#include <set>
#include <vector>

#include "platform_api_export.h"

class QWidget;

namespace CorvModel {

class PLATFORM_API_EXPORT ATTUserRightDataModule {
public:
    // What changed about a person, for DownPersonRightDataChange.
    enum RightUserOperatorType_e {
        RightUserChanged = 2,
        RightUserDeleted = 3,
        RightUserCardLost = 4,  // also before a renumbering
        RightUserRenumbered = 5,
        RightUserFrozen = 6,
        RightUserUnfrozen = 7,
    };

    virtual ~ATTUserRightDataModule();

    // Binds every person to every device (attendance points of the devices themselves), or
    // removes those bindings, and downloads the result. DownPersonIsOK then tells the outcome.
    virtual void AddPersonAttendancePoint(const std::set<uint32_t>& personCodes,
                                          const std::vector<int64_t>& deviceIds) = 0;
    virtual void DeletePersonAttendancePoint(const std::set<uint32_t>& personCodes,
                                             const std::vector<int64_t>& deviceIds) = 0;
    // True when the last binding change was stored and reached every device concerned; otherwise
    // false with a text for the log in error.
    virtual bool DownPersonIsOK(QString& error, QWidget* parent) = 0;

    // Downloads a change of persons to the devices they are bound to; true when every device
    // took it (a person bound to no device needs nothing and gives true).
    virtual bool DownPersonRightDataChange(uint32_t personCode, RightUserOperatorType_e kind,
                                           QWidget* parent) = 0;
    virtual bool DownPersonRightDataChange(const std::vector<uint32_t>& personCodes,
                                           RightUserOperatorType_e kind, QWidget* parent) = 0;
};

}  // namespace CorvModel
