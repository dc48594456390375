#pragma once

#include "PendingPage.h"

namespace Horalux {

class CResourceRegistry;

class AttConfiguration : public PendingPage {
    Q_OBJECT
public:
    explicit AttConfiguration(QWidget* parent = nullptr);
    void Init(CResourceRegistry* registry);
    // Selects a tab from outside; only 0 (terminals) is handled.
    void ShowPage(int page);
    int CurrentTab() const { return m_currentTab; }

private:
    int m_currentTab = -1;
};

}  // namespace Horalux
