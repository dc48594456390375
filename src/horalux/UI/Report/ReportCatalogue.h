#pragma once

#include <QString>

#include "ReportIndex.h"

namespace Horalux {

// One report of the catalogue. Texts are untranslated sources (tile titles in the context
// "Horalux::ReportPageContainer", messages in "Horalux::AttendanceReport"); file and list names are
// used as they stand.
struct ReportCatalogueEntry {
    const char* title;
    const char* group;
    const char* definitionFile;
    const char* headerList;
    const char* detailList;
    const char* noRowsMessage;
};

class ReportCatalogue {
public:
    static const ReportCatalogueEntry& Entry(int index);
    // The tile groups in display order.
    static const char* const kGroups[];
    static const int kGroupCount;
};

}  // namespace Horalux
