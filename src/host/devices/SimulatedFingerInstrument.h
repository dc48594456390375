#pragma once
// A desk fingerprint instrument that exists only in this process (the demo and tests attach it).
// It keeps the address and password written to it, opens only with both, takes a finger at every
// other image poll (status 0, then 4 or 5 while the finger is lifted), and gives an 810-byte
// template once three presses were turned into features.

#include <cstdint>

#include "NETLH_E/FingerModule.h"

namespace HoraluxHost {

class SimulatedFingerInstrument : public NETLH_E::IFingerModule {
public:
    static constexpr uint32_t kFactoryAddress = 0xFFFFFFFFu;
    static constexpr uint32_t kFactoryPassword = 0;

    SimulatedFingerInstrument();
    ~SimulatedFingerInstrument() override;

    uint32_t Address() const { return m_address; }
    uint32_t Password() const { return m_password; }

    int SetTimeOutValue(int milliseconds) override;
    int CmdReadParaTable(unsigned char* table, uint16_t* status) override;
    int CmdSetDeviceAddress(uint32_t address, uint16_t* status) override;
    int CmdSetPsw(uint32_t password, uint16_t* status) override;
    int ConfigCommParameterUDisk(uint32_t address, uint32_t password) override;
    int CmdDelChar(int templateId, uint16_t* status) override;
    int CmdGetRedressImage(int mode, uint16_t* status) override;
    int CmdUpLoadRedressImage(int mode) override;
    int CmdGenChar(int bufferId, uint16_t* status) override;
    int CmdMergeChar(uint16_t* a, uint16_t* b) override;
    int CmdStoreChar(int templateId, uint16_t* output, uint16_t* a, uint16_t* b) override;
    int CmdReadCharDirect_xAlg(int templateId, unsigned char* buffer, uint16_t* b) override;

private:
    static constexpr int kPresses = 3;
    static void SetStatus(uint16_t* status, uint16_t value);

    uint32_t m_address = kFactoryAddress;
    uint32_t m_password = kFactoryPassword;
    bool m_open = false;
    bool m_fingerDown = false;  // the last poll saw a finger; the next one sees it lifted
    bool m_liftedStatusFive = false;
    int m_features = 0;  // presses turned into features since CmdDelChar
    bool m_merged = false;
    uint32_t m_enrolments = 0;  // varies the templates
};

}  // namespace HoraluxHost
