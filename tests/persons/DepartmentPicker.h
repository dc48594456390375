#pragma once
// Choosing a department as a user does: a click on its row in a department tree, or a press on
// a department box's field that opens the tree under it and then that click.

#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

#include "CorvModel/TreeItemRole.h"
#include "WindowDriver.h"

namespace DepartmentPicker {

// A click on the row of that department in a department tree.
inline bool ClickDepartment(QTreeView* tree, qlonglong department)
{
    const QModelIndex row =
        WindowDriver::FindData(tree ? tree->model() : nullptr, department, CorvModel::TreeNodeIdRole);
    return WindowDriver::ClickCell(tree, row);
}

// A press on the field of the box, which opens the window of the tree.
inline bool PressField(QComboBox* box, const char* what)
{
    return WindowDriver::Click(box ? box->lineEdit() : nullptr, what);
}

// Chooses the department in the department box of that name under the parent (the plug-in's
// box: its combo's field opens a window with the tree of departments).
inline bool ChooseInBox(const QWidget* parent, const QString& name, qlonglong department)
{
    QWidget* box = WindowDriver::Child(parent, name);
    auto* tree = box ? box->findChild<QTreeView*>(QStringLiteral("treeDepartment")) : nullptr;
    if (!PressField(box ? box->findChild<QComboBox*>() : nullptr, qPrintable(name))) return false;
    return ClickDepartment(tree, department);
}

}  // namespace DepartmentPicker
