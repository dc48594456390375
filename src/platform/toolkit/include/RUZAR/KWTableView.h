#pragma once
// The toolkit's table: a flat KWBaseView (no root decoration, whole-row selection) with
//  - a tri-state check box in header section 0 when the model gives section 0 a Qt::CheckStateRole
//    header value or column 0 holds user-checkable rows (SetHeaderCheckMode overrides): it follows
//    the rows (Unchecked / PartiallyChecked / Checked, also written to the model's header data of
//    section 0 under Qt::CheckStateRole) and a click checks or unchecks every row through setData,
//    so the model emits dataChanged once per row;
//  - header section widths from the header data role 366 (HeaderWidthRole);
//  - the cell buttons of KWBaseView.

#include "RUZAR/KWBaseView.h"

namespace RUZAR {

class KWTableHeaderView;

class PLATFORM_TOOLKIT_EXPORT KWTableView : public KWBaseView {
    Q_OBJECT
public:
    enum HeaderCheckMode { HeaderCheckAuto = 0, HeaderCheckOn = 1, HeaderCheckOff = 2 };

    explicit KWTableView(QWidget* parent = nullptr);
    ~KWTableView() override;

    void setModel(QAbstractItemModel* model) override;

    // QTableView spellings, for forms written against a table view.
    QHeaderView* horizontalHeader() const { return header(); }
    QHeaderView* verticalHeader() const;  // a hidden header; rows have no header here
    void selectRow(int row);
    void setShowGrid(bool show);  // rows are separated by the skin; kept for callers
    bool showGrid() const { return m_showGrid; }
    void resizeColumnsToContents();
    // Height of every row in pixels (default: the delegate's, at least 30).
    void SetRowHeight(int height);
    int GetRowHeight() const { return m_rowHeight; }
    void SetHeaderCheckMode(int mode);
    bool HasHeaderCheckBox() const;
    Qt::CheckState GetHeaderCheckState() const;
    // Checks (true) or unchecks every row, as a click on the header box does.
    void SetAllRowsChecked(bool checked);

signals:
    void SignalHeaderCheckStateChanged(int state);

private:
    void OnHeaderCheckClicked();
    void RecomputeHeaderState();
    void ApplyHeaderWidths();
    void ConnectModel();

    KWTableHeaderView* m_header = nullptr;
    QMetaObject::Connection m_connections[7];
    int m_checkMode = HeaderCheckAuto;
    Qt::CheckState m_headerState = Qt::Unchecked;
    bool m_hasCheckableRows = false;
    bool m_bulkUpdate = false;
    bool m_showGrid = false;
    int m_rowHeight = 0;
    QHeaderView* m_verticalHeader = nullptr;
};

}  // namespace RUZAR
