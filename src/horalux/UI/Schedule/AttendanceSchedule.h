#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttendanceSchedule : public PendingPage {
    Q_OBJECT
public:
    explicit AttendanceSchedule(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
};

}  // namespace Horalux
