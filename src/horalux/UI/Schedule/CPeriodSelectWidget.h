#pragma once
// The period picker of the temporary shift panel: the day and the chosen attendance periods,
// either one free period or at most two fixed periods whose times do not overlap.

#include <QModelIndex>
#include <QWidget>
#include <string>

#include "RUZAR/KWItemDataRole.h"
#include "SchedulePayloads.h"

class QStandardItemModel;
namespace Ui {
class CPeriodSelectWidget;
}

namespace Horalux {

class CPeriodChoosedModel;
class CPeriodSelectModel;

class CPeriodSelectWidget : public QWidget {
    Q_OBJECT
public:
    enum Column { ColumnName = 0, ColumnTime, ColumnOperation, ColumnCount };

    explicit CPeriodSelectWidget(QWidget* parent = nullptr);
    ~CPeriodSelectWidget() override;

    void Init();
    void Uninit();
    void AddRow();
    void Clear();
    // Empties the list of periods to choose from (not the chosen rows).
    void ClearPeriodList();
    void SetDate(const QDateTime& dateTime);
    void SetPerson(const QString& number, const QString& name, int64_t personId);
    std::string GetPersonId() const { return m_personId; }
    // Shows the entry's periods as chosen rows after the existing ones; ids the period list does
    // not hold give no row (a blank row would be saved as the rest period).
    void SetPeriods(const AccessControlLogical::TempScheduleEntry& entry);
    bool CheckPeriods();
    void GetData(AccessControlLogical::TempScheduleEntry& entry) const;
    int RowCount() const;
    // Overlap test of two fixed periods' time texts ("hh:mm-hh:mm|…"); a segment ending before it
    // begins runs past midnight.
    static bool SegmentsOverlapFree(const QString& first, const QString& second);

public slots:
    void OnBtnAddClicked();
    void OnBtnCleanClicked();
    void OnTableBtnClicked(const QModelIndex& index, RUZAR::struTreeViewData::KWItemDataRole role);
    void OnSelectTableClicked(const QModelIndex& index);
    void OnComboxIndexChanged(int index);
    void OnModelLoadFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitTable();
    void FillRow(int row, int periodRow, bool withButton);
    int FindPeriodRow(const QString& id) const;

    Ui::CPeriodSelectWidget* m_ui = nullptr;
    CPeriodChoosedModel* m_chosen = nullptr;
    CPeriodSelectModel* m_periods = nullptr;
    bool m_loaded = false;
    int m_editRow = 0;
    int m_editColumn = 0;
    std::string m_personId;
    AccessControlLogical::TempScheduleEntry m_pendingEntry;
};

}  // namespace Horalux
