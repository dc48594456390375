#pragma once
// The person shift panel "Shift Schedule". Chooser mode lists rows for persons picked in the
// person chooser; single-person mode (after SetPerson) edits one person's stored rows and can
// copy them to further persons ("Apply To"). Writing is the page's business.

#include "SchedulePayloads.h"
#include "ScheduleSlidePanel.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class CPersonShiftConfigWidget;
}

namespace Horalux {

class CClassSelectWidget;
class CPersonChooseUI;

class CPersonShiftConfigWidget : public ScheduleSlidePanel {
    Q_OBJECT
public:
    explicit CPersonShiftConfigWidget(QWidget* parent);
    ~CPersonShiftConfigWidget() override;

    void SetManagers(CorvModel::ACSUserDataManager* users, CorvLogic::IAccessControl* access);
    void Reset();
    // Single-person mode: shows the person and loads the person's stored rows (always, also for a
    // person without a number, so that Save never rewrites a previous person).
    void SetPerson(const QString& number, const QString& name, const QString& department, uint32_t personId);
    bool CheckInput();
    void GetSchedule(AccessControlLogical::CodeVec& persons, AccessControlLogical::ScheduleInfo_t& info);
    void SetSingleMode(bool single);
    // Lets the person chooser and the shift rows editor go of their data managers.
    void Uninit();
    bool IsSingleMode() const { return m_single; }
    CClassSelectWidget* Editor() const;
    CPersonChooseUI* Chooser() const;

signals:
    void signalPersonSchedule(AccessControlLogical::CodeVec& persons,
                              AccessControlLogical::ScheduleInfo_t& info);

public slots:
    void OnBtnSaveClicked();
    void OnBtnApplyToClicked();

private:
    std::vector<std::string> ChosenPersons() const;

    Ui::CPersonShiftConfigWidget* m_ui = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    bool m_single = false;
    uint32_t m_personId = 0;
};

}  // namespace Horalux
