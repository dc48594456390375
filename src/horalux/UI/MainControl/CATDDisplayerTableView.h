#pragma once
// The list of attendance display terminals of the displayer manager: a check box for deletion, name,
// model, register ID, online state and the Modify and Delete icons. Rows are found by register ID;
// the table calls neither the host nor the terminal library.

#include <QStandardItemModel>
#include <string>
#include <vector>

#include "AttendanceRecords.h"
#include "RUZAR/KWTableView.h"

namespace Horalux {

class CATDDisplayerTableView : public RUZAR::KWTableView {
    Q_OBJECT
public:
    enum Column { ColNumber = 0, ColName, ColModel, ColRegisterId, ColOnline, ColOperation, ColumnCount };

    explicit CATDDisplayerTableView(QWidget* parent = nullptr);

    void SetDisplayers(std::vector<DisplayerInfo> displayers);
    void AddRow(const DisplayerInfo& displayer);
    bool ModifyRow(const DisplayerInfo& displayer);
    // Stops at the first ID without a row (false); the remaining rows are numbered again anyway.
    bool RemoveRows(const std::vector<std::string>& registerIds);
    // The first row whose register ID equals registerId exactly; -1 when none.
    int FindRow(const std::string& registerId) const;
    bool GetRow(int row, DisplayerInfo& out) const;
    bool FindDisplayer(const std::string& registerId, DisplayerInfo& out) const;
    void CheckedIds(std::vector<std::string>& out) const;
    int CurrentRow() const;
    // Any row outside the table (-1 included) leaves no row current.
    void SelectRow(int row);
    void SetOnline(const std::string& registerId, bool connected);
    static QString OnlineText(bool connected);
    static int OperationColumn() { return ColOperation; }
    int RowCount() const { return m_model->rowCount(); }

private:
    void InitTable();
    void Renumber();

    QStandardItemModel* m_model = nullptr;
};

}  // namespace Horalux
