#pragma once
// A period as the picker hands it to the cycle tables and as the monthly table keeps it per day.

#include <QString>
#include <cstdint>

namespace Horalux {

struct PeriodCell {
    QString id;  // decimal text; "0" the rest period; empty: no period laid
    QString name;
    int32_t colorId = 0;
};

}  // namespace Horalux
