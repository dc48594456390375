#pragma once
// The small "Exception Handling" dialog of the go-out result view: completes one go-out/come-back
// pair of a person's slot. A time the punches give is shown and locked; a missing one can be entered
// within the slot's bounds and the other time. It stores nothing: OK sends the pair as category 4
// (signalExceptionDelInfo), Cancel sends signalCanle; the view hides the dialog in both cases.
//
// Use: create once with the view as parent, SetCalculator, connect both signals, then for every row
// SetExceptionData, MoveToDesktopCenter, exec.

#include <QDate>
#include <QDateTime>
#include <cstdint>

#include "ExceptionDateInfo.h"
#include "RUZAR/KWCustomDialog.h"

namespace RUZAR {
class KWTimeEdit;
}
namespace Ui {
class AttendanceLeaveExceptionDeal;
}

namespace Horalux {

class AttendanceCalculator;

class AttendanceLeaveExceptionDeal : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;
    static constexpr int kHeight = 310;

    explicit AttendanceLeaveExceptionDeal(QWidget* parent = nullptr);
    ~AttendanceLeaveExceptionDeal() override;

    void SetCalculator(AttendanceCalculator* engine);
    // The row: its date "yyyy-MM-dd", go-out and come-back instants (ms since the epoch, 0 = missing),
    // the slot's period id and index, and its remark.
    void SetExceptionData(const QString& date, int64_t goOut, int64_t comeBack, uint32_t periodId,
                          uint32_t slotIndex, const QString& remark);
    void MoveToDesktopCenter();

signals:
    void signalExceptionDelInfo(ExceptionDateInfo_t info);
    void signalCanle();

private slots:
    void OnTimeChange(const QTime& time);
    void OnDescTextChanged();
    void OnBtnOkClicked();
    void OnBtnCanlcClicked();

private:
    // The instants an entered time may take; a range over midnight spans two dates.
    struct Bounds {
        QDateTime min;
        QDateTime max;
        bool IsSet() const { return min.isValid() && max.isValid(); }
    };
    void InitControls();
    void ResetControls();
    void Enter(RUZAR::KWTimeEdit* edit, Bounds& bounds, const QDateTime& lowest, const QDateTime& highest,
               const QTime& start, const QTime& unbounded);
    void KeepInBounds(RUZAR::KWTimeEdit* edit, const Bounds& bounds);

    Ui::AttendanceLeaveExceptionDeal* ui;
    QDate m_goOutDate;
    QDate m_comeBackDate;
    AttendanceCalculator* m_engine = nullptr;
    Bounds m_goOutBounds;
    Bounds m_comeBackBounds;
};

}  // namespace Horalux
