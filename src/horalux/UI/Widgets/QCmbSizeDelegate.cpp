/*
 * Overrides only the height of the base class's size hint, so the width still follows the entry's
 * content.
 */
#include "QCmbSizeDelegate.h"

namespace Horalux {

namespace {
constexpr int kEntryHeight = 20;
}

QCmbSizeDelegate::QCmbSizeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize QCmbSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kEntryHeight);
}

}  // namespace Horalux
