#include "ATTStandardItemModel.h"

namespace Horalux {

ATTStandardItemModel::ATTStandardItemModel(QObject* parent) : RUZAR::KWStandardItemModel(parent) {}

QVariant ATTStandardItemModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    return RUZAR::KWStandardItemModel::data(index, role);
}

}  // namespace Horalux
