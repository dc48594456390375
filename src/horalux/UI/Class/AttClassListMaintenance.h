#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttClassListMaintenance : public PendingPage {
    Q_OBJECT
public:
    explicit AttClassListMaintenance(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
};

}  // namespace Horalux
