#pragma once

#include <QString>

#include "StatisticsItem.h"

namespace CorvLogic {
class IAccessControl;
}

namespace Horalux {

// The display symbols of the report statistics items, asked of the host once and kept for one report:
// a report prints up to seven of them on every row. Symbols start empty until the Report Display tab
// stores one, and an item the host knows nothing of has none.
class ReportSymbolCache {
public:
    static const int kItemCount = ItemOverLevel3 + 1;

    // Forgets the symbols, so that the next report reads those stored now.
    void Clear() { m_loaded = false; }
    // The display symbol of the item (empty: none); read from the host on the first call after Clear.
    QString Symbol(CorvLogic::IAccessControl* host, int item);

private:
    void Load(CorvLogic::IAccessControl* host);

    bool m_loaded = false;
    QString m_symbols[kItemCount];
};

}  // namespace Horalux
