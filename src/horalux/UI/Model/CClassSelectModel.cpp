/*
 * Answers two reads itself and leaves the rest to the stored items: the check state is withheld,
 * so views draw no box, and column 0 displays the text kept under ClassNameRole.
 */
#include "CClassSelectModel.h"

#include "UI/Common/AttendanceItemRole.h"

namespace Horalux {

CClassSelectModel::CClassSelectModel(QObject* parent) : CClassManagerModel(parent) {}

QVariant CClassSelectModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid()) {
        if (role == Qt::CheckStateRole) return QVariant();
        if (role == Qt::DisplayRole && index.column() == 0)
            return RUZAR::KWStandardItemModel::data(index, ClassNameRole).toString();
    }
    return RUZAR::KWStandardItemModel::data(index, role);
}

}  // namespace Horalux
