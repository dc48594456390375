#pragma once
// The processing page's record table: the stored processing entries of the searched persons and
// range, one page of rows at a time, sortable by column, with the tools that add corrections and
// leave (through the processing dialog and a job behind the wait dialog), delete checked entries and
// export checked rows to an .xlsx file. After every apply or delete the list is read again.

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "AttendanceRecords.h"
#include "Engine/ProcessItem.h"
#include "UI/Dialogs/ProcessApplyResult.h"

class QStandardItemModel;
class QSortFilterProxyModel;
namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class ProcessDataTable;
}

namespace Horalux {

class AttendanceCalculator;
class CResourceRegistry;
class ProcessShiftWidget;

class ProcessDataTable : public QWidget {
    Q_OBJECT
public:
    enum Column {
        ColNumber = 0,
        ColName,
        ColDepartment,
        ColDate,
        ColHandlingType,
        ColTime,
        ColHandlingTime,
        ColHandler,
        ColRemark,
        ColumnCount
    };
    // Column-0 roles beside the person id (Qt::UserRole): the entry's begin and end instants.
    enum RowRole { BeginRole = Qt::UserRole + 1, EndRole = Qt::UserRole + 2 };

    explicit ProcessDataTable(QWidget* parent = nullptr);
    ~ProcessDataTable() override;

    void Init(CResourceRegistry* registry);
    void SetUserManager(CorvModel::ACSUserDataManager* users);
    void Search(const std::vector<int64_t>& persons, int64_t begin, int64_t end);
    void Refresh();
    QString HandlingTypeText(uint32_t category, uint32_t subType);
    void ExportExcel(const QString& fileName);
    void ClearResourceRegistry();

    // Job bodies, run on the thread pool behind the wait dialog.
    void ApplyExceptions();
    void ApplyLeaveTrips();

    QStandardItemModel* Model() const { return m_model; }
    QSortFilterProxyModel* Proxy() const { return m_proxy; }
    int Count() const { return int(m_records.size()); }
    int CurrentPage() const { return m_page; }
    int TotalPages() const;
    int RowsPerPage() const;
    ProcessShiftWidget* Dialog(int mode) const { return mode == 0 ? m_exceptionDialog : m_leaveDialog; }

signals:
    void signalMessageNotifyText(QString text);
    void signalEnableControl(bool enable);

public slots:
    void OnClickExcption();
    void OnClickLeaveTrip();
    void OnClickDelete();
    void OnClickExport();
    void OnPerPage(int rows);
    void OnPage(int page);
    void OnMessageNotifyText(QString strNotify);
    void OnEnableControl(bool bOperate);
    void OnTableViewHeaderClicked(int iIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitTable();
    ProcessShiftWidget* DialogFor(int mode);
    void RunDialog(int mode);
    void ApplyWith(ProcessShiftWidget* dialog);
    void TakePage();
    void ShowPage();
    void AddRow(const ProcessItem& item, int row);
    ProcessItem ItemOf(const ProcessRecord& record);
    void SortBy(int column, bool headerClick);
    void Renumber();
    void UpdatePager();
    QList<int> CheckedRows() const;

    Ui::ProcessDataTable* ui;
    CResourceRegistry* m_registry = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    CorvLogic::IAccessControl* m_logic = nullptr;
    AttendanceCalculator* m_engine = nullptr;
    ProcessShiftWidget* m_exceptionDialog = nullptr;
    ProcessShiftWidget* m_leaveDialog = nullptr;
    std::vector<int64_t> m_persons;
    int64_t m_begin = 0;
    int64_t m_end = 0;
    std::vector<ProcessRecord> m_records;
    std::vector<ProcessRecord> m_pageRecords;
    std::map<uint32_t, std::map<int, std::string>> m_leaveTypes;  // per page shown
    int m_page = 1;
    int m_sortColumn = ColDate;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_lastSorted = ColDate;
    QStandardItemModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
};

}  // namespace Horalux
