#pragma once
// A table-form editor of one shift: one row per day with its period, picked from a combo box that
// opens over the cell. It edits the stored record directly and tells its owner about Save and
// Cancel; it writes nothing to the host. No page builds it: the shift page uses the detail editor.
// It shows weekly shifts as stored Monday first (row 0 is Sunday).

#include <QMap>
#include <QStringList>
#include <QWidget>

#include "AttendanceRecords.h"

class QComboBox;

namespace Ui {
class AttClassDetail;
}

namespace Horalux {

class ATTStandardItemModel;
class AttendanceSetDataManage;

class AttClassDetail : public QWidget {
    Q_OBJECT
public:
    explicit AttClassDetail(QWidget* parent = nullptr);
    ~AttClassDetail() override;

    void SetClassInfo(const ClassInfo& rec);
    // A complete record: the mode shown on the selector with its count, and one period per day.
    bool GetClassInfo(ClassInfo& out);
    void SetReadOnly(bool readOnly);
    void SetInfoVisible(bool visible);

signals:
    void SignalSaveClicked();
    void SignalCanceClicked();

private slots:
    void OnBtnSave();
    void OnBtnCancel();
    void OnClassTypeIndexChanged(int type);
    void OnDayCountEditEnd(const QString& text);
    void OnAttendancePeriodChange();
    void OnApplyAll();
    void OnTimeZoneSelectChanged(int iIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillTable(const QMap<int, int64_t>& days, int mode);
    QString DayText(int row, int mode) const;
    void UpdateColumnWidths();
    void HidePeriodCombo();
    void ShowDayCount(bool shown);
    int64_t RowPeriod(int row) const;

    Ui::AttClassDetail* ui;
    AttendanceSetDataManage* m_cache;
    bool m_reloadPeriods = true;
    bool m_readOnly = false;
    QStringList m_weekNames;
    QStringList m_dayNames;
    ATTStandardItemModel* m_model;
    int64_t m_classId = 0;
    QComboBox* m_periodCombo = nullptr;
    int m_comboRow = -1;
    int m_mode = Weekly;
};

}  // namespace Horalux
