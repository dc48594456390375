#pragma once
// The toolkit's sort/filter proxy model (no filter, no sort unless the owner sets them).

#include <QSortFilterProxyModel>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    KWSortFilterProxyModel();
    ~KWSortFilterProxyModel() override;
    explicit KWSortFilterProxyModel(QObject* parent);
};

}  // namespace RUZAR
