#pragma once

#include "PendingPage.h"

namespace Horalux {

class AttCustomEventMaintenance : public PendingPage {
    Q_OBJECT
public:
    explicit AttCustomEventMaintenance(QWidget* parent = nullptr);
};

}  // namespace Horalux
