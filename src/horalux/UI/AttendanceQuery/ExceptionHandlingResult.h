#pragma once
// What a handling dialog of the exception and go-out views returns for one row.

#include <QString>
#include <cstdint>

namespace Horalux {

struct ExceptionHandlingResult {
    uint32_t category = 0;   // ProcessCategory: 0 correction, 1 leave, 4 go-out correction
    uint32_t leaveKind = 0;  // 0..3 for a leave
    uint32_t signFlag = 0;   // 0 sign in, 1 sign out, for a correction
    uint32_t subType = 0;
    double hours = 0.0;
    int64_t begin = 0;  // ms since the epoch
    int64_t end = 0;
    QString remark;
};

}  // namespace Horalux
