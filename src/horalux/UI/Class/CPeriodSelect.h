#pragma once
// The periods beside the shift editor's cycle tables: name with colour swatch, time text and an
// "Apply" button per row. Apply emits the period's id; the editor lays it on the selected days.

#include <QModelIndex>
#include <QWidget>

#include "PeriodCell.h"
#include "RUZAR/KWItemDataRole.h"

namespace Ui {
class CPeriodSelect;
}

namespace Horalux {

class CAttPeriodSelectModel;
class CPeriodApplyDelegate;

class CPeriodSelect : public QWidget {
    Q_OBJECT
public:
    explicit CPeriodSelect(QWidget* parent = nullptr);
    ~CPeriodSelect() override;

    // Fills out from the row of that id; out unchanged without such a row.
    void GetPeriodInfo(const QString& id, PeriodCell& out) const;
    void AttachPeriodModel();
    void RefreshPeriods();
    void SetApplyEnabled(bool enabled);
    // Model row of a period id; -1 when absent (tests and the editor's look-ups).
    int RowOfPeriod(const QString& id) const;

signals:
    void SignalPeriodApply(QString strPeriod);

private slots:
    void OnClickedDelegate(const QModelIndex& index, QString& strText);
    void OnTableItemBtnClicked(const QModelIndex& index, RUZAR::struTreeViewData::KWItemDataRole role);
    void OnScrollValueChanged(int iValue);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitTable();
    void AdjustColumnWidths();

    Ui::CPeriodSelect* ui;
    CAttPeriodSelectModel* m_model = nullptr;
    CPeriodApplyDelegate* m_delegate = nullptr;
    int m_firstShowPending = 1;
    int m_nextPage = 1;
};

}  // namespace Horalux
