/*
 * Passes each read straight to the base model, so cells show what their items store.
 */
#include "CPeriodChoosedModel.h"

namespace Horalux {

CPeriodChoosedModel::CPeriodChoosedModel(QObject* parent) : RUZAR::KWStandardItemModel(parent) {}

QVariant CPeriodChoosedModel::data(const QModelIndex& index, int role) const
{
    return RUZAR::KWStandardItemModel::data(index, role);
}

}  // namespace Horalux
