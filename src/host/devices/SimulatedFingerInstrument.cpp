#include "devices/SimulatedFingerInstrument.h"

#include <cstring>

namespace HoraluxHost {

namespace {
constexpr int kDone = 1;
constexpr int kRefused = 0;
constexpr uint16_t kStatusFailed = 1;

void PutU32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}
}  // namespace

SimulatedFingerInstrument::SimulatedFingerInstrument() = default;
SimulatedFingerInstrument::~SimulatedFingerInstrument() = default;

void SimulatedFingerInstrument::SetStatus(uint16_t* status, uint16_t value)
{
    if (status) *status = value;
}

int SimulatedFingerInstrument::SetTimeOutValue(int)
{
    return kDone;
}

int SimulatedFingerInstrument::CmdReadParaTable(unsigned char* table, uint16_t* status)
{
    if (!table) return kRefused;
    std::memset(table, 0, NETLH_E::kParaTableBytes);
    PutU32(table + NETLH_E::kParaAddressOffset, m_address);
    PutU32(table + NETLH_E::kParaPasswordOffset, m_password);
    SetStatus(status, NETLH_E::kStatusOk);
    return kDone;
}

int SimulatedFingerInstrument::CmdSetDeviceAddress(uint32_t address, uint16_t* status)
{
    m_address = address;
    SetStatus(status, NETLH_E::kStatusOk);
    return kDone;
}

int SimulatedFingerInstrument::CmdSetPsw(uint32_t password, uint16_t* status)
{
    m_password = password;
    SetStatus(status, NETLH_E::kStatusOk);
    return kDone;
}

int SimulatedFingerInstrument::ConfigCommParameterUDisk(uint32_t address, uint32_t password)
{
    m_open = address == m_address && password == m_password;
    return m_open ? kDone : kRefused;
}

int SimulatedFingerInstrument::CmdDelChar(int, uint16_t* status)
{
    if (!m_open) return kRefused;
    m_features = 0;
    m_merged = false;
    m_fingerDown = false;
    SetStatus(status, NETLH_E::kStatusOk);
    return kDone;
}

int SimulatedFingerInstrument::CmdGetRedressImage(int, uint16_t* status)
{
    if (!m_open) return kRefused;
    if (m_fingerDown) {
        // Lifted: alternate between the two statuses that mean no finger.
        m_liftedStatusFive = !m_liftedStatusFive;
        SetStatus(status, m_liftedStatusFive ? NETLH_E::kStatusFingerLifted : NETLH_E::kStatusNoFinger);
    } else {
        SetStatus(status, NETLH_E::kStatusOk);
    }
    m_fingerDown = !m_fingerDown;
    return kDone;
}

int SimulatedFingerInstrument::CmdUpLoadRedressImage(int)
{
    return m_open ? kDone : kRefused;
}

int SimulatedFingerInstrument::CmdGenChar(int bufferId, uint16_t* status)
{
    if (!m_open || bufferId != m_features + 1 || bufferId > kPresses) {
        SetStatus(status, kStatusFailed);
        return m_open ? kDone : kRefused;
    }
    ++m_features;
    SetStatus(status, NETLH_E::kStatusOk);
    return kDone;
}

int SimulatedFingerInstrument::CmdMergeChar(uint16_t* a, uint16_t* b)
{
    if (!m_open || !a || !b) return kRefused;
    m_merged = m_features == kPresses;
    *a = m_merged ? NETLH_E::kMergeDone : 0;
    *b = m_merged ? 0 : kStatusFailed;
    return kDone;
}

int SimulatedFingerInstrument::CmdStoreChar(int, uint16_t* output, uint16_t* a, uint16_t* b)
{
    if (!m_open || !a || !b) return kRefused;
    if (output) *output = 0;
    *a = m_merged ? 0 : kStatusFailed;
    *b = 0;
    return kDone;
}

int SimulatedFingerInstrument::CmdReadCharDirect_xAlg(int, unsigned char* buffer, uint16_t* b)
{
    if (!m_open || !buffer || !m_merged) return kRefused;
    // A made-up template: a simple sequence seeded by the enrolment number.
    ++m_enrolments;
    uint32_t x = 0x9E3779B9u * m_enrolments;
    for (int i = 0; i < NETLH_E::kTemplateBytes; ++i) {
        x = x * 1664525u + 1013904223u;
        buffer[i] = static_cast<unsigned char>(x >> 24);
    }
    if (b) *b = 0;
    return kDone;
}

}  // namespace HoraluxHost
