#pragma once
// The cells of a sheet that CXlntExcelAPI has read.

#include <QString>
#include <map>

#include "Toleron/CXlntExcelAPI.h"

namespace Toleron {

struct CXlntExcelAPI::Sheet {
    static constexpr int kColumnBits = 20;
    static qint64 Key(int row, int column) { return (qint64(row) << kColumnBits) | column; }

    std::map<qint64, QString> cells;  // Key(row, column) -> text, ordered by row, then column
    int rows = 0;
    int columns = 0;
};

}  // namespace Toleron
