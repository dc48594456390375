/*
 * Answers questions about a device from facts fixed when the object was made, so later changes in
 * the manager do not show in it.
 */
#pragma once
// The device object of a simulated device: what the device details show.

#include <string>

#include "CorvLogic/IDeviceManager.h"

namespace HoraluxHost {

class SimulatedDevice : public CorvLogic::IDevice {
public:
    struct Facts {
        int category = 0;
        bool online = false;
        std::string model;
        std::string serialNumber;
        std::string version;
        std::string versionDetail;
        // One entry per channel, repeats included, as GetChannelCount counts them.
        std::vector<int> channelTypes;
    };
    explicit SimulatedDevice(Facts facts) : m_facts(std::move(facts)) {}

    int GetDeviceCategory() override { return m_facts.category; }
    bool IsOnline() override { return m_facts.online; }
    std::string GetModel() override { return m_facts.model; }
    std::string GetSerialNumber() override { return m_facts.serialNumber; }
    std::string GetVersion() override { return m_facts.version; }
    std::string GetVersionDetail() override { return m_facts.versionDetail; }
    int GetChannelCount(int channelType) override;
    void Release() override { delete this; }

private:
    // Private, so the object can live only on the heap and outside code ends it through Release,
    // after which the pointer is dead.
    ~SimulatedDevice() override = default;
    Facts m_facts;
};

}  // namespace HoraluxHost
