#pragma once
// The holiday page: the list of holidays (check box, name, number of days, edit and delete
// buttons) and the detail pane with Save and Cancel. Every change goes to the host through the
// period, shift and holiday cache, which changes its copy only when the host accepts.

#include <QWidget>

#include "AttendanceRecords.h"
#include "HolidayForm.h"

namespace Ui {
class AttHolidayListMaintenance;
}
class QModelIndex;

namespace Horalux {

class ATTStandardItemModel;
class AttendanceSetDataManage;
class CResourceRegistry;

class AttHolidayListMaintenance : public QWidget {
    Q_OBJECT
public:
    enum Column { ColumnCheck = 0, ColumnName, ColumnDays, ColumnOperation, ColumnCount };
    // Operation log entries (module 13).
    static constexpr int kLogModule = 13;
    static constexpr int kLogAdd = 106;
    static constexpr int kLogDelete = 107;
    static constexpr int kLogEdit = 108;

    explicit AttHolidayListMaintenance(QWidget* parent = nullptr);
    ~AttHolidayListMaintenance() override;

    void Init(CResourceRegistry* registry);
    int PageState() const { return m_state; }

    static void ToHolidayInfo(const HolidayForm& form, HolidayInfo& info);
    static void ToHolidayForm(const HolidayInfo& info, HolidayForm& form);

signals:
    void SignalNotification(const QString& strTitle, const QString& strContext);

public slots:
    void OnHolidayIndexChange(const QModelIndex& index);
    void OnDoubleClickedholidayIndex(const QModelIndex& index);
    void OnTableItemBtnClicked();
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnDel();
    void OnBnClickedSave();
    void OnBnClickedBtnCancel();
    void OnBnClickedBtnSaveTime();
    void OnBnClickedBtnImport();
    void OnBnClickedBtnExport();
    void OnNotification(const QString& strTitle, const QString& strContext);
    void OnBtnHelpClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitWidgets();
    void FitColumns();
    void RefreshHolidayList();
    void AppendRow(const HolidayInfo& holiday);
    int64_t RowId(int row) const;
    bool ShowHolidayOfRow(int row);
    void ShowHolidayDetail(int64_t id);
    void EditHoliday(int row);
    bool DeleteHolidayRow(int row);
    void UpdateEditState(bool editing);
    void FinishEdit();

    Ui::AttHolidayListMaintenance* ui;
    ATTStandardItemModel* m_model;
    AttendanceSetDataManage* m_cache;
    int m_state = StateView;
    int64_t m_currentId = -1;
};

}  // namespace Horalux
