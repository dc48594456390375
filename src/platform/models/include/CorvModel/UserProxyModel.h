#pragma once
// Proxy of the paged person model; the host sorts and filters in the model, so rows pass unchanged.

#include <QSortFilterProxyModel>

#include "platform_models_export.h"

namespace CorvModel {

class PLATFORM_MODELS_EXPORT UserProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit UserProxyModel(QObject* parent = nullptr);
    ~UserProxyModel() override;
};

}  // namespace CorvModel
