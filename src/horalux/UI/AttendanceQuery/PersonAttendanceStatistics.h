#pragma once
// Result page 2: one row per person with the totals of the queried range. The shown page sorts
// by person number on a click on "Num"; its PDF export is an HTML table written on a job that the
// wait dialog's cancel button can stop.

#include <QAtomicInt>
#include <vector>

#include "Engine/AttendanceStatistics.h"
#include "Engine/ProcessItem.h"
#include "ResultViewBase.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceStatistics;
}

namespace Horalux {

class AttendanceCalculator;

class PersonAttendanceStatistics : public ResultViewBase {
    Q_OBJECT
public:
    explicit PersonAttendanceStatistics(QWidget* parent = nullptr);
    ~PersonAttendanceStatistics() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine);
    void SetData(const std::vector<AttendanceStatistics>& rows, const std::vector<ProcessItem>& items);
    void ClearRows() override;

    // The 19 cells of a person in the spreadsheet and PDF exports.
    static QStringList ExportCellsOf(const AttendanceStatistics& row);
    // The HTML of the PDF export (cells escaped).
    QString BuildHtml() const;
    // The PDF export: behind the wait dialog with a cancel button; a cancelled export leaves no
    // file and says so. False when nothing was written.
    bool ExportPdf(const QString& path);

public slots:
    void OnTableViewHeaderClicked(int column);
    void OnCancelExport();

signals:
    void SignalQueryOk();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    QStringList ExportCells(int index) const override;
    QString ExportTitle() const override { return tr("Attendance statistics report"); }
    bool WritePdf(const QString& path) override { return ExportPdf(path); }
    bool ExportCancelled() const override { return m_exportCancelled.loadRelaxed() != 0; }
    // Two header rows with merged captions, the persons from row 3.
    bool WriteSpreadsheet(const QString& path) override;

private:
    void AddStatistics(const AttendanceStatistics& row);
    void SortPage(Qt::SortOrder order);
    void PdfJob(QString path);

    ::Ui::PersonAttendanceStatistics* m_ui;
    std::vector<AttendanceStatistics> m_rows;
    std::vector<AttendanceStatistics> m_pageRows;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    AttendanceCalculator* m_engine = nullptr;
    int m_sortColumn = 1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QAtomicInt m_exportCancelled;
    bool m_pdfWritten = false;
};

}  // namespace Horalux
