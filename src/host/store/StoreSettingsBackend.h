#pragma once
// Keeps the configuration object's values in the store, one serialised value per group and key.

#include "Toleron/QSystem.h"

namespace HoraluxHost {

class HostStore;

class StoreSettingsBackend : public Toleron::ISystemSettingsBackend {
public:
    explicit StoreSettingsBackend(HostStore& store);
    ~StoreSettingsBackend() override;

    bool LoadSettings(const QString& group, QVariantMap& out) override;
    // Stores the given keys of the group in one transaction; keys not given stay as they are.
    bool SaveSettings(const QString& group, const QVariantMap& values) override;

private:
    HostStore& m_store;
};

}  // namespace HoraluxHost
