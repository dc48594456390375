#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttendanceReport : public PendingPage {
    Q_OBJECT
public:
    explicit AttendanceReport(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
};

}  // namespace Horalux
