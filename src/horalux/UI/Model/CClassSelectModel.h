#pragma once
// The shift list of the shift-choice table and the shift combo box: the name alone, no check box.

#include "CClassManagerModel.h"

namespace Horalux {

class CClassSelectModel : public CClassManagerModel {
    Q_OBJECT
public:
    explicit CClassSelectModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace Horalux
