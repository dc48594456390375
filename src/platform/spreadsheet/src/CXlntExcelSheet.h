#pragma once
// The cells of a sheet that CXlntExcelAPI has read.

#include <QHash>
#include <QString>

#include "Toleron/CXlntExcelAPI.h"

namespace Toleron {

struct CXlntExcelAPI::Sheet {
    QHash<qint64, QString> cells;  // (row << 20 | column) -> text
    int rows = 0;
    int columns = 0;
};

}  // namespace Toleron
