#pragma once
// The holiday as the detail pane shows and returns it, in user-interface types.

#include <QDate>
#include <QString>
#include <cstdint>

#include "kwl/Clock.h"

namespace Horalux {

// The state in which the pane shows a holiday.
enum HolidayEditState { StateAdd = 0, StateModify = 1, StateView = 2 };

struct HolidayForm {
    int64_t id = -1;  // -1: not stored yet (0 is a valid host id)
    QString name;
    QDate startDate = kwl::Clock::Today();  // the first day; meaningful for a fixed date only
    int dayCount = 1;
    int mode = 1;  // HolidayMode: 1 fixed date, 2 date cycle, 3 year cycle
    QString dateText;
};

}  // namespace Horalux
