#pragma once
// The desk fingerprint instrument's command library. The calls go to the instrument attached to
// this process (SetFingerModule); with none attached every call fails (returns 0) and touches no
// buffer, so a computer without an instrument reports that none can be opened.
// Results: non-zero = the call reached the instrument. Status words: 0 = done; for
// CmdGetRedressImage, 4 and 5 = no finger on the sensor.

#include <cstdint>

#include "platform_devices_export.h"

namespace NETLH_E {

constexpr int kParaTableBytes = 112;     // CmdReadParaTable fills this much
constexpr int kParaAddressOffset = 8;    // little-endian u32: the module's device address
constexpr int kParaPasswordOffset = 12;  // little-endian u32: its password
constexpr int kTemplateBytes = 810;      // template size of CmdReadCharDirect_xAlg
constexpr uint16_t kStatusOk = 0;
constexpr uint16_t kStatusNoFinger = 4;
constexpr uint16_t kStatusFingerLifted = 5;
constexpr uint16_t kMergeDone = 100;  // first word of a successful CmdMergeChar

// One instrument. Implementations are called on the GUI thread only.
class PLATFORM_DEVICES_EXPORT IFingerModule {
public:
    virtual ~IFingerModule();
    virtual int SetTimeOutValue(int milliseconds) = 0;
    virtual int CmdReadParaTable(unsigned char* table, uint16_t* status) = 0;
    virtual int CmdSetDeviceAddress(uint32_t address, uint16_t* status) = 0;
    virtual int CmdSetPsw(uint32_t password, uint16_t* status) = 0;
    virtual int ConfigCommParameterUDisk(uint32_t address, uint32_t password) = 0;
    virtual int CmdDelChar(int templateId, uint16_t* status) = 0;
    virtual int CmdGetRedressImage(int mode, uint16_t* status) = 0;
    virtual int CmdUpLoadRedressImage(int mode) = 0;
    virtual int CmdGenChar(int bufferId, uint16_t* status) = 0;
    virtual int CmdMergeChar(uint16_t* a, uint16_t* b) = 0;
    virtual int CmdStoreChar(int templateId, uint16_t* output, uint16_t* a, uint16_t* b) = 0;
    // Writes kTemplateBytes bytes into buffer.
    virtual int CmdReadCharDirect_xAlg(int templateId, unsigned char* buffer, uint16_t* b) = 0;
};

// Attaches the instrument (not owned; null detaches). The previous one is returned.
PLATFORM_DEVICES_EXPORT IFingerModule* SetFingerModule(IFingerModule* module);

PLATFORM_DEVICES_EXPORT int SetTimeOutValue(int milliseconds);
PLATFORM_DEVICES_EXPORT int CmdReadParaTable(unsigned char* table, uint16_t* status);
PLATFORM_DEVICES_EXPORT int CmdSetDeviceAddress(uint32_t address, uint16_t* status);
PLATFORM_DEVICES_EXPORT int CmdSetPsw(uint32_t password, uint16_t* status);
PLATFORM_DEVICES_EXPORT int ConfigCommParameterUDisk(uint32_t address, uint32_t password);
PLATFORM_DEVICES_EXPORT int CmdDelChar(int templateId, uint16_t* status);
PLATFORM_DEVICES_EXPORT int CmdGetRedressImage(int mode, uint16_t* status);
PLATFORM_DEVICES_EXPORT int CmdUpLoadRedressImage(int mode);
PLATFORM_DEVICES_EXPORT int CmdGenChar(int bufferId, uint16_t* status);
PLATFORM_DEVICES_EXPORT int CmdMergeChar(uint16_t* a, uint16_t* b);
PLATFORM_DEVICES_EXPORT int CmdStoreChar(int templateId, uint16_t* output, uint16_t* a, uint16_t* b);
PLATFORM_DEVICES_EXPORT int CmdReadCharDirect_xAlg(int templateId, unsigned char* buffer, uint16_t* b);

}  // namespace NETLH_E
