/*
 * Lays a remove button over column 4 at read time: while the switch is on, data answers the image
 * and tip roles itself, so no item has to store them.
 */
#include "COperationEnableModel.h"

#include "OperationCellPixmaps.h"
#include "RUZAR/KWItemDataRole.h"

namespace Horalux {

namespace {
constexpr int kOperationColumn = 4;
using Role = RUZAR::struTreeViewData::KWItemDataRole;
}  // namespace

COperationEnableModel::COperationEnableModel(QObject* parent) : RUZAR::KWStandardItemModel(parent) {}

void COperationEnableModel::SetOperationEnabled(bool enabled)
{
    // Emits no dataChanged: a view that already shows rows picks up the button when it next reads
    // the cells.
    m_operationEnabled = enabled;
}

QVariant COperationEnableModel::data(const QModelIndex& index, int role) const
{
    if (m_operationEnabled && index.isValid() && index.column() == kOperationColumn) {
        if (role == Role::FirstButtonPixmapRole) return OperationCellPixmaps::Get(QStringLiteral("remove"));
        if (role == Role::FirstButtonTipRole) return tr("Delete");
    }
    return RUZAR::KWStandardItemModel::data(index, role);
}

}  // namespace Horalux
