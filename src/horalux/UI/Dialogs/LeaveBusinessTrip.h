#pragma once
// The leave and business-trip form: a day off, business trip or paid leave with its sub-type, a range
// of days, a begin time on the first day and an end time on the last, a remark and the handler's
// name. The sub-types are read from the host every time the type changes. It stores nothing.

#include <QWidget>

#include "AttendanceRecords.h"

namespace CorvLogic {
class IAccessControl;
}
namespace Ui {
class LeaveBusinessTrip;
}

namespace Horalux {

class LeaveBusinessTrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRangeDays = 100;

    explicit LeaveBusinessTrip(QWidget* parent = nullptr);
    ~LeaveBusinessTrip() override;

    // Keeps the host logic and, when it is set, fills the lists, the range and the times.
    void SetAccessControl(CorvLogic::IAccessControl* logic);
    // Category = type index + 1, the sub-type id (0 without sub-types), begin and end instants.
    void GetRecord(LeaveFormRecord& record) const;
    // True when the begin lies strictly before the end.
    bool CheckTime() const;
    // Today as the range, "DayOff" with its sub-types; keeps the times, the remark and the handler.
    void Reset();
    void SetHandler(const QString& name);

public slots:
    void OnCurrentIndexChanged(int index);
    void OnKidCurrentIndexChanged(int index);

private:
    int64_t BeginInstant() const;
    int64_t EndInstant() const;
    void SetTodayRange();

    Ui::LeaveBusinessTrip* ui;
    CorvLogic::IAccessControl* m_logic = nullptr;
};

}  // namespace Horalux
