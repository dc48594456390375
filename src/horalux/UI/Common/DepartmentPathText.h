#pragma once
// The text the pages show for a department: its level names from the top joined by "\", as the
// person data manager writes them.

#include <QString>
#include <cstdint>

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

// Empty without a data manager or when it knows no department of that id.
QString DepartmentPathText(CorvModel::ACSUserDataManager* users, uint32_t departmentId);

}  // namespace Horalux
