#pragma once
// Lumenkit's date-range field: RUZAR::KWDateTimeCalendar (SetSelDate, DateTimeRange,
// SetRestrcitDateRange, SetButtonText).

#include "RUZAR/KWDateTimeCalendar.h"

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT VNDateCalendar : public RUZAR::KWDateTimeCalendar {
    Q_OBJECT
public:
    explicit VNDateCalendar(QWidget* parent = nullptr);
    ~VNDateCalendar() override;
};

}  // namespace Lumenkit
