#include "NETLH_E/FingerModule.h"

#include <atomic>

namespace NETLH_E {

namespace {
constexpr int kNoInstrument = 0;
std::atomic<IFingerModule*> g_module{nullptr};
}  // namespace

IFingerModule::~IFingerModule() = default;

IFingerModule* SetFingerModule(IFingerModule* module)
{
    return g_module.exchange(module);
}

int SetTimeOutValue(int milliseconds)
{
    IFingerModule* m = g_module.load();
    return m ? m->SetTimeOutValue(milliseconds) : kNoInstrument;
}
int CmdReadParaTable(unsigned char* table, uint16_t* status)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdReadParaTable(table, status) : kNoInstrument;
}
int CmdSetDeviceAddress(uint32_t address, uint16_t* status)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdSetDeviceAddress(address, status) : kNoInstrument;
}
int CmdSetPsw(uint32_t password, uint16_t* status)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdSetPsw(password, status) : kNoInstrument;
}
int ConfigCommParameterUDisk(uint32_t address, uint32_t password)
{
    IFingerModule* m = g_module.load();
    return m ? m->ConfigCommParameterUDisk(address, password) : kNoInstrument;
}
int CmdDelChar(int templateId, uint16_t* status)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdDelChar(templateId, status) : kNoInstrument;
}
int CmdGetRedressImage(int mode, uint16_t* status)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdGetRedressImage(mode, status) : kNoInstrument;
}
int CmdUpLoadRedressImage(int mode)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdUpLoadRedressImage(mode) : kNoInstrument;
}
int CmdGenChar(int bufferId, uint16_t* status)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdGenChar(bufferId, status) : kNoInstrument;
}
int CmdMergeChar(uint16_t* a, uint16_t* b)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdMergeChar(a, b) : kNoInstrument;
}
int CmdStoreChar(int templateId, uint16_t* output, uint16_t* a, uint16_t* b)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdStoreChar(templateId, output, a, b) : kNoInstrument;
}
int CmdReadCharDirect_xAlg(int templateId, unsigned char* buffer, uint16_t* b)
{
    IFingerModule* m = g_module.load();
    return m ? m->CmdReadCharDirect_xAlg(templateId, buffer, b) : kNoInstrument;
}

}  // namespace NETLH_E
