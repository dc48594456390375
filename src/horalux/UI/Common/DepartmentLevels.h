#pragma once
// A department named by its levels from the top ("Company", "Production", "Assembly"), found or
// created level by level in the person data manager's steps: the path as a record, whether it
// exists, a new id, the record stored, the tree told, the highest id raised. The importers use it.

#include <QStringList>
#include <cstdint>
#include <map>

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

// The id of the last level, creating the levels that are missing; 0 when one is refused, and then
// nothing is created below it. known maps the paths met before (levels joined by "\") to their
// ids: only levels that exist are added to it, so a refused level is asked for again next time.
uint32_t StoreDepartmentLevels(CorvModel::ACSUserDataManager* users, const QStringList& levels,
                               std::map<QString, uint32_t>& known);

}  // namespace Horalux
