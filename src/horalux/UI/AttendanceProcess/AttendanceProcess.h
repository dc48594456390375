#pragma once
// The processing page: on the left the department tree with persons as check-box leaves and a date
// range; "Search" hands the ticked persons and the range to the record table on the right, which
// carries the tools that add, delete and export processing entries.

#include <QWidget>

#include "Registry/IRegistryClient.h"

namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class AttendanceProcess;
}

namespace Horalux {

class CResourceRegistry;
class ProcessDataTable;

class AttendanceProcess : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    static constexpr int kMaxRangeDays = 31;
    static constexpr int kDefaultHalfRangeDays = 15;

    explicit AttendanceProcess(QWidget* parent = nullptr);
    ~AttendanceProcess() override;

    void Init(CResourceRegistry* registry);
    void InitDepTree(CorvModel::ACSUserDataManager* users);
    void InitControls();
    void ClearResourceRegistry() override;

    ProcessDataTable* Table() const;

public slots:
    void OnClickDepItem(ulong uDepID);
    void OnSearchClick();
    void OnIndexChanged(int index);
    void OnEnableControl(bool bOperate);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::AttendanceProcess* ui;
    CResourceRegistry* m_registry = nullptr;
    QMetaObject::Connection m_enableConnection;
};

}  // namespace Horalux
