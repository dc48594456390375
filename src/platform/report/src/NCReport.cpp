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

// A cell's text as HTML. A line break is written as a character reference, not as <br/>: both
// spreadsheet programs open a new sheet row at <br/>, while a reference keeps the lines in their cell.
QString HtmlEscaped(const QString& text)
{
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    return out;
}

// Every cell is marked as text for both conventions: the style sheet's mso-number-format for one
// program, sdnum (language 1033, format "@") for the other. Without the marks a card "041" loses
// its zero, "1E5" becomes 100000 and a name or card "=1+1" is evaluated as a formula.
const char* const kTextCell = " sdnum=\"1033;0;@\"";

void WriteCell(QTextStream& stream, const char* tag, const QString& text, int span = 1)
{
    stream << '<' << tag << kTextCell;
    if (span > 1) stream << " colspan=\"" << span << '"';
    stream << '>' << HtmlEscaped(text) << "</" << tag << '>';
}

// A line of the page's head or foot: one sheet row, its text in a cell across the table.
void WriteLine(QTextStream& stream, const QString& text, int columns)
{
    stream << "<tr>";
    WriteCell(stream, "td", text, columns);
    stream << "</tr>\n";
}

void WriteRow(QTextStream& stream, const ReportRow& row, int columns)
{
    stream << (row.kind == ReportRow::Detail ? "<tr>" : "<tr style=\"font-weight:bold\">");
    if (row.kind == ReportRow::BlockLabel) {
        // The label/value pairs of a block span the table, one cell per pair.
        for (const QString& cell : row.cells) WriteCell(stream, "td", cell);
    } else {
        for (int c = 0; c < columns; ++c) WriteCell(stream, "td", row.cells.value(c));
    }
    stream << "</tr>\n";
}

// The table as a well-formed XHTML document, one sheet row per report row.
void WriteSheet(QTextStream& stream, const ReportTable& table, int columns)
{
    stream << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>"
              "<style>td,th{mso-number-format:\"\\@\";border:0.5pt solid #777;}</style></head><body>\n"
              "<table>\n";
    for (const QString& line : {table.company, table.title, table.period, table.legend}) {
        if (!line.isEmpty()) WriteLine(stream, line, columns);
    }
    if (table.pageHead) {
        stream << "<tr>";
        for (const QString& caption : table.captions) WriteCell(stream, "th", caption);
        stream << "</tr>\n";
    }
    for (const ReportRow& row : table.rows) WriteRow(stream, row, columns);
    const QString foot =
        QStringList{table.checkedBy, table.approvedBy, table.printTime}.join(QLatin1Char(' ')).trimmed();
    if (!foot.isEmpty()) WriteLine(stream, foot, columns);
    stream << "</table>\n</body></html>\n";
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QString("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    WriteSheet(stream, out->table(), int(out->columnWidths().size()));
    stream.flush();
    return Commit(file, m_error);
}
