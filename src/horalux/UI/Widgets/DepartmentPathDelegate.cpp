#include "DepartmentPathDelegate.h"

namespace Horalux {

DepartmentPathDelegate::DepartmentPathDelegate(QObject* parent) : RUZAR::KWTableViewItemDelegate(parent) {}

DepartmentPathDelegate::~DepartmentPathDelegate() = default;

void DepartmentPathDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    RUZAR::KWTableViewItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideLeft;
}

}  // namespace Horalux
