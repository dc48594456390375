#pragma once
// The shift rows editor: one row per date range with its shift and the optional rule "Overtime
// Valid". Dates are edited in a popup calendar over the cell, the shift in a combo box and the
// rules in a multi-choice box; the widget stores nothing itself.

#include <QModelIndex>
#include <QStandardItem>
#include <QWidget>
#include <map>
#include <string>

#include "RUZAR/KWItemDataRole.h"
#include "SchedulePayloads.h"

namespace RUZAR {
class KWDateCalendar;
}
namespace Ui {
class CClassSelectWidget;
}

namespace Horalux {

class AttendanceSetDataManage;
class CClassSelectModel;
class COperationEnableModel;

class CClassSelectWidget : public QWidget {
    Q_OBJECT
public:
    enum Column { ColumnStart = 0, ColumnEnd, ColumnShift, ColumnRules, ColumnOperation, ColumnCount };
    static constexpr int kOvertimeRule = 817;  // also the role under which a row carries the rule

    explicit CClassSelectWidget(QWidget* parent = nullptr);
    ~CClassSelectWidget() override;

    void Init();
    void Uninit();
    void AddRow();
    void Reset();
    void SetRows(const AccessControlLogical::ScheduleInfo_t& info);
    void GetRows(AccessControlLogical::ScheduleInfo_t& info) const;
    bool CheckRows();
    void SetDepartmentId(const std::string& id);
    void SetPersonId(const std::string& id);
    int RowCount() const;
    COperationEnableModel* RowModel() const { return m_rows; }
    // Appends a row from its texts (dates "yyyy-MM-dd", shift id as decimal text).
    void AppendRow(const QString& start, const QString& end, const QString& shiftId,
                   const QString& shiftName);
    // An item for a delete-button cell: the "remove" pixmaps and the tooltip "Delete".
    static QStandardItem* MakeDeleteButtonItem();
    // Read-only hides the Add/Clear bar, the "Operation" column and its buttons, and drops an open
    // cell editor.
    void SetEditable(bool editable);

public slots:
    void OnBtnAddClicked();
    void OnBtnCleanClicked();
    void OnTableBtnClicked(const QModelIndex& index, RUZAR::struTreeViewData::KWItemDataRole role);
    void OnSelectTableClicked(const QModelIndex& index);
    void OnComboxIndexChanged(int index);
    void OnMultiComboxIndexChanged(int index);
    void OnDateTimeChanged();
    void OnModelLoadFinished() {}
    void OnScrollValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitTable();
    void ResizeColumns();
    void DropCellEditor();
    void OpenShiftEditor(const QModelIndex& index);
    void OpenRulesEditor(const QModelIndex& index);
    QString ShiftName(const QString& id) const;

    Ui::CClassSelectWidget* m_ui = nullptr;
    CClassSelectModel* m_shifts = nullptr;
    COperationEnableModel* m_rows = nullptr;
    AttendanceSetDataManage* m_cache = nullptr;
    RUZAR::KWDateCalendar* m_datePopup = nullptr;
    int m_editRow = 0;
    int m_editColumn = 0;
    int m_shiftPage = 1;  // the page of the shift list asked for last
    std::map<int, QString> m_rules;
};

}  // namespace Horalux
