#pragma once
// The holiday detail pane: shows one holiday read-only, or lets the operator type a new one or
// change one (name, mode, the mode's date rule, the number of days). It checks the name and the
// day count and then asks the page to save with SignalSaveClicked.

#include <QWidget>

#include "HolidayForm.h"

namespace Ui {
class AttHolidayEditDlg;
}

namespace Horalux {

class AttendanceSetDataManage;
class AttendanceSetLineEdit;
class AttendanceSetLineEditEx;

class AttHolidayEditDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 10;

    explicit AttHolidayEditDlg(QWidget* parent = nullptr);
    ~AttHolidayEditDlg() override;

    void SetHolidayForm(int state, const HolidayForm& form);
    // The edit state and the typed holiday; for the cyclic modes form->startDate stays as passed.
    void GetHolidayForm(int* state, HolidayForm* form) const;
    // Read-only for StateView, editable otherwise.
    void SetEditState(int state);
    void ClearForm();

signals:
    void SignalSaveClicked();

public slots:
    void OnBtnSave();
    void OnHolidayModeChanged(int index);
    void OnMonthIndexChanged(int iIndex);

private:
    void CreateFields();
    void FillChoices();
    void ShowTip(QWidget* field, const QString& text) const;

    Ui::AttHolidayEditDlg* ui;
    AttendanceSetLineEditEx* m_name = nullptr;
    AttendanceSetLineEdit* m_dayCount = nullptr;
    AttendanceSetDataManage* m_cache;
    int m_editState = StateAdd;
    int64_t m_shownId = -1;
    int m_mode = 1;
};

}  // namespace Horalux
