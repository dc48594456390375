#include "NCReport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextStream>

namespace {

const int kPdfResolution = 600;  // dots per inch
const double kPointsPerInch = 72.0;
const QString kSvgSuffix = QStringLiteral(".svg");

QString HtmlEscaped(const QString& text)
{
    QString out = text.toHtmlEscaped();
    out.replace('\n', "<br/>");
    return out;
}

bool Commit(QSaveFile& file, QString& error)
{
    if (file.commit()) return true;
    error = QString("cannot write %1: %2").arg(file.fileName(), file.errorString());
    return false;
}

}  // namespace

NCReport::NCReport(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<NCReportDef*>();
}

NCReport::~NCReport() = default;

void NCReport::reset(bool keepData)
{
    m_def.reset();
    if (!keepData) m_lists.clear();
    m_output.reset();
    m_error.clear();
}

void NCReport::setReportFile(const QString& path, bool)
{
    ReportDefinition definition;
    m_def.reset();
    if (!ReportDefinition::Load(path, definition, m_error)) return;
    m_error.clear();
    m_def = std::make_unique<NCReportDef>(definition);
    emit reportDefChange(m_def.get());
}

void NCReport::addStringList(const QString& name, const QStringList& list)
{
    m_lists.insert(name, list);
}

std::unique_ptr<NCReportOutput> NCReport::Render()
{
    if (!m_def) {
        if (m_error.isEmpty()) m_error = QStringLiteral("no report definition is loaded");
        return nullptr;
    }
    const ReportDefinition& def = m_def->definition();
    const QString header = m_lists.value(def.headerList).value(0);
    ReportTable table = ReportTable::Build(def, header, m_lists.value(def.detailList));
    return std::make_unique<NCReportOutput>(def, std::move(table));
}

bool NCReport::runReportToPreview()
{
    m_output = Render();
    return m_output != nullptr;
}

bool NCReport::runReportToPdf(const QString& path, bool)
{
    const std::unique_ptr<NCReportOutput> out = Render();
    if (!out) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QString("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(out->pageSize(), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        writer.setCreator(QStringLiteral("Horalux"));
        QPainter painter(&writer);
        painter.scale(kPdfResolution / kPointsPerInch, kPdfResolution / kPointsPerInch);
        for (int page = 1; page <= out->pageCount(); ++page) {
            if (page > 1) writer.newPage();
            out->paintPage(painter, page);
        }
    }
    return Commit(file, m_error);
}

QString NCReport::SvgPagePath(const QString& path, int page)
{
    QString base = path;
    if (base.endsWith(kSvgSuffix, Qt::CaseInsensitive)) base.chop(kSvgSuffix.size());
    return QString("%1_p%2%3").arg(base).arg(page).arg(kSvgSuffix);
}

bool NCReport::runReportToSVG(const QString& path)
{
    const std::unique_ptr<NCReportOutput> out = Render();
    if (!out) return false;
    for (int page = 1; page <= out->pageCount(); ++page) {
        QBuffer buffer;
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(int(kPointsPerInch));
        generator.setSize(out->pageSize().toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), out->pageSize()));
        {
            QPainter painter(&generator);
            out->paintPage(painter, page);
        }
        QSaveFile file(SvgPagePath(path, page));
        if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.size()) {
            m_error = QString("cannot write %1").arg(file.fileName());
            return false;
        }
        if (!Commit(file, m_error)) return false;
    }
    return true;
}

bool NCReport::runReportToExcelHtml(const QString& path)
{
    const std::unique_ptr<NCReportOutput> out = Render();
    if (!out) return false;
    const ReportTable& table = out->table();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QString("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // mso-number-format "@" keeps every cell text: no formulas, leading zeros of card numbers kept.
    stream << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>"
              "<style>td,th{mso-number-format:\"\\@\";border:0.5pt solid #777;}</style></head><body>\n";
    const int columns = int(out->columnWidths().size());
    for (const QString& line : {table.company, table.title, table.period, table.legend}) {
        if (!line.isEmpty()) stream << "<p>" << HtmlEscaped(line) << "</p>\n";
    }
    stream << "<table>";
    if (table.pageHead) {
        stream << "<tr>";
        for (const QString& caption : table.captions) stream << "<th>" << HtmlEscaped(caption) << "</th>";
        stream << "</tr>\n";
    }
    for (const ReportRow& row : table.rows) {
        stream << (row.kind == ReportRow::Detail ? "<tr>" : "<tr style=\"font-weight:bold\">");
        if (row.kind == ReportRow::BlockLabel) {
            // The label/value pairs of a block span the table, one cell per pair.
            for (const QString& cell : row.cells) stream << "<td>" << HtmlEscaped(cell) << "</td>";
        } else {
            for (int c = 0; c < columns; ++c) stream << "<td>" << HtmlEscaped(row.cells.value(c)) << "</td>";
        }
        stream << "</tr>\n";
    }
    stream << "</table>\n<p>" << HtmlEscaped(table.checkedBy) << " " << HtmlEscaped(table.approvedBy) << " "
           << HtmlEscaped(table.printTime) << "</p></body></html>\n";
    stream.flush();
    return Commit(file, m_error);
}
