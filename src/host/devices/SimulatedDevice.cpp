/*
 * Counts the channels of one type; a type the device lacks gives 0.
 */
#include "devices/SimulatedDevice.h"

#include <algorithm>

namespace HoraluxHost {

int SimulatedDevice::GetChannelCount(int channelType)
{
    return int(std::count(m_facts.channelTypes.begin(), m_facts.channelTypes.end(), channelType));
}

}  // namespace HoraluxHost
