#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttendanceProcess : public PendingPage {
    Q_OBJECT
public:
    explicit AttendanceProcess(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
};

}  // namespace Horalux
