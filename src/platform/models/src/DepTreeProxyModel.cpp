/*
 * Filters a department tree by a keyword: Search stores it and has the filter run again, and each
 * row is then compared by its name without the person count.
 */
#include "CorvModel/DepTreeProxyModel.h"

#include <QRegularExpression>

namespace CorvModel {

DepTreeProxyModel::DepTreeProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // A row stays when it or one of its descendants matches, so matches keep their ancestors.
    setRecursiveFilteringEnabled(true);
}

DepTreeProxyModel::~DepTreeProxyModel() = default;

void DepTreeProxyModel::SetModel(QAbstractItemModel* source)
{
    setSourceModel(source);
}

void DepTreeProxyModel::Search(const QString& keyword)
{
    m_keyword = keyword;
    invalidateFilter();
}

QString DepTreeProxyModel::BareName(const QString& label)
{
    // "Sales(12)" becomes "Sales", so searching for 12 does not hit the counts. The pattern is
    // anchored at the end, so brackets earlier in a name stay.
    static const QRegularExpression count(QStringLiteral(R"(\(\d+\)$)"));
    const QRegularExpressionMatch match = count.match(label);
    return match.hasMatch() ? label.left(match.capturedStart()) : label;
}

bool DepTreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_keyword.isEmpty()) return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return BareName(index.data(Qt::DisplayRole).toString()).contains(m_keyword, Qt::CaseInsensitive);
}

}  // namespace CorvModel
