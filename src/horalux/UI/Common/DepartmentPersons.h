#pragma once
// The persons a page lists for the department chosen in its department picker: the members of
// that department; for the company, the top of the tree and the picker's first choice, every
// person of the company, in all its departments. With a search text, only those whose number or
// name holds it.

#include <QString>
#include <cstdint>
#include <vector>

namespace CorvModel {
class ACSUserDataManager;
struct _PERSON;
}  // namespace CorvModel

namespace Horalux {

// Appends the persons to out; nothing without a data manager or for department 0 (none chosen).
void QueryDepartmentPersons(CorvModel::ACSUserDataManager* users, uint32_t departmentId,
                            const QString& searchText, std::vector<CorvModel::_PERSON>& out);

}  // namespace Horalux
