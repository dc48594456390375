#pragma once
// The free-attendance block of a period: work-system duration, optional latest check-in, the hours
// a day counts as, latest check-out and optional overtime. Times are whole minutes, kept in seconds.

#include <QWidget>

#include "AttendanceRecords.h"

namespace Ui {
class FreeAttendanceSet;
}

namespace Horalux {

class FreeAttendanceSet : public QWidget {
    Q_OBJECT
public:
    explicit FreeAttendanceSet(QWidget* parent = nullptr);
    ~FreeAttendanceSet() override;

    void GetData(FreeAttendanceInfo& out) const;
    // Shows a block whose work-system duration is above 0; any other block changes nothing.
    void SetData(const FreeAttendanceInfo& block);
    void SetDefault();
    void SetReadOnly(bool readOnly);

private slots:
    void OnCurrentChanged(int index);
    void OnOvertimeCheckStateChange(int state);
    void OnOddInEvenOutCheckStateChange(int state);
    void OnMustCheckOutStateChange(int state);

private:
    Ui::FreeAttendanceSet* ui;
};

}  // namespace Horalux
