#pragma once
// The temporary-schedule chooser's period list: the name alone, without check box.

#include "CAttendancePeriodModel.h"

namespace Horalux {

class CPeriodSelectModel : public CAttendancePeriodModel {
    Q_OBJECT
public:
    explicit CPeriodSelectModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace Horalux
