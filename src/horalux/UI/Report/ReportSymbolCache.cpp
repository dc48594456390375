/*
 * Fetches all symbols from the host on the first request and answers later ones from the array; a
 * null host also counts as loaded, so its empty symbols stay until Clear.
 */
#include "ReportSymbolCache.h"

#include <string>

#include "CorvLogic/IAccessControl.h"

namespace Horalux {

QString ReportSymbolCache::Symbol(CorvLogic::IAccessControl* host, int item)
{
    if (!m_loaded) Load(host);
    return item >= 0 && item < kItemCount ? m_symbols[item] : QString();
}

void ReportSymbolCache::Load(CorvLogic::IAccessControl* host)
{
    for (int item = 0; item < kItemCount; ++item) {
        std::string exportNumber, symbol;
        if (host) host->GetReportSymbol(item, exportNumber, symbol);  // untouched texts read as empty
        m_symbols[item] = QString::fromStdString(symbol);
    }
    m_loaded = true;
}

}  // namespace Horalux
