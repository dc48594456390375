/*
 * Builds a QSortFilterProxyModel without any set-up of its own.
 */
#include "CorvModel/UserProxyModel.h"

namespace CorvModel {

UserProxyModel::UserProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

UserProxyModel::~UserProxyModel() = default;

}  // namespace CorvModel
