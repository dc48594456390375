#pragma once
// The toolkit's item model: a QStandardItemModel that adds no virtual operation.

#include <QStandardItemModel>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWStandardItemModel : public QStandardItemModel {
    Q_OBJECT
public:
    KWStandardItemModel();
    ~KWStandardItemModel() override;
    explicit KWStandardItemModel(QObject* parent);
    KWStandardItemModel(int rows, int columns, QObject* parent = nullptr);
};

}  // namespace RUZAR
