#pragma once
// Edits one shift: name, cyclic mode, cycle count and the period of every day, laid on the cycle
// table of the mode from the period picker. Writes nothing to the host.

#include <QWidget>

#include "ClassDetailInfo.h"

class QRegExpValidator;

namespace Ui {
class CAttendanceClassDetail;
}

namespace Horalux {

class AttendanceSetDataManage;

class CAttendanceClassDetail : public QWidget {
    Q_OBJECT
public:
    explicit CAttendanceClassDetail(QWidget* parent = nullptr);
    ~CAttendanceClassDetail() override;

    void ResetEditor();
    void SetClassInfo(const ClassDetailInfo& rec);
    // Collects the edited shift; false when the input is refused (name, count, rest-day question).
    bool GetClassInfo(ClassDetailInfo& out);
    void SetReadOnly(bool readOnly);
    void SetInfoVisible(bool visible);
    int CycleMode() const { return m_mode; }

signals:
    void SignalSaveClicked();
    void SignalCanceClicked();

private slots:
    void OnBtnSave();
    void OnBtnCancel();
    void OnClassTypeChanged(int type);
    void OnDayCountEditEnd(const QString& text);
    void OnAttendancePeriodChange();
    void OnPeriodApply(const QString& strPeriodID);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateCountValidator();
    void LoadDayPeriods(const ClassDetailInfo& rec);
    void RefreshDayPeriods();
    void ShowDayPeriods();
    bool CheckClassName();

    Ui::CAttendanceClassDetail* ui;
    QRegExpValidator* m_dayValidator;
    QRegExpValidator* m_weekValidator;
    QRegExpValidator* m_monthValidator;
    AttendanceSetDataManage* m_cache;
    int m_mode = 0;
    int m_dayCount = 31;
    int m_weekCount = 1;
    int m_monthCount = 1;
    std::string m_classId;
    std::vector<ClassDayPeriod> m_days;
};

}  // namespace Horalux
