#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttendanceQuery : public PendingPage {
    Q_OBJECT
public:
    explicit AttendanceQuery(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
public slots:
    // Opens the manual record dialog modally when none is open.
    void OnBtnManualDrawClicked();
signals:
    void sgnGotoAttPoint();
};

}  // namespace Horalux
