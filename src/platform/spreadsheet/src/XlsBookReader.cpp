#include "XlsBookReader.h"

#include <freexl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cmath>

#include "XlsBookWriter.h"
#include "XlsContainer.h"

namespace Lumenkit {

namespace {
constexpr double kLargestExactInteger = 1e15;
constexpr int kDoubleDigits = 15;

QString NumberText(double value)
{
    if (std::fabs(value) < kLargestExactInteger && value == std::floor(value))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', kDoubleDigits);
}

QString CellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return QString::number(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberText(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
        default:
            return QString();
    }
}

class Handle {
public:
    ~Handle()
    {
        if (m_handle) freexl_close(m_handle);
    }
    const void** Out() { return &m_handle; }
    const void* Get() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

bool Fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}
}  // namespace

bool XlsBookReader::Read(const QString& path, SpreadsheetGrid& grid, QString* error)
{
    m_rows = 0;
    m_columns = 0;
    const QString unreadable = QStringLiteral("The file is no spreadsheet that can be read.");
    QByteArray stream;
    QByteArray streamName;
    if (!XlsContainer::Unpack(path, stream, streamName)) return Fail(error, unreadable);
    // Owner-only, removed when the reader returns.
    QTemporaryFile repacked(QDir::tempPath() + QStringLiteral("/horalux-xls-XXXXXX.xls"));
    const QByteArray container = XlsContainer::Pack(stream, streamName.constData());
    if (container.isEmpty() || !repacked.open() || repacked.write(container) != container.size() ||
        !repacked.flush())
        return Fail(error, QStringLiteral("The file cannot be read."));
    Handle handle;
    if (freexl_open(QFile::encodeName(repacked.fileName()).constData(), handle.Out()) != FREEXL_OK)
        return Fail(error, unreadable);
    unsigned int sheets = 0;
    unsigned int password = 0;
    if (freexl_get_info(handle.Get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return Fail(error, QStringLiteral("The file holds no sheet."));
    if (freexl_get_info(handle.Get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        return Fail(error, QStringLiteral("The file is protected by a password."));
    return ReadSheet(handle.Get(), grid, error);
}

bool XlsBookReader::ReadSheet(const void* handle, SpreadsheetGrid& grid, QString* error)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return Fail(error, QStringLiteral("The sheet cannot be read."));
    // The format holds at most 65536 rows of 256 columns; FreeXL takes what the sheet declares.
    if (rows > unsigned(XlsBookWriter::kMaxRows) || columns > XlsBookWriter::kMaxColumns ||
        static_cast<qint64>(rows) * columns > kMaxCells)
        return Fail(error, QStringLiteral("The sheet is too large."));
    std::map<std::pair<int, int>, SpreadsheetGrid::Cell> cells;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK || cell.type == FREEXL_CELL_NULL)
                continue;
            const int row = static_cast<int>(r) + 1;
            const int column = static_cast<int>(c) + 1;
            m_rows = row;
            m_columns = std::max(m_columns, column);
            const QString text = CellText(cell);
            if (!text.isEmpty()) cells[{row, column}].text = text;
        }
    }
    grid.cells.insert(cells.begin(), cells.end());
    return true;
}

}  // namespace Lumenkit
