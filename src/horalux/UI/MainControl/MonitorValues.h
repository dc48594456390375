#pragma once
// The values the monitor's files share: the device and channel kinds of the host's device tree,
// how the trees sort and which device kind tops them, and the time format of the event list.

namespace Horalux::MonitorValues {

inline constexpr int kSortByType = 1;
inline constexpr int kTopDeviceKind = 16;
inline constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
inline constexpr int kPointAsWhole = 1;
inline constexpr int kAccessController = 12;
inline constexpr int kCardDevice = 16;
inline constexpr int kChannelAttendance = 1;
inline constexpr int kChannelCardReader = 6;

}  // namespace Horalux::MonitorValues
