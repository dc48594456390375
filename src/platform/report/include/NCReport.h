#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>

#include "NCReportDef.h"
#include "NCReportOutput.h"
#include "platform_report_export.h"

// The report engine: a definition file, named string lists as data, and outputs. Every run lays the
// report out by itself from the current definition and data; output() is the result of the last preview
// run (null before one). A missing or bad definition makes every run fail with lastError() and no file.
class PLATFORM_REPORT_EXPORT NCReport : public QObject {
    Q_OBJECT
public:
    explicit NCReport(QObject* parent = nullptr);
    ~NCReport() override;

    // Drops the definition, the data and the last output.
    void reset(bool keepData);
    // Loads a definition; emits reportDefChange when it reads. The flag is accepted for callers' sake.
    void setReportFile(const QString& path, bool parse = true);
    void addStringList(const QString& name, const QStringList& list);

    bool runReportToPreview();
    NCReportOutput* output() const { return m_output.get(); }
    bool runReportToPdf(const QString& path, bool showProgress = true);
    // One file per page: "<path without .svg>_p<N>.svg", N from 1.
    bool runReportToSVG(const QString& path);
    // A UTF-8 HTML table that spreadsheet programs open: the head lines, the captions, one sheet row
    // per report row and the foot. Every cell is marked as text and keeps its lines.
    bool runReportToExcelHtml(const QString& path);

    QString lastError() const { return m_error; }
    bool hasDefinition() const { return m_def != nullptr; }
    static QString SvgPagePath(const QString& path, int page);

signals:
    void reportDefChange(NCReportDef* definition);

private:
    std::unique_ptr<NCReportOutput> Render();

    std::unique_ptr<NCReportDef> m_def;
    QHash<QString, QStringList> m_lists;
    std::unique_ptr<NCReportOutput> m_output;
    QString m_error;
};
