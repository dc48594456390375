#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttHolidayListMaintenance : public PendingPage {
    Q_OBJECT
public:
    explicit AttHolidayListMaintenance(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
};

}  // namespace Horalux
