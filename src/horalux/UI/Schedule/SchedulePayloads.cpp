/*
 * Makes the schedule payload types known to Qt's meta-type system, so signals can carry them by
 * registered name.
 */
#include "SchedulePayloads.h"

namespace AccessControlLogical {

void RegisterSchedulePayloads()
{
    qRegisterMetaType<CodeVec>("AccessControlLogical::CodeVec");
    qRegisterMetaType<ScheduleInfo_t>("AccessControlLogical::ScheduleInfo_t");
    qRegisterMetaType<TempScheduleParam_t>("AccessControlLogical::TempScheduleParam_t");
}

}  // namespace AccessControlLogical
