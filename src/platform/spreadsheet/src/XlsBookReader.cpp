#include "XlsBookReader.h"

#include <freexl.h>

#include <QFile>
#include <cmath>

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
}  // namespace

bool XlsBookReader::Read(const QString& path, QString* error)
{
    m_rows.clear();
    m_columns = 0;
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    Handle handle;
    if (freexl_open(QFile::encodeName(path).constData(), handle.Out()) != FREEXL_OK)
        return fail(QStringLiteral("The file is no spreadsheet that can be read."));
    unsigned int sheets = 0;
    unsigned int password = 0;
    if (freexl_get_info(handle.Get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return fail(QStringLiteral("The file holds no sheet."));
    if (freexl_get_info(handle.Get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        return fail(QStringLiteral("The file is protected by a password."));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle.Get(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle.Get(), &rows, &columns) != FREEXL_OK)
        return fail(QStringLiteral("The sheet cannot be read."));
    if (static_cast<qint64>(rows) * columns > kMaxCells)
        return fail(QStringLiteral("The sheet is too large."));
    m_rows.assign(rows, std::vector<QString>(columns));
    // The used range ends at the last row and column that hold a value.
    int lastRow = 0;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle.Get(), r, c, &cell) != FREEXL_OK) continue;
            m_rows[r][c] = CellText(cell);
            if (cell.type != FREEXL_CELL_NULL) {
                lastRow = static_cast<int>(r) + 1;
                m_columns = std::max(m_columns, static_cast<int>(c) + 1);
            }
        }
    }
    m_rows.resize(static_cast<size_t>(lastRow));
    return true;
}

bool XlsBookReader::Cell(int row, int column, QString& text) const
{
    if (row < 1 || column < 1 || row > RowCount() || column > m_columns) return false;
    const std::vector<QString>& cells = m_rows[static_cast<size_t>(row - 1)];
    text = static_cast<size_t>(column) <= cells.size() ? cells[static_cast<size_t>(column - 1)] : QString();
    return true;
}

}  // namespace Lumenkit
