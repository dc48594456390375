#pragma once
// The period picker's model: column 1 the name with the colour swatch, column 2 the time text.

#include "CAttendancePeriodModel.h"

namespace Horalux {

class CAttPeriodSelectModel : public CAttendancePeriodModel {
    Q_OBJECT
public:
    explicit CAttPeriodSelectModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace Horalux
