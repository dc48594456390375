#pragma once
// Delegate of KWTableView (the base delegate's painting and cell buttons; text elided on the right).

#include "RUZAR/KWBaseViewItemDelegate.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWTableViewItemDelegate : public KWBaseViewItemDelegate {
    Q_OBJECT
public:
    explicit KWTableViewItemDelegate(QObject* parent = nullptr);
    ~KWTableViewItemDelegate() override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace RUZAR
