#pragma once
// An item model whose cells are all centred.

#include "RUZAR/KWStandardItemModel.h"

namespace Horalux {

class ATTStandardItemModel : public RUZAR::KWStandardItemModel {
    Q_OBJECT
public:
    explicit ATTStandardItemModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace Horalux
