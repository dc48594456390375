#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttUserManagerWidget : public PendingPage {
    Q_OBJECT
public:
    explicit AttUserManagerWidget(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
    // Reloads the paged person table for the current department.
    void RefreshPersonTable();
};

}  // namespace Horalux
