#pragma once
// A plain model that, once enabled, shows a remove button in column 4 (the shift-choice table).

#include "RUZAR/KWStandardItemModel.h"

namespace Horalux {

class COperationEnableModel : public RUZAR::KWStandardItemModel {
    Q_OBJECT
public:
    explicit COperationEnableModel(QObject* parent = nullptr);

    void SetOperationEnabled(bool enabled);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool m_operationEnabled = false;
};

}  // namespace Horalux
