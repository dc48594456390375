#pragma once
// The small "Exception Handling" dialog of the exception result view: handles one exception of one
// person's slot as a sign-in or sign-out correction or as leave of a kind and number of hours. It
// stores nothing: OK sends the choice (signalExceptionDelInfo), Cancel sends signalCanle; the view
// hides the dialog in both cases.
//
// Use: create once with the view as parent, connect both signals, then for every row
// SetExceptionData, SetLeaveHours (the slot's hours), MoveToDesktopCenter, exec.

#include <cstdint>

#include "ExceptionDateInfo.h"
#include "RUZAR/KWCustomDialog.h"

namespace Ui {
class AttendanceExceptionDeal;
}

namespace Horalux {

class AttendanceExceptionDeal : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;
    static constexpr int kHeight = 310;

    explicit AttendanceExceptionDeal(QWidget* parent = nullptr);
    ~AttendanceExceptionDeal() override;

    // The row's check-in and check-out; 0 means the punch is missing.
    void SetExceptionData(int64_t checkIn, int64_t checkOut);
    // Every half hour below `hours`, then `hours` itself, which is selected.
    void SetLeaveHours(double hours);
    void MoveToDesktopCenter();

signals:
    void signalExceptionDelInfo(ExceptionDateInfo_t info);
    void signalCanle();

private slots:
    void OnClicked(bool checked);
    void OnCbmLeaveDayChanged(int index);
    void OnDescTextChanged();
    void OnBtnOkClicked();
    void OnBtnCanlcClicked();

private:
    void InitControls();
    void FitRadioButtons();
    void ResetControls();
    void ShowLeaveRows(bool leave);
    void ConnectHours(bool connected);

    Ui::AttendanceExceptionDeal* ui;
    QMetaObject::Connection m_hoursConnection;
};

}  // namespace Horalux
