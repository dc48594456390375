#pragma once
// The attendance configuration page: five checkable buttons on the left choose one of five
// setting tabs stacked on the right (terminals, statistical rule, leave types, report display,
// overtime). The tabs do the work; the page hands them the host registry.

#include <QWidget>

#include "Registry/IRegistryClient.h"

namespace Ui {
class AttConfiguration;
}
class QPushButton;

namespace Horalux {

class CResourceRegistry;

class AttConfiguration : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    // Tab indexes, in the order of the buttons and of the stack.
    enum Tab { TabTerminals = 0, TabStatisticalRule, TabLeaveType, TabReportDisplay, TabOvertime, TabCount };

    explicit AttConfiguration(QWidget* parent = nullptr);
    ~AttConfiguration() override;

    // Keeps the registry and hands it to the tabs that talk to the host; null does nothing.
    void Init(CResourceRegistry* registry);
    // Only 0 is handled: shows the terminals tab with its button alone checked.
    void ShowPage(int page);
    int CurrentTab() const;
    void ClearResourceRegistry() override;

public slots:
    void OnAttTerminalsClicked(bool checked);
    void OnStaticRule(bool checked);
    void OnLeaveType(bool checked);
    void OnStaticItem(bool checked);
    void OnOvertimeLevel(bool checked);

private:
    void AddTabs();
    void SelectTab(int index, bool uncheckOthers);
    QPushButton* TabButton(int index) const;
    template <typename T>
    T* TabAt(int index) const;

    Ui::AttConfiguration* ui;
    CResourceRegistry* m_registry = nullptr;
};

}  // namespace Horalux
