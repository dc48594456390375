#pragma once
// The periods a user has chosen in the temporary-schedule chooser; filled by its owner.

#include "RUZAR/KWStandardItemModel.h"

namespace Horalux {

class CPeriodChoosedModel : public RUZAR::KWStandardItemModel {
    Q_OBJECT
public:
    explicit CPeriodChoosedModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace Horalux
