/*
 * Displays a period by the name stored in its row's first item and withholds the check state in
 * all columns, so views draw no check box.
 */
#include "CPeriodSelectModel.h"

#include "UI/Common/AttendanceItemRole.h"

namespace Horalux {

CPeriodSelectModel::CPeriodSelectModel(QObject* parent) : CAttendancePeriodModel(parent) {}

QVariant CPeriodSelectModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid()) {
        if (role == Qt::CheckStateRole) return QVariant();
        const QModelIndex first = index.sibling(index.row(), 0);
        if (role == Qt::DisplayRole && index.column() == 0)
            return RUZAR::KWStandardItemModel::data(first, PeriodNameRole).toString();
        // The id leaves as text here, whatever type the item stores.
        if (role == PeriodIdRole && index.column() == 0)
            return RUZAR::KWStandardItemModel::data(first, PeriodIdRole).toString();
    }
    return RUZAR::KWStandardItemModel::data(index, role);
}

}  // namespace Horalux
