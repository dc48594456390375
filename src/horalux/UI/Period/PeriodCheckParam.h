#pragma once
// The values of the period rule form: five minute thresholds in CheckParamKind order and the
// day a punch crossing midnight counts to.

#include <cstdint>

#include "AttendanceRecords.h"

namespace Horalux {

struct PeriodCheckParam {
    int32_t permitLate = 5;
    int32_t permitEarlyLeave = 5;
    int32_t lateAsAbsence = 120;
    int32_t earlyLeaveAsAbsence = 120;
    int32_t overtimeAfter = 60;
    bool firstDay = true;  // OverDayAs FirstDay; false = SecondDay

    static PeriodCheckParam Of(const PeriodInfo& p)
    {
        PeriodCheckParam c;
        c.permitLate = p.thresholds[PermitLate];
        c.permitEarlyLeave = p.thresholds[PermitEarlyLeave];
        c.lateAsAbsence = p.thresholds[LateAsAbsence];
        c.earlyLeaveAsAbsence = p.thresholds[EarlyLeaveAsAbsence];
        c.overtimeAfter = p.thresholds[OvertimeAfter];
        c.firstDay = p.overDay == FirstDay;
        return c;
    }

    void ApplyTo(PeriodInfo& p) const
    {
        p.thresholds[PermitLate] = permitLate;
        p.thresholds[PermitEarlyLeave] = permitEarlyLeave;
        p.thresholds[LateAsAbsence] = lateAsAbsence;
        p.thresholds[EarlyLeaveAsAbsence] = earlyLeaveAsAbsence;
        p.thresholds[OvertimeAfter] = overtimeAfter;
        p.overDay = firstDay ? FirstDay : SecondDay;
    }
};

}  // namespace Horalux
