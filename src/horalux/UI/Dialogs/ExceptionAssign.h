#pragma once
// The correction form: the day, whether its sign-in or sign-out is corrected, the time of day and
// a remark, with the handler's name. It remembers the last sign-in and sign-out time separately and
// shows the one of the chosen change type. It stores nothing; the processing dialog reads its record.

#include <QTime>
#include <QWidget>

#include "AttendanceRecords.h"

namespace Ui {
class ExceptionAssign;
}

namespace Horalux {

class ExceptionAssign : public QWidget {
    Q_OBJECT
public:
    explicit ExceptionAssign(QWidget* parent = nullptr);
    ~ExceptionAssign() override;

    // Category 0, the change type as sub-type, begin = end = the chosen day at the chosen time.
    void GetRecord(ProcessRecord& record) const;
    // False when the chosen instant lies after now.
    bool CheckTime() const;
    // Today, "Sign in" and the remembered sign-in time; keeps the remark and the handler.
    void Reset();
    void SetHandler(const QString& name);

public slots:
    void OnCurrentIndexChanged(int index);
    void OnUserTimeChanged(const QTime& time);

private:
    enum ChangeType { SignIn = 0, SignOut = 1 };
    int64_t EntryInstant() const;
    void SetToday();

    Ui::ExceptionAssign* ui;
    QTime m_signInTime;
    QTime m_signOutTime;
};

}  // namespace Horalux
