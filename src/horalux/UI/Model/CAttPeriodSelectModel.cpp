#include "CAttPeriodSelectModel.h"

#include "UI/Common/AttendanceItemRole.h"

namespace Horalux {

namespace {
constexpr int kNameColumn = 1;
constexpr int kTimeColumn = 2;
}  // namespace

CAttPeriodSelectModel::CAttPeriodSelectModel(QObject* parent) : CAttendancePeriodModel(parent) {}

QVariant CAttPeriodSelectModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid()) {
        const QModelIndex first = index.sibling(index.row(), 0);
        if (role == Qt::DisplayRole && index.column() == kNameColumn)
            return RUZAR::KWStandardItemModel::data(first, PeriodNameRole).toString();
        if (role == Qt::DisplayRole && index.column() == kTimeColumn)
            return RUZAR::KWStandardItemModel::data(first, PeriodTimeRole).toString();
        if (role == Qt::DecorationRole && index.column() == kNameColumn)
            return RUZAR::KWStandardItemModel::data(first, PeriodColorIconRole);
    }
    return RUZAR::KWStandardItemModel::data(index, role);
}

}  // namespace Horalux
