#pragma once
// The cells of a sheet that CXlntExcelAPI has read.

#include "SheetCells.h"
#include "Toleron/CXlntExcelAPI.h"

namespace Toleron {

struct CXlntExcelAPI::Sheet {
    Lumenkit::SheetCells cells;  // the texts trimmed; a present cell may hold an empty one
    int rows = 0;
    int columns = 0;
};

}  // namespace Toleron
