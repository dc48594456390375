#pragma once
// What the eight result views of the statistics page share: the paged table over an item model
// (and a sort/filter proxy that sorts nothing), the count and current page of the row list, and
// the export entry with its plain-text PDF writer. A view keeps its own row list and tells the
// frame how many rows it has, how to add one to the table and what one row exports as.
//
// A search on the statistics page goes through the view of its page in two steps: Query, the
// engine's steps on the query job, and Feed, the rows handed over once the job has ended; the
// view then tells SearchFinished (through the signal its own class names).
//
// Paging: page p shows rows (p - 1) * n .. p * n - 1 of the row list, n being the table's page
// size; the total page count is the count divided by n, rounded up.

#include <QStringList>
#include <QWidget>

#include "ResultFeed.h"
#include "ResultQuery.h"
#include "VaneTableView.h"

class QSortFilterProxyModel;
class QTextDocument;

namespace Toleron {
class CXlntExcelAPI;
}

namespace Horalux {

class ATTStandardItemModel;

class ResultViewBase : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowsPerFile = 50000;
    enum class ModelShown { ItemModel, Proxy };
    enum class ExportRuns { OnGuiThread, OnJob };

    explicit ResultViewBase(QWidget* parent = nullptr);
    ~ResultViewBase() override;

    // Asks for a file and writes every row of the list (not only the page shown).
    virtual void Export();

    // The engine's steps of a search on this view's page, on the query job's thread.
    virtual void Query(const ResultQuery& query) const = 0;
    // Hands the rows of the last search to the view: SetParams, then SetData.
    virtual void Feed(const ResultFeed& feed) = 0;
    // What a search refused for its range leaves of the last rows: the Details and Statistics
    // views empty their table, the others keep what they show.
    virtual void ClearRows() {}

    // The table's total page count: the count (or the given record count) divided by the page
    // size, rounded up.
    void UpdateTotalPage() { UpdateTotalPage(m_count); }
    void UpdateTotalPage(int count);

    int TotalCount() const { return m_count; }
    int CurrentPage() const { return m_curPage; }
    CorvComponent::VaneTableView* Table() const { return m_table; }
    ATTStandardItemModel* ItemModel() const { return m_model; }
    QSortFilterProxyModel* Proxy() const { return m_proxy; }

    // Writes the rows to path as the export would, without a file dialog; false when nothing could
    // be written. The suffix chooses the writer (".pdf"; the others are the views' own).
    bool WriteExport(const QString& path);
    // The further .xlsx file number part of an export to path: the part number and "_" in front
    // of the file name, in the same folder.
    static QString PartPath(const QString& path, int part);

public slots:
    void OnPage(int page);
    void OnPerPage(int size);

signals:
    // The rows of a search are shown; each view forwards its own finished signal here.
    void SearchFinished();

protected:
    struct TableSetup {
        QStringList captions;
        QList<int> widths;  // per column; a missing entry keeps the default width
        ModelShown shown = ModelShown::Proxy;
        bool setsCount = false;  // the table shows the record count
        ExportRuns exportRuns = ExportRuns::OnGuiThread;
        QString exportTitle;  // untranslated; the view passes it through tr() with its own context
    };
    void SetupTable(CorvComponent::VaneTableView* table, const TableSetup& setup);

    // The row list, as each view keeps it.
    virtual int RowCount() const = 0;
    // Appends the row at that position of the list to the item model.
    virtual void AddRow(int index) = 0;
    // Appends the rows first .. end - 1 of the list (one page) to the item model.
    virtual void AddPage(int first, int end);
    // The cells of one row as the exports write them; the PDF line unless a view has its own.
    virtual QStringList ExportCells(int index) const = 0;
    virtual QStringList PdfCells(int index) const { return ExportCells(index); }
    // The header of the exports (the table's captions unless a view leaves some out) and the
    // caption line of the PDF.
    virtual QStringList ExportCaptions() const { return m_setup.captions; }
    virtual QStringList PdfCaptions() const { return ExportCaptions(); }
    // Called after the header row of each .xlsx file (a view sets column widths there).
    virtual void AfterXlsxHeader(Toleron::CXlntExcelAPI& book) const { Q_UNUSED(book); }
    // The title of the exports, translated.
    virtual QString ExportTitle() const = 0;
    // The PDF writer: the title, the caption line and a line of cells per row, as plain text on A3.
    virtual bool WritePdf(const QString& path);
    // True when the last export was cancelled by the user (it has said so itself).
    virtual bool ExportCancelled() const { return false; }
    // Prints a document to a PDF file on A3; false when the file could not be written.
    static bool PrintToPdf(QTextDocument& document, const QString& path);
    // The .xlsx writer: the header row, then every row from row 2; a further file (1_name,
    // 2_name, ... beside the chosen one) every kRowsPerFile rows. .xls is not written here.
    virtual bool WriteSpreadsheet(const QString& path);
    // One header row of the captions and a row per entry, through the automation object.
    bool WriteThroughAx(const QString& path);
    // Runs after a written export, before the success message (the Record view copies pictures).
    virtual void AfterExport(const QString& path) { Q_UNUSED(path); }
    // Progress of a writer, 0 to 100; the views exporting on a job pass it to the wait dialog.
    virtual void ReportProgress(int value) { Q_UNUSED(value); }
    // The messages of an export: the GUI-thread views show them at once, the job-running views
    // send them through their signals.
    virtual void NotifyText(const QString& text);
    virtual void NotifyFile(const QString& text, const QString& path);
    // A writer's failure, shown once the export has ended: a notification, or a box with a
    // single Yes button.
    void SetFailure(const QString& text, bool asBox = false);

    // Sets the count to n and shows page 1.
    void ResetRows(int count);
    // Removes the item model's rows and adds those of the current page again.
    void ShowPage(int page);
    // Appends one row of cell texts (edit role) and returns its index in the item model.
    int AppendCells(const QStringList& cells);
    // The table's model index of an item model cell (through the proxy when it is shown).
    QModelIndex ViewIndex(int row, int column) const;
    // The item model row at a position of the item view, -1 for none.
    int ModelRowAt(const QPoint& viewportPos) const;

    void ShowFileNotification(const QString& path);
    // The file being written (during an export).
    const QString& ExportPath() const { return m_writingPath; }

private:
    void OnExportJob();
    bool OpenXlsxPart(Toleron::CXlntExcelAPI& book, const QString& path) const;
    bool WriteByPath(const QString& path);
    void ApplyWidths();
    void resizeEvent(QResizeEvent* event) override;

    CorvComponent::VaneTableView* m_table = nullptr;
    ATTStandardItemModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    TableSetup m_setup;
    int m_count = 0;
    int m_curPage = 0;
    QString m_exportPath;
    QString m_writingPath;
    bool m_exportWritten = false;
    QString m_failureText;
    bool m_failureAsBox = false;
};

}  // namespace Horalux
