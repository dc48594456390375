#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttPeriodListMaintenance : public PendingPage {
    Q_OBJECT
public:
    explicit AttPeriodListMaintenance(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
};

}  // namespace Horalux
