#pragma once
// "Schedule Select": shift rows (shift, start, end) for one or more persons; OK replaces every
// one of those persons' stored person schedules with the rows, all or nothing.

#include <QModelIndex>
#include <vector>

#include "AttendanceRecords.h"
#include "RUZAR/KWCustomDialog.h"

class QStandardItemModel;
namespace CorvLogic {
class IAccessControl;
}
namespace RUZAR {
class KWDateCalendar;
}
namespace Ui {
class ScheduleDlg;
}

namespace Horalux {

class ScheduleDlg : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    enum Column { ColumnNumber = 0, ColumnShift, ColumnStart, ColumnEnd, ColumnCount };

    explicit ScheduleDlg(QWidget* parent = nullptr);
    ~ScheduleDlg() override;

    void SetAccessControl(CorvLogic::IAccessControl* access) { m_access = access; }
    void SetPersons(const std::vector<uint32_t>& personIds);
    void ClearRows();
    void RemoveRow(int row);
    void CenterOnDesktop();
    QStandardItemModel* Model() const { return m_model; }
    bool CheckDateRanges() const;
    bool CheckShifts() const;

signals:
    void SignalRefreshSchedule();

public slots:
    void OnBtnOKClicked();
    void OnBtnAddClicked();
    void OnBtnReduceClicked();
    void OnTableClicked(const QModelIndex& index);
    void OnCmbScheduleChanged(int index);
    void OnSelectAllRows(int, bool all);
    // Write the start or end picker's date into the edited cell and hide the picker.
    void OnCalendarStartDateChanged();
    void OnCalendarEndDateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddRow(uint64_t shiftId, const QString& name, const QString& start, const QString& end);
    void CommitEditedCell();
    void WritePickerDate(RUZAR::KWDateCalendar* picker);
    void HidePickers();
    QString CellText(int row, int column) const;

    Ui::ScheduleDlg* m_ui = nullptr;
    QStandardItemModel* m_model = nullptr;
    QModelIndex m_edited;
    RUZAR::KWDateCalendar* m_startPicker = nullptr;
    RUZAR::KWDateCalendar* m_endPicker = nullptr;
    std::vector<ClassInfo> m_shifts;
    std::vector<uint32_t> m_persons;
    CorvLogic::IAccessControl* m_access = nullptr;
};

}  // namespace Horalux
