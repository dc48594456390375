#pragma once
// The department default schedule panel: pick a department in the tree, edit its ranges in the
// shift rows editor and save them; in batch mode the rows go to every checked department. A save
// replaces the departments' stored entries all at once or not at all.

#include <vector>

#include "AttendanceRecords.h"
#include "ScheduleSlidePanel.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class AttendanceDepSchdule;
}

namespace Horalux {

class CClassSelectWidget;
class DepTreeWidget;

class AttendanceDepSchdule : public ScheduleSlidePanel {
    Q_OBJECT
public:
    explicit AttendanceDepSchdule(QWidget* parent);
    ~AttendanceDepSchdule() override;

    void SetManagers(CorvLogic::IAccessControl* access, CorvModel::ACSUserDataManager* users);
    // Before each opening: single mode, tree refreshed, and the rows of the department clicked
    // last (if any) loaded again, so that OK never erases ranges the operator has not seen.
    void ResetPanel();
    bool IsBatchMode() const;
    uint32_t LastDepartment() const { return m_departmentId; }
    CClassSelectWidget* Editor() const;
    DepTreeWidget* Tree() const;

public slots:
    void OnDepTreeClick(ulong uDepID);
    void OnClickOk();
    void OnCanlce();
    void OnClickBatch();

private:
    void LoadDepartmentRows();
    std::vector<uint64_t> DepartmentsToWrite() const;

    Ui::AttendanceDepSchdule* m_ui = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    uint32_t m_departmentId = 0;
    std::vector<ClassInfo> m_shifts;
};

}  // namespace Horalux
