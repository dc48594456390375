#pragma once
// The host's filter over a department tree: Search keeps the rows whose name contains the keyword
// (letter case ignored) together with all their ancestors; an empty keyword shows every row.

#include <QSortFilterProxyModel>

#include "platform_models_export.h"

namespace CorvModel {

class PLATFORM_MODELS_EXPORT DepTreeProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit DepTreeProxyModel(QObject* parent = nullptr);
    ~DepTreeProxyModel() override;

    void SetModel(QAbstractItemModel* source);
    void Search(const QString& keyword);
    QString Keyword() const { return m_keyword; }

    // A row label without a trailing person count "(n)".
    static QString BareName(const QString& label);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_keyword;
};

}  // namespace CorvModel
