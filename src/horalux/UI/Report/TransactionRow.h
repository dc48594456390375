#pragma once

#include <QString>

#include "Engine/PunchRecordRow.h"

namespace Horalux {

// One punch of the TransactionRt report: the punch row and the person's number text.
struct TransactionRow : PunchRecordRow {
    QString number;
};

// By number text (UTF-16 code units), then by punch time, both ascending.
inline bool LessTransactionRow(const TransactionRow& a, const TransactionRow& b)
{
    if (a.number != b.number) return a.number < b.number;
    return a.time < b.time;
}

}  // namespace Horalux
